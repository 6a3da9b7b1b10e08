// One placing of a ranking board list.
namespace GameScripts.GameData.Rankings
{
    public class RankingEntry
    {
        public string name = "";
        public string extraText;
        public int rank;
        public long playerId = -1;
        public int state;
        public int value;
    }
}
