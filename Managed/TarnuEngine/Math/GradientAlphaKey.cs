// An alpha key of a gradient: the opacity and its place along the gradient (0 to 1).
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>An alpha key of a gradient: the opacity and its place along the gradient.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GradientAlphaKey
    {
        /// <summary>The opacity, 0 transparent to 1 opaque.</summary>
        public float alpha;
        /// <summary>The key's place along the gradient, 0 to 1.</summary>
        public float time;

        /// <summary>A key of the opacity at the place (0 to 1).</summary>
        public GradientAlphaKey(float alpha, float time)
        {
            this.alpha = alpha;
            this.time = time;
        }
    }
}
