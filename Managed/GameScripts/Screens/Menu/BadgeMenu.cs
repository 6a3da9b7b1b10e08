// The main menu's entries, each carrying a BadgeLabel; the sliding panels re-evaluate their badges.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class BadgeMenu : MonoBehaviour
    {
        public const string MenuObjectName = "MainMenu";

        public GameObject[] entries;

        // Every entry's marker shown exactly while its own count is positive; nothing without the menu.
        public static void RefreshBadges()
        {
            GameObject menuObject = GameObject.Find(MenuObjectName);
            if (menuObject == null)
                return;
            var menu = menuObject.GetComponent(typeof(BadgeMenu)) as BadgeMenu;
            if (menu == null || menu.entries == null)
                return;
            foreach (GameObject entry in menu.entries)
            {
                if (entry == null)
                    continue;
                var badge = entry.GetComponent(typeof(BadgeLabel)) as BadgeLabel;
                if (badge != null)
                    badge.ShowIfPositive(badge.count);
            }
        }
    }
}
