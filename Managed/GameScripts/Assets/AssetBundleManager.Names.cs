// The texts that name bundles: a bundle key is "bundles/<name>.assetbundle"; its file in local
// storage is "bundles/<name>.tarnu3d"; audio files are "bundles/<name>.mp3".
namespace GameScripts.Assets
{
    public partial class AssetBundleManager
    {
        public const string BundleFolderPrefix = "bundles/";
        public const string BundleKeySuffix = ".assetbundle";
        public const string BundleFileExtension = ".tarnu3d";
        public const string AudioFileExtension = ".mp3";
        // Files of this extension, like audio files, are stored under their own name.
        public const string PlainFileExtension = ".txt";
        public const string SpaceEscape = "%20";

        // The empty text for an empty or missing name.
        public static string BundleKey(string name)
        {
            return string.IsNullOrEmpty(name) ? "" : BundleFolderPrefix + name + BundleKeySuffix;
        }

        public static string ResourcePath(string bundleKey) { return BeforeFirstDot(bundleKey.Replace(BundleFolderPrefix, "")); }

        public static string BundleFileName(string bundleKey)
        {
            string lower = bundleKey.ToLowerInvariant();
            if (lower.Contains(AudioFileExtension) || lower.Contains(PlainFileExtension))
                return bundleKey;
            return BeforeFirstDot(bundleKey) + BundleFileExtension;
        }

        // The cache name (LocalNameOf): the key itself when it is kept.
        public static string BundleFileNameOrKey(string bundleKey, bool keepKey)
        {
            return keepKey ? bundleKey : BeforeFirstDot(bundleKey) + BundleFileExtension;
        }

        // The download name with its blanks encoded (EncodeFileName, and DownloadName of the full download).
        public static string DownloadFileName(string bundleKey) { return BundleFileName(bundleKey).Replace(" ", SpaceEscape); }

        public static string AudioPath(string name) { return BundleFolderPrefix + name + AudioFileExtension; }

        // The local file a bundle key is deleted as: its key suffix becomes the file extension.
        public static string BundleFileOfKey(string bundleKey)
        {
            return bundleKey != null ? bundleKey.Replace(BundleKeySuffix, BundleFileExtension) : null;
        }

        static string BeforeFirstDot(string text)
        {
            int dot = text.IndexOf('.');
            return dot >= 0 ? text.Substring(0, dot) : text;
        }
    }
}
