// The animation clip asset: made empty by scripts or loaded, with its curves and events, time
// range, sample rate, wrap mode and local bounds.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The animation clip asset: made empty by scripts or loaded, with its curves and events, time range, sample rate, wrap mode and local bounds.</summary>
    public sealed class AnimationClip : Object
    {
        /// <summary>Creates an empty clip.</summary>
        public AnimationClip() { Internal_CreateAnimationClip(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_CreateAnimationClip(AnimationClip self);

        /// <summary>The end of the clip's time range, in seconds.</summary>
        public extern float length
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>The start of the clip's time range, in seconds.</summary>
        public extern float startTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>The end of the clip's time range, in seconds.</summary>
        public extern float stopTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>The rate in frames per second at which the clip's keys were sampled.</summary>
        public extern float frameRate
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>Sets, replaces or (with a null curve) removes the curve of one property of the component type at the path relative to the animated object; a script type that is not found logs an error.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetCurve(string relativePath, System.Type type, string propertyName, AnimationCurve curve);

        /// <summary>Turns the clip's rotation curves so that neighbouring keys take the short way round.</summary>
        public void EnsureQuaternionContinuity() { INTERNAL_CALL_EnsureQuaternionContinuity(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_EnsureQuaternionContinuity(AnimationClip self);

        /// <summary>Removes every curve of the clip.</summary>
        public void ClearCurves() { INTERNAL_CALL_ClearCurves(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_ClearCurves(AnimationClip self);

        /// <summary>How the clip plays past its end (the wrap mode as a number).</summary>
        public extern int wrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Inserts a copy of the event into the clip by its time; a null event raises NullReferenceException.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void AddEvent(AnimationEvent evt);

        /// <summary>The bounding box of the animated object over the clip, in its local space.</summary>
        public Bounds LocalBoundsGetter() { Bounds bounds; INTERNAL_get_localBounds(out bounds); return bounds; }

        /// <summary>Sets the bounding box of the animated object over the clip, in its local space.</summary>
        public void LocalBoundsSetter(Bounds bounds) { INTERNAL_set_localBounds(ref bounds); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_get_localBounds(out Bounds bounds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_set_localBounds(ref Bounds bounds);
    }
}
