// One display mode: its size in pixels and its refresh rate in hertz.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One display mode: its size in pixels and its refresh rate in hertz.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Resolution
    {
        private int m_Width;
        private int m_Height;
        private int m_RefreshRate;

        /// <summary>The width in pixels.</summary>
        public int width { get { return m_Width; } set { m_Width = value; } }
        /// <summary>The height in pixels.</summary>
        public int height { get { return m_Height; } set { m_Height = value; } }
        /// <summary>The refresh rate in hertz.</summary>
        public int refreshRate { get { return m_RefreshRate; } set { m_RefreshRate = value; } }
    }
}
