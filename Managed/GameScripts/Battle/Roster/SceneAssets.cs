// The shared scenes' way to their assets through the game's resource loader: an asset by its path
// (a result of another type counts as none), from the bundles or always from the built-in resources,
// a backdrop shown from a path, and bundle loads with their completion callback. Without a loader
// the built-in resources serve and loads complete at once.
using System;
using System.Collections.Generic;
using GameScripts.Assets;
using GameScripts.SceneKit;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public static class SceneAssets
    {
        public static T Load<T>(string path) where T : Object { return LoadAsset<T>(path, false); }

        // Through the loader, from the built-in resources whatever the resource mode.
        public static T LoadFromResources<T>(string path) where T : Object { return LoadAsset<T>(path, true); }

        static T LoadAsset<T>(string path, bool forceResources) where T : Object
        {
            if (string.IsNullOrEmpty(path))
                return null;
            AssetBundleManager loader = AssetBundleManager.Instance;
            Object asset = loader != null ? loader.Load(path, null, true, typeof(T), forceResources)
                                          : Resources.LoadByPath(AssetBundleManager.ResourcePath(path));
            return asset as T;
        }

        // Puts the backdrop at the path in place of the current map, then lets its bundle go,
        // keeping what was loaded from it.
        public static void ShowBackdrop(string path, string displayPath)
        {
            var prefab = Load<GameObject>(path);
            if (prefab == null)
                return;
            BackdropStage.Show(displayPath, prefab);
            AssetBundleManager loader = AssetBundleManager.Instance;
            if (loader != null)
                loader.UnloadBundle(path, false);
        }

        // The bundle key of a name, added unless the name is empty.
        public static void AddBundleKey(List<string> paths, string name)
        {
            if (!string.IsNullOrEmpty(name))
                paths.Add(AssetBundleManager.BundleKey(name));
        }

        public static void LoadBundles(List<string> paths, Action<object> callback, object state)
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            if (loader != null)
                loader.LoadBundles(paths, callback, state, false, true);
            else
                callback(state);
        }
    }
}
