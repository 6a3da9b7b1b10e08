// Loads every file of the sound folder (under the current directory), one request at a time, as a
// clip into the hub's clip table under the file's base name (the hub installs the store as it
// starts). A name without an extension is its own base name (its type is read from its first bytes);
// each request is disposed once its clip is stored.
using System;
using System.IO;
using TarnuEngine;

namespace GameScripts.Audio
{
    public class SoundPreloader : MonoBehaviour
    {
        public const string SoundFolder = "/Sound";
        public const string LocalFilePrefix = "file://";
        public const char PathSeparator = '/';
        public const char ExtensionSeparator = '.';
        const int MpegType = 13;
        const int OggType = 14;
        const int WavType = 20;

        public string ClipName;
        public WWW Request;
        public string[] Files;
        public int Index;
        public bool Done;
        public bool Active = true;

        // Where a loaded clip goes by name, and what switching the preloader off clears.
        public static Action<string, AudioClip> storeClip;
        public static Action switchedOff;

        // The switch-off step.
        public void OnDisable()
        {
            Active = false;
            if (switchedOff != null)
                switchedOff();
        }

        public void Start()
        {
            string folder = Directory.GetCurrentDirectory() + SoundFolder;
            if (!Directory.Exists(folder))
                return;
            Files = Directory.GetFiles(folder);
            System.Array.Sort(Files, System.StringComparer.Ordinal);
            if (Files.Length > 0)
                LoadNext();
        }

        // The request for the next file from Index; a file with an empty base name (".name") is
        // passed over rather than ending the folder.
        void LoadNext()
        {
            for (; Files != null && Index < Files.Length; Index++)
            {
                ClipName = BaseName(Files[Index]);
                if (!string.IsNullOrEmpty(ClipName))
                {
                    Request = new WWW(LocalFilePrefix + Files[Index]);
                    return;
                }
            }
        }

        // The file name after the last separator, without its last extension; null for null.
        public static string BaseName(string path)
        {
            if (path == null)
                return null;
            string name = path.Substring(path.LastIndexOf(PathSeparator) + 1);
            int dot = name.LastIndexOf(ExtensionSeparator);
            return dot >= 0 ? name.Substring(0, dot) : name;
        }

        // 0 (the type of the extension) for a name with an extension; else the type its first bytes
        // announce: WAV, Ogg Vorbis or MPEG.
        public static int AudioTypeOf(string path)
        {
            string name = path.Substring(path.LastIndexOf(PathSeparator) + 1);
            if (name.IndexOf(ExtensionSeparator) >= 0)
                return 0;
            var head = new byte[4];
            try
            {
                using (var file = File.OpenRead(path))
                    if (file.Read(head, 0, head.Length) < head.Length)
                        return 0;
            }
            catch (IOException)
            {
                return 0;
            }
            if (head[0] == 'R' && head[1] == 'I' && head[2] == 'F' && head[3] == 'F')
                return WavType;
            if (head[0] == 'O' && head[1] == 'g' && head[2] == 'g' && head[3] == 'S')
                return OggType;
            if ((head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0))
                return MpegType;
            return 0;
        }

        public void Update()
        {
            if (!Active || Done)
                return;
            if (Request != null && Request.isDone)
            {
                AudioClip clip = Request.GetAudioClip(false, false, AudioTypeOf(Files[Index]));
                if (storeClip != null)
                    storeClip(ClipName, clip);
                else
                    Debug.LogWarningMessage("No clip table for the preloaded sound \"" + ClipName + "\"");
                Request.Dispose();
                Request = null;
                Index++;
                if (Files != null && Index < Files.Length)
                    LoadNext();
            }
            if (Request == null || Files == null || Index >= Files.Length)
                Done = true;
        }
    }
}
