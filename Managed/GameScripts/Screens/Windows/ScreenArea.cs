// A popup's area on the screen, as the touch-outside closers measure it: a size in interface units
// scaled by the interface root and projected through the interface camera, measured from the
// screen's centre, around the screen point of the popup's centre.
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public static class ScreenArea
    {
        // The size in screen pixels (z: the projected depth).
        public static Vector3 ToScreenSize(Camera uiCamera, Transform rootTransform, Vector3 size)
        {
            Vector3 world = size * rootTransform.LocalScaleGetter().x;
            Vector3 screen = uiCamera.WorldToScreenPoint(world);
            return new Vector3((float)(screen.x - Screen.width / 2.0), (float)(screen.y - Screen.height / 2.0), screen.z);
        }

        // Lower edges inside, upper edges outside.
        public static bool Contains(Camera uiCamera, Vector3 centre, Vector3 screenSize, float x, float y)
        {
            Vector3 middle = uiCamera.WorldToScreenPoint(centre);
            double halfWidth = screenSize.x / 2.0, halfHeight = screenSize.y / 2.0;
            return middle.x - halfWidth <= x && x < middle.x + halfWidth && middle.y - halfHeight <= y && y < middle.y + halfHeight;
        }
    }
}
