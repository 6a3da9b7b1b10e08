// The hub's ranking boards.
using GameScripts.GameData.Rankings;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public readonly RankingRecord rankingRecord = new RankingRecord();
        public readonly SecondRankingRecord secondRankingRecord = new SecondRankingRecord();
    }
}
