// The hub's records of a battle's end and of the mode the battle runs in: the battle record and
// the game mode id (1000 marks a mode without the battle's leave button).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int NoLeaveButtonMode = 1000;

        public BattleRecord battleRecord = new BattleRecord();
        public int gameModeId;
    }
}
