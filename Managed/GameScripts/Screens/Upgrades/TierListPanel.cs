// The tier-list panel: one row per tier (text 6013 with the tier's value, the row keeping the
// tier's own list) under a titled grid. It keeps values A and B, D and E and E mod D, and a flag
// set when E is not 0.
using System.Collections.Generic;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class TierListPanel : MonoBehaviour
    {
        public const int RowTextId = 6013;
        public const int TitleTextId = 6016;

        public UITextWidget titleText;
        public GameObject rowPrefab;
        public UIGridLayout rowGrid;
        public int valueA, valueB, countD, valueE, remainder;
        public bool flag;
        public readonly List<TierListRow> rows = new List<TierListRow>();

        public void Init(int a, int b, int c, int d, int e, List<TierRecord> tiers, int last)
        {
            valueA = a;
            valueB = b;
            countD = d;
            valueE = e;
            if (d != 0)
                remainder = e % d;
            else
                HubLog.Warning("Tier list: a count of 0 leaves the remainder of " + e + " at 0");
            if (tiers != null && rowPrefab != null && rowGrid != null)
            {
                foreach (TierRecord tier in tiers)
                    rows.Add(AddRow(tier));
                rowGrid.Reposition();
            }
            WidgetSetters.Text(titleText, ScreenText.Get(TitleTextId));
            flag = e != 0;
        }

        TierListRow AddRow(TierRecord tier)
        {
            GameObject row = UIKitTools.AddChild(rowGrid.GameObjectGetter(), rowPrefab);
            TierListRow script = row.GetComponent<TierListRow>() ?? row.AddComponentOfType<TierListRow>();
            script.entries = tier.entries;
            WidgetSetters.Text(row.SearchComponentInChildren<UITextWidget>(), ScreenText.Format(RowTextId, tier.value));
            return script;
        }
    }
}
