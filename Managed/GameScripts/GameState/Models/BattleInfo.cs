// The battle the player enters next, as the battle scene reads it at its start: its type, stage and
// room, and the two host flags (the room host of the room battles, and the host of the battle).
namespace GameScripts.GameState
{
    public class BattleInfo
    {
        public int battleType;
        public int stageId;
        public long roomId;
        public bool roomHost;
        public bool battleHost;
    }
}
