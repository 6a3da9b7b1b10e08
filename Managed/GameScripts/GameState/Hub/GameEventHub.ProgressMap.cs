// The progress map's data, one for the game.
using GameScripts.GameData.ProgressMap;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        ProgressMapBook progressMapBookMade;
        public ProgressMapBook progressMapBook { get { return Made(ref progressMapBookMade); } set { progressMapBookMade = value; } }
    }
}
