// The ranking board: per ranking type its category buttons (the first opened), a category's page of
// the own placing and twenty rows, and a second view of another list sorted by either of two keys.
// The data is the hub's ranking records; data of another day than the server's today is asked for
// again. Touching another player's row opens his detail beside the row.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Rankings;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Ranking
{
    public class RankingBoard : MonoBehaviour
    {
        public const string TypeMessage = "SelectType";
        public const string SecondTypeMessage = "ShowSecondView";
        public const string CategoryMessage = "ShowCategory";
        public const string DateSeparator = "-";
        public const string OwnPlacingFormat = "{0} {1}";
        public const string FirstSortKey = "power";
        public const string SecondSortKey = "level";
        public const int PageSteps = 21;
        public const int OwnPlacingTextId = 3501, UnrankedTextId = 4038;
        public const float PopupRise = 75f, PopupDepth = -20f;
        public static readonly Vector3 GridPosition = new Vector3(105f, 114.2784f, -2f);
        public static readonly Vector3 ScrollPosition = new Vector3(105f, 135f, -2f);
        static readonly int[] SecondHeaderTexts = { 4030, 9698, 50, 9699 };

        public GameObject playerView;
        public GameObject secondView;
        public Collider sortButtonCollider;
        public UITextSetter sortButtonCaption;
        public UITextWidget sortCaption;
        public UIButtonMessage firstTypeButton;
        public UIButtonMessage secondTypeButton;
        public GameObject thirdButton;
        public List<UIMessageToggle> categoryButtons = new List<UIMessageToggle>();
        public List<UITextSetter> categoryCaptions = new List<UITextSetter>();
        public List<UITextWidget> headerTexts = new List<UITextWidget>();
        public UITextWidget ownPlacingText;
        public UIGridLayout grid;
        public GameObject rowPrefab;
        public GameObject detailPopup;
        public GameObject popupAnchor;
        public List<RankingRow> rows = new List<RankingRow>();
        public int secondSortFlag;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static RankingRecord Record { get { return Hub.rankingRecord; } }
        static string Text(int id) { return ExlTableSet.GetText(id) ?? ""; }

        void Start()
        {
            MsgSender.Send22001();
            WidgetSetters.Active(detailPopup, false);
            Configure(firstTypeButton, 1, TypeMessage);
            SecondRankingRecord second = Hub.secondRankingRecord;
            if (second.firstFlag && !second.secondFlag)
                Configure(secondTypeButton, 2, SecondTypeMessage);
            secondTypeButton.GameObjectGetter().SetActive(false);
            thirdButton.SetActive(false);
            Record.Changed += OnRankingData;
        }

        void OnDestroy() { Record.Changed -= OnRankingData; }

        void Configure(UIButtonMessage button, int parameter, string message)
        {
            button.parameter = parameter;
            button.targets = new[] { GameObjectGetter() };
            button.functionName = message;
        }

        // A ranking type button: the data held, or a request for it.
        public void SelectType(int type) { OnRankingData(type); }

        // Today on the server's clock, as the record's date key is written.
        public static string TodayKey()
        {
            System.DateTime today = Hub.serverClock.GetClock().GetServerNow();
            return today.Year.ToString(CultureInfo.InvariantCulture) + DateSeparator + today.Month.ToString("00", CultureInfo.InvariantCulture)
                   + DateSeparator + today.Day.ToString("00", CultureInfo.InvariantCulture);
        }

        public void OnRankingData(int type)
        {
            ShowPlayerView(true);
            List<string> keys;
            if (!Record.keysByType.TryGetValue(type, out keys) || Record.dateKey != TodayKey())
            {
                MsgSender.Send113(type);
                return;
            }
            for (int i = 0; i < categoryButtons.Count; i++)
            {
                UIMessageToggle button = categoryButtons[i];
                bool shown = i < keys.Count;
                if (i < categoryCaptions.Count)
                    categoryCaptions[i].SetText(shown ? keys[i] : "");
                button.GameObjectGetter().SetActive(shown);
                if (!shown)
                    continue;
                button.messageArgument = keys[i];
                button.receivers = new[] { GameObjectGetter() };
                button.messageName = CategoryMessage;
                if (i == 0)
                    button.Set(true);
            }
        }

        public void ShowCategory(string key)
        {
            List<string> headers;
            if (Record.headers.TryGetValue(key, out headers))
                for (int i = 0; i < headerTexts.Count; i++)
                    headerTexts[i].SetText(i < headers.Count ? headers[i] : "");
            List<RankingEntry> entries;
            if (!Record.entries.TryGetValue(key, out entries))
                return;
            ResetGrid();
            ownPlacingText.SetText("");
            for (int i = 0; i < PageSteps; i++)
            {
                if (i >= entries.Count)
                    AddRow(null, true);
                else if (i == 0)
                    ownPlacingText.SetText(entries[0].rank < 1 ? Text(UnrankedTextId)
                        : string.Format(CultureInfo.InvariantCulture, OwnPlacingFormat, Text(OwnPlacingTextId), entries[0].rank));
                else
                    AddRow(entries[i], true);
            }
            grid.Reposition();
        }

        void ResetGrid()
        {
            GameObject gridObject = grid.GameObjectGetter();
            var scroll = gridObject.GetComponent(typeof(SpringMover)) as SpringMover;
            if (scroll != null)
                scroll.targetPosition = ScrollPosition;
            gridObject.transform.LocalPositionSetter(GridPosition);
            UIKitTools.DestroyChildrenImmediate(gridObject.transform);
            rows.Clear();
        }

        // A row of the entry, or an empty row for none.
        void AddRow(RankingEntry entry, bool styled)
        {
            GameObject made = UIKitTools.AddChild(grid.GameObjectGetter(), rowPrefab);
            var row = made.GetComponent(typeof(RankingRow)) as RankingRow;
            if (row == null)
                return;
            if (entry != null)
                row.SetupStyled(entry.rank, entry.name, entry.state, entry.value, entry.playerId, entry.extraText, styled);
            else
                row.SetupStyled(-1, "", -1, -1, -1, "", true);
            row.owner = this;
            rows.Add(row);
        }

        public void OnRowTouched(GameObject rowObject, string name, long playerId)
        {
            foreach (RankingRow row in rows)
                if (row != null && row.playerId >= 0 && row.playerId != playerId && row.highlight != null)
                    row.highlight.enabled = false;
            if (detailPopup == null || GameEventHub.IsOwnId(playerId))
                return;
            if (detailPopup.activeSelf)
                detailPopup.SetActive(false);
            detailPopup.SetActiveRecursively(true);
            var script = detailPopup.GetComponent(typeof(RankingDetailPopup)) as RankingDetailPopup;
            if (script != null)
                script.Show(GameObjectGetter(), playerId, name);
            Vector3 at = rowObject.transform.LocalPositionGetter();
            float anchorY = popupAnchor != null ? popupAnchor.transform.LocalPositionGetter().y : 0f;
            detailPopup.transform.LocalPositionSetter(new Vector3(at.x, at.y + PopupRise + anchorY, PopupDepth));
        }

        public void ShowPlayerView(bool flag)
        {
            playerView.SetActive(flag);
            secondView.SetActive(!flag);
        }

        public void ShowSecondView()
        {
            ShowPlayerView(false);
            sortCaption.SetText(Text(9701));
            secondSortFlag = 0;
            for (int i = 0; i < SecondHeaderTexts.Length && i < headerTexts.Count; i++)
                headerTexts[i].SetText(Text(SecondHeaderTexts[i]));
            sortButtonCollider.enabled = false;
            sortButtonCaption.SetText(Text(9700));
            FillSecondList(FirstSortKey, true);
        }

        public void ToggleSecondSort()
        {
            bool toSecond = secondSortFlag == 0;
            sortCaption.SetText(Text(toSecond ? 9702 : 9701));
            secondSortFlag = toSecond ? 1 : 0;
            FillSecondList(toSecond ? SecondSortKey : FirstSortKey, !toSecond);
        }

        public void FillSecondList(string sortKey, bool styled)
        {
            ResetGrid();
            List<RankingEntry> list;
            if (Hub.secondRankingRecord.lists.TryGetValue(sortKey, out list))
                foreach (RankingEntry entry in list)
                    AddRow(entry, styled);
            grid.Reposition();
        }
    }
}
