// What the overlay tests share: the kit scene's objects made and destroyed, sprite and glyph text
// renderers on objects of their own, and the engine messages the scripts would get.
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    public static class OverlayScene
    {
        public const int DontRequireReceiver = 1;

        public static T Add<T>(this KitScene scene, string name, Transform parent = null) where T : Component
        {
            return scene.Make(name, parent).AddComponentOfType<T>();
        }

        public static BitmapFontTextRenderer Text(this KitScene scene, string name, Transform parent = null)
        {
            return scene.Add<BitmapFontTextRenderer>(name, parent);
        }

        // An orthographic camera at the origin seeing one unit per pixel.
        public static Camera PixelCamera(this KitScene scene, string name)
        {
            GameObject holder = scene.Make(name, null);
            var camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = Screen.height / 2.0f;
            holder.transform.PositionSetter(new Vector3(0, 0, -10));
            return camera;
        }

        public static void Send(Component target, string message) { target.SendMessage(message, null, DontRequireReceiver); }
    }
}
