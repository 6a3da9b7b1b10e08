// The copy screens' attempt counter text, formatted with the player's attempt count: the count alone
// until the role training's stage is known, then the count against the stage's cap (200 and the
// stage's limit bonus). The training screen and the training information (12701) rebuild it.
using System.Globalization;

namespace GameScripts.GameState
{
    public static class DungeonCounterFormat
    {
        public const string Initial = "{0}";
        public const string Prefix = "{0}/";
        public const int BaseLimit = 200;

        public static string Text = Initial;

        public static void Rebuild(int limitBonus) { Text = Prefix + (limitBonus + BaseLimit).ToString(CultureInfo.InvariantCulture); }

        public static string Format(int attempts) { return string.Format(CultureInfo.InvariantCulture, Text, attempts); }
    }
}
