// The icons of rewards that are no item, by reward kind, for the cells that show a reward: gold,
// diamonds and experience their own, the other currencies the default icon.
using GameScripts.Widgets;

namespace GameScripts.Screens.Rewards
{
    public static class RewardIcons
    {
        public const string Folder = "currency/";
        public const int ExperienceKind = 1, GoldKind = 2, DiamondKind = 4;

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
    }
}
