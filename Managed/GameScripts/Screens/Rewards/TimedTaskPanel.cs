// The timed task's panel: the status line and marker, the countdown and running value while the task
// runs, the bonus percentage of the player's bonus entry, and the sliding detail panel. The hub holds
// the task's state (countdown floatA, running value countdownValue, finished flag staticFlagJ, result
// staticLongC); its four events drive the panel.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;
using C = GameScripts.Tables.ExlColumnIndex079;

namespace GameScripts.Screens.Rewards
{
    public class TimedTaskPanel : MonoBehaviour
    {
        public const int TaskLimit = 5;
        public const int DoneCounterKind = 34;
        public const string IdleValueText = "--";
        public const string IdleCountdownText = "00:00:00";
        public const string IdleBonusText = "100%";
        public const string TimeSeparator = ":";
        public const string BonusSuffix = "%";
        public const string DetailAnchorName = "timed task anchor";
        public const string DialogParentName = "timed task dialogs";
        public const string DefaultPanelName = "ui/rewards/timed task claim";
        public const int ClaimTextId = 3309;
        public const int ClaimTitleId = 3307;
        public const int DialogDepth = -500;
        public const float DetailStartX = 500f;

        public UITransition detailPanel;
        public UITextWidget caption1;
        public UITextWidget caption2;
        public UITextWidget caption3;
        public UITextWidget valueLabel;
        public UITextWidget countdownLabel;
        public UITextWidget bonusLabel;
        public Object unused;
        public UITextWidget statusText;
        public GameObject statusMarker;
        public string panelName = DefaultPanelName;
        public bool detailShown;
        public int bonusEntryId = 25200;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            detailShown = true;
            WidgetSetters.TextOrKeep(caption1, ExlTableSet.GetText(3300));
            WidgetSetters.TextOrKeep(caption2, ExlTableSet.GetText(3301));
            WidgetSetters.TextOrKeep(caption3, ExlTableSet.GetText(3302));
            WidgetSetters.TextOrKeep(valueLabel, IdleValueText);
            WidgetSetters.TextOrKeep(countdownLabel, IdleCountdownText);
            WidgetSetters.TextOrKeep(bonusLabel, IdleBonusText);
            HideDetail();
            UpdateStatus();
        }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }
        void Update() { Tick(); }

        public void Subscribe()
        {
            WidgetSetters.TextOrKeep(statusText, "");
            SetMarker(false);
            GameEventHub hub = Hub;
            hub.Signal089 += OnStarted;
            hub.Signal090 += OnValueChanged;
            hub.Signal091 += OnFinished;
            hub.Signal092 += OnClaimed;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal089 -= OnStarted;
            hub.Signal090 -= OnValueChanged;
            hub.Signal091 -= OnFinished;
            hub.Signal092 -= OnClaimed;
        }

        public void Tick()
        {
            if (Hub.floatA <= 0f)
                return;
            string time = FormatCountdown(Hub.floatA);
            WidgetSetters.TextOrKeep(countdownLabel, time);
            WidgetSetters.TextOrKeep(statusText, time);
            WidgetSetters.TextOrKeep(valueLabel, Hub.countdownValue.ToString(CultureInfo.InvariantCulture));
            SetMarker(true);
        }

        public void SetDetailShown(bool show)
        {
            if (show)
                OpenDetail();
            else
                HideDetail();
            detailShown = !detailShown;
        }

        public void OnPress()
        {
            if (!GameEventHub.staticFlagJ)
            {
                SetDetailShown(detailShown);
                return;
            }
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.OpenWindow(panelName);
        }

        public void OnStarted()
        {
            WidgetSetters.TextOrKeep(valueLabel, IdleValueText);
            OpenDetail();
            UpdateStatus();
        }

        public void OnValueChanged() { WidgetSetters.TextOrKeep(valueLabel, Hub.countdownValue.ToString(CultureInfo.InvariantCulture)); }

        public void OnFinished()
        {
            WidgetSetters.TextOrKeep(valueLabel, IdleValueText);
            HideDetail();
            UpdateStatus();
        }

        public void OnClaimed(long value)
        {
            GameObject parent = GameObject.Find(DialogParentName);
            if (parent == null)
                return;
            string text = string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(ClaimTextId) ?? "",
                value, TaskLimit - GameEventHub.GetDayCount(DoneCounterKind));
            new RewardDialog(text, ExlTableSet.GetText(ClaimTitleId) ?? "", parent, parent, DialogDepth);
            HideDetail();
            UpdateStatus();
        }

        public void UpdateStatus()
        {
            if (Hub.floatA > 0f)
                SetStatus(FormatCountdown(Hub.floatA));
            else if (GameEventHub.staticFlagJ)
                SetStatus(ExlTableSet.GetText(3305));
            else if (GameEventHub.GetDayCount(DoneCounterKind) > TaskLimit - 1)
                SetStatus(ExlTableSet.GetText(3306));
        }

        // Hours (all their digits), minutes and seconds of the whole seconds not below the value.
        public static string FormatCountdown(float countdown)
        {
            long s = (long)System.Math.Ceiling(countdown);
            return Two(s / 3600) + TimeSeparator + Two(s % 3600 / 60) + TimeSeparator + Two(s % 3600 % 60);
        }

        public void OpenDetail()
        {
            GameObject anchor = GameObject.Find(DetailAnchorName);
            if (anchor == null || detailPanel == null)
                return;
            Transform own = TransformGetter();
            own.LocalPositionSetter(new Vector3(-120f, anchor.transform.LocalPositionGetter().y, 1f));
            GameObject detail = detailPanel.GameObjectGetter();
            Vector3 at = detail.transform.LocalPositionGetter();
            detail.transform.LocalPositionSetter(new Vector3(DetailStartX, at.y, at.z));
            detail.SetActiveRecursively(true);
            detailPanel.Play(true);
            UpdateBonusText();
        }

        public void UpdateBonusText()
        {
            LevelEntry entry = Hub.entryListModel != null ? Hub.entryListModel.Find(bonusEntryId) : null;
            int bonus = BonusPercent(bonusEntryId, entry != null ? entry.level : 0);
            WidgetSetters.TextOrKeep(bonusLabel, (bonus + 100).ToString(CultureInfo.InvariantCulture) + BonusSuffix);
        }

        // The bonus row's base plus a step per level above the first; kinds counted in hundredths are
        // divided by 100. 0 without a row or a level.
        public static int BonusPercent(int entryId, int level)
        {
            ExlTable table = ExlTableSet.ConfigTable079;
            ExlRow_kx row = table != null ? table.GetRow(entryId) : null;
            if (row == null)
                return 0;
            int bonus = 0;
            if (level > 0)
                bonus = (int)row.cells[C.bonusBase] + (level - 1) * (int)row.cells[C.bonusStep];
            return IsHundredthsKind((int)row.cells[C.bonusKind]) ? bonus / 100 : bonus;
        }

        public static bool IsHundredthsKind(int kind)
        {
            return !((kind >= 10 && kind < 1000) || (kind >= 2000 && kind < 3000));
        }

        void HideDetail()
        {
            if (detailPanel != null)
                detailPanel.GameObjectGetter().SetActiveRecursively(false);
        }

        void SetStatus(string text)
        {
            WidgetSetters.TextOrKeep(statusText, text);
            SetMarker(true);
        }

        void SetMarker(bool active)
        {
            WidgetSetters.Active(statusMarker, active);
        }

        static string Two(long number) { return number.ToString(CultureInfo.InvariantCulture).PadLeft(2, '0'); }
    }
}
