// The activity rewards panel: a column of tabs (one per running activity, one for the special
// activity, two for the two-stage event), the selected tab's title, period and description, and a
// list of reward rows whose buttons send the claims. This part holds the set-up and tear-down, the
// tabs, the filling and ordering of the rows and the date text; the claim results, the badge and
// the gift code are in ActivityPanel.Claims.cs, the grant and bonus lists in ActivityPanel.Grants.cs.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public partial class ActivityPanel : MonoBehaviour
    {
        // Scene objects found by name: the badge, the object whose holder keeps the panel root; the
        // names the window stack is told to notify while the panel is open and after it closed.
        public const string BadgeObjectName = "activity badge";
        public const string CloseTargetName = "activity holder";
        public const string ReturnTargetName = "activity panel";
        public const string ClosedReturnTargetName = "main menu";

        // The tab handlers' names in the tabs' button messages.
        public const string ActivityTabMessage = "SelectActivityTab";
        public const string SpecialTabMessage = "SelectSpecialTab";
        public const string DayTabMessage = "SelectDayTab";
        public const string StageTabMessage = "SelectStageTab";

        // The period text: opening literal, from, separator, to, closing literal (the closing literal
        // also closes the bonus texts).
        public const string PeriodOpen = "[";
        public const string PeriodSeparator = " ~ ";
        public const string ClosingLiteral = "]";

        public const int TabSpacing = 80;
        public const int RowSpacing = 84;
        public const int DayCounterKind = 12;
        public const int DayClaimedCounter = 13;
        public const int LastDay = 7;
        public static readonly Vector3 RowListPosition = new Vector3(200, -25, 0);
        public static readonly Vector3 ExtraPagePosition = new Vector3(0, 15, 0);

        public const int ClaimText = 9424;
        public const int ClaimedText = 3404;
        public const int FirstStageText = 9695;
        public const int SecondStageText = 9696;
        // The date pieces' suffixes: year, month, day, hour.
        public const int YearText = 9429, MonthText = 9430, DayText = 9431, HourText = 9723;

        public GameObject extraPageParent, extraPagePrefab;
        public GameObject grantList;
        public UITextInput codeInput;
        public UITextWidget titleText, periodText, descText;
        public GameObject codeEffectAnchor;
        public GameObject tabList, tabPrefab;
        public GameObject rowList, rowPrefab, stageRowPrefab;
        public GameObject noticeParent;
        public GameObject bonusList, grantRowPrefab;
        public GameObject badge;
        public GameObject[] rows = new GameObject[0];
        public GameObject[] pages = new GameObject[0];
        public List<GameObject> tabs = new List<GameObject>();
        public List<GameObject> bonusRows = new List<GameObject>();
        public List<BonusItem> claimableBonuses;
        public WindowStack popupManager;
        public GameObject extraPage;
        public RewardRow specialTab, stageTab0, stageTab1;
        public long stageStartMs, stageMiddleMs, stageEndMs;
        public int tabCount;
        public int currentDay;
        public int keyedRowIndex, pairRowIndex;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Setup(); }
        void OnDestroy() { Teardown(); }

        public void Setup()
        {
            badge = GameObject.Find(BadgeObjectName);
            GameEventHub hub = Hub;
            hub.BonusListReceived += OnBonusList;
            hub.GiftCodeRedeemed += OnCodeRedeemed;
            hub.ActivityStateChanged += OnActivityStateChanged;
            hub.SpecialRewardClaimed += OnSpecialRewardClaimed;
            hub.DayRewardClaimed += OnDayRewardClaimed;
            hub.IdGrantsChanged += RefreshGrants;
            hub.IdGrantClaimed += OnIdGrantClaimed;
            hub.StageRewardClaimed += OnStageRewardClaimed;
            hub.KeyedGrantsChanged += RefreshGrants;
            hub.KeyedGrantClaimed += OnKeyedGrantClaimed;
            hub.PairGrantsChanged += RefreshGrants;
            hub.PairGrantClaimed += OnPairGrantClaimed;
            BuildTabs();
            BonusQuery.Ask(BonusQuery.FullList);
            MsgSender.Send10504();
            foreach (GameObject page in pages)
                if (page != null)
                    page.SetActive(false);
            if (pages.Length > 0 && pages[0] != null)
                pages[0].SetActive(true);
            RegisterReturnTarget();
        }

        public void Teardown()
        {
            GameEventHub hub = Hub;
            hub.BonusListReceived -= OnBonusList;
            hub.GiftCodeRedeemed -= OnCodeRedeemed;
            hub.ActivityStateChanged -= OnActivityStateChanged;
            hub.SpecialRewardClaimed -= OnSpecialRewardClaimed;
            hub.DayRewardClaimed -= OnDayRewardClaimed;
            hub.IdGrantsChanged -= RefreshGrants;
            hub.IdGrantClaimed -= OnIdGrantClaimed;
            hub.StageRewardClaimed -= OnStageRewardClaimed;
            hub.KeyedGrantsChanged -= RefreshGrants;
            hub.KeyedGrantClaimed -= OnKeyedGrantClaimed;
            hub.PairGrantsChanged -= RefreshGrants;
            hub.PairGrantClaimed -= OnPairGrantClaimed;
        }

        public void RegisterReturnTarget()
        {
            popupManager = WindowStack.FindOnRoot();
            if (popupManager != null)
                popupManager.pendingObjectName = ReturnTargetName;
        }

        public void ClosePanel()
        {
            GameObject found = GameObject.Find(CloseTargetName);
            if (found == null)
                return;
            var holder = found.GetComponent<PanelHolder>();
            if (holder != null && holder.panelRoot != null)
                holder.panelRoot.SetActive(false);
            WindowStack manager = WindowStack.FindOnRoot();
            if (manager != null)
                manager.pendingObjectName = ClosedReturnTargetName;
        }

        public void OpenExtraPage() { CreateExtraPage(); }

        public void CreateExtraPage()
        {
            if (extraPagePrefab == null)
                return;
            extraPage = UIKitTools.AddChild(extraPageParent, extraPagePrefab);
            if (extraPage != null)
                extraPage.transform.LocalPositionSetter(ExtraPagePosition);
        }

        // --- Tabs ---

        public void BuildTabs()
        {
            long now = GameEventHub.GetServerTimeMs();
            GameEventHub hub = Hub;
            bool activityTab = false;
            if (hub.activityData != null)
            {
                foreach (ActivityRecord record in hub.activityData.activities)
                {
                    if (record == null || record.endMs - now <= 0 || now - record.startMs <= 0)
                        continue;
                    RewardRow tab = AddTab(record.kind, record.label, ActivityTabMessage);
                    if (tab == null)
                        continue;
                    if (!activityTab)
                    {
                        activityTab = true;
                        ShowActivity(tab, record);
                    }
                    else
                        tab.SetHighlight(false);
                }
            }
            bool specialShown = false;
            SpecialActivities special = hub.specialActivities;
            if (special != null && special.specialRecord != null)
            {
                specialTab = AddTab(RewardRow.SpecialKind, special.specialRecord.label, SpecialTabMessage);
                if (!activityTab && specialTab != null)
                {
                    specialShown = true;
                    ShowRecord(specialTab, special.specialRecord, FillSpecialRows);
                }
            }
            StageEvent stage = hub.stageEventHolder.record;
            if (stage != null)
            {
                stageStartMs = stage.startMs;
                stageMiddleMs = stage.middleMs;
                stageEndMs = stage.endMs;
                if (now - stageStartMs > 0 && stageEndMs - now > 0 && hub.stageEventHolder.hideFlag == 0)
                {
                    stageTab0 = AddTab(RewardRow.FirstStageKind, stage.label, StageTabMessage);
                    stageTab1 = AddTab(RewardRow.SecondStageKind, stage.label, StageTabMessage);
                    int stageState = 0;
                    foreach (RewardRow tab in new[] { stageTab0, stageTab1 })
                    {
                        if (tab != null)
                        {
                            tab.state = stageState;
                            tab.SetHighlight(false);
                        }
                        stageState++;
                    }
                    if (!activityTab && !specialShown && stageTab0 != null)
                        ShowStage(stageTab0, stage);
                }
            }
            if (specialTab != null)
                specialTab.SetHighlight(!activityTab);
        }

        // A tab under tabList at the next place, its message to this panel's handler; null without
        // the tab prefab or its row component.
        RewardRow AddTab(int kind, string label, string handler)
        {
            if (tabPrefab == null)
                return null;
            GameObject tab = UIKitTools.AddChild(tabList, tabPrefab);
            if (tab == null)
                return null;
            tab.transform.LocalPositionSetter(new Vector3(0, -TabSpacing * tabCount, 0));
            tabCount++;
            tabs.Add(tab);
            var message = tab.GetComponent<UINotifySender>();
            if (message != null)
            {
                message.target = GameObjectGetter();
                message.functionName = handler;
            }
            SetDragTarget(tab, tabList);
            var row = tab.GetComponent<RewardRow>();
            if (row == null)
                return null;
            row.kind = kind;
            if (row.descText != null)
                row.descText.SetText(label ?? "");
            return row;
        }

        static void SetDragTarget(GameObject target, GameObject dragged)
        {
            var drag = target.GetComponent<UIDragObject>();
            if (drag != null && dragged != null)
                drag.target = dragged.transform;
        }

        delegate void RowFiller(ActivityRecord record);

        void ShowActivity(RewardRow tab, ActivityRecord record) { ShowRecord(tab, record, FillActivityRows); }

        void ShowRecord(RewardRow tab, ActivityRecord record, RowFiller fill)
        {
            tab.SetHighlight(true);
            ShowDetail(record.title, Period(record.startText, record.endText), record.description);
            fill(record);
        }

        void ShowStage(RewardRow tab, StageEvent stage)
        {
            tab.SetHighlight(true);
            bool second = tab.state == 1;
            ShowDetail(stage.title, second ? Period(stage.middleDateText, stage.endDateText) : Period(stage.firstDateText, stage.middleDateText), stage.description);
            if (second)
                FillStageRows(stage.secondItems, 1);
            else
                FillStageRows(stage.firstItems, 0);
        }

        void ShowDetail(string title, string period, string description)
        {
            WidgetSetters.Text(titleText, title);
            WidgetSetters.Text(periodText, period);
            WidgetSetters.Text(descText, description);
            if (rowList != null)
                UIKitTools.DestroyChildrenImmediate(rowList.transform);
        }

        string Period(string from, string to) { return PeriodOpen + FormatDate(from) + PeriodSeparator + FormatDate(to) + ClosingLiteral; }

        // The chosen tab lit, every tab of another kind dimmed.
        void FinishSelection(RewardRow chosen)
        {
            foreach (GameObject tab in tabs)
            {
                RewardRow row = tab != null ? tab.GetComponent<RewardRow>() : null;
                if (row != null && row.kind != chosen.kind)
                    row.SetHighlight(false);
            }
        }

        static RewardRow TabRow(GameObject tab) { return tab != null ? tab.GetComponent<RewardRow>() : null; }

        public void SelectActivityTab(GameObject tabObject)
        {
            RewardRow tab = TabRow(tabObject);
            if (tab == null)
                return;
            tab.SetHighlight(true);
            MoveRowListSpring();
            if (Hub.activityData != null)
                foreach (ActivityRecord record in Hub.activityData.activities)
                    if (record != null && record.kind == tab.kind)
                        ShowActivity(tab, record);
            FinishSelection(tab);
        }

        public void SelectSpecialTab(GameObject tabObject) { SelectSpecialOrDay(tabObject, false); }

        public void SelectDayTab(GameObject tabObject) { SelectSpecialOrDay(tabObject, true); }

        void SelectSpecialOrDay(GameObject tabObject, bool day)
        {
            RewardRow tab = TabRow(tabObject);
            if (tab == null)
                return;
            tab.SetHighlight(true);
            MoveRowList();
            SpecialActivities special = Hub.specialActivities;
            ActivityRecord record = special == null ? null : day ? special.dayRecord : special.specialRecord;
            if (record != null)
                ShowRecord(tab, record, day ? (RowFiller)FillDayRows : FillSpecialRows);
            FinishSelection(tab);
        }

        public void SelectStageTab(GameObject tabObject)
        {
            RewardRow tab = TabRow(tabObject);
            if (tab == null)
                return;
            tab.SetHighlight(true);
            MoveRowList();
            StageEvent stage = Hub.stageEventHolder.record;
            if (stage != null)
                ShowStage(tab, stage);
            FinishSelection(tab);
        }

        void MoveRowList()
        {
            if (rowList != null)
                rowList.transform.LocalPositionSetter(RowListPosition);
        }

        void MoveRowListSpring()
        {
            SpringMover spring = rowList != null ? rowList.GetComponent<SpringMover>() : null;
            if (spring != null)
                spring.targetPosition = RowListPosition;
        }

        // --- Rows ---

        // A row from the prefab at the next free position of rows; null when rows is full.
        RewardRow AddRow(GameObject prefab, ref int position, int kind, int id, string description)
        {
            if (position >= rows.Length || prefab == null)
                return null;
            GameObject made = UIKitTools.AddChild(rowList, prefab);
            if (made == null)
                return null;
            rows[position++] = made;
            SetDragTarget(made, rowList);
            var row = made.GetComponent<RewardRow>();
            if (row == null)
                return null;
            WidgetSetters.Enabled(row.claimButton, false);
            row.kind = kind;
            row.id = id;
            WidgetSetters.Text(row.descText, description);
            return row;
        }

        // 1 claimable, 2 claimed, anything else not reachable.
        public static void ApplyState(RewardRow row, int value)
        {
            int state = value == RewardRow.Claimable ? RewardRow.Claimable : value == RewardRow.Claimed ? RewardRow.Claimed : RewardRow.Unreachable;
            row.state = state;
            WidgetSetters.Text(row.stateText, GameEventHub.GetTextOrEmpty(state == RewardRow.Claimed ? ClaimedText : ClaimText));
            WidgetSetters.Enabled(row.claimButton, state == RewardRow.Claimable);
        }

        // Positions past the fill hold destroyed rows from earlier fills: they count as absent.
        void ClearRowsFrom(int position)
        {
            for (int i = position; i < rows.Length; i++)
                rows[i] = null;
        }

        // One row of the kind for each of the record's entries, its state set from the entry's id;
        // then the rows laid out.
        void FillEntryRows(ActivityRecord record, int kind, System.Action<RewardRow, int> setState)
        {
            int position = 0;
            foreach (var entry in record.entries)
            {
                RewardRow row = AddRow(rowPrefab, ref position, kind, entry.id, entry.description);
                if (row != null)
                    setState(row, entry.id);
            }
            ClearRowsFrom(position);
            LayoutRows();
        }

        // The states of the entry's id among the states given; a row without any keeps its state.
        static void ApplyStatesOf(RewardRow row, int id, List<ActivityState> states)
        {
            foreach (ActivityState state in states)
                if (state != null && state.id == id)
                    ApplyState(row, state.value);
        }

        public void FillActivityRows(ActivityRecord record)
        {
            List<ActivityStateGroup> groups = Hub.activityData != null ? Hub.activityData.stateGroups : null;
            FillEntryRows(record, record.kind, (row, id) =>
            {
                if (groups == null)
                    return;
                foreach (ActivityStateGroup group in groups)
                {
                    if (group == null || group.kind != record.kind)
                        continue;
                    ApplyState(row, 0);
                    ApplyStatesOf(row, id, group.states);
                }
            });
        }

        public void FillSpecialRows(ActivityRecord record)
        {
            List<ActivityState> states = Hub.specialActivities != null ? Hub.specialActivities.specialStates : null;
            FillEntryRows(record, RewardRow.SpecialKind, (row, id) =>
            {
                if (states != null)
                    ApplyStatesOf(row, id, states);
            });
        }

        // Today's day reward entry: the player's day counter, capped at the last day. False before
        // the counter arrives.
        public static bool TryGetToday(out int day)
        {
            KeyedCount counter = Hub.playerCounts != null ? Hub.playerCounts.Find(c => c != null && c.key == DayCounterKind) : null;
            day = counter != null ? System.Math.Min(counter.value, LastDay) : 0;
            return counter != null;
        }

        public void FillDayRows(ActivityRecord record)
        {
            int today;
            if (TryGetToday(out today))
                currentDay = today;
            FillEntryRows(record, RewardRow.DayKind, (row, id) =>
            {
                if (id == currentDay)
                    ApplyState(row, GameEventHub.GetDayCount(DayClaimedCounter) == 0 ? RewardRow.Claimable : RewardRow.Claimed);
                else
                    ApplyState(row, RewardRow.Unreachable);
            });
        }

        public void FillStageRows(List<StageItem> items, int stage)
        {
            MoveRowListSpring();
            int position = 0;
            foreach (StageItem item in items ?? new List<StageItem>())
            {
                if (item == null)
                    continue;
                string description = stage == 1
                    ? GameDataText.Format(SecondStageText, Decimal(item.first), Decimal(item.second))
                    : GameDataText.Format(FirstStageText, Decimal(item.first));
                RewardRow row = AddRow(stageRowPrefab, ref position, stage == 1 ? RewardRow.SecondStageKind : RewardRow.FirstStageKind, item.id, description);
                if (row != null)
                    ApplyState(row, item.state);
            }
            ClearRowsFrom(position);
            LayoutRows();
        }

        static string Decimal(int value) { return value.ToString(CultureInfo.InvariantCulture); }

        // Claimable rows first, then claimed, then unreachable, each in array order, a row apart;
        // rows of any other state stay where they are.
        public void LayoutRows()
        {
            int placed = 0;
            foreach (int state in new[] { RewardRow.Claimable, RewardRow.Claimed, RewardRow.Unreachable })
            {
                foreach (GameObject made in rows)
                {
                    RewardRow row = made != null ? made.GetComponent<RewardRow>() : null;
                    if (row == null || row.state != state)
                        continue;
                    made.transform.LocalPositionSetter(new Vector3(0, -RowSpacing * placed, 0));
                    placed++;
                }
            }
        }

        // "2013-05-01 12:30:00" gives 13, text 9429, 05, text 9430, 01, text 9431, 12, text 9723. A
        // date without all its pieces is shown as it stands.
        public static string FormatDate(string text)
        {
            if (text == null)
                return "";
            string[] parts = text.Split('-');
            if (parts.Length < 3)
                return text;
            string[] dayAndTime = parts[2].Split(' ');
            if (dayAndTime.Length < 2 || dayAndTime[0].Length == 0 || dayAndTime[1].Length == 0)
                return text;
            string year = parts[0];
            var date = new StringBuilder();
            date.Append(year.Length < 2 ? year : year.Substring(year.Length - 2)).Append(ExlTableSet.GetText(YearText));
            date.Append(parts[1]).Append(ExlTableSet.GetText(MonthText));
            date.Append(dayAndTime[0]).Append(ExlTableSet.GetText(DayText));
            date.Append(dayAndTime[1].Split(':')[0]).Append(ExlTableSet.GetText(HourText));
            return date.ToString();
        }
    }
}
