// How the character model obtains its assets: asynchronous bundle loads that report back with a tag,
// and the synchronous load of a loaded asset. The game root's asset manager serves it unless a
// model is given another loader.
using System;
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Assets
{
    public interface IModelAssetLoader
    {
        void LoadAsync(List<string> paths, Action<object> done, object tag);
        Object Load(string path, Type type);
    }

    public sealed class RootAssetLoader : IModelAssetLoader
    {
        public static readonly RootAssetLoader Instance = new RootAssetLoader();

        // Without a game root nothing loads and nothing reports.
        public void LoadAsync(List<string> paths, Action<object> done, object tag)
        {
            AssetBundleManager manager = AssetBundleManager.Instance;
            if (manager != null)
                manager.LoadBundles(paths, done, tag, false, true);
        }

        public Object Load(string path, Type type)
        {
            AssetBundleManager manager = AssetBundleManager.Instance;
            return manager != null ? manager.Load(path, "", true, type, false) : null;
        }
    }
}
