// One shared copy of the battle actors' sprite material set, loaded from the built-in resources on
// first use and again after the engine unloaded it; the sprite player loads the same path.
using GameScripts.Sprites;
using TarnuEngine;

namespace GameScripts.Net
{
    // The shared sprite asset (SharedSpriteAsset) is the sprite player's EffectMaterialSet.
    public static class SharedSpriteAssetCache
    {
        public static EffectMaterialSet cached;

        // Null while the resource is missing or of another class; the next call tries again.
        public static EffectMaterialSet Get()
        {
            if (Object.EqualityOperator(cached, null))
                cached = Resources.LoadByPath(SpritePlayerShared.EffectMaterialsPath) as EffectMaterialSet;
            return cached;
        }
    }
}
