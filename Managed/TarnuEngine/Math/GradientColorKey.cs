// A colour key of a gradient: the colour and its place along the gradient (0 to 1).
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>A colour key of a gradient: the colour and its place along the gradient.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientColorKey
    {
        /// <summary>The key's colour.</summary>
        public Color color;
        /// <summary>The key's place along the gradient, 0 to 1.</summary>
        public float time;

        /// <summary>A key of the colour at the place (0 to 1).</summary>
        public GradientColorKey(Color col, float time)
        {
            color = col;
            this.time = time;
        }
    }
}
