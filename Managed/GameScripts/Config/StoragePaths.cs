// Where downloaded resources live: the storage root under the persistent data folder, the address
// of the data built into the player, the version file address and the full-download base of the
// resource update, and the update strategy the update check reads. Each construction reads the
// settings text again and sets the five statics.
using TarnuEngine;

namespace GameScripts.Config
{
    public class StoragePaths
    {
        public const string ConfigPath = "config/storagepaths";
        public const string RootKey = "storageRoot";
        public const string DataKey = "dataSubPath";
        public const string UpdateAddressKey = "updateAddress";
        public const string StrategyKey = "updateStrategy";
        public const string FullDownloadAddressKey = "fullDownloadAddress";
        // Prefixes a local path into a download address.
        public const string LocalAddressPrefix = "file://";

        // Ends with '/': the store forms its paths by appending relative names.
        public static string storageRoot;
        public static string builtInDataAddress;
        public static string updateAddress;
        public static int updateStrategy;
        // The base of the full downloads (a package update).
        public static string fullDownloadAddress;

        static StoragePaths()
        {
            storageRoot = "";
            builtInDataAddress = "";
            updateAddress = "";
            fullDownloadAddress = "";
        }

        public StoragePaths() : this(new KeyValueConfig(ConfigPath, true)) {}

        public StoragePaths(KeyValueConfig config)
        {
            storageRoot = WithTrailingSlash(Application.persistentDataPath + config.GetString(RootKey, ""));
            builtInDataAddress = LocalAddressPrefix + Application.dataPath + config.GetString(DataKey, "");
            updateAddress = config.GetString(UpdateAddressKey, "");
            updateStrategy = config.GetInt(StrategyKey, 0);
            fullDownloadAddress = config.GetString(FullDownloadAddressKey, "");
        }

        public static string WithTrailingSlash(string folder)
        {
            return folder.EndsWith("/", System.StringComparison.Ordinal) ? folder : folder + "/";
        }
    }
}
