// The screen-space texture component: a tinted texture in a rectangle placed in viewport
// coordinates; its other members come with the GUI scripting classes.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The screen-space texture component.</summary>
    public class GUITexture : GUIElement
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public GUITexture() {}

        /// <summary>The texture the component draws.</summary>
        public extern Texture texture { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
