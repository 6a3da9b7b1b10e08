// The main menu's entries, each carrying a BadgeLabel; the sliding panels re-evaluate their badges.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class BadgeMenu : MonoBehaviour
    {
        public GameObject[] entries;
    }
}
