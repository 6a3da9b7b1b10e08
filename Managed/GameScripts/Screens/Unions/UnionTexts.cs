// The texts the union screens share: the position names, the time since a member was last seen,
// the online text, and the fixed formats that join a caption text with its values. Names and texts
// that come from the server are shown with their markup brackets escaped.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;

namespace GameScripts.Screens.Unions
{
    public static class UnionTexts
    {
        // Position 0's name; positions 1-3 count down from it.
        public const int PositionZeroText = 3239;
        public const int NamedPositions = 4;
        public const int OnlineText = 3253;
        public const int WeekOrMoreText = 3249;
        public const int DaysText = 3252;
        public const int HoursText = 3251;
        public const int MinutesText = 3250;

        public const long Week = 604800;
        public const long Day = 86400;
        public const long Hour = 3600;
        public const long Minute = 60;

        public const string TwoPartFormat = "{0}{1}";
        public const string ThreePartFormat = "{0}{1}/{2}";

        // 0 -> 3239, 1 -> 3238, 2 -> 3237, 3 -> 3236; any other position has no name.
        public static string PositionName(int position)
        {
            if (position < 0 || position >= NamedPositions)
                return "";
            return ExlTableSet.GetText(PositionZeroText - position) ?? "";
        }

        // The largest whole unit of weeks (unformatted), days, hours or minutes; under a minute, a
        // negative time included, reads as one minute.
        public static string FormatElapsed(long seconds)
        {
            if (seconds / Week >= 1)
                return ExlTableSet.GetText(WeekOrMoreText) ?? "";
            if (seconds / Day >= 1)
                return Text(DaysText, seconds / Day);
            if (seconds / Hour >= 1)
                return Text(HoursText, seconds / Hour);
            if (seconds / Minute >= 1)
                return Text(MinutesText, seconds / Minute);
            return Text(MinutesText, 1);
        }

        // Online, or how long ago the member was last seen by the server's clock.
        public static string State(bool online, long lastSeen)
        {
            if (online)
                return ExlTableSet.GetText(OnlineText) ?? "";
            return FormatElapsed(GameEventHub.GetServerTimeMs() / 1000 - lastSeen);
        }

        public static string Text(int id, params object[] args)
        {
            return GameEventHub.FormatOrRaw(ExlTableSet.GetText(id) ?? "", args);
        }

        public static string TwoPart(int id, object value)
        {
            return string.Format(CultureInfo.InvariantCulture, TwoPartFormat, Caption(id), value);
        }

        public static string ThreePart(int id, object first, object second)
        {
            return string.Format(CultureInfo.InvariantCulture, ThreePartFormat, Caption(id), first, second);
        }

        // A caption and its value stand a space apart: the captions the text table shares with other
        // screens ("Level", "Experience") end without one.
        static string Caption(int id)
        {
            string caption = ExlTableSet.GetText(id) ?? "";
            return caption.Length > 0 && !char.IsWhiteSpace(caption[caption.Length - 1]) ? caption + " " : caption;
        }

        public static string Decimal(long value) { return value.ToString(CultureInfo.InvariantCulture); }

        // A server text for a label that reads colour markup.
        public static string Shown(string text) { return TextMarkup.Escape(text ?? ""); }
    }
}
