// A sprite clip state while it plays: one clip on the owner's sprite animation, timed for at least
// the definition's minimum duration, the renderer tinted over the state's time, the node's effect
// sprites spawned through the owner, and named links followed to other states; an event that comes
// before the state may be cut short is queued until its end.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using GameScripts.Assets;
using GameScripts.Helpers;
using GameScripts.Tables;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public sealed class SpriteClipNodeRuntime : AnimNodeRuntime
    {
        public Action pendingStart;
        public List<NodeEffectDef> effectDefs = new List<NodeEffectDef>();
        public List<EffectSpriteSlot> spawnedEffects = new List<EffectSpriteSlot>();
        public string clipPath;
        public string clipName;
        public ISpriteNodeOwner owner;
        public SpriteAnimationState state;
        public string pendingEvent = AnimGraphConstants.NoEvent;
        public string defaultClipName;
        public float crossFadeTime;
        public int tintMode;
        public Color tint;
        public float stateDuration;
        public float freezeTime;
        public float timeInState;
        // The state's time before which a step only moves the time on (see SetQuietUntil).
        internal float quietUntil;

        public SpriteClipNodeRuntime(AnimGraphNode definition) : base(definition)
        {
            tint = Color.White;
            SetQuietUntil();
        }

        SpriteClipNode Clip { get { return definition as SpriteClipNode; } }

        public string GetDefaultClipName() { return defaultClipName; }
        public void SetDefaultClipName(string name) { defaultClipName = name; }
        public float GetStateDuration() { return stateDuration; }

        public override bool IsPlayable() { return true; }

        public override void Init(SpriteAnimPlayer player, int rowId) { Bind(player, rowId, AnimGraphConstants.EffectColumnSuffixes); }

        // Takes the owner and the definition's tint, loads the clip named in the actor animation
        // table's row and the effects of its effect columns (one per suffix, depths -1, -2, -3).
        public void Bind(ISpriteNodeOwner newOwner, int rowId, string[] suffixes)
        {
            owner = newOwner;
            SpriteClipNode clip = Clip;
            if (clip != null)
            {
                tint = new Color(clip.tintRed, clip.tintGreen, clip.tintBlue, clip.tintAlpha);
                tintMode = clip.tintMode;
                SetQuietUntil();
            }
            if (effectDefs == null)
                effectDefs = new List<NodeEffectDef>();
            if (spawnedEffects == null)
                spawnedEffects = new List<EffectSpriteSlot>();
            var path = SpriteNodeTables.ActorCell(rowId, definition.keyColumn) as string;
            if (path == null)
                return;
            clipPath = path.Trim();
            LoadClip();
            for (int i = 0; i < suffixes.Length; i++)
                AddEffectDefs(rowId, suffixes[i], AnimGraphConstants.EffectDepthOffsets[i]);
        }

        public override void LoadClip()
        {
            if (string.IsNullOrEmpty(clipPath) || clipPath == AnimGraphConstants.NoneMarker)
                return;
            SpriteAnimationClip clip = LoadBundleClip(clipPath);
            if (clip == null || owner == null)
                return;
            SpriteSetSwap swap = owner.SetSwap;
            if (swap != null)
                clip = swap.ApplyTo(clip);
            owner.Animation.AddClip(clip);
            defaultClipName = clip.name;
        }

        // The clip of the name's bundle key, re-textured with that key; null when there is none.
        static SpriteAnimationClip LoadBundleClip(string name)
        {
            string key = AssetBundleManager.BundleKey(name);
            AssetBundleManager manager = AssetBundleManager.Instance;
            if (key.Length == 0 || manager == null)
                return null;
            var clip = manager.Load(key, "", true, typeof(SpriteAnimationClip), false) as SpriteAnimationClip;
            if (clip != null)
                SpriteTextureSwap.ApplyTo(key, clip);
            return clip;
        }

        // The effect named by the effect id in the row's column keyColumn + suffix; a cell that is no
        // effect id, or an effect row whose cells have other types, is logged and skipped.
        public void AddEffectDefs(int rowId, string suffix, int depthOffset)
        {
            string column = definition.keyColumn + suffix;
            object cell = SpriteNodeTables.ActorCell(rowId, column);
            if (cell == null)
                return;
            if (!(cell is int))
            {
                Debug.LogWarningMessage(AnimGraphConstants.BadEffectCellMessage + column + " of row " + rowId);
                return;
            }
            ExlTable effects = SpriteNodeTables.Effects;
            ExlRow_kx row = effects != null ? effects.GetRow((int)cell) : null;
            if (row == null)
                return;
            NodeEffectDef effect = ReadEffect(row, depthOffset);
            if (effect == null)
            {
                Debug.LogWarningMessage(AnimGraphConstants.BadEffectCellMessage + column + " of row " + rowId + " (effect " + cell + ")");
                return;
            }
            effectDefs.Add(effect);
        }

        static NodeEffectDef ReadEffect(ExlRow_kx row, int depthOffset)
        {
            object clipCell = row.GetCell(ExlColumnIndex021.effectClip), node = row.GetCell(ExlColumnIndex021.effectNode);
            object material = row.GetCell(ExlColumnIndex021.effectMaterial);
            float duration, offsetX, offsetY;
            if (!(clipCell is string) || !(material is int) || (node != null && !(node is string))
                || !FloatCell(row, ExlColumnIndex021.effectDuration, out duration)
                || !FloatCell(row, ExlColumnIndex021.effectOffsetX, out offsetX) || !FloatCell(row, ExlColumnIndex021.effectOffsetY, out offsetY))
                return null;
            var nodeName = (string)node;
            return new NodeEffectDef
            {
                clip = LoadBundleClip((string)clipCell), duration = duration,
                materialMode = (int)material == 0 ? NodeEffectDef.MaterialA : NodeEffectDef.MaterialB,
                nodeName = nodeName == AnimGraphConstants.NoneMarker ? null : nodeName,
                depthOffset = depthOffset, offsetX = offsetX, offsetY = offsetY,
            };
        }

        // A float cell; an integer is taken as its value, an empty cell as 0.
        static bool FloatCell(ExlRow_kx row, int column, out float value)
        {
            object cell = row.GetCell(column);
            value = cell is float ? (float)cell : cell is int ? (int)cell : 0.0f;
            return cell == null || cell is float || cell is int;
        }

        public override void Play(string clip)
        {
            timeInState = 0.0f;
            pendingEvent = AnimGraphConstants.NoEvent;
            SpriteAnimation animation = owner.Animation;
            if (!owner.ColorLocked)
            {
                // The engine's liveness test only for a renderer there is.
                SpriteRenderer renderer = owner.Renderer;
                if ((object)renderer != null && renderer != null)
                    renderer.color = Color.White;
            }
            clipName = clip ?? defaultClipName;
            SpriteClipNode settings = Clip;
            float minDuration = settings != null ? settings.minDuration : 0.0f;
            SpriteAnimationState found = clipName != null && animation != null ? animation.GetState(clipName) : null;
            if (found == null)
            {
                stateDuration = minDuration;
                state = null;
            }
            else
            {
                animation.interpolateFrames = settings == null || settings.fractionalFrames;
                if (crossFadeTime <= 0.0f)
                {
                    animation.Stop();
                    animation.Play(clipName);
                }
                else
                    animation.CrossFade(clipName, crossFadeTime);
                state = animation.GetState(clipName);
                stateDuration = Math.Max(minDuration, state.Length);
            }
            SetQuietUntil();
            for (int i = 0; i < effectDefs.Count; i++)
            {
                NodeEffectDef effect = effectDefs[i];
                if (effect.clip != null)
                    spawnedEffects.Add(owner.SpawnEffect(effect.clip, effect.materialMode, effect.duration, effect.depthOffset,
                                                         effect.nodeName, effect.offsetX, effect.offsetY));
            }
            Action started = owner.OnStarted;
            if (started != null)
            {
                owner.OnStarted = null;
                started();
            }
        }

        public override void Update(float ownerFreezeTime)
        {
            StepFully(ownerFreezeTime, SpriteAnimClock.SmoothDeltaTime, owner != null ? owner.OnFinished : null);
        }

        // The time before which a step only moves the state's time on, its owner's finish callback
        // aside (SpriteAnimPlayer.Update): never for a tinted state (its tint moves inside it, and the
        // rare frames past its end step fully all the same), to the state's end for an untinted one
        // with an event queued or a repeat, else for all time. Only Bind, Play and FollowLink change
        // what this reads: the definition's repeat is taken as the state starts.
        void SetQuietUntil()
        {
            SpriteClipNode settings = Clip;
            if ((uint)(tintMode - 1) <= 2u)
                quietUntil = float.NegativeInfinity;
            else if (!ReferenceEquals(pendingEvent, AnimGraphConstants.NoEvent) || (settings != null && settings.repeat))
                quietUntil = stateDuration;
            else
                quietUntil = float.PositiveInfinity;
        }

        // The frame's update whatever the quiet step would answer.
        internal void StepFully(float ownerFreezeTime, float dt, Action finished)
        {
            freezeTime = ownerFreezeTime;
            if (freezeTime > 0.0f && !Thaw(dt))
                return;
            timeInState += dt;
            if (timeInState < stateDuration)
            {
                if (tintMode >= 1 && tintMode <= 3)
                    ApplyTint();
                return;
            }
            SpriteClipNode settings = Clip;
            if (settings == null || !settings.repeat)
                Complete(settings != null ? settings.finishDelay : 0.0f, finished);
            else if (state != null && state.wrapMode != AnimationLinearCurve.WrapLoop)
            {
                owner.Animation.Stop(clipName);
                owner.Animation.Play(clipName);
                timeInState = 0.0f;
            }
        }

        // Counts the node's own freeze down by the frame; true when it ends on a paused state, whose
        // clip then resumes and whose time runs on in the same frame.
        bool Thaw(float dt)
        {
            freezeTime -= dt;
            if (freezeTime > 0.0f || state == null || !state.Paused)
                return false;
            freezeTime = 0.0f;
            owner.Animation.Resume(clipName);
            return true;
        }

        // The queued event is followed; without one the finish callback fires after the delay.
        void Complete(float finishDelay, Action finished)
        {
            // The queued event is mostly the marker itself: its reference is compared first.
            if (!ReferenceEquals(pendingEvent, AnimGraphConstants.NoEvent) && pendingEvent != AnimGraphConstants.NoEvent)
            {
                owner.OnStarted = pendingStart;
                pendingStart = null;
                FollowLink(pendingEvent, true, null);
                return;
            }
            if (timeInState < stateDuration + finishDelay)
                return;
            if (finished != null)
            {
                owner.OnFinished = null;
                finished();
            }
        }

        // Mode 1 fades from the tint to white, 2 from white to the tint, 3 to the tint at half time
        // and back; components of exactly 1 are left as the renderer has them, and a locked colour
        // stays.
        void ApplyTint()
        {
            if (owner.ColorLocked)
                return;
            SpriteRenderer renderer = owner.Renderer;
            if (renderer == null)
                return;
            float t = timeInState, T = stateDuration, k;
            if (tintMode == 1)
                k = t / T;
            else if (tintMode == 2)
                k = 1.0f - t / T;
            else
            {
                float h = T * 0.5f;
                k = t < h ? 1.0f - t / h : t / h - 1.0f;
            }
            Color colour = renderer.color;
            if (tint.a != 1.0f)
                colour.a = tint.a + k * (1.0f - tint.a);
            if (tint.r != 1.0f)
                colour.r = tint.r + k * (1.0f - tint.r);
            if (tint.g != 1.0f)
                colour.g = tint.g + k * (1.0f - tint.g);
            if (tint.b != 1.0f)
                colour.b = tint.b + k * (1.0f - tint.b);
            renderer.color = colour;
        }

        public bool HasLink(string eventName) { return HasLink(eventName, true); }

        public bool HasLink(string eventName, bool reportNullName)
        {
            AnimGraphLink link;
            return TryGetLink(eventName, reportNullName, out link);
        }

        // Whether the node has a link of the event's name, and that link (which may be null). A null
        // name is refused (logged when asked); a node without links is logged.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public bool TryGetLink(string eventName, bool reportNullName, out AnimGraphLink link)
        {
            AnimGraphNode node = definition;
            if (eventName != null && node != null && node.links != null)
                return node.FindLink(eventName, out link);
            link = null;
            RefuseLookup(eventName, reportNullName);
            return false;
        }

        void RefuseLookup(string eventName, bool reportNullName)
        {
            if (eventName == null)
            {
                if (reportNullName)
                    Debug.LogWarningMessage(AnimGraphConstants.NullEventMessage);
                return;
            }
            Debug.LogWarningMessage(AnimGraphConstants.LinkLookupFailedText + (definition == null ? "no definition" : "no link map")
                                    + AnimGraphConstants.LinkLookupEventText + eventName);
        }

        public void FollowLink(string eventName, bool force, Action onStarted)
        {
            AnimGraphLink link;
            if (definition.FindLink(eventName, out link))
                FollowLink(eventName, link, force, onStarted);
        }

        // Follows the event's link as found by TryGetLink; a null link leads nowhere.
        public void FollowLink(string eventName, AnimGraphLink link, bool force, Action onStarted)
        {
            if (link == null || timeInState < link.minTime)
                return;
            if (!force && !link.interruptible && timeInState <= stateDuration)
            {
                if (link.target != null)
                {
                    pendingEvent = eventName;
                    pendingStart = onStarted;
                    SetQuietUntil();
                }
                return;
            }
            if (spawnedEffects.Count > 0)
                EndEffects();
            string handover = definition.handoverClip;
            if (link.target == null || (!link.target.IsPlayable() && (!WalkToPlayable(ref link, ref handover, eventName) || link.target == null)))
                return;
            pendingStart = null;
            SpriteClipNodeRuntime next = owner.Enter(ref link);
            if (next == null)
                return;
            next.crossFadeTime = link.fadeTime;
            next.Play(handover);
        }

        // A completed state keeps its timed effects (they expire by themselves); an interrupted one
        // ends them all.
        void EndEffects()
        {
            bool completed = timeInState >= stateDuration;
            for (int i = 0; i < spawnedEffects.Count; i++)
            {
                EffectSpriteSlot slot = spawnedEffects[i];
                if (slot != null && (!completed || MathUtil.Approximately(slot.duration, NodeEffectDef.UntilNodeCompletes)))
                    owner.EndEffect(slot);
            }
            spawnedEffects.Clear();
        }

        // Through non-playable targets by their default links; a missing default link, or more hops
        // than the graph has nodes (a cycle), stops the walk with a log line.
        bool WalkToPlayable(ref AnimGraphLink link, ref string handover, string eventName)
        {
            for (int hops = 0; link.target != null && !link.target.IsPlayable(); hops++)
            {
                AnimGraphNode through = link.target;
                AnimGraphLink next;
                if (hops >= owner.NodeCount || !through.FindLink(AnimGraphConstants.NoEvent, out next))
                {
                    Debug.LogWarningMessage(AnimGraphConstants.LinkCycleMessage + eventName + " after " + hops + " hops");
                    return false;
                }
                through.Play(handover);
                handover = through.handoverClip;
                link = next;
            }
            return true;
        }

        // After its owner reloaded every clip: the state's clip plays on from the new copy (the old
        // state went with the old clips), the node's time left as it was.
        public void ReplayAfterReload()
        {
            SpriteAnimation animation = owner != null ? owner.Animation : null;
            state = clipName != null && animation != null ? animation.GetState(clipName) : null;
            if (state != null)
                animation.Play(clipName);
        }

        public void Freeze(float seconds)
        {
            freezeTime = seconds;
            owner.Animation.Pause(clipName);
        }

        public void Unfreeze()
        {
            freezeTime = 0.0f;
            if (!string.IsNullOrEmpty(clipName))
                owner.Animation.Resume(clipName);
        }
    }
}
