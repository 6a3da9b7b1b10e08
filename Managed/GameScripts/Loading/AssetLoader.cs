// The game's asset loader: a named asset from the built-in resources (load mode 1) or from the
// loaded asset bundle (load mode 0). Held by Singleton<AssetLoader>.
using TarnuEngine;

namespace GameScripts.Loading
{
    public class AssetLoader
    {
        public const int BuiltInResources = 1;
        public const int AssetBundles = 0;

        public static int loadMode = BuiltInResources;

        // The bundle that mode 0 loads from; null when none is loaded.
        public AssetBundle bundle;

        // The asset, or null when the mode has no source or nothing is stored under the name.
        public Object Load(string name)
        {
            if (loadMode == BuiltInResources)
                return Resources.LoadByPath(name);
            if (loadMode == AssetBundles && bundle != null)
                return bundle.LoadByName(name);
            return null;
        }
    }
}
