// The pooled effect sprites of one character: a slot is free while its game object is inactive and
// is reused for the next effect; followed slots are registered with the character's node follower.
using System.Collections.Generic;
using GameScripts.Helpers;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Sprites
{
    public class EffectSpritePool
    {
        public const string EffectObjectName = "Effect Sprite";

        readonly IEffectHost host;
        readonly bool stopWhenHidden;
        public List<EffectSpriteSlot> effects;
        public SpriteNodeFollower attachments;

        // stopWhenHidden: hiding a slot also stops its animation.
        public EffectSpritePool(IEffectHost host, bool stopWhenHidden)
        {
            this.host = host;
            this.stopWhenHidden = stopWhenHidden;
        }

        public void EnsureList()
        {
            if (effects == null)
                effects = new List<EffectSpriteSlot>();
        }

        public EffectSpriteSlot CreateEffect()
        {
            var slot = new EffectSpriteSlot { gameObject = new GameObject(EffectObjectName) };
            // The renderer first, so that the animation finds it when it wakes.
            slot.attachedRenderer = slot.gameObject.AddComponentOfType<SpriteRenderer>();
            slot.animation = slot.gameObject.AddComponentOfType<SpriteAnimation>();
            slot.animation.updateMode = SpriteUpdateMode.LateUpdate;
            slot.animation.playAutomatically = false;
            slot.animation.interpolateFrames = false;
            EnsureList();
            effects.Add(slot);
            SetEffectActive(slot, false);
            return slot;
        }

        public EffectSpriteSlot GetFreeEffect(string clipName)
        {
            if (clipName == null)
                return null;
            if (effects != null)
                foreach (EffectSpriteSlot slot in effects)
                    if (slot != null && !slot.gameObject.activeSelf)
                        return slot;
            return CreateEffect();
        }

        public EffectSpriteSlot SpawnEffect(SpriteAnimationClip clip, int materialMode, float duration, int depthOffset, string nodeName, float offsetX, float offsetY)
        {
            EffectSpriteSlot slot = GetFreeEffect(clip != null ? clip.name : null);
            if (slot == null)
                return null;
            SetEffectActive(slot, false);
            slot.clipName = clip.name;
            SpriteRenderer own = host.Renderer, effect = slot.attachedRenderer;
            effect.updateMode = SpriteUpdateMode.LateUpdate;
            effect.uniformScale = own.uniformScale;
            effect.scale = own.scale;
            effect.depthOrder = own.depthOrder + depthOffset;
            slot.animation.updateMode = SpriteUpdateMode.LateUpdate;
            slot.depthOffset = depthOffset;
            slot.target = slot.gameObject.transform;
            slot.target.PositionSetter(host.HostTransform.PositionGetter());
            slot.nodeName = nodeName;
            slot.offsetX = offsetX;
            slot.offsetY = offsetY;
            if (host.EffectSize > 0.0f)
                effect.uniformScale = host.EffectSize;
            EffectMaterialSet materials = host.EffectMaterials;
            if (materials != null && materialMode == NodeEffectDef.MaterialA)
                effect.template = materials.materialA;
            else if (materials != null && materialMode == NodeEffectDef.MaterialB)
                effect.template = materials.materialB;
            // A slot is in use while its object is active.
            SetEffectActive(slot, true);
            slot.animation.Clear();
            slot.animation.AddClip(clip);
            slot.animation.Stop();
            slot.animation.Play(clip.name);
            slot.duration = MathUtil.Approximately(duration, 0.0f) ? clip.Length : duration;
            slot.elapsed = 0.0f;
            if (nodeName != null)
                AttachEffect(slot);
            return slot;
        }

        public void SetEffectActive(EffectSpriteSlot slot, bool on)
        {
            if (slot == null)
                return;
            if (!on && stopWhenHidden && slot.animation != null)
                slot.animation.Stop();
            slot.attachedRenderer.SetVisible(on);
            slot.gameObject.SetActiveRecursively(on);
        }

        public void EndEffect(EffectSpriteSlot slot)
        {
            SetEffectActive(slot, false);
            if (slot != null && slot.nodeName != null)
                DetachEffect(slot);
        }

        public void HideAllEffects()
        {
            if (effects == null)
                return;
            foreach (EffectSpriteSlot slot in effects)
            {
                if (slot == null)
                    continue;
                if (slot.attachedRenderer != null)
                    slot.attachedRenderer.SetVisible(false);
                slot.gameObject.SetActiveRecursively(false);
            }
        }

        public void DestroyEffects()
        {
            if (effects == null)
                return;
            for (int i = 0; i < effects.Count; i++)
            {
                if (effects[i] != null)
                    Object.DestroyNoDelay(effects[i].gameObject);
                effects[i] = null;
            }
            effects.Clear();
            effects = null;
        }

        public void AttachEffect(EffectSpriteSlot slot)
        {
            if (attachments == null)
            {
                GameObject holder = host.Animation.GameObjectGetter();
                attachments = holder.GetComponent<SpriteNodeFollower>();
                if (attachments == null)
                {
                    attachments = holder.AddComponentOfType<SpriteNodeFollower>();
                    attachments.sourceRenderer = host.Renderer;
                }
            }
            attachments.attachments.Add(slot);
        }

        public void DetachEffect(EffectSpriteSlot slot)
        {
            if (attachments != null)
                attachments.attachments.Remove(slot);
        }

        // Pauses (or resumes) the clip of every slot that plays one; named only: without a clip name
        // a slot is paused all the same when it has an animation.
        public void SetPaused(bool paused, bool namedOnly)
        {
            if (effects == null)
                return;
            foreach (EffectSpriteSlot slot in effects)
            {
                if (slot == null || slot.animation == null || (namedOnly && string.IsNullOrEmpty(slot.clipName)))
                    continue;
                if (paused)
                    slot.animation.Pause(slot.clipName);
                else
                    slot.animation.Resume(slot.clipName);
            }
        }

        public void SetUniformScale(float size)
        {
            if (effects == null)
                return;
            foreach (EffectSpriteSlot slot in effects)
                if (slot != null)
                    slot.attachedRenderer.uniformScale = size;
        }

        // Visible slots age by the frame time; a slot past its duration (unless it lives until its
        // node completes) is hidden.
        public void Expire(float deltaTime)
        {
            if (effects == null)
                return;
            foreach (EffectSpriteSlot slot in effects)
            {
                if (slot == null)
                    continue;
                if (slot.attachedRenderer.Visible)
                    slot.elapsed += deltaTime;
                if (MathUtil.Approximately(slot.duration, NodeEffectDef.UntilNodeCompletes) || slot.duration >= slot.elapsed)
                    continue;
                if (slot.nodeName != null)
                    DetachEffect(slot);
                SetEffectActive(slot, false);
            }
        }

        public static void ScaleSpawned(List<EffectSpriteSlot> spawned, float x, float y)
        {
            if (spawned == null)
                return;
            foreach (EffectSpriteSlot slot in spawned)
            {
                if (slot == null)
                    continue;
                slot.attachedRenderer.scale = new Vector2(x, y);
                slot.animation.interpolateFrames = true;
            }
        }
    }
}
