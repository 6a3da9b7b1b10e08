// Drives one animated character of the game: an animation graph's runtime nodes over one sprite
// animation of the kit. It forwards named events to the current node, advances it every frame (its
// owner calls Update), freezes the character for a hit pause, tints and re-materials its renderer,
// and keeps the pool of effect sprites that the nodes spawn.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class SpriteAnimPlayer : ISpritePlayer
    {
        public List<AnimNodeRuntime> nodes;
        public SpriteSetSwap spriteSetSwap;
        public SpriteClipNodeRuntime currentNode;
        public string lastEvent;
        public Action onStarted;
        public AnimGraph graph;
        public Action onFinished;
        public SpriteRenderer renderer;
        public Transform transform;
        public SpriteAnimation animation;
        public bool colorLocked;
        public int graphRowId;
        public float effectSize;
        public float freezeTime;
        // The effect slots (effects) and the node follower (attachments).
        public readonly EffectSpritePool pool;

        public static EffectMaterialSet effectMaterials;

        public SpriteAnimPlayer(AnimGraph graph)
        {
            nodes = new List<AnimNodeRuntime>();
            effectSize = 1.0f;
            this.graph = graph;
            pool = new EffectSpritePool(this, true);
            foreach (AnimGraphNode definition in graph.nodes)
                nodes.Add(definition.CreateRuntime());
        }

        public List<EffectSpriteSlot> effects { get { return pool.effects; } }
        public SpriteNodeFollower attachments { get { return pool.attachments; } }

        public void Init(int rowId, bool simple, string[] keys)
        {
            SpritePlayerShared.LoadEffectMaterials(ref effectMaterials);
            pool.EnsureList();
            if (!SpritePlayerShared.BindHolder(animation, simple, out renderer, out transform))
                return;
            foreach (AnimNodeRuntime node in nodes)
            {
                if (!SpritePlayerShared.KeyPlays(keys, node.definition.keyColumn))
                    continue;
                node.Init(this, rowId);
                if (currentNode == null)
                    currentNode = node as SpriteClipNodeRuntime;
            }
            if (currentNode != null)
                currentNode.Play(null);
            graphRowId = rowId;
        }

        // Whether any node of the graph is left by the event: one that none knows never plays.
        public bool KnowsEvent(string eventName)
        {
            if (eventName == null)
                return false;
            foreach (AnimGraphNode node in graph.nodes)
            {
                AnimGraphLink link;
                if (node.FindLink(eventName, out link))
                    return true;
            }
            return false;
        }

        // A new event ends a hit pause, even one the current node then refuses.
        public void Play(string eventName, Action started, Action finished)
        {
            if (currentNode == null)
                return;
            if (freezeTime > 0.0f)
                Unfreeze();
            AnimGraphLink link;
            if (!currentNode.TryGetLink(eventName, true, out link))
                return;
            lastEvent = eventName;
            onStarted = started;
            currentNode.FollowLink(eventName, link, false, started);
            onFinished = finished;
        }

        // The frame's update by the smoothed frame time: the current node's step, then the player's own
        // freeze and its effects' time. An unfrozen frame whose node only moves its time on (before
        // the time the node keeps for that, and past the state's end only with no finish callback
        // waiting) calls nothing but the effects' expiry: the full step would change no more. Written
        // out on the fields, since the JIT copies an inlined call's arguments and result through the
        // stack.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Update()
        {
            SpriteClipNodeRuntime node = currentNode;
            if (node == null)
                return;
            float dt = SpriteAnimClock.SmoothDeltaTime;
            float t = node.timeInState + dt;
            if (freezeTime <= 0.0f && t < node.quietUntil && (onFinished == null || t < node.stateDuration))
            {
                node.timeInState = t;
                node.freezeTime = freezeTime;
                if (pool.effects != null)
                    pool.Expire(dt);
            }
            else
                UpdateFully(node, dt);
        }

        // The node's full step, then the player's freeze and effects.
        void UpdateFully(SpriteClipNodeRuntime node, float dt)
        {
            node.StepFully(freezeTime, dt, onFinished);
            if (freezeTime > 0.0f || pool.effects != null)
                AfterStep(dt);
        }

        void AfterStep(float dt)
        {
            if (freezeTime > 0.0f)
            {
                freezeTime -= dt;
                if (freezeTime > 0.0f)
                    return;
                Unfreeze();
            }
            if (pool.effects != null)
                pool.Expire(dt);
        }

        public void ReloadClips()
        {
            EnsureSetSwap();
            animation.Stop();
            animation.Clear();
            foreach (AnimNodeRuntime node in nodes)
                node.LoadClip();
            if (currentNode != null)
                currentNode.ReplayAfterReload();
            Play(lastEvent, onStarted, onFinished);
        }

        public void Freeze(float seconds)
        {
            freezeTime = seconds;
            pool.SetPaused(true, true);
            if (currentNode != null)
                currentNode.Freeze(seconds);
        }

        public void Unfreeze()
        {
            freezeTime = 0.0f;
            pool.SetPaused(false, true);
            if (currentNode != null)
                currentNode.Unfreeze();
        }

        public bool IsFrozen() { return freezeTime > 0.0f; }

        public void SetColorLocked(bool locked) { colorLocked = locked; }
        public bool IsColorLocked() { return colorLocked; }

        // Before any effect slot exists nothing is stored.
        public void SetEffectSize(float size)
        {
            if (pool.effects == null)
                return;
            effectSize = size;
            pool.SetUniformScale(size);
        }

        public void SetEffectScale(float x, float y)
        {
            if (currentNode != null)
                EffectSpritePool.ScaleSpawned(currentNode.spawnedEffects, x, y);
        }

        public void EndEffect(EffectSpriteSlot slot) { pool.EndEffect(slot); }

        public EffectSpriteSlot SpawnEffect(SpriteAnimationClip clip, int materialMode, float duration, int depthOffset, string nodeName, float offsetX, float offsetY)
        {
            return pool.SpawnEffect(clip, materialMode, duration, depthOffset, nodeName, offsetX, offsetY);
        }

        public AnimNodeRuntime FindNode(AnimGraphNode definition)
        {
            if (nodes == null || definition == null)
                return null;
            // The place where the definition's node was first found: players keep one node per
            // definition of their graph in the graph's order, so the place found by one player's scan
            // answers for every player of the graph without a scan.
            int hint = definition.runtimeIndex;
            if (hint < nodes.Count)
            {
                AnimNodeRuntime hinted = nodes[hint];
                if (hinted.definition == definition)
                    return hinted;
            }
            for (int i = 0; i < nodes.Count; i++)
            {
                AnimNodeRuntime node = nodes[i];
                if (node.definition == definition)
                {
                    definition.runtimeIndex = i;
                    return node;
                }
            }
            return null;
        }

        public SpriteSetSwap GetSpriteSetSwap() { return spriteSetSwap; }
        public float GetEffectSize() { return effectSize; }

        public SpriteSetSwap EnsureSetSwap()
        {
            if (spriteSetSwap == null)
                spriteSetSwap = new SpriteSetSwap();
            return spriteSetSwap;
        }

        // The link's target's runtime node, else (one hop) that of the target's default link. A node
        // that Init left out (a key list) plays for this player all the same, without a clip.
        SpriteClipNodeRuntime ISpriteNodeOwner.Enter(ref AnimGraphLink link)
        {
            currentNode = FindNode(link.target) as SpriteClipNodeRuntime;
            AnimGraphLink hop;
            if (currentNode == null && link.target.FindLink(AnimGraphConstants.NoEvent, out hop) && hop != null)
            {
                link = hop;
                currentNode = FindNode(link.target) as SpriteClipNodeRuntime;
            }
            if (currentNode != null && currentNode.owner == null)
                currentNode.owner = this;
            return currentNode;
        }

        SpriteAnimation IEffectHost.Animation { get { return animation; } }
        SpriteRenderer IEffectHost.Renderer { get { return renderer; } }
        bool ISpriteNodeOwner.ColorLocked { get { return colorLocked; } }
        Action ISpriteNodeOwner.OnStarted { get { return onStarted; } set { onStarted = value; } }
        Action ISpriteNodeOwner.OnFinished { get { return onFinished; } set { onFinished = value; } }
        SpriteSetSwap ISpriteNodeOwner.SetSwap { get { return spriteSetSwap; } }
        int ISpriteNodeOwner.NodeCount { get { return nodes.Count; } }
        EffectSpritePool ISpritePlayer.EffectPool { get { return pool; } }
        Transform IEffectHost.HostTransform { get { return transform; } }
        float IEffectHost.EffectSize { get { return effectSize; } }
        EffectMaterialSet IEffectHost.EffectMaterials { get { return effectMaterials; } }
    }
}
