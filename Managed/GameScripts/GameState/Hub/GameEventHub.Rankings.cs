// The hub's ranking boards.
using GameScripts.GameData.Rankings;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        RankingRecord rankingRecordMade;
        public RankingRecord rankingRecord { get { return Made(ref rankingRecordMade); } }
        SecondRankingRecord secondRankingRecordMade;
        public SecondRankingRecord secondRankingRecord { get { return Made(ref secondRankingRecordMade); } }

        // A ranking type's boards the server sent: loaded, then announced by their type.
        public void LoadRankingBoards(string text)
        {
            int type = RankingBoardText.Load(rankingRecord, text);
            if (type >= 0)
                rankingRecord.RaiseChanged(type);
        }
    }
}
