// Facts about the device.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class SystemInfo
    {
        // The graphics driver's version text, read once when the device started.
        public static extern string graphicsDeviceVersion { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
