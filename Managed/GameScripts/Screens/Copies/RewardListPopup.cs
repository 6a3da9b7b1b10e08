// A popup listing the rewards of one reward group as text lines on a background sized to fit them:
// one column for up to three lines, two columns from four on, each the reward's text (RewardTexts).
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class RewardListPopup : MonoBehaviour
    {
        public const float LineScale = 20f;

        public GameObject linePrefab;
        public Component background;
        public int PopupWidth = 340;
        public int ColumnCount = 2;
        public int LineHeight = 30;
        public int LeftMargin = 20;

        public void ShowRewards(Dictionary<int, List<RewardGroup>> groups, int groupId)
        {
            if (groups == null)
                return;
            foreach (List<RewardGroup> list in groups.Values)
                if (list != null)
                    foreach (RewardGroup group in list)
                        if (group != null && group.id == groupId)
                            Layout(group.entries ?? new List<RewardEntry>());
        }

        // (w, h) of a popup of n lines.
        public Vector2 SizeFor(int n)
        {
            int rows = n % 2 == 1 ? n / 2 + 2 : n / 2 + 1;
            if (n == 1)
                return new Vector2(PopupWidth - 190, LineHeight * rows);
            if (n == 2 || n == 3)
                return new Vector2(PopupWidth - 190, LineHeight * (rows + 1));
            return new Vector2(PopupWidth - 40, LineHeight * rows);
        }

        void Layout(List<RewardEntry> entries)
        {
            int n = entries.Count;
            Vector2 size = SizeFor(n);
            if (background != null)
            {
                Transform shown = background.TransformGetter();
                shown.LocalScaleSetter(new Vector3(size.x, size.y, 0f));
                shown.LocalPositionSetter(new Vector3(size.x / 2f, size.y / 2f, 0f));
            }
            if (linePrefab == null)
                return;
            for (int i = 0; i < n; i++)
            {
                var line = (GameObject)Object.Clone(linePrefab);
                Transform placed = line.transform;
                placed.parent = TransformGetter();
                placed.LocalScaleSetter(new Vector3(LineScale, LineScale, 0f));
                float x, y;
                if (n >= 4)
                {
                    y = size.y - (i / 2 + 1) * LineHeight;
                    x = i % 2 == 1 ? PopupWidth / 2 : LeftMargin;
                }
                else
                {
                    y = size.y - (i + 1) * LineHeight;
                    x = LeftMargin;
                }
                placed.LocalPositionSetter(new Vector3(x, y, 0f));
                var text = line.GetComponent<UITextWidget>();
                if (text != null)
                    text.SetText(RewardTexts.Describe(entries[i]));
            }
        }

        // A server reward as a list entry named by its description.
        public static RewardEntry FromReward(StructReward reward) { return RewardTexts.Entry(reward.Field1, reward.Field2, reward.Field3); }

        public static List<RewardEntry> FromRewards(List<StructReward> rewards)
        {
            var entries = new List<RewardEntry>();
            if (rewards != null)
                foreach (StructReward reward in rewards)
                    if (reward != null)
                        entries.Add(FromReward(reward));
            return entries;
        }
    }
}
