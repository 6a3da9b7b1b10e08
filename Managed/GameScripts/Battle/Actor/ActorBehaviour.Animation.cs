// The actor's clips, hit pause, skin, sprite scale and sorting order.
using System;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;
using DepthBandGuide = GameScripts.SceneKit.DepthBandGuide;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        // A skin or sound name that stands for none.
        public const string NoNameText = "none";

        // Starts the clip only when its name differs from currentAnimation, which the callers set.
        public void PlayAnimation(string clip, Action eventCallback, Action endCallback)
        {
            if (clip != currentAnimation && animPlayer != null)
                animPlayer.Play(clip, eventCallback, endCallback);
        }

        public string GetCurrentClipName()
        {
            return animPlayer != null && animPlayer.currentNode != null ? animPlayer.currentNode.clipName : null;
        }

        public void ResumeAnimation()
        {
            if (animPlayer != null)
                animPlayer.Unfreeze();
        }

        public bool IsAnimationPaused() { return animPlayer != null && animPlayer.IsFrozen(); }

        // A hit pause; refused in a fall while the actor is more than 10 above its landing height.
        public void PauseAnimation(float duration)
        {
            if (animPlayer == null || !pauseAllowed || !moving)
                return;
            if (moveKind == 3 && TransformGetter().PositionGetter().y - 10f >= moveTarget.y)
                return;
            animPlayer.Freeze(duration);
        }

        public void AddAnimationParts(int count)
        {
            if (animPlayer == null)
                return;
            for (int i = 0; i < count; i++)
                animPlayer.CreateEffect();
        }

        // The sound name is not used. The part values and the variant are applied once a skin is
        // ready, or when the variant changes.
        public void SetupSkin(string name, int variant, string partA, string partB, string partC, string partD, string soundName,
                              bool keepParts, string[] filter)
        {
            if (string.IsNullOrEmpty(name) || name == NoNameText)
                return;
            skinName = name;
            if (animPlayer == null)
                animPlayer = Singleton<AnimGraphCache>.instance.CreatePlayer(name);
            if (animPlayer == null)
                return;
            animPlayer.animation = GetComponent<SpriteAnimation>();
            if (skinReady || variant != skinVariant)
            {
                if (!keepParts)
                {
                    animPlayer.LoadSwapSources(partA, partB);
                    animPlayer.LoadSwapTargets(partC, partD);
                }
                animPlayer.Init(variant, keepParts, filter);
                skinVariant = variant;
                skinReady = true;
                if (!string.IsNullOrEmpty(currentAnimation))
                    animPlayer.Play(currentAnimation, null, null);
            }
            skinVariant = variant;
        }

        public void SetScale(float scale)
        {
            baseScale = scale;
            if (spriteRenderer != null)
                spriteRenderer.uniformScale = scale;
            if (animPlayer != null)
                animPlayer.SetEffectSize(scale);
        }

        public float GetBaseScale() { return baseScale; }

        public float GetRendererScale() { return spriteRenderer != null ? spriteRenderer.uniformScale : 0f; }

        public void ApplyScale(float scale)
        {
            if (animPlayer == null || spriteRenderer == null)
                return;
            spriteRenderer.uniformScale = scale;
            animPlayer.SetEffectSize(scale);
        }

        // baseScale at the map's bottom, 0.1 less at its top.
        public void ApplyDepthScale()
        {
            if (mapBounds == null || spriteRenderer == null)
                return;
            float y = TransformGetter().PositionGetter().y;
            ApplyScale(baseScale - 0.1f * (y - mapBounds.bottom) / GetMapHeight());
        }

        public float GetMapHeight()
        {
            if (mapHeight == UnmeasuredMapHeight && mapBounds != null)
                mapHeight = mapBounds.top - mapBounds.bottom;
            return mapHeight;
        }

        // A larger order is drawn behind: the higher an actor stands on the ground, the farther back.
        public void RefreshSortingOrder()
        {
            if (moving && (moveKind == 2 || moveKind == 3 || actionState == 12 || actionState == 8))
                return;
            if (spriteRenderer == null)
            {
                FindMapObjects();
                return;
            }
            if (depthMapper == null)
                return;
            float y = TransformGetter().PositionGetter().y;
            spriteRenderer.depthOrder = useDepthMapper ? DepthBandGuide.ProportionToFiveHundred((int)Math.Min(y, MapTop()), depthMapper.bandHeight) : (int)y;
        }

        float MapTop() { return mapBounds != null ? mapBounds.top : float.MaxValue; }

        // 10 without a renderer.
        public int GetSortingOrder()
        {
            if (spriteRenderer == null)
            {
                FindMapObjects();
                return 10;
            }
            return spriteRenderer.depthOrder;
        }
    }
}
