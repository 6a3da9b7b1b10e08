// Null-safe setters for the widgets and objects a screen's prefab may lack: each does nothing when
// its target is missing, so a screen wired to a smaller prefab still runs.
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    public static class WidgetSetters
    {
        // A null text shows as empty.
        public static void Text(UITextWidget label, string text)
        {
            if (label != null)
                label.SetText(text ?? "");
        }

        // A null text leaves the label's text as it was (the widget ignores it).
        public static void TextOrKeep(UITextWidget label, string text)
        {
            if (label != null)
                label.SetText(text);
        }

        public static void Sprite(UIImageWidget image, string sprite)
        {
            if (image != null)
                image.SetSpriteName(sprite);
        }

        public const string TabSprite = "tab", SelectedTabSprite = "tab selected";

        // A tab button's face: the skin's selected tab for the shown one, the plain tab otherwise.
        public static void TabFace(UIImageWidget face, bool selected) { Sprite(face, selected ? SelectedTabSprite : TabSprite); }

        public static void Enabled(UIStateButton button, bool enabled)
        {
            if (button != null)
                button.SetEnabled(enabled);
        }

        // The object alone; its children keep their own flags.
        public static void Active(GameObject target, bool active)
        {
            if (target != null)
                target.SetActive(active);
        }

        public static void Active(Component target, bool active)
        {
            if (target != null)
                target.GameObjectGetter().SetActive(active);
        }

        // The object and everything below it.
        public static void ActiveTree(GameObject target, bool active)
        {
            if (target != null)
                target.SetActiveRecursively(active);
        }

        public static void ActiveTree(Component target, bool active)
        {
            if (target != null)
                target.GameObjectGetter().SetActiveRecursively(active);
        }

        public static void LocalPosition(GameObject target, Vector3 position)
        {
            if (target != null)
                target.transform.LocalPositionSetter(position);
        }

        public static void LocalPosition(Component target, Vector3 position)
        {
            if (target != null)
                target.TransformGetter().LocalPositionSetter(position);
        }

        public static void LocalScale(Component target, Vector3 scale)
        {
            if (target != null)
                target.TransformGetter().LocalScaleSetter(scale);
        }
    }
}
