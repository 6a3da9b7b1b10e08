// The reward texts of a tower floor: a label, the separator and a value.
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameData
{
    public partial class TowerProgress
    {
        public const string RewardSeparator = ": ";
        public const int ItemReward = 3;

        // The label text ids of reward types 1 to 8 (type 3 is named by its item).
        static readonly int[] RewardLabelTextIds = { 0, 3003, 3004, 0, 3005, 4031, 7006, 6005, 43 };

        // Type 3: the name of the item whose id is the value, and the count; the other known types:
        // their label and the value; an unknown type gives the empty text.
        public static string FormatReward(int rewardType, object value, int count)
        {
            if (rewardType == ItemReward)
                return ItemName(value) + RewardSeparator + count.ToString(CultureInfo.InvariantCulture);
            if (rewardType < 1 || rewardType >= RewardLabelTextIds.Length)
                return string.Empty;
            return ExlTableSet.GetTextOr(RewardLabelTextIds[rewardType], string.Empty) + RewardSeparator
                   + Convert.ToString(value, CultureInfo.InvariantCulture);
        }

        static string ItemName(object id)
        {
            ExlTable items = ExlTableSet.ConfigTable007;
            return (items != null && id is int ? items.GetCell((int)id, ExlColumnIndex007.name) as string : null) ?? string.Empty;
        }
    }
}
