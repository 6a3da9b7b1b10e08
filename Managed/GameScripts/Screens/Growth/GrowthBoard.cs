// The growth board: nine slots opened and raised through levels 1 to 3 (each step paid and
// confirmed by the server), items of three kinds placed from the stock into idle slots and collected
// by one of three payout options, then a cool-down per kind that may be hurried for a price. It
// keeps the stock counts, the countdowns and their hurry prices, and follows the six board events.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Upgrades;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthBoard : MonoBehaviour
    {
        public const int SlotCount = 9;
        public const int TimerIdle = -1;
        public const int TimerCounting = 0;
        public const string EmptyCountdown = "";
        public const string CountSeparator = ": ";
        public const string GainJoiner = " +";
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public static readonly Vector3 FloatingTextOffset = new Vector3(0f, 20f, 0f);
        public static readonly Vector3 SidePanelPosition = new Vector3(30f, -150f, 0f);
        static readonly int[] CountTextIds = { 9115, 9116, 9113 };
        static readonly int[] DialogTitleIds = { 9739, 9740, 9741 };
        static readonly int[] GainTextIds = { 3004, 3005, 9743 };
        static readonly int[] CooldownSeconds = { 21600, 7200, 10800 };
        public const int LockedTextId = 9126;
        // The hurry names its price in diamonds (the game's text 310 names minutes).
        public const int HurryTextId = 9742;
        public const int OpenPriceTextId = 9127;
        public const int WaitTextId = 9184;
        public const int StockFullTextId = 9178;
        public const int BuyTextId = 9129;
        public const int LimitTextId = 9230;
        public const int StockAddedTextId = 9132;
        public const int CountdownTextId = 9180;
        public const int StockFull = 8;
        // The player counter of today's stock purchases.
        public const int PurchaseCounter = 19;

        public GameObject kindChoicePrefab;
        public GameObject collectDialogPrefab;
        public GameObject kindChoiceParent;
        public GameObject popupParent;
        public GameObject sidePanelPrefab;
        public UITextWidget kindCountText1, kindCountText2, kindCountText3;
        public GameObject collectEffectPrefab;
        public GameObject stockNoticeParent;
        public GameObject topLevelControl;
        public GrowthSlot[] slots;
        public GameObject currentSlot;
        public GameObject lastEffect;
        public GameObject lastPlaceButton;
        public GameObject sidePanel;
        public int[] stockCounts = new int[3];
        public int purchasesToday;
        public int nextSlot;
        public int openableShown;
        public int[] timerStates = { -1, -1, -1, -1, -1, -1, -1, -1, -1 };
        public double[] timers = new double[SlotCount];
        public int[] hurryPrices = new int[SlotCount];
        public int minutesPerUnit = 15;
        public int unitPrice = 1;
        public int openLevel;
        public int pendingPrice;
        public int cooldownSeconds = 21600;
        public int cooldownMilliseconds = 21600000;

        static Action BuyStockCallback;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            openableShown = 0;
            MsgSender.SendGrowthBoardRequest();
            GameEventHub hub = Hub;
            hub.GrowthBoardState += OnBoardState;
            hub.GrowthSlotOpened += OnSlotOpened;
            hub.GrowthPlaced += OnPlaced;
            hub.GrowthStockAdded += OnStockAdded;
            hub.GrowthCollected += OnCollected;
            hub.GrowthSlotCleared += OnSlotCleared;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.GrowthBoardState -= OnBoardState;
            hub.GrowthSlotOpened -= OnSlotOpened;
            hub.GrowthPlaced -= OnPlaced;
            hub.GrowthStockAdded -= OnStockAdded;
            hub.GrowthCollected -= OnCollected;
            hub.GrowthSlotCleared -= OnSlotCleared;
        }

        // The slot of a server index; null (logged) outside the board.
        GrowthSlot SlotAt(int index, string what)
        {
            if (slots != null && index >= 0 && index < slots.Length && index < SlotCount && slots[index] != null)
                return slots[index];
            HubLog.Warning("Growth board: " + what + " names slot " + index + ", outside 0-" + (SlotCount - 1));
            return null;
        }

        static bool IsKind(int kind) { return kind >= 1 && kind <= 3; }

        UITextWidget CountText(int kind) { return kind == 1 ? kindCountText1 : kind == 2 ? kindCountText2 : kindCountText3; }

        void ShowCount(int kind)
        {
            WidgetSetters.Text(CountText(kind), ScreenText.Get(CountTextIds[kind - 1]) + CountSeparator + ScreenText.Decimal(stockCounts[kind - 1]));
        }

        public void OnBoardState()
        {
            GrowthBoardRecord record = Hub.growthRecord;
            for (int kind = 1; kind <= 3; kind++)
            {
                stockCounts[kind - 1] = record.Stock(kind);
                ShowCount(kind);
            }
            nextSlot = 0;
            foreach (GrowthSlotRecord slotRecord in record.slots)
            {
                if (slots == null || nextSlot >= slots.Length || nextSlot >= SlotCount)
                {
                    HubLog.Warning("Growth board: the board message holds more than " + SlotCount + " slots; the rest is ignored");
                    break;
                }
                if (ApplyRecord(slots[nextSlot], slotRecord))
                    nextSlot++;
            }
            GrowthSlot ninth = slots != null && slots.Length >= SlotCount ? slots[SlotCount - 1] : null;
            if (ninth != null && ninth.level == 3 && topLevelControl != null)
                topLevelControl.SetActive(false);
        }

        // True when the cursor moves on to the next slot.
        bool ApplyRecord(GrowthSlot slot, GrowthSlotRecord record)
        {
            if (slot == null)
                return true;
            switch (record.status)
            {
                case GrowthSlotRecord.Idle:
                    slot.HideCountdown();
                    WidgetSetters.Active(slot.kindIcon, false);
                    if (record.level == 0)
                    {
                        if (openableShown == 0)
                        {
                            slot.MakeOpenable();
                            openableShown++;
                        }
                        else
                        {
                            slot.ShowStage(GrowthSlot.LockedSprite);
                            slot.SetState(GrowthSlot.Locked);
                        }
                        slot.level = 0;
                        return true;
                    }
                    return slot.ShowLevel(record.level, record.level);
                case GrowthSlotRecord.Holding:
                    slot.ShapeCollider(GrowthSlot.HoldingCentre, GrowthSlot.HoldingSize, true);
                    slot.HideCountdown();
                    if (IsKind(record.itemKind))
                    {
                        slot.ShowKindIcon(record.itemKind);
                        slot.SetState(GrowthSlot.HoldingBase + record.itemKind);
                        slot.level = record.level;
                    }
                    return slot.ShowLevel(record.level, slot.state);
                case GrowthSlotRecord.Cooling:
                    WidgetSetters.Active(slot.kindIcon, false);
                    StartSlotCountdown(slot, 1, record.startMs, record.kind);
                    return slot.ShowLevel(record.level, GrowthSlot.Cooling);
                default:
                    HubLog.Warning("Growth board: a slot of status " + record.status + " is skipped");
                    return false;
            }
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (slots == null)
                return;
            for (int i = 0; i < SlotCount && i < slots.Length; i++)
            {
                if (timerStates[i] != TimerCounting || slots[i] == null)
                    continue;
                GrowthSlot slot = slots[i];
                timers[i] -= frameTime;
                long s = (long)Math.Floor(timers[i]);
                if (s > 0)
                {
                    WidgetSetters.Active(slot.countdownText, true);
                    WidgetSetters.Active(slot.countdownMarker, true);
                    WidgetSetters.Active(slot.actionSlider, false);
                    WidgetSetters.Text(slot.countdownText, ScreenText.Format(CountdownTextId, s / 3600, s % 3600 / 60, s % 3600 % 60));
                    hurryPrices[i] = HurryPrice(s, minutesPerUnit, unitPrice);
                }
                else
                {
                    slot.HideCountdown();
                    slot.SetState(slot.level);
                    timerStates[i] = TimerIdle;
                    hurryPrices[i] = 0;
                }
            }
        }

        // The started units of minutesPerUnit minutes in the seconds, times the unit price.
        public static int HurryPrice(long seconds, int minutesPerUnit, int unitPrice)
        {
            long unit = minutesPerUnit * 60L;
            long units = seconds / unit + (seconds % unit > 0 ? 1 : 0);
            return (int)(units * unitPrice);
        }

        void SetCooldown(int kind)
        {
            if (!IsKind(kind))
                return;
            cooldownSeconds = CooldownSeconds[kind - 1];
            cooldownMilliseconds = cooldownSeconds * 1000;
        }

        // Mode 0: a full cool-down; 1: what is left of one started at startMs; 2: none.
        public void StartSlotCountdown(GrowthSlot slot, int mode, long startMs, int kind)
        {
            SetCooldown(kind);
            int i = slot.index;
            if (i < 0 || i >= SlotCount)
            {
                HubLog.Warning("Growth board: a countdown of slot " + i + " is ignored");
                return;
            }
            if (mode == 0)
            {
                timerStates[i] = TimerCounting;
                timers[i] = cooldownSeconds;
            }
            else if (mode == 1)
            {
                timerStates[i] = TimerCounting;
                timers[i] = (cooldownMilliseconds - (GameEventHub.GetServerTimeMs() - startMs)) / 1000;
            }
            else if (mode == 2)
                timerStates[i] = TimerIdle;
        }

        static void Confirm(string text, GameObject parent, Action confirmed)
        {
            new Toast().ShowWithOptions(text, parent, confirmed, null, Toast.NoDepth);
        }

        public void OnSlotClick(GameObject slotObject)
        {
            currentSlot = slotObject;
            GrowthSlot slot = slotObject != null ? slotObject.GetComponent<GrowthSlot>() : null;
            if (slot == null)
                return;
            switch (slot.state)
            {
                case GrowthSlot.Locked:
                    GameEventHub.RaiseTextMessage(LockedTextId, null);
                    break;
                case GrowthSlot.CoolingToo:
                case GrowthSlot.Cooling:
                    int index = slot.index;
                    int price = index >= 0 && index < SlotCount ? hurryPrices[index] : 0;
                    Confirm(ScreenText.Format(HurryTextId, price), GameObjectGetter(), () => MsgSender.SendGrowthHurry(index));
                    break;
                case 6:
                case 7:
                case 8:
                    OpenCollectDialog(slot, slot.state - GrowthSlot.HoldingBase);
                    break;
                case GrowthSlot.Openable:
                    ShowOpenPrice(slot.level + 1, slot.index + 1);
                    break;
                default:
                    ShowKindChoice();
                    break;
            }
        }

        void OpenCollectDialog(GrowthSlot slot, int kind)
        {
            if (collectDialogPrefab == null || popupParent == null)
                return;
            GrowthCollectDialog dialog = UIKitTools.AddChild(popupParent, collectDialogPrefab).GetComponent<GrowthCollectDialog>();
            if (dialog == null)
                return;
            dialog.choiceTarget = GameObjectGetter();
            WidgetSetters.Text(dialog.titleText, ScreenText.Get(DialogTitleIds[kind - 1]));
            // Every option pays in the harvested kind: each shows that kind's icon.
            for (int k = 0; dialog.kindImages != null && k < dialog.kindImages.Length && k < 3; k++)
                WidgetSetters.Sprite(dialog.kindImages[k], GrowthSlot.KindIcon(kind));
            ExlRow_kx row = GrowthTables.Instance.RewardRow(kind, GameEventHub.GetPlayerLevel());
            if (row != null)
                FillRewardLines(dialog, row, slot);
        }

        // The level's factor of the first reward, then the three options' factors.
        static readonly double[] LevelFactors = { 1.0, 1.2, 1.5 };
        static readonly double[] OptionFactors = { 1.0, 1.3, 2.0 };

        // The three payouts of the slot's level from the row's first reward (each product truncated
        // toward zero); 0 for other levels.
        public static int[] RewardAmounts(int first, int level)
        {
            var amounts = new int[3];
            if (GrowthSlot.IsLevel(level))
                for (int i = 0; i < 3; i++)
                    amounts[i] = (int)(first * LevelFactors[level - 1] * OptionFactors[i]);
            return amounts;
        }

        static void FillRewardLines(GrowthCollectDialog dialog, ExlRow_kx row, GrowthSlot slot)
        {
            int first = UpgradeTables.Int(GrowthTables.Instance.Rewards, row, GrowthTables.RewardColumns[0]);
            int[] amounts = RewardAmounts(first, slot.level);
            for (int i = 0; dialog.amountTexts != null && i < dialog.amountTexts.Length && i < 3; i++)
                WidgetSetters.Text(dialog.amountTexts[i], ItemSlot.AbbreviatedNumber(amounts[i]));
        }

        GrowthSlot Current() { return currentSlot != null ? currentSlot.GetComponent<GrowthSlot>() : null; }

        public void OnCollectChoice(int choice)
        {
            GrowthSlot slot = Current();
            if (slot == null)
                return;
            SocketStruct102 player = Hub.Player;
            int counter = player != null ? ContractFields.SelfStatValue(player) : 0;
            slot.EnableCollider(choice == 2 ? counter < 3 : choice == 3 && counter < 15);
            slot.ShowActionBar();
            GrowthActionBar bar = slot.ActionBar();
            if (bar != null)
                bar.BeginCollect(choice);
        }

        public void ShowKindChoice()
        {
            if (kindChoicePrefab == null || kindChoiceParent == null)
                return;
            GameObject choice = UIKitTools.AddChild(kindChoiceParent, kindChoicePrefab);
            foreach (GrowthKindLauncher launcher in choice.ComponentsInChildren<GrowthKindLauncher>())
            {
                launcher.slotObject = currentSlot;
                launcher.boardObject = GameObjectGetter();
                launcher.panelParent = popupParent;
            }
        }

        static GrowthKindPanel KindPanelOf(GameObject button)
        {
            Transform parent = button != null ? button.transform.parent : null;
            Transform grandparent = parent != null ? parent.parent : null;
            return grandparent != null ? grandparent.GameObjectGetter().GetComponent<GrowthKindPanel>() : null;
        }

        public void OnPlaceButton(GameObject button)
        {
            lastPlaceButton = button;
            GrowthSlot slot = Current();
            if (slot == null)
                return;
            slot.ShowActionBar();
            SendPlace(button, slot);
            HideKindPanel(button);
            GrowthActionBar bar = slot.ActionBar();
            if (bar != null)
                bar.BeginPlace(button);
        }

        static void HideKindPanel(GameObject button)
        {
            GrowthKindPanel panel = KindPanelOf(button);
            if (panel != null)
                panel.GameObjectGetter().SetActive(false);
        }

        void SendPlace(GameObject button, GrowthSlot slot)
        {
            GrowthKindPanel panel = KindPanelOf(button);
            if (panel == null)
                return;
            Hub.growthRecord.SetPage(panel.mode, 1);
            slot.ShapeCollider(GrowthSlot.HoldingCentre, GrowthSlot.HoldingSize, false);
            MsgSender.SendGrowthPlace(panel.mode, slot.index);
        }

        public void FinishPlace(int index)
        {
            GrowthSlot slot = SlotAt(index, "a finished place");
            if (slot == null)
                return;
            slot.actionDone = 1;
            if (slot.serverDone == 1)
                OnPlaced(slot.placedKind, index);
        }

        // Shown only once both the server and the action bar are done, in either order.
        public void OnPlaced(int kind, int index)
        {
            GrowthSlot slot = SlotAt(index, "a place");
            if (slot == null)
                return;
            if (!IsKind(kind))
            {
                HubLog.Warning("Growth board: a place of kind " + kind + " is ignored");
                return;
            }
            slot.placedKind = kind;
            slot.serverDone = 1;
            if (slot.actionDone != 1)
                return;
            stockCounts[kind - 1]--;
            ShowCount(kind);
            HideKindPanel(lastPlaceButton);
            slot.ShowKindIcon(kind);
            slot.serverDone = slot.actionDone = 0;
            slot.SetState(GrowthSlot.HoldingBase + kind);
            slot.EnableCollider(true);
        }

        public void FinishCollect(int index, int choice)
        {
            GrowthSlot slot = SlotAt(index, "a finished collect");
            if (slot != null)
                MsgSender.SendGrowthCollect(slot.index, choice);
        }

        public void OnCollected(int kind, int value, int index)
        {
            GrowthSlot slot = SlotAt(index, "a collect");
            if (slot == null)
                return;
            if (collectEffectPrefab != null && slot.effectAnchor != null)
                lastEffect = UIKitTools.AddChild(slot.effectAnchor, collectEffectPrefab);
            WidgetSetters.Active(slot.kindIcon, false);
            slot.ShapeCollider(GrowthSlot.IdleCentre, GrowthSlot.IdleSize, true);
            if (slot.ShowLevel(slot.level, GrowthSlot.Cooling))
                StartSlotCountdown(slot, 0, 0, kind);
            if (IsKind(kind))
                RisingTextPopup.Spawn(FloatingTextPrefab, slot.GameObjectGetter(), ScreenText.Get(GainTextIds[kind - 1]) + GainJoiner + ScreenText.Decimal(value),
                    Color.Green, FloatingTextOffset);
        }

        public void OnSlotCleared(int index)
        {
            GrowthSlot slot = SlotAt(index, "a cleared countdown");
            if (slot == null)
                return;
            slot.HideCountdown();
            StartSlotCountdown(slot, 2, 0, 1);
            slot.ShowLevel(slot.level, slot.level);
        }

        public void OnSlotOpened(int n)
        {
            if (n < 0 || n >= SlotCount)
            {
                HubLog.Warning("Growth board: an opened slot " + n + " outside 0-" + (SlotCount - 1) + " is ignored");
                return;
            }
            foreach (GrowthSlot slot in slots)
            {
                if (slot == null)
                    continue;
                if (slot.index == n + 1 && slot.state == GrowthSlot.Locked)
                    slot.MakeOpenable();
                else if (slot.index == n)
                    Rise(slot);
            }
        }

        static void Rise(GrowthSlot slot)
        {
            slot.PlaceStage(Vector3.Zero, GrowthSlot.OpenedScale);
            if (slot.state == GrowthSlot.Openable)
                slot.ShowLevel(1, 1);
            else if (slot.state == 1 || slot.state == 2)
                slot.ShowLevel(slot.state + 1, slot.state + 1);
        }

        public void OnStockAdded()
        {
            stockCounts[0]++;
            ShowCount(1);
            RisingTextPopup.Spawn(FloatingTextPrefab, stockNoticeParent, ScreenText.Format(StockAddedTextId), Color.Green, FloatingTextOffset);
        }

        public void ShowOpenPrice(int level, int number)
        {
            if (number < 1 || number > SlotCount)
            {
                HubLog.Warning("Growth board: slot number " + number + " outside 1-" + SlotCount + " has no price");
                return;
            }
            GrowthTables tables = GrowthTables.Instance;
            ExlRow_kx row = UpgradeTables.Row(tables.SlotPrices, number);
            if (row == null)
            {
                HubLog.Warning("Growth board: no slot price row " + number);
                return;
            }
            int price = GrowthSlot.IsLevel(level) ? UpgradeTables.Int(tables.SlotPrices, row, GrowthTables.PriceColumns[level - 1]) : level * number * 100;
            pendingPrice = price;
            int slotIndex = number - 1;
            Confirm(ScreenText.Format(OpenPriceTextId, price, number), GameObjectGetter(), () => MsgSender.SendGrowthOpenSlot(slotIndex));
        }

        static bool Busy(int state) { return state == GrowthSlot.Cooling || state == 6 || state == 7; }

        public void CheckOpenOrder()
        {
            if (slots == null || slots.Length == 0 || slots[0] == null)
                return;
            openLevel = slots[0].level;
            for (int i = 0; i < slots.Length; i++)
            {
                GrowthSlot slot = slots[i];
                if (slot == null)
                    continue;
                int number = i + 1;
                if (openLevel == 1 && slot.state == GrowthSlot.Openable)
                {
                    ShowOpenPrice(1, number);
                    return;
                }
                if ((openLevel == 2 && slot.level == 1) || (openLevel == 3 && slot.level == 2))
                {
                    if (Busy(slot.state))
                        GameEventHub.RaiseTextMessage(WaitTextId, null);
                    else
                        ShowOpenPrice(openLevel, number);
                    return;
                }
            }
            if (openLevel < 3 && !Busy(slots[0].state))
                ShowOpenPrice(openLevel + 1, 1);
            else
                GameEventHub.RaiseTextMessage(WaitTextId, null);
        }

        // Today's purchases: an absent counter means none yet, so the price is the first purchase's.
        public static int PurchasesToday()
        {
            int count = Hub.GetPlayerCount(PurchaseCounter);
            return count < 0 ? 0 : count;
        }

        public void OnBuyStockClick()
        {
            int limit = GrowthTables.PrivilegeInt(Hub.privilegeLevel, GrowthTables.PurchaseLimitColumn);
            if (stockCounts[0] >= StockFull)
            {
                GameEventHub.RaiseTextMessage(StockFullTextId, null);
                return;
            }
            purchasesToday = PurchasesToday();
            if (purchasesToday >= limit)
            {
                GameEventHub.RaiseTextMessage(LimitTextId, null);
                return;
            }
            pendingPrice = (purchasesToday + 1) * 2;
            if (BuyStockCallback == null)
                BuyStockCallback = () => MsgSender.SendGrowthBuyStock();
            Confirm(ScreenText.Format(BuyTextId, pendingPrice, purchasesToday + 1), GameObjectGetter(), BuyStockCallback);
        }

        public void OpenSidePanel()
        {
            if (sidePanel != null || sidePanelPrefab == null || popupParent == null)
                return;
            sidePanel = UIKitTools.AddChild(popupParent, sidePanelPrefab);
            sidePanel.transform.LocalPositionSetter(SidePanelPosition);
        }
    }
}
