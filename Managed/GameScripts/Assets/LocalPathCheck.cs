// Names that arrive from downloads (hash lists, bundle lists, name/value tables) become paths under
// the storage root only when they are relative names of ASCII letters, digits and "._-/" without
// "..", and their resolved path stays under the root. Refusals are logged with the name.
using System;
using System.IO;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Assets
{
    public static class LocalPathCheck
    {
        // The path of the name under the root ('\' taken as '/'), or null when the name is refused.
        public static string Resolve(string root, string name)
        {
            if (string.IsNullOrEmpty(name))
                return Refuse(name, "it is empty");
            string relative = PathUtil.ForwardSlashes(name);
            if (relative[0] == '/')
                return Refuse(name, "it is not relative");
            if (relative.Contains(".."))
                return Refuse(name, "it holds \"..\"");
            foreach (char c in relative)
                if (!IsAllowed(c))
                    return Refuse(name, string.Format(System.Globalization.CultureInfo.InvariantCulture, "it holds the character U+{0:X4}", (int)c));
            string path = root + relative;
            string rootFolder = StoragePaths.WithTrailingSlash(Path.GetFullPath(root));
            if (!Path.GetFullPath(path).StartsWith(rootFolder, StringComparison.Ordinal))
                return Refuse(name, "it leaves the storage folder");
            return path;
        }

        static bool IsAllowed(char c)
        {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-' || c == '/';
        }

        static string Refuse(string name, string reason)
        {
            Debug.LogErrorMessage("The local file name \"" + Printable(name) + "\" is refused: " + reason);
            return null;
        }

        // Control characters of a downloaded name never reach the log as they are.
        static string Printable(string name)
        {
            if (name == null)
                return "";
            char[] shown = name.ToCharArray();
            for (int i = 0; i < shown.Length; i++)
                if (char.IsControl(shown[i]))
                    shown[i] = '?';
            return new string(shown);
        }
    }
}
