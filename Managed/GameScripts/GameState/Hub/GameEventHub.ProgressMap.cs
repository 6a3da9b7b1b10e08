// The progress map's data, one for the game.
using GameScripts.GameData.ProgressMap;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public ProgressMapBook progressMapBook = new ProgressMapBook();
    }
}
