// One row of the side menu: its badge bar, the badge beside it, and the places they take.
using System;
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    [Serializable]
    public class MenuEntry
    {
        public GameObject badge;
        public NoticeBadgeBar bar;
        public Vector3 homePosition;
        public Vector3 badgePositionA;
        public Vector3 badgePositionB;
    }
}
