// A row of the tier-list panel: the tier's own list.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Upgrades
{
    public class TierListRow : MonoBehaviour
    {
        public List<int> entries = new List<int>();
    }
}
