// The mark-up of the character pages' lines: a line is (prefix + label text + suffix) used as a
// format of the line's values; a label id without a text row counts as an empty label. Names are
// cut to one line of five font sizes.
using GameScripts.GameState;
using GameScripts.Tables;
using UIKit;

namespace GameScripts.Screens.Character
{
    public static class CharacterTexts
    {
        public const string LinePrefix = "[c8b078]";
        public const string LevelPrefix = "[ffd24a]";
        // The player number's line names its number, as the other lines name theirs.
        public const string NumberPrefix = "[c8b078]Player no.[-] ";
        public const string Separator = " ";
        public const string OneValueSuffix = "[-] [ffffff]{0}[-]";
        public const string TwoValueSuffix = "[-] [ffffff]{0} {1}[-]";
        public const string ThreeValueSuffix = "[-] [ffffff]{0} {1} {2}[-]";
        // Removed from title and rank texts.
        public const string TitleMarker = "#";
        public const float NameWidth = 5.0f;

        public const int LevelTextId = 1005;
        public const int UnionTextId = 6072;
        public const int NoneTextId = 6309;
        public const int TitleTextId = 9159;
        public const int AttributeTextId = 3283;

        public static string Label(int textId) { return ExlTableSet.LookupText(textId) ?? ""; }

        public static string Line(string prefix, int textId, string suffix, params object[] values)
        {
            return GameEventHub.FormatOrRaw(prefix + Label(textId) + suffix, values);
        }

        // The title (or rank) line: its two texts, or text 6309 without a title.
        public static string TitleLine(int titleId)
        {
            if (titleId <= 0)
                return Line(LinePrefix, TitleTextId, OneValueSuffix, Label(NoneTextId));
            string a = (RoleTableLookup.GetTextA(titleId) ?? "").Replace(TitleMarker, "");
            return Line(LinePrefix, TitleTextId, TwoValueSuffix, a, RoleTableLookup.GetTextB(titleId));
        }

        // The text on one line of the widget's font; unchanged without a font.
        public static void ShowOneLine(UITextWidget widget, string text)
        {
            UIBitmapFont font = widget.GetFont();
            widget.SetText(font != null ? font.WrapText(text, NameWidth, false, true) : text);
        }
    }
}
