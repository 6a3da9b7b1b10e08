// The component that plays sprite animation clips on its game object: a table of named states (one
// per added clip, plus queued clones and sub-clip states), played, queued, blended and cross-faded,
// advanced in the fixed step and applied to the sprite renderer's transforms in the pass its update
// mode selects. Sampling, roots and the slot hierarchy are in SpriteAnimation.Apply.cs.
using System;
using System.Collections.Generic;
using System.Text;
using TarnuEngine;

namespace SpriteAnim
{
    public delegate void SpriteAnimationCallback(SpriteAnimation player);
    public delegate void SpriteAnimationEventCallback(SpriteAnimation player, SpriteAnimationEvent animationEvent);

    // A cross-fade waiting for its layer to come near its end.
    public class SpriteAnimationQueueItem
    {
        public SpriteAnimationState state;
        public int playMode;
        public float fadeLength;
    }

    // The passes other than the one the update mode names leave it out (the fixed step advances in every mode).
    [UpdatePassModes("updateMode", SpriteUpdateMode.Update, SpriteUpdateMode.LateUpdate, -1)]
    public partial class SpriteAnimation : MonoBehaviour, ISpriteAnimationOwner
    {
        public const int PlayStopSameLayer = 0, PlayStopAll = 4;
        public const int QueueCompleteOthers = 0, QueuePlayNow = 2;
        public const int ListenerSampled = 0, ListenerApplied = 1;
        public const float DefaultFadeLength = 0.3f;

        public SpriteAnimationClip defaultClip;
        public SpriteRenderer spriteRenderer;
        public SpriteAnimationClip[] clips = new SpriteAnimationClip[0];
        public int updateMode = SpriteUpdateMode.Update;
        public bool playAutomatically = true;
        public bool interpolateFrames = true;
        public bool commitAfterApply = true;
        public float speed = 1.0f;
        public bool shortestRotation;
        public bool rootMotion;
        public bool rootColor;

        [NonSerialized] public SpriteAnimationEventCallback eventCallback = delegate {};
        [NonSerialized] SpriteAnimationCallback sampledCallback = delegate {};
        [NonSerialized] SpriteAnimationCallback appliedCallback = delegate {};
        [NonSerialized] readonly Dictionary<string, SpriteAnimationState> stateTable = new Dictionary<string, SpriteAnimationState>();
        [NonSerialized] readonly List<SpriteAnimationState> states = new List<SpriteAnimationState>();
        [NonSerialized] readonly List<SpriteTransform> rootTransforms = new List<SpriteTransform>();
        [NonSerialized] readonly List<SpriteAnimationState> queuedStates = new List<SpriteAnimationState>();
        [NonSerialized] readonly List<SpriteAnimationQueueItem> queuedCrossFades = new List<SpriteAnimationQueueItem>();
        [NonSerialized] readonly List<SpriteAnimationState> removals = new List<SpriteAnimationState>();
        [NonSerialized] readonly List<SpriteAnimationEvent> pendingEvents = new List<SpriteAnimationEvent>();
        [NonSerialized] int cloneCounter;
        [NonSerialized] bool initialized;
        [NonSerialized] Vector2 lastRootPosition;
        [NonSerialized] bool resetRoot = true;

        public SpriteAnimationClip[] Clips { get { return clips; } }
        public int StateCount { get { return states.Count; } }
        public IList<SpriteTransform> RootTransforms { get { return rootTransforms; } }

        void Awake() { InitializeWhenPlaying(); }
        void OnEnable() { InitializeWhenPlaying(); }

        void InitializeWhenPlaying()
        {
            if (Application.isPlaying && !initialized)
                Initialize();
        }

        void Start()
        {
            if (playAutomatically && defaultClip != null)
                Play(defaultClip.name);
        }

        void OnDisable()
        {
            Clear();
            if (FetchRenderer() != null)
                spriteRenderer.Clear();
        }

        // The mode is tested before asking the engine whether it plays: only one pass applies.
        void FixedUpdate()
        {
            Advance(Time.fixedDeltaTime);
            if (updateMode == SpriteUpdateMode.FixedUpdate && Application.isPlaying)
                Apply();
        }

        void Update()
        {
            if (updateMode == SpriteUpdateMode.Update && Application.isPlaying)
                Apply();
        }

        void LateUpdate()
        {
            if (updateMode == SpriteUpdateMode.LateUpdate && Application.isPlaying)
                Apply();
        }

        SpriteRenderer FetchRenderer()
        {
            if (spriteRenderer == null)
                spriteRenderer = GameObjectGetter().GetComponent<SpriteRenderer>();
            return spriteRenderer;
        }

        // Rebuilds every state from the clips array on an emptied renderer.
        public void Initialize()
        {
            FetchRenderer();
            if (clips != null)
            {
                pendingEvents.Clear();
                ProcessRemovals();
                StopAllStates();
                removals.AddRange(states);
                ProcessRemovals();
                rootTransforms.Clear();
                if (spriteRenderer != null)
                    spriteRenderer.Clear();
                foreach (SpriteAnimationClip clip in clips.Clone() as SpriteAnimationClip[])
                    AddClip(clip);
            }
            initialized = true;
        }

        // --- the state table

        public SpriteAnimationState FindState(string name)
        {
            SpriteAnimationState state;
            return name != null && stateTable.TryGetValue(name, out state) ? state : null;
        }

        public SpriteAnimationState GetState(string name) { return FindState(name); }

        void Register(SpriteAnimationState state)
        {
            stateTable[state.Name] = state;
            states.Add(state);
        }

        // A state still enabled leaves the renderer first, so that its slots are freed.
        void Unregister(SpriteAnimationState state)
        {
            if (state.Enabled)
                state.Enabled = false;
            SpriteAnimationState mapped;
            if (stateTable.TryGetValue(state.Name, out mapped) && mapped == state)
                stateTable.Remove(state.Name);
            states.Remove(state);
            queuedStates.Remove(state);
            queuedCrossFades.RemoveAll(item => item.state == state);
            SpriteAnimationState.GiveBackToPool(state);
        }

        public void RenameState(SpriteAnimationState state, string oldName, string newName)
        {
            SpriteAnimationState mapped;
            if (oldName != null && stateTable.TryGetValue(oldName, out mapped) && mapped == state)
                stateTable.Remove(oldName);
            stateTable[newName] = state;
        }

        public void RemoveState(string name)
        {
            SpriteAnimationState state = FindState(name);
            if (state != null)
                Unregister(state);
        }

        public void RemoveClip(SpriteAnimationClip clip)
        {
            for (int i = states.Count - 1; i >= 0; --i)
                if (i < states.Count && states[i].Clip == clip)
                    Unregister(states[i]);
        }

        // --- clips

        public void AddClip(SpriteAnimationClip clip) { AddClip(clip, clip != null ? clip.name : null); }

        public void AddClip(SpriteAnimationClip clip, string name)
        {
            AddClip(clip, name, 0, clip != null ? clip.lastFrame : 0);
        }

        public void AddClip(SpriteAnimationClip clip, string name, int firstFrame, int lastFrame)
        {
            if (clip == null)
            {
                Debug.LogErrorMessage(SpriteAnimConstants.NullClipMessage + GameObjectGetter().name);
                return;
            }
            SpriteAnimationState state = FindState(name);
            if (state == null)
            {
                state = SpriteAnimationState.TakeFromPool();
                state.InitializeFromClip(clip, this, name);
                Register(state);
            }
            else
            {
                // Re-initializing drops the state's links: it leaves the renderer first.
                if (state.Enabled)
                    StopState(state);
                state.InitializeFromClip(clip, this, name);
            }
            SetRange(name, firstFrame * clip.frameDuration, lastFrame * clip.frameDuration);
            if (Array.IndexOf(clips, clip) < 0)
            {
                Array.Resize(ref clips, clips.Length + 1);
                clips[clips.Length - 1] = clip;
            }
        }

        public void SetClips(SpriteAnimationClip[] newClips)
        {
            Clear();
            foreach (SpriteAnimationClip clip in newClips)
                AddClip(clip);
        }

        // Plays the state over start..end of its clip's time at speed 1.
        public void SetRange(string name, float startTime, float endTime)
        {
            SpriteAnimationState state = FindState(name);
            if (state == null)
            {
                Debug.LogErrorMessage(SpriteAnimConstants.NoStateMessage + name);
                return;
            }
            AnimationLinearCurve clipCurve = state.Clip.timeCurve;
            state.TimeCurve.Set(startTime, clipCurve.Evaluate(startTime), endTime, clipCurve.Evaluate(endTime));
            // A range of no length keeps speed 1 instead of an infinite normalized speed.
            if (endTime > startTime)
                state.NormalizedSpeed = 1.0f / (endTime - startTime);
            else
                state.Speed = 1.0f;
        }

        public void Clear()
        {
            StopAllStates();
            removals.Clear();
            while (states.Count > 0)
                Unregister(states[states.Count - 1]);
            stateTable.Clear();
            clips = new SpriteAnimationClip[0];
            queuedStates.Clear();
            queuedCrossFades.Clear();
            defaultClip = null;
        }

        // --- playing

        public bool Play() { return Play(PlayStopSameLayer); }

        public bool Play(int playMode) { return defaultClip != null && Play(defaultClip.name, playMode); }

        public bool Play(string name) { return Play(name, PlayStopSameLayer); }

        public bool Play(string name, int playMode)
        {
            SpriteAnimationState state = FindState(name);
            if (state == null)
                return false;
            resetRoot = true;
            for (int i = 0; i < states.Count; ++i)
            {
                SpriteAnimationState other = states[i];
                if (other != state && (playMode == PlayStopAll || other.Layer == state.Layer))
                    StopState(other);
            }
            if (state.Enabled)
                return true;
            state.time = state.lastTime = state.Speed > 0.0f ? 0.0f : state.Length;
            state.Weight = 1.0f;
            state.Enabled = true;
            state.lastFrame = -1;
            state.sampleTime = 0.0f;
            return true;
        }

        public SpriteAnimationState PlayQueued(string name) { return PlayQueued(name, QueueCompleteOthers); }

        public SpriteAnimationState PlayQueued(string name, int queueMode)
        {
            bool busy;
            SpriteAnimationState clone = MakeClone(name, out busy);
            if (clone == null)
                return null;
            if (queueMode == QueuePlayNow || !busy)
                Play(clone.Name, PlayStopSameLayer);
            else
                queuedStates.Add(clone);
            return clone;
        }

        public SpriteAnimationState CrossFadeQueued(string name, float fadeLength = DefaultFadeLength,
                                                    int queueMode = QueueCompleteOthers, int playMode = PlayStopSameLayer)
        {
            bool busy;
            SpriteAnimationState clone = MakeClone(name, out busy);
            if (clone == null)
                return null;
            if (queueMode == QueuePlayNow || !busy)
                CrossFade(clone, fadeLength, playMode);
            else
                queuedCrossFades.Add(new SpriteAnimationQueueItem { state = clone, playMode = playMode, fadeLength = fadeLength });
            return clone;
        }

        // A temporary copy of the named state; busy tells whether its layer has an enabled state.
        SpriteAnimationState MakeClone(string name, out bool busy)
        {
            busy = false;
            SpriteAnimationState source = FindState(name);
            if (source == null)
                return null;
            busy = LayerHasEnabledState(source.Layer);
            SpriteAnimationState clone = SpriteAnimationState.TakeFromPool();
            clone.InitializeAsCopy(source, this, source.Name + SpriteAnimConstants.StateNameJoiner + cloneCounter);
            ++cloneCounter;
            clone.temporary = true;
            Register(clone);
            return clone;
        }

        bool LayerHasEnabledState(int layer)
        {
            foreach (SpriteAnimationState state in states)
                if (state.Enabled && state.Layer == layer)
                    return true;
            return false;
        }

        public void Blend(string name, float targetWeight = 1.0f, float fadeLength = DefaultFadeLength)
        {
            SpriteAnimationState state = FindState(name);
            if (state != null)
                StartFade(state, targetWeight, fadeLength, false);
        }

        public void CrossFade(string name, float fadeLength = DefaultFadeLength, int playMode = PlayStopSameLayer)
        {
            SpriteAnimationState state = FindState(name);
            if (state != null)
                CrossFade(state, fadeLength, playMode);
        }

        void CrossFade(SpriteAnimationState target, float fadeLength, int playMode)
        {
            foreach (SpriteAnimationState state in states)
                if (state.Enabled && (playMode == PlayStopAll || state.Layer == target.Layer))
                    StartFade(state, 0.0f, fadeLength, true);
            if (!target.Enabled)
            {
                target.time = 0.0f;
                target.Weight = 0.0f;
                target.Enabled = true;
                target.lastTime = 0.0f;
                target.lastFrame = -1;
                target.sampleTime = 0.0f;
            }
            StartFade(target, 1.0f, fadeLength, false);
        }

        static void StartFade(SpriteAnimationState state, float targetWeight, float length, bool stopWhenFaded)
        {
            if (state.parentTransform != null)
                return;
            state.fading = true;
            state.fadeStartWeight = state.Weight;
            state.fadeTargetWeight = targetWeight;
            state.fadeLength = length;
            state.fadeElapsed = 0.0f;
            state.stopWhenFaded = stopWhenFaded;
        }

        public void Stop()
        {
            StopAllStates();
            ProcessRemovals();
        }

        public void Stop(string name)
        {
            SpriteAnimationState state = FindState(name);
            if (state != null)
                StopState(state);
        }

        void StopAllStates()
        {
            for (int i = 0; i < states.Count; ++i)
                StopState(states[i]);
        }

        public void StopState(SpriteAnimationState state)
        {
            state.time = 0.0f;
            state.Weight = 0.0f;
            state.Enabled = false;
            if (state.temporary && !state.removalPending)
            {
                removals.Add(state);
                state.removalPending = true;
            }
        }

        void ProcessRemovals()
        {
            for (int i = 0; i < removals.Count; ++i)
            {
                SpriteAnimationState state = removals[i];
                if (state.parentState != null)
                    state.parentState.subStates.Remove(state);
                Unregister(state);
            }
            removals.Clear();
        }

        public void Rewind()
        {
            foreach (SpriteAnimationState state in states)
                Rewind(state);
        }

        public void Rewind(string name)
        {
            SpriteAnimationState state = FindState(name);
            if (state != null)
                Rewind(state);
        }

        static void Rewind(SpriteAnimationState state) { state.time = state.Speed < 0.0f ? state.Clip.Length : 0.0f; }

        public void Pause(string name) { SetPaused(name, true); }
        public void Resume(string name) { SetPaused(name, false); }

        void SetPaused(string name, bool paused)
        {
            SpriteAnimationState state = FindState(name);
            if (state == null)
                Debug.LogErrorMessage(SpriteAnimConstants.NoStateMessage + name);
            else
                state.Paused = paused;
        }

        public bool IsPlaying()
        {
            foreach (SpriteAnimationState state in states)
                if (state.Enabled)
                    return true;
            return false;
        }

        public bool IsPlaying(string name)
        {
            SpriteAnimationState state = FindState(name);
            return state != null && state.Enabled;
        }

        // --- listeners

        public void AddListener(int kind, SpriteAnimationCallback callback)
        {
            if (kind == ListenerSampled)
                sampledCallback += callback;
            else if (kind == ListenerApplied)
                appliedCallback += callback;
        }

        public void RemoveListener(int kind, SpriteAnimationCallback callback)
        {
            if (kind == ListenerSampled)
                sampledCallback -= callback;
            else if (kind == ListenerApplied)
                appliedCallback -= callback;
            if (sampledCallback == null)
                sampledCallback = delegate {};
            if (appliedCallback == null)
                appliedCallback = delegate {};
        }

        public void ResetListeners(int kind)
        {
            if (kind == ListenerSampled)
                sampledCallback = delegate {};
            else if (kind == ListenerApplied)
                appliedCallback = delegate {};
        }

        // --- advancing

        public void Advance(float deltaTime)
        {
            float scaled = deltaTime * speed;
            bool playing = Application.isPlaying;
            for (int i = 0; i < states.Count; ++i)
            {
                SpriteAnimationState state = states[i];
                if (state.fading)
                    state.FadeStep(scaled);
                if (!state.Enabled)
                    continue;
                if (!state.Paused)
                    state.time += scaled * state.Speed;
                if (state.wrapMode == 0 || state.wrapMode == AnimationLinearCurve.WrapOnce)
                {
                    bool ended = state.Speed > 0.0f ? state.Length < state.time : state.time < 0.0f;
                    if (ended)
                    {
                        StopState(state);
                        StartFreeQueuedStates();
                        continue;
                    }
                }
                state.TimeCurve.wrapMode = state.wrapMode;
                float frameTime = state.TimeCurve.Evaluate(state.time);
                int frame = (int)frameTime;
                state.sampleTime = (interpolateFrames ? frameTime : frame) * state.Clip.frameDuration;
                if (playing && state.Weight > 0.0f)
                    FindEvents(state, frame);
                state.lastFrame = frame;
                state.lastTime = state.time;
            }
            StartReadyCrossFades();
            ProcessRemovals();
            if (!playing)
                Apply();
        }

        void StartFreeQueuedStates()
        {
            for (int i = 0; i < queuedStates.Count; ++i)
            {
                SpriteAnimationState queued = queuedStates[i];
                if (LayerHasEnabledState(queued.Layer))
                    continue;
                queued.time = 0.0f;
                queued.Weight = 1.0f;
                queued.Enabled = true;
                queuedStates.RemoveAt(i--);
            }
        }

        void StartReadyCrossFades()
        {
            for (int i = 0; i < queuedCrossFades.Count; ++i)
            {
                SpriteAnimationQueueItem item = queuedCrossFades[i];
                if (!CrossFadeReady(item))
                    continue;
                queuedCrossFades.RemoveAt(i--);
                CrossFade(item.state, item.fadeLength, item.playMode);
            }
        }

        // Ready when the one enabled state of the layer nears the end of its clip, or when the layer
        // has emptied (a play-once state may end within one step, before it comes near).
        bool CrossFadeReady(SpriteAnimationQueueItem item)
        {
            SpriteAnimationState only = null;
            int count = 0;
            foreach (SpriteAnimationState state in states)
            {
                if (!state.Enabled || (item.playMode != PlayStopAll && state.Layer != item.state.Layer))
                    continue;
                only = state;
                ++count;
            }
            if (count == 0)
                return true;
            return count == 1 && (only.wrapMode == 0 || only.wrapMode == AnimationLinearCurve.WrapOnce)
                   && only.time >= only.Clip.Length - item.fadeLength;
        }

        // At most one event per frame passed over since the last advance, the first of the clip's
        // events on that frame.
        void FindEvents(SpriteAnimationState state, int frame)
        {
            SpriteAnimationClip clip = state.Clip;
            float step = clip.frameDuration;
            if (step > 0.0f)
            {
                for (float x = state.lastTime; x < state.time; x += step)
                {
                    int f = (int)state.TimeCurve.Evaluate(x);
                    if (f == state.lastFrame)
                        continue;
                    QueueEvent(clip, f);
                    state.lastFrame = f;
                }
            }
            if (frame != state.lastFrame)
                QueueEvent(clip, frame);
        }

        void QueueEvent(SpriteAnimationClip clip, int frame)
        {
            foreach (SpriteAnimationEvent animationEvent in clip.events)
            {
                if (animationEvent.frame != frame)
                    continue;
                pendingEvents.Add(animationEvent);
                return;
            }
        }

        public string Description
        {
            get
            {
                var text = new StringBuilder();
                foreach (KeyValuePair<string, SpriteAnimationState> entry in stateTable)
                {
                    SpriteAnimationState s = entry.Value;
                    text.Append(entry.Key).Append(" -> ").Append(s.Name)
                        .Append(" enabled ").Append(s.Enabled).Append(" time ").Append(s.time)
                        .Append(" speed ").Append(s.Speed).Append(" weight ").Append(s.Weight)
                        .Append(" wrap ").Append(s.wrapMode).Append(" length ").Append(s.Length)
                        .Append(" clip ").Append(s.Clip != null ? s.Clip.name : "none")
                        .Append(" layer ").Append(s.Layer).Append(" removal ").Append(s.removalPending).Append('\n');
                }
                return text.ToString();
            }
        }
    }
}
