// The reward records the server sends (currencies, points, items) as one line each, joined, and shown
// in a message box.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using GameScripts.GameData.Items;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class RewardText : MonoBehaviour
    {
        public const int ItemReward = 3;
        public const int PointReward = 15;
        public const int RewardListText = 9440;
        public const string SeparatorA = ": ";
        public const string SeparatorB = " +";
        public const string CountLiteral = " x";
        public const string JoinSeparator = "\n";
        public const string EndLiteral = "\n";
        public const string ClosingMarkup = "[-]";

        // The caption text of each kind of amount reward.
        static readonly Dictionary<int, int> captions = new Dictionary<int, int>
        {
            { 1, 3003 }, { 2, 3004 }, { 4, 3005 }, { 5, 4031 }, { 6, 7006 }, { 7, 6005 }, { 8, 43 }, { 9, 9169 },
            { 10, 9600 }, { 11, 9605 }, { 12, 9658 }, { 15, 9728 }, { 16, 9743 }, { 100, 7006 }
        };

        // Empty for a kind without a line and for an item the item table lacks.
        public static string DescribeReward(StructReward reward)
        {
            int type = reward.Field1;
            if (type == ItemReward)
            {
                var item = new ClientItem();
                if (!item.Load((int)reward.Field2))
                    return "";
                return item.GetColoredName() + CountLiteral + reward.Field3.ToString(CultureInfo.InvariantCulture);
            }
            int caption;
            if (!captions.TryGetValue(type, out caption))
                return "";
            return ExlTableSet.LookupText(caption) + (type == PointReward ? SeparatorB : SeparatorA)
                   + reward.Field2.ToString(CultureInfo.InvariantCulture) + ClosingMarkup;
        }

        // Every line, the join separator between them and the end literal after the last, less the
        // last character.
        public static string JoinRewards(List<StructReward> rewards)
        {
            if (rewards == null || rewards.Count == 0)
                return "";
            var text = new StringBuilder();
            for (int i = 0; i < rewards.Count; i++)
                text.Append(DescribeReward(rewards[i])).Append(i < rewards.Count - 1 ? JoinSeparator : EndLiteral);
            return text.ToString(0, text.Length - 1);
        }

        public static GameObject ShowRewards(string title, GameObject parent, List<StructReward> rewards, int depth)
        {
            string format = GameEventHub.GetTextOrEmpty(RewardListText) ?? "";
            return new RewardDialog(string.Format(CultureInfo.InvariantCulture, format, "", JoinRewards(rewards)), title, parent, depth).dialog;
        }

        public static GameObject ShowRewardsAfter(string title, string prefix, GameObject parent, List<StructReward> rewards, int depth)
        {
            return new RewardDialog(prefix + JoinRewards(rewards), title, parent, depth).dialog;
        }
    }
}
