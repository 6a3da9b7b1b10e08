// The texts of the union draw's rewards by reward type: a text of the text table formatted with the
// value, or for items the item's coloured name and the count; empty for an unknown type or item.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Unions
{
    public static class UnionRewardTexts
    {
        public const int ItemType = 3;
        public const int ItemText = 3277;
        public const string ItemSeparator = " x";
        public const string ShortFormat = "{0}{1}";

        // Types 1 to 10 (the item type excepted).
        static readonly int[] TypeTexts = { 0, 3269, 3270, 0, 3273, 3268, 3272, 3271, 3274, 3275, 3276 };
        // The short form's texts of types 1 to 9.
        static readonly int[] ShortTexts = { 0, 3003, 3004, 0, 3005, 3006, 7006, 6005, 43, 9169 };

        public static string RewardText(int type, long value, int count)
        {
            if (type == ItemType)
                return ItemLine(value, count);
            if (type < 1 || type >= TypeTexts.Length)
                return "";
            return GameEventHub.FormatOrRaw(ExlTableSet.GetText(TypeTexts[type]) ?? "", new object[] { value });
        }

        // The short form; nothing in the game shows it yet.
        public static string RewardTextShort(int type, long value, int count)
        {
            if (type == ItemType)
                return ItemName(value, count);
            if (type < 1 || type >= ShortTexts.Length)
                return "";
            return string.Format(CultureInfo.InvariantCulture, ShortFormat, ExlTableSet.GetText(ShortTexts[type]) ?? "", value);
        }

        static string ItemLine(long itemId, int count)
        {
            string name = ItemName(itemId, count);
            return name.Length == 0 ? "" : GameEventHub.FormatOrRaw(ExlTableSet.GetText(ItemText) ?? "", new object[] { name });
        }

        // The coloured name, the separator and the count; empty when the item table has no row.
        static string ItemName(long itemId, int count)
        {
            var seed = new ClientItemSeed();
            if (ItemTables.Items == null || itemId < int.MinValue || itemId > int.MaxValue || !seed.Load((int)itemId))
                return "";
            return seed.GetColoredName() + ItemSeparator + count.ToString(CultureInfo.InvariantCulture);
        }
    }
}
