// The dungeon copies: the notice list the server sets, and the least form of what the enter-game
// and stage-result handlers hand over (the passed entries, the last passed copy record); the copy
// records and chapters themselves belong to the catalogue's own work.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameData
{
    public class GameCopyCatalog
    {
        public int noticeFlag;
        public List<int> noticeIds;
        public List<StructKeyValue> passedEntries;
        public StructApple lastPassed;

        // The ids count only with a non-zero flag; otherwise the list is a new empty one.
        public void SetNotice(int flag, List<int> ids)
        {
            noticeFlag = flag;
            noticeIds = flag != 0 ? ids : new List<int>();
        }

        public void LoadProgress(List<StructKeyValue> entries) { passedEntries = entries; }

        public void OnCopyPassed(StructApple entry) { lastPassed = entry; }
    }
}
