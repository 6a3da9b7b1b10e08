// The legacy animation component: plays, fades, blends and queues the states of its clips by
// name. Playback runs natively; here are the overloads with their defaults and the enumeration
// of the states.
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The animation component: plays, fades, blends and queues the states of its clips by name. Enumerating it yields its states.</summary>
    public sealed class Animation : Behaviour, IEnumerable
    {
        const float kDefaultFadeLength = 0.3f;

        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Animation() {}

        /// <summary>The default clip, which Play() plays.</summary>
        public extern AnimationClip clip
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the default clip plays when the component starts.</summary>
        public extern bool playAutomatically
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>How clips behave past their end unless their state says otherwise (1 once, 2 loop, 4 ping-pong, 8 clamp forever).</summary>
        public extern int wrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Stops every playing state and rewinds it.</summary>
        public void Stop() { INTERNAL_CALL_Stop(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Stop(Animation self);

        /// <summary>Stops the named state and rewinds it.</summary>
        public void Stop(string name) { Internal_StopByName(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Internal_StopByName(string name);

        /// <summary>Rewinds the named state to its start.</summary>
        public void Rewind(string name) { Internal_RewindByName(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Internal_RewindByName(string name);

        /// <summary>Rewinds every state to its start.</summary>
        public void Rewind() { INTERNAL_CALL_Rewind(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Rewind(Animation self);

        /// <summary>Poses the object as the states stand now, without advancing them.</summary>
        public void Sample() { INTERNAL_CALL_Sample(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Sample(Animation self);

        /// <summary>Whether any state is playing.</summary>
        public extern bool isPlaying
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>Whether the named state is playing.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool IsPlaying(string name);

        /// <summary>The state of the named clip, or null.</summary>
        public AnimationState StateByName(string name) { return GetState(name); }

        /// <summary>Plays the default clip, stopping the other states of its layer.</summary>
        public bool Play() { return PlayDefaultAnimation(0); }

        /// <summary>Plays the default clip, stopping the states of its layer (mode 0) or every state (mode 4).</summary>
        public bool Play(int mode) { return PlayDefaultAnimation(mode); }

        /// <summary>Plays the named state, stopping the states of its layer (mode 0) or every state (mode 4); false when there is no such state.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Play(string animation, int mode);

        /// <summary>Plays the named state, stopping the other states of its layer; false when there is no such state.</summary>
        public bool Play(string animation) { return Play(animation, 0); }

        /// <summary>Fades the named state in over fadeLength seconds and the other states of its layer (mode 0) or all (mode 4) out.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CrossFade(string animation, float fadeLength, int mode);

        /// <summary>Fades the named state in and the other states of its layer out (over 0.3 s unless given).</summary>
        public void CrossFade(string animation, float fadeLength) { CrossFade(animation, fadeLength, 0); }

        /// <summary>Fades the named state in and the other states of its layer out (over 0.3 s unless given).</summary>
        public void CrossFade(string animation) { CrossFade(animation, kDefaultFadeLength, 0); }

        /// <summary>Fades the named state's weight toward targetWeight over fadeLength seconds, leaving the others playing.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Blend(string animation, float targetWeight, float fadeLength);

        /// <summary>Fades the named state's weight toward the target (1 unless given) over 0.3 s unless given, leaving the others playing.</summary>
        public void Blend(string animation, float targetWeight) { Blend(animation, targetWeight, kDefaultFadeLength); }

        /// <summary>Fades the named state's weight toward the target (1 unless given) over 0.3 s unless given, leaving the others playing.</summary>
        public void Blend(string animation) { Blend(animation, 1.0f, kDefaultFadeLength); }

        /// <summary>Cross-fades a copy of the named state in once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AnimationState CrossFadeQueued(string animation, float fadeLength, int queue, int mode);

        /// <summary>Cross-fades a copy of the named state in once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        public AnimationState CrossFadeQueued(string animation, float fadeLength, int queue) { return CrossFadeQueued(animation, fadeLength, queue, 0); }

        /// <summary>Cross-fades a copy of the named state in once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        public AnimationState CrossFadeQueued(string animation, float fadeLength) { return CrossFadeQueued(animation, fadeLength, 0, 0); }

        /// <summary>Cross-fades a copy of the named state in once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        public AnimationState CrossFadeQueued(string animation) { return CrossFadeQueued(animation, kDefaultFadeLength, 0, 0); }

        /// <summary>Plays a copy of the named state once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AnimationState PlayQueued(string animation, int queue, int mode);

        /// <summary>Plays a copy of the named state once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        public AnimationState PlayQueued(string animation, int queue) { return PlayQueued(animation, queue, 0); }

        /// <summary>Plays a copy of the named state once the others end (queue 0) or at once (any other queue), and returns the copy.</summary>
        public AnimationState PlayQueued(string animation) { return PlayQueued(animation, 0, 0); }

        /// <summary>Adds a state of the clip's frames firstFrame to lastFrame under a new name.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame, bool addLoopFrame);

        /// <summary>Adds a state of the clip (or of its frames firstFrame to lastFrame) under a new name.</summary>
        public void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame) { AddClip(clip, newName, firstFrame, lastFrame, false); }

        /// <summary>Adds a state of the clip (or of its frames firstFrame to lastFrame) under a new name.</summary>
        public void AddClip(AnimationClip clip, string newName) { AddClip(clip, newName, int.MinValue, int.MaxValue, false); }

        /// <summary>Removes the clip and its states.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RemoveClip(AnimationClip clip);

        /// <summary>The number of clips.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetClipCount();

        /// <summary>Removes the named clip and its states.</summary>
        public void RemoveClip(string clipName) { RemoveClip2(clipName); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void RemoveClip2(string clipName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern bool PlayDefaultAnimation(int mode);

        /// <summary>Keeps the playing states of a layer in step with one another.</summary>
        public void SyncLayer(int layer) { INTERNAL_CALL_SyncLayer(this, layer); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SyncLayer(Animation self, int layer);

        /// <summary>Enumerates the component's animation states.</summary>
        public IEnumerator GetEnumerator() { return new AnimationStateEnumerator(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern AnimationState GetState(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern AnimationState GetStateAtIndex(int index);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern int GetStateCount();

        // The clip of the named state; null when no state has the name.
        /// <summary>The clip of the named state, or null.</summary>
        public AnimationClip ClipByName(string name)
        {
            AnimationState state = GetState(name);
            return state ? state.clip : null;
        }

        /// <summary>Whether the animation steps with physics (for animated rigid bodies).</summary>
        public extern bool animatePhysics
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the animation stops stepping while no camera sees its renderers.</summary>
        public extern bool animateOnlyIfVisible
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>What the component does while its renderers are not seen (0 always animate, 1 based on renderers).</summary>
        public extern int cullingType
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The bounds used to tell whether the animated object is seen.</summary>
        public Bounds LocalBoundsGetter() { Bounds bounds; INTERNAL_get_localBounds(out bounds); return bounds; }

        /// <summary>Sets the bounds used to tell whether the animated object is seen.</summary>
        public void LocalBoundsSetter(Bounds bounds) { INTERNAL_set_localBounds(ref bounds); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_get_localBounds(out Bounds bounds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_set_localBounds(ref Bounds bounds);
    }
}
