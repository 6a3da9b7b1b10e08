// Small helpers of the upgrade, growth and draw screens: a text of the message table formatted with
// its arguments, and null-safe text, sprite and shown-flag setters.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public static class ScreenText
    {
        public static string Get(int textId) { return GameEventHub.GetTextOrEmpty(textId) ?? ""; }

        public static string Format(int textId, params object[] args) { return GameEventHub.FormatOrRaw(Get(textId), args); }

        public static void Set(UITextWidget widget, string text)
        {
            if (widget != null)
                widget.SetText(text ?? "");
        }

        public static void Sprite(UIImageWidget image, string sprite)
        {
            if (image != null)
                image.SetSpriteName(sprite);
        }

        public static void Show(GameObject target, bool shown)
        {
            if (target != null)
                target.SetActiveRecursively(shown);
        }

        public static void Show(Component target, bool shown)
        {
            if (target != null)
                target.GameObjectGetter().SetActiveRecursively(shown);
        }

        public static string Decimal(long value) { return value.ToString(System.Globalization.CultureInfo.InvariantCulture); }
    }
}
