// The shop pages' countdown line: a text formatted with the hours, minutes and seconds of a count
// of seconds (the count may be negative once the time has passed; nothing stops it).
using GameScripts.GameData;

namespace GameScripts.Screens.Shop
{
    public static class ShopCountdown
    {
        public static string Format(int textId, int seconds) { return GameDataText.Format(textId, seconds / 3600, seconds % 3600 / 60, seconds % 60); }

        // Seconds to a refresh time in whole seconds of server time, counting the current second.
        public static int SecondsTo(int refreshTime) { return refreshTime - (int)(GameScripts.GameState.GameEventHub.GetServerTimeMs() / 1000) + 1; }
    }
}
