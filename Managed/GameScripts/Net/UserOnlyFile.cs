// Files of the persistent data folder that only their owner may read or write (mode 0600): made
// with that mode, and an older file narrowed to it, before any text goes in.
using System.Globalization;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;
using TarnuEngine;

namespace GameScripts.Net
{
    public static class UserOnlyFile
    {
        const int UserOnlyMode = 0x180; // 0600
        const int CreateForWriting = 0x41; // O_WRONLY | O_CREAT

        [DllImport("libc", EntryPoint = "open", SetLastError = true)] static extern int NativeOpen(string path, int flags, int mode);
        [DllImport("libc", EntryPoint = "close")] static extern int NativeClose(int descriptor);
        [DllImport("libc", EntryPoint = "chmod", SetLastError = true)] static extern int NativeChmod(string path, int mode);

        // The file exists and is the owner's only; false (logged) when it cannot be made so.
        public static bool Create(string path)
        {
            int descriptor = NativeOpen(path, CreateForWriting, UserOnlyMode);
            if (descriptor < 0 || NativeClose(descriptor) != 0 || NativeChmod(path, UserOnlyMode) != 0)
            {
                Debug.LogErrorMessage("Cannot make the user-only file " + path + " (error " +
                                      Marshal.GetLastWin32Error().ToString(CultureInfo.InvariantCulture) + ")");
                return false;
            }
            return true;
        }

        // Creates or replaces the file with the text.
        public static bool Write(string path, string text)
        {
            if (!Create(path))
                return false;
            using (var writer = new StreamWriter(path, false, new UTF8Encoding(false)))
                writer.Write(text);
            return true;
        }

        public static bool Append(string path, string text)
        {
            if (!Create(path))
                return false;
            File.AppendAllText(path, text, new UTF8Encoding(false));
            return true;
        }
    }
}
