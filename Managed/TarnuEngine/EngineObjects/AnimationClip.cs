// The animation clip asset: made empty by scripts or loaded, with its curves and events, time
// range, sample rate, wrap mode and local bounds.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class AnimationClip : Object
    {
        public AnimationClip() { Internal_CreateAnimationClip(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateAnimationClip(AnimationClip self);

        public extern float length
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern float startTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern float stopTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern float frameRate
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        // Sets, replaces or (with a null curve) removes the curve of one property of the component
        // type at the path.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetCurve(string relativePath, System.Type type, string propertyName, AnimationCurve curve);

        public void EnsureQuaternionContinuity() { INTERNAL_CALL_EnsureQuaternionContinuity(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_EnsureQuaternionContinuity(AnimationClip self);

        public void ClearCurves() { INTERNAL_CALL_ClearCurves(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_ClearCurves(AnimationClip self);

        public extern int wrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // Inserts a copy of the event by its time.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void AddEvent(AnimationEvent evt);

        public Bounds LocalBoundsGetter() { Bounds bounds; INTERNAL_get_localBounds(out bounds); return bounds; }

        public void LocalBoundsSetter(Bounds bounds) { INTERNAL_set_localBounds(ref bounds); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_get_localBounds(out Bounds bounds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_set_localBounds(ref Bounds bounds);
    }
}
