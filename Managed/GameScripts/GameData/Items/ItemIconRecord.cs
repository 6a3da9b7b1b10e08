// Where the storage screens read an item's icon and kind from its item-table row: the icon column
// is the frame-name prefix (and a counter item's own sprite), the sub-type the kind, and the
// sub-icon is the quality badge (quality 0 has none). The table has no frame-rate column: every
// icon plays at IconFrameRate.
using System.Globalization;

namespace GameScripts.GameData.Items
{
    public static class ItemIconRecord
    {
        public const string SubIconFormat = "badge{0}";
        public const string DefaultSubIcon = "badge0";
        // Kind 1 shows no sub-icon; a reward of kind 8 is claimed as soon as it is shown.
        public const int PlainKind = 1;
        public const int ClaimAtOnceKind = 8;
        // Type 101 shows its own sprite as the sub-icon and flies to the counter.
        public const int CounterType = 101;
        public const int IconFrameRate = 12;

        public static bool HasRecord(ClientItemSeed item) { return item != null && item.IsBound; }

        public static string Prefix(ClientItemSeed item) { return HasRecord(item) ? item.GetIconName() ?? "" : ""; }
        public static int FrameRate(ClientItemSeed item) { return IconFrameRate; }
        public static int Kind(ClientItemSeed item) { return HasRecord(item) ? item.GetSubKind() : 0; }
        public static int Type(ClientItemSeed item) { return HasRecord(item) ? item.GetItemType() : 0; }
        public static string OwnSprite(ClientItemSeed item) { return Prefix(item); }

        public static string SubIcon(ClientItemSeed item)
        {
            return HasRecord(item) ? string.Format(CultureInfo.InvariantCulture, SubIconFormat, item.GetQuality()) : "";
        }
    }
}
