// The graph's older player interface, twin of SpriteAnimPlayer: it plays the node definitions
// themselves (each through its own runtime, owned by the graph) on the graph's own fields.
using System;
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public partial class AnimGraph : ISpritePlayer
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
            SpritePlayerShared.LoadEffectMaterials(ref effectMaterials);
            Pool.EnsureList();
            if (!SpritePlayerShared.BindHolder(animation, simple, out renderer, out transform))
                return;
            foreach (AnimGraphNode node in nodes)
            {
                if (!SpritePlayerShared.KeyPlays(keys, node.keyColumn))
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
            EnsureSetSwap();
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

        public void EndEffect(EffectSpriteSlot slot) { Pool.EndEffect(slot); }

        public EffectSpriteSlot SpawnEffect(SpriteAnimationClip clip, int materialMode, float duration, int depthOffset, string nodeName, float offsetX, float offsetY)
        {
            return Pool.SpawnEffect(clip, materialMode, duration, depthOffset, nodeName, offsetX, offsetY);
        }

        public SpriteSetSwap EnsureSetSwap()
        {
            if (spriteSetSwap == null)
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
        EffectSpritePool ISpritePlayer.EffectPool { get { return Pool; } }
    }
}
