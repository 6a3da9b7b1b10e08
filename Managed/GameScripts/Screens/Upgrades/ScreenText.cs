// Small helpers of the upgrade, growth and draw screens: a text of the message table, formatted with
// its arguments, and numbers in the invariant culture.
using GameScripts.GameState;

namespace GameScripts.Screens.Upgrades
{
    public static class ScreenText
    {
        public static string Get(int textId) { return GameEventHub.GetTextOrEmpty(textId) ?? ""; }

        public static string Format(int textId, params object[] args) { return GameEventHub.FormatOrRaw(Get(textId), args); }

        public static string Decimal(long value) { return value.ToString(System.Globalization.CultureInfo.InvariantCulture); }
    }
}
