// The graph's older player interface, twin of SpriteAnimPlayer: it plays the node definitions
// themselves (each through its own runtime, owned by the graph) on the graph's own fields.
using System;
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public partial class AnimGraph : ISpriteNodeOwner
    {
        EffectSpritePool Pool
        {
            get
            {
                if (pool == null)
                    pool = new EffectSpritePool(this, false);
                return pool;
            }
        }

        public List<EffectSpriteSlot> effects { get { return Pool.effects; } }
        public SpriteNodeFollower attachments { get { return Pool.attachments; } }

        public void Init(int rowId, bool simple, string[] keys)
        {
            if (effectMaterials == null)
                effectMaterials = Resources.LoadByPath(SpriteAnimPlayer.EffectMaterialsPath) as EffectMaterialSet;
            Pool.EnsureList();
            GameObject holder = animation.GameObjectGetter();
            renderer = holder.GetComponent<SpriteRenderer>();
            transform = holder.transform;
            animation.Clear();
            if (simple)
            {
                var fallback = Resources.LoadByPath(SpriteAnimPlayer.FallbackClipPath) as SpriteAnimationClip;
                animation.AddClip(fallback);
                if (fallback != null)
                    animation.Play(fallback.name);
                return;
            }
            foreach (AnimGraphNode node in nodes)
            {
                if (keys != null && keys.Length > 0 && !SpriteAnimPlayer.Contains(keys, node.keyColumn))
                    continue;
                node.Init(this, rowId);
                if (currentNode == null)
                    currentNode = node as SpriteClipNode;
            }
            if (currentNode != null)
                currentNode.Play(null);
            graphRowId = rowId;
        }

        public void Play(string eventName, Action started, Action finished)
        {
            if (currentNode == null)
                return;
            if (freezeTime > 0.0f)
                Unfreeze();
            if (!currentNode.HasLink(eventName))
                return;
            lastEvent = eventName;
            onStarted = started;
            currentNode.FollowLink(eventName, false, started);
            onFinished = finished;
        }

        public void Update()
        {
            if (currentNode == null)
                return;
            currentNode.Update();
            float dt = SpriteAnimClock.SmoothDeltaTime;
            if (freezeTime > 0.0f)
            {
                freezeTime -= dt;
                if (freezeTime > 0.0f)
                    return;
                Unfreeze();
            }
            Pool.Expire(dt);
        }

        public void ReloadClips()
        {
            GetSpriteSetSwap(true);
            animation.Stop();
            animation.Clear();
            foreach (AnimGraphNode node in nodes)
                node.LoadClip();
            if (currentNode != null)
                currentNode.Played.ReplayAfterReload();
            Play(lastEvent, onStarted, onFinished);
        }

        public void Freeze(float seconds)
        {
            freezeTime = seconds;
            Pool.SetPaused(true, false);
            if (currentNode != null)
                currentNode.Freeze(seconds);
        }

        // The current definition counts its own freeze time down.
        public void Unfreeze()
        {
            freezeTime = 0.0f;
            Pool.SetPaused(false, false);
        }

        public bool IsFrozen() { return freezeTime > 0.0f; }

        public void SetColor(float r, float g, float b, float a)
        {
            if (renderer != null)
                renderer.color = new Color(r, g, b, a);
        }

        public void SetAlpha(float alpha)
        {
            if (renderer == null)
                return;
            Color colour = renderer.color;
            colour.a = alpha;
            renderer.color = colour;
        }

        public void SetMaterial(SpriteMaterialTemplate material)
        {
            if (renderer != null)
                renderer.template = material;
        }

        public void SetColorLocked(bool locked) { colorLocked = locked; }
        public bool IsColorLocked() { return colorLocked; }

        public void SetEffectSize(float size)
        {
            effectSize = size;
            Pool.SetUniformScale(size);
        }

        public float GetEffectSize() { return effectSize; }
        public SpriteSetSwap GetSpriteSetSwap() { return spriteSetSwap; }

        public void SetEffectScale(float x, float y)
        {
            if (currentNode != null)
                EffectSpritePool.ScaleSpawned(currentNode.Played.spawnedEffects, x, y);
        }

        public void LoadSwapSources(string nameA, string nameB) { GetSpriteSetSwap(true).LoadSources(nameA, nameB); }
        public void LoadSwapTargets(string nameA, string nameB) { GetSpriteSetSwap(true).LoadTargets(nameA, nameB); }
        public static bool Contains(string[] list, string s) { return SpriteAnimPlayer.Contains(list, s); }

        public EffectSpriteSlot CreateEffect() { return Pool.CreateEffect(); }
        public EffectSpriteSlot GetFreeEffect(string clipName) { return Pool.GetFreeEffect(clipName); }
        public void SetEffectActive(EffectSpriteSlot slot, bool on) { Pool.SetEffectActive(slot, on); }
        public void EndEffect(EffectSpriteSlot slot) { Pool.EndEffect(slot); }
        public void HideAllEffects() { Pool.HideAllEffects(); }
        public void DestroyEffects() { Pool.DestroyEffects(); }
        public void AttachEffect(EffectSpriteSlot slot) { Pool.AttachEffect(slot); }
        public void DetachEffect(EffectSpriteSlot slot) { Pool.DetachEffect(slot); }

        public EffectSpriteSlot SpawnEffect(SpriteAnimationClip clip, int materialMode, float duration, int depthOffset, string nodeName, float offsetX, float offsetY)
        {
            return Pool.SpawnEffect(clip, materialMode, duration, depthOffset, nodeName, offsetX, offsetY);
        }

        SpriteSetSwap GetSpriteSetSwap(bool create)
        {
            if (spriteSetSwap == null && create)
                spriteSetSwap = new SpriteSetSwap();
            return spriteSetSwap;
        }

        // The target definition itself becomes current (no default-link hop).
        SpriteClipNodeRuntime ISpriteNodeOwner.Enter(ref AnimGraphLink link)
        {
            currentNode = link.target as SpriteClipNode;
            if (currentNode == null)
                return null;
            if (currentNode.Played.owner == null)
                currentNode.Played.owner = this;
            return currentNode.Played;
        }

        SpriteAnimation IEffectHost.Animation { get { return animation; } }
        SpriteRenderer IEffectHost.Renderer { get { return renderer; } }
        Transform IEffectHost.HostTransform { get { return transform; } }
        float IEffectHost.EffectSize { get { return effectSize; } }
        EffectMaterialSet IEffectHost.EffectMaterials { get { return effectMaterials; } }
        bool ISpriteNodeOwner.ColorLocked { get { return colorLocked; } }
        Action ISpriteNodeOwner.OnStarted { get { return onStarted; } set { onStarted = value; } }
        Action ISpriteNodeOwner.OnFinished { get { return onFinished; } set { onFinished = value; } }
        SpriteSetSwap ISpriteNodeOwner.SetSwap { get { return spriteSetSwap; } }
        int ISpriteNodeOwner.NodeCount { get { return nodes.Count; } }
    }
}
