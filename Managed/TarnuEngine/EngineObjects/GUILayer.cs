// A camera's GUI layer: draws the GUI elements the camera sees and finds the one under a point.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class GUILayer : Behaviour
    {
        public GUILayer() {}

        // The element with the greatest depth under the screen point (x, y), or null.
        public GUIElement HitTest(Vector3 screenPosition) { return INTERNAL_CALL_HitTest(this, ref screenPosition); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern GUIElement INTERNAL_CALL_HitTest(GUILayer self, ref Vector3 screenPosition);
    }
}
