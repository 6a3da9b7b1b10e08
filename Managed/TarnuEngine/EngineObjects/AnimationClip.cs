// The animation clip asset: made empty by scripts or loaded, with its time range, sample rate,
// wrap mode and local bounds.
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

        public extern int wrapMode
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
