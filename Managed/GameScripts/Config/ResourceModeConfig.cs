// Where resources come from (1: the engine's built-in resources, otherwise asset bundles), a second
// mode of the asset loader and the battle scene, and which alternative of a "|"-separated address
// list is used. -1 when not set. The client switches (ClientSwitches); the second mode is the one
// the asset loader reads as MusicSwitch.

namespace GameScripts.Config
{
    public class ResourceModeConfig
    {
        public const int NotSet = -1;

        public int resourceMode;
        public int bundleMode;
        public int lineIndex;

        static ResourceModeConfig Self { get { return Singleton<ResourceModeConfig>.instance; } }

        // The settings text at the engine resource path; a missing one gives every file default.
        public void Load(string path) { Load(new KeyValueConfig(path, true)); }

        public void Load(KeyValueConfig config)
        {
            resourceMode = config.GetInt("resourceMode", NotSet);
            bundleMode = config.GetInt("bundleMode", NotSet);
            lineIndex = config.GetInt("lineIndex", NotSet);
        }

        public static int ResourceMode { get { return Self.resourceMode; } }
        public static int BundleMode { get { return Self.bundleMode; } }
        public static int LineIndex { get { return Self.lineIndex; } }
    }
}
