// Where the player stands on the tier ladder (table No. 63: threshold, label, pip count and
// description per row, in table order) and what the next tier offers: the current tier count as
// text and pips (one pip for two tiers), and the first row whose threshold lies above the player's
// rank value (past the last, the last row). The shown flag switches the content and mirrors into the
// hub's class-wide flag.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;
using C = GameScripts.Tables.ExlColumnIndex063;

namespace GameScripts.Screens.Upgrades
{
    public class NextTierPanel : MonoBehaviour
    {
        public const int TitleTextId = 3801;
        public const int TierTextId = 3802;
        public const string ThresholdFormat = "From {0} rank points";

        public UITextWidget titleText, currentText, thresholdText, nextLabelText;
        public Component extraA, extraB;
        public UITextWidget descriptionText;
        public GameObject unused;
        public PanelContentHolder contentHolder;
        public GameObject[] currentPips, nextPips, extraObjects;
        public bool shown;

        struct LadderRow
        {
            public int threshold;
            public string label;
            public int pips;
            public string description;
        }

        public void Refresh()
        {
            UpgradeProgress progress = Singleton<GameEventHub>.instance.upgradeProgress;
            int rank = progress.rankValue;
            ShowPips(currentPips, progress.tierCount / 2, "current");
            WidgetSetters.Text(titleText, ScreenText.Get(TitleTextId));
            WidgetSetters.Text(currentText, ScreenText.Format(TierTextId, ScreenText.Decimal(progress.tierCount)));
            LadderRow next = NextRow(rank);
            WidgetSetters.Text(thresholdText, string.Format(CultureInfo.InvariantCulture, ThresholdFormat, ScreenText.Decimal(next.threshold)));
            WidgetSetters.Text(nextLabelText, ScreenText.Format(TierTextId, next.label));
            WidgetSetters.Text(descriptionText, next.description);
            ShowPips(nextPips, next.pips, "next");
        }

        // The first row whose threshold is above the rank, else the last row read (zeros and empty
        // texts for an empty or absent ladder).
        static LadderRow NextRow(int rank)
        {
            LadderRow row = EmptyRow();
            ExlTable table = ExlTableSet.ConfigTable063;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                row = ReadRow(table, i);
                if (row.threshold > rank)
                    break;
            }
            return row;
        }

        static LadderRow EmptyRow() { return new LadderRow { label = "", description = "" }; }

        static LadderRow ReadRow(ExlTable table, int i)
        {
            return new LadderRow
            {
                threshold = Number(table.GetCellAt(i, C.tierThreshold)),
                label = TextOf(table.GetCellAt(i, C.tierLabel)),
                pips = Number(table.GetCellAt(i, C.tierPips)),
                description = TextOf(table.GetCellAt(i, C.tierDescription)),
            };
        }

        static string TextOf(object cell) { return cell != null ? ExlTableScan.TextForm(cell) : ""; }

        // The cell's text form as a number; 0 (logged) when it is none.
        static int Number(object cell)
        {
            int value;
            if (int.TryParse(TextOf(cell), NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                return value;
            HubLog.Warning("Tier ladder: the cell " + TextOf(cell) + " is no number");
            return 0;
        }

        // Pips 0 to count - 1 shown; an array shorter than the count shows what it has.
        void ShowPips(GameObject[] pips, int count, string which)
        {
            int length = pips != null ? pips.Length : 0;
            if (count > length)
                HubLog.Warning("Next tier panel " + GameObjectGetter().name + ": " + count + " " + which + " pips asked of " + length);
            for (int i = 0; i < count && i < length; i++)
                if (pips[i] != null)
                    pips[i].SetActive(true);
        }

        public void SetShown(bool flag)
        {
            if (flag == shown)
                return;
            GameEventHub.tierPanelHidden = !flag;
            shown = flag;
            ShowContent();
        }

        void ShowContent()
        {
            if (contentHolder != null)
                WidgetSetters.ActiveTree(contentHolder.content, shown);
        }

        public void Begin()
        {
            HideAll(currentPips);
            HideAll(nextPips);
            ShowContent();
            Refresh();
            if (extraA != null)
                extraA.GameObjectGetter().SetActive(false);
            if (extraB != null)
                extraB.GameObjectGetter().SetActive(false);
            HideAll(extraObjects);
        }

        static void HideAll(GameObject[] objects)
        {
            if (objects != null)
                foreach (GameObject o in objects)
                    if (o != null)
                        o.SetActive(false);
        }

        void Start() { Begin(); }
    }
}
