// The battle's sprite clips by name, through the game's resource loader (the name's bundle key);
// without the game's root (tools, tests) from the built-in resources. A test may install its own.
using System;
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class BattleClipLoader
    {
        static Func<string, SpriteAnimationClip> source;

        // Null for a null or empty name or a clip that is not there.
        public static SpriteAnimationClip Load(string name)
        {
            if (string.IsNullOrEmpty(name))
                return null;
            if (source != null)
                return source(name);
            string key = AssetBundleManager.BundleKey(name);
            AssetBundleManager manager = AssetBundleManager.Instance;
            if (manager != null)
                return manager.Load(key, "", true, typeof(SpriteAnimationClip), false) as SpriteAnimationClip;
            return Resources.LoadByPath(AssetBundleManager.ResourcePath(key)) as SpriteAnimationClip;
        }

        // Null restores the game's loader.
        public static void Install(Func<string, SpriteAnimationClip> load) { source = load; }
    }
}
