// What lies in the storage root (StoragePaths.storageRoot): the version file (its first line is the
// local resource version), the hash list (one "name$hash" line per downloaded file) and the
// downloaded files. Whole-file rewrites go to a temporary file that then replaces the old one, so
// an interrupted write leaves the previous file. File-system failures reach the caller. The bundle
// file cache of the start-up resource update (BundleFileCache).
using System.Collections.Generic;
using System.IO;
using System.Text;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Assets
{
    public class LocalResourceStore
    {
        public const string VersionFileName = "version.txt";
        public const string HashListFileName = "hashlist.txt";
        public const char HashSeparator = '$';
        public const string LineEnding = "\n";
        public const string LineSeparator = "\n";
        public const string TemporarySuffix = ".part";
        const FileShare Sharing = FileShare.ReadWrite | FileShare.Delete;
        static readonly Encoding TextEncoding = new UTF8Encoding(false);

        public string versionPath;
        public string hashListName;

        static string Root { get { return StoragePaths.storageRoot; } }

        public LocalResourceStore()
        {
            if (string.IsNullOrEmpty(Root))
                throw new System.InvalidOperationException("The storage root is not set: make the storage paths first");
            versionPath = Root + VersionFileName;
            hashListName = HashListFileName;
            if (!Directory.Exists(Root))
                Directory.CreateDirectory(Root);
        }

        string HashListPath { get { return Root + hashListName; } }

        public bool FileExists(string relativePath) { return File.Exists(Root + relativePath); }

        // False for a missing file, an empty one and one whose first line is empty.
        public bool HasVersion() { return !string.IsNullOrEmpty(FirstLine(versionPath)); }

        // Null when there is no usable version (ReadLocalVersion).
        public string ReadVersion() { return HasVersion() ? FirstLine(versionPath) : null; }

        // SaveVersion.
        public void WriteVersion(string version)
        {
            Debug.LogMessage("Local resource version " + version);
            ReplaceFile(versionPath, TextEncoding.GetBytes(version + LineEnding));
        }

        // Name to hash, one entry per line with a '$' (a later line of the same name wins); a
        // missing list is created empty.
        public Dictionary<string, string> ReadHashList()
        {
            var hashes = new Dictionary<string, string>();
            using (var stream = new FileStream(HashListPath, FileMode.OpenOrCreate, FileAccess.Read, Sharing))
            using (var reader = new StreamReader(stream, TextEncoding))
            {
                string line;
                while ((line = reader.ReadLine()) != null)
                {
                    string[] pieces = line.Split(HashSeparator);
                    if (pieces.Length >= 2)
                        hashes[pieces[0]] = pieces[1];
                }
            }
            return hashes;
        }

        // AddListEntry.
        public void AppendHash(string name, string hash)
        {
            byte[] line = TextEncoding.GetBytes(name + HashSeparator + hash + LineEnding);
            using (var stream = new FileStream(HashListPath, FileMode.Append, FileAccess.Write, Sharing))
                stream.Write(line, 0, line.Length);
        }

        // Every line of that name gets the hash; the order stays and a name without a line is not
        // added (UpdateListEntry).
        public void ReplaceHash(string name, string hash)
        {
            var lines = new List<string>();
            using (var stream = new FileStream(HashListPath, FileMode.Open, FileAccess.Read, Sharing))
            using (var reader = new StreamReader(stream, TextEncoding))
            {
                string line;
                while ((line = reader.ReadLine()) != null)
                {
                    int separator = line.IndexOf(HashSeparator);
                    string lineName = separator >= 0 ? line.Substring(0, separator) : line;
                    lines.Add(lineName == name ? name + HashSeparator + hash : line);
                }
            }
            string text = lines.Count > 0 ? string.Join(LineSeparator, lines.ToArray()) + LineEnding : "";
            ReplaceFile(HashListPath, TextEncoding.GetBytes(text));
        }

        // False (logged) when the name is refused; its folders are made when missing.
        public bool WriteFile(byte[] bytes, string relativePath)
        {
            string path = LocalPathCheck.Resolve(Root, relativePath);
            if (path == null)
                return false;
            string folder = path.Substring(0, path.LastIndexOf('/'));
            if (!Directory.Exists(folder))
                Directory.CreateDirectory(folder);
            ReplaceFile(path, bytes);
            return true;
        }

        // A download of the local file; null (logged) when the name is refused (OpenCached).
        public WWW OpenLocalFile(string relativePath)
        {
            string path = LocalPathCheck.Resolve(Root, relativePath);
            return path != null ? new WWW(StoragePaths.LocalAddressPrefix + path) : null;
        }

        // The bundle file of the key, when there is one.
        public void DeleteFile(string bundleKey)
        {
            string path = LocalPathCheck.Resolve(Root, AssetBundleManager.BundleFileOfKey(bundleKey));
            if (path != null && File.Exists(path))
                File.Delete(path);
        }

        static string FirstLine(string path)
        {
            if (!File.Exists(path))
                return null;
            using (var stream = new FileStream(path, FileMode.Open, FileAccess.Read, Sharing))
            using (var reader = new StreamReader(stream, TextEncoding))
                return reader.ReadLine();
        }

        // The bytes go to a temporary file beside the target, which then takes the target's place.
        static void ReplaceFile(string path, byte[] bytes)
        {
            string temporary = path + TemporarySuffix;
            using (var stream = new FileStream(temporary, FileMode.Create, FileAccess.Write, Sharing))
            {
                stream.Write(bytes, 0, bytes.Length);
                stream.Flush(true);
            }
            if (File.Exists(path))
                File.Replace(temporary, path, null);
            else
                File.Move(temporary, path);
        }
    }
}
