// The literals the friend screens share: the grey mark-up of offline players, the level and
// portrait prefixes, the power line, the separator of counts and the pad digit; and the escape of other players'
// names and signatures before they reach a label that reads colour mark-up.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;

namespace GameScripts.Screens.Friends
{
    public static class FriendTexts
    {
        public const string OfflineMarkup = "[9a9a9a]";
        public const string LevelPrefix = "Lv.";
        public const int PowerTextId = 9607;
        public const string PowerSeparator = " ";
        public const string PortraitPrefix = "portrait_";
        public const string CountSeparator = "/";
        public const string PadDigit = "0";
        public const string FloatingTextPath = "ui/shared/rising text";

        public static string Prefix(bool online) { return online ? "" : OfflineMarkup; }

        public static string Number(long value) { return value.ToString(CultureInfo.InvariantCulture); }

        public static string Portrait(int number) { return PortraitPrefix + Number(number); }

        public static string Level(int level) { return LevelPrefix + Number(level); }

        // Text 9607 and the power, apart.
        public static string Power(long power) { return GameEventHub.GetTextOrEmpty(PowerTextId) + PowerSeparator + Number(power); }

        public static string Count(int count, int of) { return Number(count) + CountSeparator + Number(of); }

        public static string Player(string text) { return TextMarkup.Escape(text ?? ""); }

        // The number in decimal, padded on the left with the pad digit to the width.
        public static string PadNumber(int n, int width)
        {
            string s = Number(n);
            return s.Length >= width ? s : new string(PadDigit[0], width - s.Length) + s;
        }
    }
}
