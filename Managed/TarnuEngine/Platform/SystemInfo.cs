// Facts about the device.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Facts about the device the player runs on.</summary>
    public static class SystemInfo
    {
        /// <summary>The graphics driver's version text, read once when the device started.</summary>
        public static extern string graphicsDeviceVersion { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
