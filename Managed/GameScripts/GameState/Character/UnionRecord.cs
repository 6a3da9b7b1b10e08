// The player's union as the character page shows it: its name (empty without a union), its number
// and the player's member rank (0 to 3).
namespace GameScripts.GameState
{
    public class UnionRecord
    {
        public string name = "";
        public int number;
        public int memberRank;
    }
}
