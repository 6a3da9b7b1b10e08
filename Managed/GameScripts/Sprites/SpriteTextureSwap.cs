// The class-wide face of the character model script: fills the missing textures of sprites from the
// dependency list of an asset key (the first dependency path containing the sprite's image name),
// and exchanges a clip's sprites for those of another set by name.
using System.Collections.Generic;
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;
using Sprite = SpriteAnim.Sprite;

namespace GameScripts.Sprites
{
    public partial class SpriteTextureSwap : MonoBehaviour
    {
        // The dependency list of the last key loaded; null when the map has no entry for it.
        public static List<string> Dependencies = new List<string>();

        public static void LoadDependencies(string key) { Dependencies = AssetDependencyMap.Instance.GetDependencies(key); }

        public static void ApplyTo(string key, SpriteAnimationClip clip)
        {
            LoadDependencies(key);
            ApplyToClip(clip);
        }

        public static void ApplyToSprites(string key, Sprite[] sprites)
        {
            LoadDependencies(key);
            FillTextures(sprites);
        }

        public static void ApplyToClip(SpriteAnimationClip clip)
        {
            if (clip == null)
                return;
            ApplyToTrack(clip.root);
            foreach (SpriteAnimationComponent component in clip.components)
                ApplyToTrack(component);
        }

        public static void ApplyToTrack(SpriteAnimationComponent component)
        {
            if (component == null || component.keyFrames == null)
                return;
            foreach (SpriteAnimationKeyFrame key in component.keyFrames)
                if (key != null)
                    FillTexture(key.sprite);
        }

        public static void FillTextures(Sprite[] sprites)
        {
            if (sprites == null)
                return;
            foreach (Sprite sprite in sprites)
                FillTexture(sprite);
        }

        // Every key whose sprite has the name of old sprite j (the first such j) shows new sprite j.
        public static void SwapSprites(SpriteAnimationClip clip, Sprite[] oldSprites, Sprite[] newSprites)
        {
            if (clip == null || oldSprites == null || newSprites == null)
                return;
            SwapInTrack(clip.root, oldSprites, newSprites);
            foreach (SpriteAnimationComponent component in clip.components)
                SwapInTrack(component, oldSprites, newSprites);
        }

        public static void SwapInTrack(SpriteAnimationComponent component, Sprite[] oldSprites, Sprite[] newSprites)
        {
            if (component == null || component.keyFrames == null)
                return;
            foreach (SpriteAnimationKeyFrame key in component.keyFrames)
            {
                if (key == null || key.sprite == null)
                    continue;
                string name = key.sprite.name;
                int j = System.Array.FindIndex(oldSprites, old => old != null && old.name == name);
                if (j >= 0 && j < newSprites.Length)
                    key.sprite = newSprites[j];
            }
        }

        // The image reference is the asset the sprite was made from.
        static void FillTexture(Sprite sprite)
        {
            if (sprite == null || sprite.texture != null || Dependencies == null || sprite.sourceAsset == null)
                return;
            string image = sprite.sourceAsset.name;
            string path = Dependencies.Find(candidate => candidate != null && candidate.Contains(image));
            if (string.IsNullOrEmpty(path))
                return;
            AssetBundleManager manager = AssetBundleManager.Instance;
            sprite.texture = (manager != null ? manager.Load(path, "", true, typeof(Texture), false) : null) as Texture;
            sprite.Refresh();
        }
    }
}
