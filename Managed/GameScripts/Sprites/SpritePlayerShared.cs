// The methods both sprite players share: binding to the animation's holder (or playing the
// fallback clip alone), the renderer's alpha and material, the set swap's sources and targets, and
// the effect pool's operations called on the player itself.
using System;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public static class SpritePlayerShared
    {
        public const string EffectMaterialsPath = "effects/materials";
        public const string FallbackClipPath = "effects/fallback";

        public static void LoadEffectMaterials(ref EffectMaterialSet materials)
        {
            if (materials == null)
                materials = Resources.LoadByPath(EffectMaterialsPath) as EffectMaterialSet;
        }

        // Takes the renderer and transform of the animation's holder and clears its clips. A simple
        // player plays the fallback clip alone: false then, and its nodes stay as they are.
        public static bool BindHolder(SpriteAnimation animation, bool simple, out SpriteRenderer renderer, out Transform transform)
        {
            GameObject holder = animation.GameObjectGetter();
            renderer = holder.GetComponent<SpriteRenderer>();
            transform = holder.transform;
            animation.Clear();
            if (!simple)
                return true;
            var fallback = Resources.LoadByPath(FallbackClipPath) as SpriteAnimationClip;
            animation.AddClip(fallback);
            if (fallback != null)
                animation.Play(fallback.name);
            return false;
        }

        // Whether a node of the key column plays under the key list (an empty or missing list lets all).
        public static bool KeyPlays(string[] keys, string keyColumn)
        {
            return keys == null || keys.Length == 0 || Contains(keys, keyColumn);
        }

        public static bool Contains(string[] list, string s)
        {
            if (list == null)
                return false;
            foreach (string element in list)
                if (string.Equals(element, s, StringComparison.Ordinal))
                    return true;
            return false;
        }

        public static void SetAlpha(this ISpritePlayer player, float alpha)
        {
            SpriteRenderer renderer = player.Renderer;
            if (renderer == null)
                return;
            Color colour = renderer.color;
            colour.a = alpha;
            renderer.color = colour;
        }

        public static void SetMaterial(this ISpritePlayer player, SpriteMaterialTemplate material)
        {
            if (player.Renderer != null)
                player.Renderer.template = material;
        }

        public static void LoadSwapSources(this ISpritePlayer player, string nameA, string nameB) { player.EnsureSetSwap().LoadSources(nameA, nameB); }
        public static void LoadSwapTargets(this ISpritePlayer player, string nameA, string nameB) { player.EnsureSetSwap().LoadTargets(nameA, nameB); }

        public static EffectSpriteSlot CreateEffect(this ISpritePlayer player) { return player.EffectPool.CreateEffect(); }
        public static EffectSpriteSlot GetFreeEffect(this ISpritePlayer player, string clipName) { return player.EffectPool.GetFreeEffect(clipName); }
        public static void SetEffectActive(this ISpritePlayer player, EffectSpriteSlot slot, bool on) { player.EffectPool.SetEffectActive(slot, on); }
        public static void HideAllEffects(this ISpritePlayer player) { player.EffectPool.HideAllEffects(); }
        public static void DestroyEffects(this ISpritePlayer player) { player.EffectPool.DestroyEffects(); }
        public static void AttachEffect(this ISpritePlayer player, EffectSpriteSlot slot) { player.EffectPool.AttachEffect(slot); }
        public static void DetachEffect(this ISpritePlayer player, EffectSpriteSlot slot) { player.EffectPool.DetachEffect(slot); }
    }
}
