// How the union lists' rows look: the normal and the selected background sprite, and the row
// colours by colour code (grey below 0, gold for positions 0-2, orange from 3; the state text
// green unless grey).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public static class UnionRowLook
    {
        public const string NormalSprite = "union row";
        public const string SelectedSprite = "union row selected";

        public static readonly Color Grey = Rgb(95, 95, 95);
        public static readonly Color Gold = Rgb(180, 130, 15);
        public static readonly Color Orange = Rgb(248, 104, 0);
        public static readonly Color Green = Rgb(0, 255, 0);

        public static Color MainColour(int code) { return code < 0 ? Grey : code <= 2 ? Gold : Orange; }

        public static Color StateColour(int code) { return code < 0 ? Grey : Green; }

        public static void Highlight(UIImageWidget background, bool selected)
        {
            if (background != null)
                background.SetSpriteName(selected ? SelectedSprite : NormalSprite);
        }

        public static void Paint(UITextWidget label, string text, Color colour)
        {
            if (label == null)
                return;
            label.SetText(text ?? "");
            label.SetColor(colour);
        }

        static Color Rgb(int r, int g, int b) { return new Color(r / 255f, g / 255f, b / 255f, 1f); }
    }
}
