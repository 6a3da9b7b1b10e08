// Small operations on asset paths: normalised paths are lower case with forward slashes.
using System.Text;

namespace GameScripts.Assets
{
    public static class PathUtil
    {
        public static string Normalize(string path) { return ForwardSlashes(path).ToLowerInvariant(); }

        public static string ForwardSlashes(string path) { return path.Replace('\\', '/'); }

        public static bool StartsWithPath(string path, string basePath)
        {
            return Normalize(path).StartsWith(Normalize(basePath), System.StringComparison.Ordinal);
        }

        // The path after the base when it begins with it (else the whole path), normalised; without
        // keepExtension the file name loses its extension.
        public static string RelativePath(string path, string basePath, bool keepExtension)
        {
            string relative = Normalize(path);
            string normalizedBase = Normalize(basePath);
            if (relative.StartsWith(normalizedBase, System.StringComparison.Ordinal))
                relative = relative.Substring(normalizedBase.Length);
            if (!keepExtension)
            {
                int slash = relative.LastIndexOf('/');
                string folder = slash >= 0 ? relative.Substring(0, slash) : "";
                string file = relative.Substring(slash + 1);
                int dot = file.LastIndexOf('.');
                relative = JoinPath(folder, dot >= 0 ? file.Substring(0, dot) : file);
            }
            return Normalize(relative);
        }

        // The non-empty parts joined by '/', normalised; the empty text for no parts.
        public static string JoinPath(params string[] parts)
        {
            if (parts == null || parts.Length == 0)
                return "";
            var joined = new StringBuilder();
            foreach (string part in parts)
            {
                if (string.IsNullOrEmpty(part))
                    continue;
                if (joined.Length > 0)
                    joined.Append('/');
                joined.Append(part);
            }
            return Normalize(joined.ToString());
        }
    }
}
