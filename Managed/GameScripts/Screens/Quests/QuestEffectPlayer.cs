// The quest effect prefab's script: plays one short sprite clip, either at the world origin under
// the scene's effect root or following the local player, and hides its own object once the clip
// has ended. The effect object it places is cloned once from its own prefab and reused.
using System;
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.Screens.Character;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestEffectPlayer : MonoBehaviour
    {
        public const string EffectPrefabPath = "effects/quest effect anchor";
        public static readonly string ClipA = AssetBundleManager.BundleKey("effects/quest closed");
        public static readonly string ClipB = AssetBundleManager.BundleKey("effects/quest accepted");

        public EffectAnchor effect;
        public new SpriteAnimation animation;
        public SpriteAnimationClip clip;
        public GameObject effectPrefab;
        public bool playing;

        static Predicate<SpriteAnimationComponent> unloadVisitor;

        void Update() { WatchEnd(); }

        public void PlayWorldA() { EnsureWorldEffect(); PlayNamed(ClipA); }
        public void PlayWorldB() { EnsureWorldEffect(); PlayNamed(ClipB); }
        public void PlayOnPlayerA() { EnsureEffectOnPlayer(); PlayNamed(ClipA); }
        public void PlayOnPlayerB() { EnsureEffectOnPlayer(); PlayNamed(ClipB); }

        void EnsurePrefab()
        {
            if (effectPrefab == null)
                effectPrefab = Resources.LoadByPath(EffectPrefabPath) as GameObject;
        }

        void EnsureWorldEffect()
        {
            EnsurePrefab();
            if (effect == null && effectPrefab != null)
                effect = Clone(Vector3.Zero, Quaternion.IdentityGetter());
            EffectAnchor.AttachToRoot(effect);
        }

        void EnsureEffectOnPlayer()
        {
            GameObject player = PlayerRoster.LocalPlayerObject;
            EnsurePrefab();
            if (effect == null && effectPrefab != null && player != null)
            {
                Transform at = player.transform;
                effect = Clone(at.PositionGetter(), at.RotationGetter());
            }
            if (effect == null)
                return;
            effect.GameObjectGetter().SetActive(true);
            EffectAnchor.AttachTo(effect, player);
        }

        EffectAnchor Clone(Vector3 position, Quaternion rotation)
        {
            var clone = TarnuEngine.Object.CloneAt(effectPrefab, position, rotation) as GameObject;
            return clone != null ? clone.GetComponent<EffectAnchor>() : null;
        }

        void PlayNamed(string name)
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            var loaded = (loader != null ? loader.Load(name, "", true, typeof(SpriteAnimationClip), false) : null) as SpriteAnimationClip;
            if (loaded == null)
                return;
            SpriteTextureSwap.ApplyTo(name, loaded);
            PlayClip(loaded);
        }

        public bool PlayClip(SpriteAnimationClip playedClip)
        {
            animation = GetComponent<SpriteAnimation>();
            if (playedClip == null || animation == null)
                return false;
            return Begin(playedClip);
        }

        public bool PlayClipByPath(string path)
        {
            clip = Resources.LoadByPath(path) as SpriteAnimationClip;
            animation = GetComponent<SpriteAnimation>();
            if (clip == null || animation == null)
                return false;
            return Begin(clip);
        }

        bool Begin(SpriteAnimationClip started)
        {
            animation.AddClip(started);
            animation.Play(started.name);
            playing = true;
            return true;
        }

        public void WatchEnd()
        {
            if (!playing || animation == null || animation.IsPlaying())
                return;
            playing = false;
            animation.Stop();
            if (effect != null)
                effect.GameObjectGetter().SetActive(false);
            GameObjectGetter().SetActive(false);
        }

        // Unloads the texture of every sprite shown by the renderer's clips; the walk always goes on.
        public static bool UnloadSpriteTextures(SpriteRenderer renderer)
        {
            SpriteAnimation owner = renderer != null ? renderer.GetComponent<SpriteAnimation>() : null;
            if (owner == null)
                return false;
            if (unloadVisitor == null)
                unloadVisitor = UnloadTextures;
            bool result = true;
            foreach (SpriteAnimationClip each in owner.Clips)
                if (each != null)
                    result &= each.Walk(unloadVisitor, false);
            return result;
        }

        static bool UnloadTextures(SpriteAnimationComponent node)
        {
            foreach (SpriteAnimationKeyFrame frame in node.keyFrames)
                if (frame != null && frame.sprite != null && frame.sprite.texture != null)
                    Resources.UnloadAsset(frame.sprite.texture);
            return true;
        }
    }
}
