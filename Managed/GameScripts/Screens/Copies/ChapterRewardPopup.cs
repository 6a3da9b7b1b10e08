// The chapter reward preview: a first label (nothing left to earn), a second label (the next
// tier) and the reward lines of that tier, one description each.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class ChapterRewardPopup : MonoBehaviour
    {
        public UITextWidget firstLabel;
        public UITextWidget secondLabel;
        public UITextWidget itemsLabel;
        public List<RewardEntry> items = new List<RewardEntry>();

        public void ShowItems(List<RewardEntry> entries)
        {
            items = entries ?? new List<RewardEntry>();
            if (itemsLabel == null)
                return;
            var lines = new List<string>();
            foreach (RewardEntry entry in items)
                lines.Add(RewardTexts.Describe(entry));
            itemsLabel.SetText(string.Join("\n", lines.ToArray()));
        }
    }
}
