// The stage walk's state and the count of walk actions the player has left.
using GameScripts.GameData.StageWalk;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public StageWalkModel stageWalkModel = new StageWalkModel();
        public int walkActionCount;
    }
}
