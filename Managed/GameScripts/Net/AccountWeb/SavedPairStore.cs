// Key:value pairs kept in a file of the persistent data folder and sent to the game server (request
// 65658) when the channel is set up: each key once per file, its first value winning, and a key once
// sent is appended to the sent-keys file so that later set-ups do not send it again. Both files are
// readable by the user only (mode 0600). Lines without a key and a value are skipped.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;
using TarnuEngine;

namespace GameScripts.Net.AccountWeb
{
    public class SavedPairStore
    {
        public const string PairsFileName = "saved_pairs.txt";
        public const string SentKeysFileName = "sent_keys.txt";
        public const string PathSeparator = "/";
        const string LogPrefix = "Saved pairs: ";

        public string pairsFileName = PairsFileName;
        public string sentKeysFileName = SentKeysFileName;
        public readonly Dictionary<string, string> pairs = new Dictionary<string, string>();
        public readonly List<string> sentKeys = new List<string>();

        public static SavedPairStore Instance { get { return Singleton<SavedPairStore>.instance; } }

        public void ResendSavedPairs()
        {
            string folder = Application.persistentDataPath;
            List<string> lines = ReadLines(folder, pairsFileName);
            if (lines == null || lines.Count == 0)
            {
                WriteTextFile(folder, pairsFileName, string.Empty);
                return;
            }
            LoadSentKeys();
            foreach (string line in lines)
            {
                string[] parts = line.Split(new[] { ':' }, StringSplitOptions.RemoveEmptyEntries);
                if (parts.Length < 2)
                {
                    Debug.LogMessage(LogPrefix + "a line without a key and a value is skipped");
                    continue;
                }
                if (!pairs.ContainsKey(parts[0]))
                    pairs.Add(parts[0], parts[1]);
            }
            Debug.LogMessage(LogPrefix + pairs.Count.ToString(CultureInfo.InvariantCulture) + " pairs");
            SendSavedPairs();
        }

        // Each pair not sent yet goes out and is marked sent.
        public void SendSavedPairs()
        {
            foreach (KeyValuePair<string, string> pair in new List<KeyValuePair<string, string>>(pairs))
            {
                if (sentKeys.Contains(pair.Key))
                    continue;
                if (MsgSender.Send65658(pair.Key, pair.Value))
                    MarkSent(pair.Key);
            }
        }

        public void LoadSentKeys()
        {
            string folder = Application.persistentDataPath;
            List<string> lines = ReadLines(folder, sentKeysFileName);
            if (lines == null || lines.Count == 0)
            {
                WriteTextFile(folder, sentKeysFileName, string.Empty);
                return;
            }
            foreach (string line in lines)
                if (line.Length > 0 && !sentKeys.Contains(line))
                    sentKeys.Add(line);
        }

        // The key joins the sent keys and is appended to their file, once.
        public void MarkSent(string key)
        {
            if (sentKeys.Contains(key) || !pairs.ContainsKey(key))
                return;
            sentKeys.Add(key);
            UserOnlyFile.Append(FullPath(Application.persistentDataPath, sentKeysFileName), key + "\n");
        }

        public static string FullPath(string folder, string name) { return folder + PathSeparator + name; }

        public static void WriteTextFile(string folder, string name, string text)
        {
            UserOnlyFile.Write(FullPath(folder, name), text);
        }

        // The lines; null when the file cannot be opened or read.
        public static List<string> ReadLines(string folder, string name)
        {
            try
            {
                var lines = new List<string>();
                using (var reader = new StreamReader(FullPath(folder, name), Encoding.UTF8))
                {
                    string line;
                    while ((line = reader.ReadLine()) != null)
                        lines.Add(line);
                }
                return lines;
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                return null;
            }
        }

        public static void DeleteTextFile(string folder, string name)
        {
            string path = FullPath(folder, name);
            if (File.Exists(path))
                File.Delete(path);
        }
    }
}
