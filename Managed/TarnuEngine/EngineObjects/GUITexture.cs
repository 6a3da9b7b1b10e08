// The screen-space texture component: a tinted texture in a rectangle placed in viewport
// coordinates; its other members come with the GUI scripting classes.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class GUITexture : GUIElement
    {
        public GUITexture() {}

        public extern Texture texture { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
