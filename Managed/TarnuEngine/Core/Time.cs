// Frame timing, read from the engine's time manager; nothing is computed here.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The frame clock: the time the frame started, the length of the last frame and the scale of game time.</summary>
    public static class Time
    {
        /// <summary>Seconds of game time since the start, at the beginning of this frame (scaled by timeScale).</summary>
        public static extern float time { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Seconds of game time since the last level finished loading.</summary>
        public static extern float timeSinceLevelLoad { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Seconds the last frame took (scaled by timeScale): multiply speeds by it to move by time rather than frames.</summary>
        public static extern float deltaTime { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Seconds between fixed (physics) steps.</summary>
        public static extern float fixedDeltaTime { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The frame time, smoothed over the last frames.</summary>
        public static extern float smoothDeltaTime { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>How fast game time runs: 1 real time, 0 paused.</summary>
        public static extern float timeScale
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The number of frames since the start.</summary>
        public static extern int frameCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Real seconds, independent of the time scale.
        /// <summary>Real seconds since the start, not scaled and not paused.</summary>
        public static extern float realtimeSinceStartup { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
