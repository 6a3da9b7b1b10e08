// The members of the player's union who take part in a land war, in the roster order, with their
// count.
using System.Collections.Generic;
using System.Globalization;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class WarRoster : MonoBehaviour
    {
        public const string CountSuffix = "";

        public GameObject rowGrid;
        public GameObject rowPrefab;
        public UITextWidget countLabel;
        public int unusedValue;

        public WarRoster() { unusedValue = -1; }

        public void Show(Dictionary<long, StructWarRosterEntry> participants, int value, int mode)
        {
            var members = new List<StructWarRosterEntry>();
            if (participants != null)
            {
                long unionId = UnionScreens.Union.unionId;
                foreach (StructWarRosterEntry entry in participants.Values)
                    if (entry != null && entry.Field2 == unionId)
                        members.Add(entry);
            }
            members.Sort(WarRosterOrder.Compare);
            UnionScreens.ClearRows(rowGrid);
            foreach (StructWarRosterEntry entry in members)
            {
                WarRosterRow row = UnionScreens.AddRow<WarRosterRow>(rowGrid, rowPrefab);
                if (row != null)
                    row.Show(entry, value, mode);
            }
            UnionScreens.Reposition(rowGrid);
            UnionScreens.Show(countLabel, members.Count.ToString(CultureInfo.InvariantCulture) + CountSuffix);
        }

        public WarRosterRow[] Rows() { return UnionScreens.Rows<WarRosterRow>(rowGrid); }

        public void Close() { this.GameObjectGetter().SetActive(false); }
    }
}
