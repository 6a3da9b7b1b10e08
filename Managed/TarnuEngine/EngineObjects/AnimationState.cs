// A handle on one state of an Animation component, made natively once per state.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A handle on one state of an Animation component (a clip playing by name with its time, speed and weight), made natively once per state.</summary>
    public sealed class AnimationState : NativeHandleReference
    {
        AnimationState() {}

        /// <summary>The state's time in seconds.</summary>
        public extern float time
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The state's playback speed (1 plays at normal speed).</summary>
        public extern float speed
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The length of the state's clip in seconds.</summary>
        public extern float length
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>The clip the state plays.</summary>
        public extern AnimationClip clip
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        /// <summary>The state's name.</summary>
        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }
    }
}
