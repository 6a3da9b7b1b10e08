// The screen's current size in pixels.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The size of the screen in pixels, as the platform's screen manager reports it.</summary>
    public sealed class Screen
    {
        /// <summary>The screen's width in pixels.</summary>
        public static extern int width { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The screen's height in pixels.</summary>
        public static extern int height { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
