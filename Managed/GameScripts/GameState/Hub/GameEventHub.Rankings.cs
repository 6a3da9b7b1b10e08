// The hub's ranking boards.
using GameScripts.GameData.Rankings;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public readonly RankingRecord rankingRecord = new RankingRecord();
        public readonly SecondRankingRecord secondRankingRecord = new SecondRankingRecord();

        // A ranking type's boards the server sent: loaded, then announced by their type.
        public void LoadRankingBoards(string text)
        {
            int type = RankingBoardText.Load(rankingRecord, text);
            if (type >= 0)
                rankingRecord.RaiseChanged(type);
        }
    }
}
