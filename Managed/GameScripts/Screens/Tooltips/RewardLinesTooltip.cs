// The reward tooltips' one layout: a background framed to the number of rewards and one text line
// per reward, one column up to three rewards, two columns from four. Each member of the family
// picks the rewards of its own records (friend reward states, stage items, activity entries).
using System.Collections.Generic;
using GameScripts.GameState.Activities;
using GameScripts.Screens.Common;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Tooltips
{
    public abstract class RewardLinesTooltip : MonoBehaviour
    {
        public const int TwoColumnsFrom = 4;
        public static readonly Vector3 LineScale = new Vector3(20, 20, 0);

        public GameObject linePrefab;
        public Component background;
        public int width = 340;
        public int columns = 2;
        public int lineHeight = 30;
        public int leftMargin = 20;

        // The frame of n rewards.
        public Vector3 FrameSize(int n)
        {
            int rows = n % 2 == 0 ? n / 2 + 1 : n / 2 + 2;
            if (n == 1)
                return new Vector3(width - 190, lineHeight * rows, 0);
            if (n == 2 || n == 3)
                return new Vector3(width - 190, lineHeight * (rows + 1), 0);
            return new Vector3(width - 40, lineHeight * rows, 0);
        }

        // The background framed and one line per reward added under the tooltip.
        public void LayOut(List<StructReward> rewards)
        {
            int n = rewards != null ? rewards.Count : 0;
            Vector3 frame = FrameSize(n);
            if (background != null)
            {
                Transform shape = background.TransformGetter();
                shape.LocalScaleSetter(frame);
                shape.LocalPositionSetter(new Vector3(frame.x / 2, frame.y / 2, 0));
            }
            for (int i = 0; i < n; i++)
            {
                GameObject line = linePrefab != null ? Object.Clone(linePrefab) as GameObject : null;
                if (line == null)
                    continue;
                Transform placed = line.transform;
                placed.parent = TransformGetter();
                placed.LocalScaleSetter(LineScale);
                float x, y;
                if (n >= TwoColumnsFrom)
                {
                    x = i % 2 == 1 ? width / 2 : leftMargin;
                    y = frame.y - (i / 2 + 1) * lineHeight;
                }
                else
                {
                    x = leftMargin;
                    y = frame.y - (i + 1) * lineHeight;
                }
                placed.LocalPositionSetter(new Vector3(x, y, 0));
                var text = line.GetComponent<UITextWidget>();
                if (text != null)
                    text.SetText(RewardText.DescribeReward(rewards[i]));
            }
        }

        // The rewards of every record of the list that matches, laid out in turn; nothing for a missing list.
        protected void LayOutMatching<T>(List<T> records, System.Func<T, bool> matches, System.Func<T, List<StructReward>> rewards)
            where T : class
        {
            if (records == null)
                return;
            foreach (T record in records)
                if (record != null && matches(record))
                    LayOut(rewards(record));
        }

        // The rewards of every stage item of the key.
        public void ShowStageItems(List<StageItem> items, int key) { LayOutMatching(items, item => item.id == key, item => item.rewards); }
    }

    // The rewards of the friend reward states of one row index.
    public class FriendRewardTooltip : RewardLinesTooltip
    {
        public void Show(List<FriendRewardState> records, int key)
        {
            LayOutMatching(records, record => record.rowIndex == key, record => record.rewards);
        }
    }

    // The rewards of the stage items (the reward preview lists) of one key.
    public class RewardTooltip : RewardLinesTooltip
    {
        public void Show(List<StageItem> records, int key) { ShowStageItems(records, key); }
    }
}
