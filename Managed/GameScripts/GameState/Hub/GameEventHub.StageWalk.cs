// The stage walk's state and the count of walk actions the player has left.
using GameScripts.GameData.StageWalk;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        StageWalkModel stageWalkModelMade;
        public StageWalkModel stageWalkModel { get { return Made(ref stageWalkModelMade); } set { stageWalkModelMade = value; } }
        public int walkActionCount;
    }
}
