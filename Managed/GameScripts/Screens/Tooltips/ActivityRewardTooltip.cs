// The rewards of the activity entries of one id, over every record of the list.
using System.Collections.Generic;
using GameScripts.GameState.Activities;

namespace GameScripts.Screens.Tooltips
{
    public class ActivityRewardTooltip : RewardLinesTooltip
    {
        public void Show(List<ActivityRecord> records, int id)
        {
            if (records == null)
                return;
            foreach (ActivityRecord record in records)
                if (record != null)
                    foreach (RewardEntry entry in record.entries)
                        if (entry != null && entry.id == id)
                            LayOut(entry.rewards);
        }
    }
}
