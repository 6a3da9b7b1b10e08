// The legacy animation component: plays, fades, blends and queues the states of its clips by
// name. Playback runs natively; here are the overloads with their defaults and the enumeration
// of the states.
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class Animation : Behaviour, IEnumerable
    {
        const float kDefaultFadeLength = 0.3f;

        public Animation() {}

        public extern AnimationClip clip
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool playAutomatically
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int wrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public void Stop() { INTERNAL_CALL_Stop(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Stop(Animation self);

        public void Stop(string name) { Internal_StopByName(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Internal_StopByName(string name);

        public void Rewind(string name) { Internal_RewindByName(name); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Internal_RewindByName(string name);

        public void Rewind() { INTERNAL_CALL_Rewind(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Rewind(Animation self);

        public void Sample() { INTERNAL_CALL_Sample(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Sample(Animation self);

        public extern bool isPlaying
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool IsPlaying(string name);

        public AnimationState StateByName(string name) { return GetState(name); }

        public bool Play() { return PlayDefaultAnimation(0); }

        public bool Play(int mode) { return PlayDefaultAnimation(mode); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Play(string animation, int mode);

        public bool Play(string animation) { return Play(animation, 0); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CrossFade(string animation, float fadeLength, int mode);

        public void CrossFade(string animation, float fadeLength) { CrossFade(animation, fadeLength, 0); }

        public void CrossFade(string animation) { CrossFade(animation, kDefaultFadeLength, 0); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Blend(string animation, float targetWeight, float fadeLength);

        public void Blend(string animation, float targetWeight) { Blend(animation, targetWeight, kDefaultFadeLength); }

        public void Blend(string animation) { Blend(animation, 1.0f, kDefaultFadeLength); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AnimationState CrossFadeQueued(string animation, float fadeLength, int queue, int mode);

        public AnimationState CrossFadeQueued(string animation, float fadeLength, int queue) { return CrossFadeQueued(animation, fadeLength, queue, 0); }

        public AnimationState CrossFadeQueued(string animation, float fadeLength) { return CrossFadeQueued(animation, fadeLength, 0, 0); }

        public AnimationState CrossFadeQueued(string animation) { return CrossFadeQueued(animation, kDefaultFadeLength, 0, 0); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AnimationState PlayQueued(string animation, int queue, int mode);

        public AnimationState PlayQueued(string animation, int queue) { return PlayQueued(animation, queue, 0); }

        public AnimationState PlayQueued(string animation) { return PlayQueued(animation, 0, 0); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame, bool addLoopFrame);

        public void AddClip(AnimationClip clip, string newName, int firstFrame, int lastFrame) { AddClip(clip, newName, firstFrame, lastFrame, false); }

        public void AddClip(AnimationClip clip, string newName) { AddClip(clip, newName, int.MinValue, int.MaxValue, false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RemoveClip(AnimationClip clip);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetClipCount();

        public void RemoveClip(string clipName) { RemoveClip2(clipName); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void RemoveClip2(string clipName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern bool PlayDefaultAnimation(int mode);

        public void SyncLayer(int layer) { INTERNAL_CALL_SyncLayer(this, layer); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SyncLayer(Animation self, int layer);

        public IEnumerator GetEnumerator() { return new AnimationStateEnumerator(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern AnimationState GetState(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern AnimationState GetStateAtIndex(int index);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern int GetStateCount();

        // The clip of the named state; null when no state has the name.
        public AnimationClip ClipByName(string name)
        {
            AnimationState state = GetState(name);
            return state ? state.clip : null;
        }

        public extern bool animatePhysics
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool animateOnlyIfVisible
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int cullingType
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public Bounds LocalBoundsGetter() { Bounds bounds; INTERNAL_get_localBounds(out bounds); return bounds; }

        public void LocalBoundsSetter(Bounds bounds) { INTERNAL_set_localBounds(ref bounds); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_get_localBounds(out Bounds bounds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_set_localBounds(ref Bounds bounds);
    }
}
