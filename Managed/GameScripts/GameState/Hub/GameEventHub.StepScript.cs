// Set once a step script has played to its end (and again when its fader hands over).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static bool stepScriptDone;
    }
}
