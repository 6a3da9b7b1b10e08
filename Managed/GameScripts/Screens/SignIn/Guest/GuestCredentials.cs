// The device's guest account, its id and its key (a bearer secret), in a user-only file of the
// persistent data folder rather than the player preferences; cleared at every log-out.
using System.IO;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.SignIn.Guest
{
    public static class GuestCredentials
    {
        public const string FileName = "guest_account.txt";
        // The store's file in the persistent data folder (tests running side by side give their own).
        public static string fileName = FileName;

        public static string FilePath { get { return Application.persistentDataPath + "/" + fileName; } }

        // False, with empty texts, when nothing (or nothing whole) is stored.
        public static bool TryLoad(out string id, out string key)
        {
            id = key = string.Empty;
            string path = FilePath;
            if (!File.Exists(path))
                return false;
            string[] lines;
            try
            {
                lines = File.ReadAllLines(path);
            }
            catch (IOException)
            {
                return false;
            }
            if (lines.Length < 2 || lines[0].Length == 0 || lines[1].Length == 0)
                return false;
            id = lines[0];
            key = lines[1];
            return true;
        }

        public static bool Save(string id, string key) { return UserOnlyFile.Write(FilePath, id + "\n" + key + "\n"); }

        public static void Clear()
        {
            string path = FilePath;
            if (File.Exists(path))
                File.Delete(path);
        }
    }
}
