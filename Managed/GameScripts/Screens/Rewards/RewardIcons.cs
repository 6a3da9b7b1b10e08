// The icons of rewards that are no item, by reward kind, for the cells that show a reward: gold,
// diamonds and experience their own, the other currencies the default icon; an item reward's icon is
// the item's own.
using GameScripts.GameData.Items;
using GameScripts.Widgets;

namespace GameScripts.Screens.Rewards
{
    public static class RewardIcons
    {
        public const string Folder = "currency/";
        public const int ExperienceKind = 1, GoldKind = 2, ItemKind = 3, DiamondKind = 4;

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
    }
}
