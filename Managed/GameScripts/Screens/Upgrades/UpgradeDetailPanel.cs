// The detail of one upgradeable entry: icon, name, type, level, the required level and the two
// costs of the next level (in the deficit format while not met), two effect rows, the upgrade
// countdown, and the upgrade and queue buttons with their requests. After the server reports the
// upgrade of the bound entry, a rising text and the done popup say so.
using System;
using GameScripts.Net;
using GameScripts.GameData.Items;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.ProgressMap;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class UpgradeDetailPanel : MonoBehaviour
    {
        public const int LevelTextId = 1005;
        public const int CountdownTextId = 301;
        public const int CountdownButtonTextId = 303;
        public const int UpgradeButtonTextId = 1501;
        public const int LearnButtonTextId = 1108;
        public const int EnqueueTextId = 1502;
        public const int DequeueTextId = 1503;
        public const int ClearCountdownTextId = 310;
        public const int DoneTextId = 312;
        public const int LevelTooLowTextId = 1100;
        public const int QueueFullTextId = -21013;
        public const int CountdownRunning = 1;
        public const string MaxLevelMark = "MAX";
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public static readonly Vector3 FloatingTextOffset = new Vector3(0f, 20f, 0f);
        static readonly int[] TypeTextIds = { 9381, 9382, 9383 };

        public static readonly string DeficitFormat;
        public static readonly string LockedIconSprite;
        public static readonly Color NormalTint;
        public static readonly Color DimTint;
        static Action ClearCountdownCallback;

        static UpgradeDetailPanel()
        {
            DeficitFormat = "[ff0000]{0}[-]";
            LockedIconSprite = UpgradeSlot.LockedSprite;
            NormalTint = Color.White;
            DimTint = new Color(0.25f, 0.25f, 0.25f, 1f);
        }

        public UIImageWidget icon;
        public UITextWidget nameText, typeText, levelText, requiredLevelText, primaryCostText, secondaryCostText, secondaryAmountText, countdownText;
        public Component upgradeButton, queueButton;
        public UpgradeEffectInfo effectInfo;
        public Component lockMarker;
        public UpgradeEntry entry;
        public GameObject donePopup;
        public GameObject hintObject;
        public UITextWidget[] effect1Labels, effect2Labels;
        public GameObject effect1Group, effect2Group;
        public Vector3 popupPosition;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static SocketStruct102 Player { get { return Hub.Player; } }

        // A slot shown anew (a tap, or the page of another tab selecting its own) takes down the done
        // popup of the entry shown before.
        public void Show(UpgradeEntry e, Vector3 position)
        {
            HideDonePopup();
            entry = e;
            if (e != null)
                Refresh();
            popupPosition = position;
        }

        public void Refresh()
        {
            if (entry == null)
                return;
            bool enabled = entry.CanUpgrade();
            RefreshIcon();
            RefreshName();
            RefreshType();
            RefreshLevel();
            RefreshCosts();
            RefreshButtons(enabled);
            RefreshSecondaryAmount();
            if (effectInfo != null)
                effectInfo.Show();
            RefreshEffects();
        }

        void RefreshIcon()
        {
            bool ready = entry.CanUpgrade();
            if (lockMarker != null)
                lockMarker.GameObjectGetter().SetActive(!ready);
            WidgetSetters.Sprite(icon, ready ? entry.GetIconName() : LockedIconSprite);
            if (icon != null)
                icon.SetColor(entry.level <= 0 ? DimTint : NormalTint);
        }

        void RefreshName()
        {
            object cell = entry.GetNameCell();
            WidgetSetters.Text(nameText, cell != null ? ExlTableScan.TextForm(cell) : "");
        }

        void RefreshType()
        {
            object cell = entry.GetTypeCell();
            int type = cell is int ? (int)cell : 0;
            if (type >= 1 && type <= TypeTextIds.Length)
                WidgetSetters.Text(typeText, ScreenText.Get(TypeTextIds[type - 1]));
        }

        void RefreshLevel() { WidgetSetters.Text(levelText, ScreenText.Format(LevelTextId, entry.level)); }

        public void RefreshCosts()
        {
            if (entry.IsMaxLevel())
            {
                WidgetSetters.Text(requiredLevelText, MaxLevelMark);
                WidgetSetters.Text(primaryCostText, MaxLevelMark);
                WidgetSetters.Text(secondaryCostText, MaxLevelMark);
                return;
            }
            SocketStruct102 player = Player;
            string required = ScreenText.Format(LevelTextId, entry.RequiredLevel());
            WidgetSetters.Text(requiredLevelText, Met(player != null && PlayerFields.Level(player) >= entry.RequiredLevel(), required));
            int primary = entry.GetPrimaryCost();
            WidgetSetters.Text(primaryCostText, Met(player != null && PlayerFields.PrimaryCurrency(player) >= primary, ScreenText.Decimal(primary)));
            int secondary = entry.GetSecondaryCost();
            WidgetSetters.Text(secondaryCostText, Met(player != null && SecondaryCurrency(player) >= secondary, ScreenText.Decimal(secondary)));
        }

        // The player's 32-bit secondary currency.
        public static int SecondaryCurrency(SocketStruct102 player) { return player.Field16; }

        static string Met(bool met, string text) { return met ? text : string.Format(DeficitFormat, text); }

        void RefreshSecondaryAmount()
        {
            SocketStruct102 player = Player;
            if (player != null)
                WidgetSetters.Text(secondaryAmountText, ScreenText.Decimal(SecondaryCurrency(player)));
        }

        void RefreshEffects()
        {
            if (effectInfo == null)
                return;
            int next = entry.level + 1;
            RefreshEffect(effect1Labels, effect1Group, effectInfo.effectName1, effectInfo.effectValue1, next * effectInfo.amount1);
            RefreshEffect(effect2Labels, effect2Group, effectInfo.effectName2, effectInfo.effectValue2, next * effectInfo.amount2);
        }

        static void RefreshEffect(UITextWidget[] labels, GameObject group, string name, float value, int nextAmount)
        {
            bool shown = !string.IsNullOrEmpty(name);
            if (labels != null)
                foreach (UITextWidget label in labels)
                    WidgetSetters.ActiveTree(label, shown);
            WidgetSetters.ActiveTree(group, shown);
            if (!shown || labels == null || labels.Length < 3)
                return;
            WidgetSetters.Text(labels[0], name);
            WidgetSetters.Text(labels[1], UpgradeEffectInfo.ValueText(value));
            WidgetSetters.Text(labels[2], ScreenText.Decimal(nextAmount));
        }

        void RefreshButtons(bool enabled)
        {
            UIStateButton upgrade = StateButton(upgradeButton);
            UIStateButton queue = StateButton(queueButton);
            if (!enabled)
            {
                WidgetSetters.Enabled(upgrade, false);
                WidgetSetters.Enabled(queue, false);
                return;
            }
            if (upgrade != null)
                upgrade.SetEnabled(entry.CanUpgrade() && !entry.IsMaxLevel());
            if (queueButton == null)
                return;
            SetLabel(queueButton, ScreenText.Get(entry.queueSlot == UpgradeEntry.NotQueued ? EnqueueTextId : DequeueTextId));
            object type = UpgradeTables.Instance.UpgradeCell(entry.GetId(), UpgradeTables.TypeColumn);
            if (queue != null)
                queue.SetEnabled(entry.CanUpgrade() && type is int && (int)type == 1 && entry.level > 0);
        }

        static UIStateButton StateButton(Component button) { return button != null ? button.GameObjectGetter().GetComponent<UIStateButton>() : null; }

        static void SetLabel(Component button, string text)
        {
            var setter = button != null ? button.GameObjectGetter().GetComponent<UITextSetter>() : null;
            if (setter != null)
                setter.SetText(text);
        }

        static TimerRecord Countdown() { return Hub.timerList.GetTimer(UpgradeEntryManager.CountdownIndex); }

        // The remaining seconds taken up to the next whole number.
        public static int WholeSeconds(double remaining) { return (int)Math.Ceiling(remaining); }

        public void UpdateCountdown()
        {
            TimerRecord record = Countdown();
            if (record == null)
                return;
            if (record.remainingSeconds > 0)
            {
                int s = WholeSeconds(record.remainingSeconds);
                WidgetSetters.Text(countdownText, ScreenText.Format(CountdownTextId, s / 60, s % 60));
                if (countdownText != null)
                    countdownText.SetColor(record.state == CountdownRunning ? Color.Red : Color.White);
            }
            else
            {
                WidgetSetters.Text(countdownText, "");
                if (countdownText != null)
                    countdownText.SetColor(Color.White);
            }
            if (record.state == CountdownRunning)
                SetLabel(upgradeButton, ScreenText.Get(CountdownButtonTextId));
            else if (entry != null)
                SetLabel(upgradeButton, ScreenText.Get(entry.level > 0 ? UpgradeButtonTextId : LearnButtonTextId));
        }

        void Update() { UpdateCountdown(); }

        public void OnUpgradeClick()
        {
            TimerRecord record = Countdown();
            if (entry == null || record == null)
                return;
            if (record.state != CountdownRunning)
            {
                RequestUpgrade();
                return;
            }
            int minutes = WholeSeconds(record.remainingSeconds) / 60 + 1;
            if (ClearCountdownCallback == null)
                ClearCountdownCallback = SendClearCountdown;
            new Toast().ShowWithOptions(ScreenText.Format(ClearCountdownTextId, minutes), GameObjectGetter(), ClearCountdownCallback, null, Toast.NoDepth);
        }

        static void SendClearCountdown() { MsgSender.Send10213(UpgradeEntryManager.CountdownKind, 0); }

        void RequestUpgrade()
        {
            if (!entry.CanUpgrade() || entry.IsMaxLevel())
                return;
            if (entry.GetNextRequiredLevel() > GameEventHub.GetPlayerLevel())
                GameEventHub.RaiseTextMessage(LevelTooLowTextId, null);
            else
                MsgSender.SendUpgradeEntry(entry.GetId());
        }

        public void OnQueueClick()
        {
            if (entry == null)
                return;
            if (entry.queueSlot != UpgradeEntry.NotQueued)
                MsgSender.SendDequeueUpgrade(entry.queueSlot);
            else if (Hub.upgradeEntryManager.IsQueueFull())
                GameEventHub.RaiseTextMessage(QueueFullTextId, null);
            else
                MsgSender.SendEnqueueUpgrade(entry.GetId());
        }

        public void OnEntryChanged(int id)
        {
            if (entry == null || (id != -1 && id != entry.GetId()))
                return;
            RefreshLevel();
            RefreshCosts();
            RefreshButtons(true);
        }

        // The server's word that the bound entry was upgraded: the done notice, then the entry anew.
        public void OnEntryApplied(int id)
        {
            if (entry == null || id != entry.GetId())
                return;
            ShowDoneNotice();
            OnEntryChanged(id);
        }

        public void OnPrimaryCurrencyChanged()
        {
            if (entry != null)
                RefreshCosts();
        }

        public void OnSecondaryCurrencyChanged()
        {
            if (entry == null)
                return;
            RefreshSecondaryAmount();
            RefreshCosts();
        }

        public void OnPlayerDataLoaded() { OnSecondaryCurrencyChanged(); }

        public void OnResultNotice(int kind, string text) { ProgressMapPanel.PutUpMapNotice(kind, text); }

        void ShowDoneNotice()
        {
            GameObject parent = upgradeButton != null ? upgradeButton.GameObjectGetter() : GameObjectGetter();
            RisingTextPopup.Spawn(FloatingTextPrefab, parent, ScreenText.Format(DoneTextId), Color.Green, FloatingTextOffset);
            if (donePopup == null)
                return;
            donePopup.transform.LocalPositionSetter(new Vector3(popupPosition.x, popupPosition.y, popupPosition.z - 5f));
            donePopup.SetActiveRecursively(true);
        }

        void HideDonePopup()
        {
            if (donePopup == null)
                return;
            var popup = donePopup.GetComponent<DonePopup>();
            if (popup != null)
                popup.shown = false;
            donePopup.SetActiveRecursively(false);
        }

        void OnEnable()
        {
            WidgetSetters.Active(hintObject, false);
            HideDonePopup();
            GameEventHub hub = Hub;
            hub.UpgradeEntryChanged += OnEntryChanged;
            hub.UpgradeEntryApplied += OnEntryApplied;
            hub.Signal173 += OnPlayerDataLoaded;
            hub.Signal133 += OnSecondaryCurrencyChanged;
            hub.Signal141 += OnPrimaryCurrencyChanged;
            hub.Signal077 += OnResultNotice;
            hub.Signal078 += OnResultNotice;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.UpgradeEntryChanged -= OnEntryChanged;
            hub.UpgradeEntryApplied -= OnEntryApplied;
            hub.Signal173 -= OnPlayerDataLoaded;
            hub.Signal133 -= OnSecondaryCurrencyChanged;
            hub.Signal141 -= OnPrimaryCurrencyChanged;
            hub.Signal077 -= OnResultNotice;
            hub.Signal078 -= OnResultNotice;
        }
    }
}
