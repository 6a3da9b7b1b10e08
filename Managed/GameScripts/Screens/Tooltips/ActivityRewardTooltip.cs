// The rewards of the activity entries of one id, over every record of the list.
using System.Collections.Generic;
using GameScripts.GameState.Activities;

namespace GameScripts.Screens.Tooltips
{
    public class ActivityRewardTooltip : RewardLinesTooltip
    {
        public void Show(List<ActivityRecord> records, int id)
        {
            foreach (RewardEntry entry in ActivityRecord.EntriesWithId(records, id))
                LayOut(entry.rewards);
        }
    }
}
