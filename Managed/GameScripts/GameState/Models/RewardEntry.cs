// One line of a reward list: the item, how many, its shown name, and the id the expansion was
// started for; a reward of the server's lists also has its kind and value (for kind 3 the item's
// template id).
namespace GameScripts.GameState
{
    public class RewardEntry
    {
        public string name;
        public int sourceId;
        public int itemId;
        public int count;
        public int kind = -1;
        public long value;
    }
}
