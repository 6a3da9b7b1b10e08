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

        public static void Send(Component target, string message) { target.SendMessage(message, null, DontRequireReceiver); }
    }
}
