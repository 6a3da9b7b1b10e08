// The icons of rewards that are no item, by reward kind, for the cells that show a reward: gold,
// diamonds and experience their own, the other currencies the default icon; an item reward's icon is
// the item's own. The name of a reward by kind serves a text line where no icon shows; a reward cell's
// label names its reward with its count, as the reward lists do.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;

namespace GameScripts.Screens.Rewards
{
    public static class RewardIcons
    {
        public const string Folder = "currency/";
        public const int ExperienceKind = 1, GoldKind = 2, ItemKind = 3, DiamondKind = 4;
        public const int ExperienceTextId = 2003, GoldTextId = 2004, DiamondsTextId = 2005;

        // The icon name under the icon folder.
        public static string CurrencyIcon(int kind)
        {
            switch (kind)
            {
                case ExperienceKind: return Folder + "experience";
                case GoldKind: return Folder + "gold";
                case DiamondKind: return Folder + "diamond";
                default: return ItemIcon.DefaultIconName;
            }
        }

        // The icon name of a reward of that kind (an item reward names its item; an unknown item
        // gets the default icon).
        public static string RewardIcon(int kind, int itemId)
        {
            if (kind != ItemKind)
                return CurrencyIcon(kind);
            var item = new ClientItemSeed();
            item.Load(itemId);
            return item.IsBound ? item.GetIconName() : ItemIcon.DefaultIconName;
        }

        // A reward cell's label: the reward's name with its count ("Health Potion x3", "Gold: 300"), so
        // that an icon a new player does not know still says what it gives; a nameless one its count.
        public static string CellText(RewardEntry entry)
        {
            if (entry == null)
                return "";
            return string.IsNullOrEmpty(entry.name) ? ItemSlot.AbbreviatedNumber(entry.count) : entry.name;
        }

        // The name of a reward of that kind: a currency's, or the item's (empty when unknown).
        public static string RewardName(int kind, int itemId)
        {
            switch (kind)
            {
                case ExperienceKind: return ExlTableSet.GetText(ExperienceTextId) ?? "";
                case GoldKind: return ExlTableSet.GetText(GoldTextId) ?? "";
                case DiamondKind: return ExlTableSet.GetText(DiamondsTextId) ?? "";
            }
            var item = new ClientItemSeed();
            item.Load(itemId);
            return item.IsBound ? item.GetName() : "";
        }
    }
}
