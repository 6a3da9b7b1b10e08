// One line of a reward list: the item, how many, its shown name, and the id the expansion was
// started for.
namespace GameScripts.GameState
{
    public class RewardEntry
    {
        public string name;
        public int sourceId;
        public int itemId;
        public int count;
    }
}
