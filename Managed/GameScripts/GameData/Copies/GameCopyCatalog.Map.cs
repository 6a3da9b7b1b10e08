// What the copy screens ask of the catalogue beyond the progress: the harder copies of a copy (the
// type-2 and type-3 copies keyed by the copy they follow), whether a copy is cleared, the copy the
// game points the player to, the third id list, the accepted predecessors, the chapter rewards
// waiting to be claimed and the extra drops.
using System.Collections.Generic;

namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        public int currentCopyId = -1;
        public List<int> thirdList = new List<int>();
        public readonly Dictionary<int, List<int>> acceptedPredecessors = new Dictionary<int, List<int>>();
        public readonly Dictionary<int, int> chapterRewardCounts = new Dictionary<int, int>();
        public int extraDropFlag;
        public List<int> extraDrops = new List<int>();

        // -1 when the copy has no second difficulty.
        public int NextCopy(int copyId) { return FindType2ByKey(copyId); }

        // -1 when the copy has no third difficulty.
        public int ThirdCopy(int copyId) { return FindType3ByKey(copyId); }

        public bool IsCleared(int copyId) { return IsPassed(copyId); }

        public List<int> GetThirdList() { return thirdList != null && thirdList.Count > 0 ? thirdList : null; }

        public bool ContainsInAnyList(int copyId)
        {
            foreach (List<int> list in acceptedPredecessors.Values)
                if (list != null && list.Contains(copyId))
                    return true;
            return false;
        }

        public int GetChapterRewardCount(int chapter)
        {
            int count;
            return chapterRewardCounts.TryGetValue(chapter, out count) ? count : 0;
        }
    }
}
