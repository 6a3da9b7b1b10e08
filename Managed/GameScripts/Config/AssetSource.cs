// The named asset from where the client switch ResourceMode points: the engine's built-in
// resources (1) or the bundle handed to this source (0); any other value loads nothing. The table
// set, the XML documents and the settings texts load through Singleton<AssetSource>.
using TarnuEngine;

namespace GameScripts.Config
{
    public class AssetSource
    {
        public const int FromResources = 1;
        public const int FromBundle = 0;

        // Null when none was handed over.
        public AssetBundle bundle;

        // Null when the mode has no source or nothing is stored under the name.
        public Object Load(string name)
        {
            int mode = ResourceModeConfig.ResourceMode;
            if (mode == FromResources)
                return Resources.LoadByPath(name);
            if (mode != FromBundle || bundle == null)
                return null;
            return bundle.LoadByName(name);
        }

        // The current bundle is unloaded with every object loaded from it; null leaves none.
        public void SetBundle(AssetBundle next)
        {
            if (bundle != null)
                bundle.Unload(true);
            bundle = next;
        }
    }

    // A second source with its own bundle, held by its own Singleton slot.
    public class AssetSourceAlt : AssetSource {}
}
