// The hub's records of a battle's end and of the mode the battle runs in: the battle record and
// the game mode id (1000 marks a mode without the battle's leave button).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int NoLeaveButtonMode = 1000;

        BattleRecord battleRecordMade;

        public BattleRecord battleRecord { get { return Made(ref battleRecordMade); } set { battleRecordMade = value; } }
        public int gameModeId;
    }
}
