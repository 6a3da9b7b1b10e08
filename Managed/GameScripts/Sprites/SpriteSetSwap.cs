// Two pairs of sprite sets (a source set and the target set that replaces it item by item) and the
// bundle keys they were loaded from. Applied to a clip, it returns the clip itself when no target
// set is loaded, else a copy whose sprites of each complete pair are exchanged.
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;
using Sprite = SpriteAnim.Sprite;

namespace GameScripts.Sprites
{
    public class SpriteSetSwap
    {
        public const string MissingSetMessage = "The sprite set is not loaded: ";

        public SpriteSetAsset sourceB;
        public string sourceKeyB;
        public SpriteSetAsset targetB;
        public string targetKeyB;
        public SpriteSetAsset sourceA;
        public string sourceKeyA;
        public SpriteSetAsset targetA;
        public string targetKeyA;

        public void LoadTargets(string nameA, string nameB)
        {
            if (Names(nameA))
                targetA = LoadSet(nameA, out targetKeyA, true);
            if (Names(nameB))
                targetB = LoadSet(nameB, out targetKeyB, true);
        }

        public void LoadSources(string nameA, string nameB)
        {
            if (Names(nameA))
                sourceA = LoadSet(nameA, out sourceKeyA, false);
            if (Names(nameB))
                sourceB = LoadSet(nameB, out sourceKeyB, false);
        }

        public SpriteAnimationClip ApplyTo(SpriteAnimationClip clip)
        {
            if (targetA == null && targetB == null)
                return clip;
            SpriteAnimationClip copy = clip.Clone(true);
            ApplyPair(copy, sourceA, targetA, targetKeyA);
            ApplyPair(copy, sourceB, targetB, targetKeyB);
            return copy;
        }

        static bool Names(string name) { return !string.IsNullOrEmpty(name) && name != AnimGraphConstants.NoneMarker; }

        static void ApplyPair(SpriteAnimationClip copy, SpriteSetAsset source, SpriteSetAsset target, string targetKey)
        {
            if (source == null || target == null || string.IsNullOrEmpty(targetKey))
                return;
            SpriteTextureSwap.SwapSprites(copy, source.GetSprites(), target.GetSprites());
        }

        // The set under the name's bundle key; a target set is logged when missing and has its
        // textures prepared when loaded.
        static SpriteSetAsset LoadSet(string name, out string key, bool target)
        {
            key = AssetBundleManager.BundleKey(name);
            AssetBundleManager manager = AssetBundleManager.Instance;
            var set = (manager != null ? manager.Load(key, "", true, typeof(SpriteSetAsset), false) : null) as SpriteSetAsset;
            if (!target)
                return set;
            if (set == null)
                Debug.LogWarningMessage(MissingSetMessage + key);
            else
                SpriteTextureSwap.ApplyToSprites(key, set.GetSprites());
            return set;
        }
    }
}
