// The player's sound and display settings as the game reads them: the effects volume the sound
// code plays at and how many listed players the shared scenes show at full flag. The settings
// screen sets them; the roster sets the player limit at its start too.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int DefaultShownPlayerLimit = 20;

        public static float effectsVolume = 1f;
        public static int shownPlayerLimit = DefaultShownPlayerLimit;
    }
}
