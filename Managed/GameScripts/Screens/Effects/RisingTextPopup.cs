// A short coloured text over an interface object that rises 100 units and fades out over 2 seconds,
// then removes itself: the game's feedback text for gains, losses and notices.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class RisingTextPopup : MonoBehaviour
    {
        public const float Duration = 2.0f;
        public const float Rise = 100f;
        public const float TextScale = 20f;

        public Color fadeColor;
        // What the text announces (the storage screens' result kinds); the popup shows every kind alike.
        public int kind;

        // Nothing for an empty parent or a path that holds no game object (logged).
        public static void Spawn(string prefabPath, GameObject parent, string text, Color color, Vector3 offset)
        {
            if (parent == null)
                return;
            GameObject prefab = ScreenResources.LoadPrefab(prefabPath);
            if (prefab == null)
                return;
            GameObject popup = UIKitTools.AddChild(parent, prefab);
            Transform placed = popup.transform;
            placed.LocalScaleSetter(new Vector3(TextScale, TextScale, placed.LocalScaleGetter().z));
            placed.LocalPositionSetter(placed.LocalPositionGetter() + offset);
            var label = popup.GetComponent(typeof(UITextWidget)) as UITextWidget;
            WidgetSetters.TextOrKeep(label, text);
            var script = popup.GetComponent(typeof(RisingTextPopup)) as RisingTextPopup;
            if (script != null)
                script.SetFadeColor(color.r, color.g, color.b, color.a);
            if (label != null)
                label.SetColor(color);
        }

        // The fade always ends transparent: the alpha argument is not used.
        public void SetFadeColor(float r, float g, float b, float a) { fadeColor = new Color(r, g, b, 0f); }

        // The rise is 100 units up from where the text stands among its parent's children (the tween
        // moves the local position; a world position there sent the text across the screen, off it
        // under a parent away from the screen's middle).
        void Start()
        {
            GameObject self = GameObjectGetter();
            Vector3 end = TransformGetter().LocalPositionGetter() + new Vector3(0f, Rise, 0f);
            UIPositionTransition rise = UIPositionTransition.Begin(self, Duration, end);
            rise.eventReceiver = self;
            rise.finishedMessage = "OnTweenFinished";
            UIColorTransition.Begin(self, Duration, fadeColor);
        }

        public void OnTweenFinished() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
