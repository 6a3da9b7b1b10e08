// A camera's GUI layer: draws the GUI elements the camera sees and finds the one under a point.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The camera component that draws the screen-space GUI elements and finds the one under a screen point.</summary>
    public sealed class GUILayer : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public GUILayer() {}

        /// <summary>The GUI element with the greatest depth under the screen point (x, y, in pixels), or null.</summary>
        public GUIElement HitTest(Vector3 screenPosition) { return INTERNAL_CALL_HitTest(this, ref screenPosition); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern GUIElement INTERNAL_CALL_HitTest(GUILayer self, ref Vector3 screenPosition);
    }
}
