// The entry screen of the timed activity: open or closed by its server times, the attempts left
// and their purchase (10205), the list-mode buttons of the activity list, and entering (216 with
// kind 4 behind the waiting mask; the activity scene loads once the server allows it).
using System;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Chapters;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class TimedActivityScreen : MonoBehaviour
    {
        public const string AttemptsFormat = "{0}";
        public const string BannerTextureName = "activity banner";
        public const string ActivitySceneName = "Activity";
        public const int ActivityScene = 1;
        public const int EntryKind = 4;
        public const float EnterWaitSeconds = 10f;
        public const int IconDepth = 15;
        public const int FirstModeText = 6075, SecondModeText = 6090, SecondStateText = 9697, OpenTimeText = 9665;
        public const int CapText = -25202, LimitText = 49, PriceText = 313;
        public static readonly Vector3 LeftOpen = new Vector3(243f, -65f, 0f), LeftClosed = new Vector3(120f, -65f, 0f);
        public static readonly Vector3 RightOpen = new Vector3(257f, -59f, 0f), RightClosed = new Vector3(133f, -59f, 0f);
        public static readonly Vector3 MovedOpen = new Vector3(-579f, -62f, 0f), MovedClosed = new Vector3(-703f, -62f, 0f);

        public static TimedActivityScreen Current;
        static Action buyCallback;

        public UITextWidget attemptsLabel;
        public UITextWidget modeLabel;
        public GameObject movedObject;
        public GameObject openObjects;
        public GameObject closedObjects;
        public UITextWidget leftLabel, rightLabel;
        public UIWidget iconWidget;
        public UITextWidget valueLabel;
        public ChapterSelectPanel activityList;
        public UITextWidget timeLabel;
        public UITextWidget stateLabel;
        public GameObject buyButton;
        public UIWidget bannerWidget;
        public string bannerName;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static TimedActivityRecord Record { get { return Hub.timedActivity; } }

        void Awake() { Current = this; }

        void Start() { Setup(); }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.ActivityAttemptsChanged += OnAttemptsChanged;
            hub.ActivityEnterAllowed += OnEnterAllowed;
            hub.ActivityPlayerValueChanged += OnPlayerValueChanged;
            hub.ActivityValueChanged += OnActivityValueChanged;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.ActivityAttemptsChanged -= OnAttemptsChanged;
            hub.ActivityEnterAllowed -= OnEnterAllowed;
            hub.ActivityPlayerValueChanged -= OnPlayerValueChanged;
            hub.ActivityValueChanged -= OnActivityValueChanged;
        }

        void OnDestroy()
        {
            if (Current == this)
                Current = null;
        }

        public void Setup()
        {
            RefreshAttempts();
            int mode = ChapterSelectPanel.currentGroup;
            if (mode == 1)
                SetText(modeLabel, FirstModeText);
            else if (mode == 2)
                SetText(modeLabel, SecondModeText);
            RefreshBuyButton();
            RefreshOpenState();
            bannerName = BannerTextureName;
            if (bannerWidget != null)
                bannerWidget.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(bannerName, null, false));
        }

        public void OnAttemptsChanged() { RefreshAttempts(); }

        // Nothing before the player record is there.
        public void RefreshAttempts()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null && attemptsLabel != null)
                attemptsLabel.SetText(string.Format(CultureInfo.InvariantCulture, AttemptsFormat, CopyPlayerFields.ActivityAttempts(player)));
        }

        public void OnPlayerValueChanged()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null && valueLabel != null)
                valueLabel.SetText(CopyPlayerFields.ActivityValue(player).ToString(CultureInfo.InvariantCulture));
        }

        public void OnActivityValueChanged(int value)
        {
            Record.value = value;
            if (valueLabel != null)
                valueLabel.SetText(value.ToString(CultureInfo.InvariantCulture));
        }

        public void OnEnterAllowed()
        {
            WaitMask.Hide();
            Hub.EnterScene(ActivitySceneName, ActivityScene);
        }

        public void Enter()
        {
            Record.requestKind = EntryKind;
            MsgSender.Send216(EntryKind);
            WaitMask.Show(EnterWaitSeconds, true);
        }

        public void RefreshOpenState()
        {
            TimedActivityRecord record = Record;
            if (record.serverTimes != null)
                record.timed.Apply(record.serverTimes);
            if (record.pendingValue != -1)
            {
                int pending = record.pendingValue;
                record.pendingValue = -1;
                GameEventHub.RaiseActivityValueChanged(pending);
            }
            if (record.IsOpen)
            {
                ShowOpen(closedObjects, false);
                SetText(timeLabel, OpenTimeText);
                OnPlayerValueChanged();
                ShowOpen(openObjects, true);
            }
            else if (record.secondState && !record.fourthState)
            {
                ShowOpen(openObjects, false);
                SetText(stateLabel, SecondStateText);
                if (valueLabel != null)
                    valueLabel.SetText(record.value.ToString(CultureInfo.InvariantCulture));
                ShowOpen(closedObjects, true);
            }
            else
            {
                ShowOpen(closedObjects, false);
                ShowOpen(openObjects, false);
            }
        }

        public void ShowOpen(GameObject group, bool open)
        {
            if (iconWidget != null)
            {
                iconWidget.SetMaterial(CopyIcons.MaterialFor(Record.iconName));
                iconWidget.SetDepth(IconDepth);
            }
            if (group != null)
                group.SetActive(open);
            if (iconWidget != null)
                iconWidget.GameObjectGetter().SetActive(open);
            if (valueLabel != null)
                valueLabel.GameObjectGetter().SetActive(open);
            WidgetSetters.LocalPosition(leftLabel, open ? LeftOpen : LeftClosed);
            WidgetSetters.LocalPosition(rightLabel, open ? RightOpen : RightClosed);
            if (movedObject != null)
                movedObject.transform.LocalPositionSetter(open ? MovedOpen : MovedClosed);
        }

        // The price of the next attempt by the purchases made so far (count 4).
        public static int GetBuyPrice() { return PurchasePrice.ForPurchase(GameEventHub.GetSlotPurchaseCount() + 1); }

        // Refused at the attempts cap or the activity's buy limit; otherwise the price is confirmed.
        public void BuyAttempts()
        {
            SocketStruct102 player = Hub.Player;
            var toast = new Toast();
            if (player != null && CopyPlayerFields.ActivityAttempts(player) >= Singleton<ClientConfig>.instance.activityAttemptsMax)
            {
                toast.Show(ExlTableSet.LookupText(CapText) ?? "", GameObjectGetter());
                return;
            }
            if (GameEventHub.GetSlotPurchaseCount() >= Record.buyLimit)
            {
                toast.Show(ExlTableSet.LookupText(LimitText) ?? "", GameObjectGetter());
                return;
            }
            if (buyCallback == null)
                buyCallback = OnBuyConfirmed;
            string text = CopyTexts.Format(PriceText, GetBuyPrice().ToString(CultureInfo.InvariantCulture));
            toast.ShowWithOptions(text, GameObjectGetter(), buyCallback, null, Toast.NoDepth);
        }

        public static void OnBuyConfirmed() { MsgSender.Send10205(); }

        public void ToggleTopFilter()
        {
            int mode = ChapterSelectPanel.currentGroup;
            if (mode == 1 || mode == 2)
            {
                mode = 3;
                SetText(stateLabel, SecondModeText);
                SetText(modeLabel, FirstModeText);
            }
            else if (mode == 3)
            {
                mode = 1;
                SetText(stateLabel, SecondStateText);
            }
            Rebuild(mode);
        }

        public void ToggleRangeFilter()
        {
            int mode = ChapterSelectPanel.currentGroup;
            if (mode == 1)
            {
                mode = 2;
                SetText(modeLabel, SecondModeText);
            }
            else if (mode == 2)
            {
                mode = 1;
                SetText(modeLabel, FirstModeText);
            }
            else if (mode == 3)
            {
                mode = 2;
                SetText(modeLabel, SecondModeText);
                SetText(stateLabel, SecondStateText);
            }
            Rebuild(mode);
        }

        void Rebuild(int mode)
        {
            ChapterSelectPanel.currentGroup = mode;
            if (activityList != null)
                activityList.Rebuild(mode, 0);
        }

        // The buy button takes taps at the limit too; the purchase itself refuses.
        public void RefreshBuyButton()
        {
            var button = buyButton != null ? buyButton.GetComponent<UIStateButton>() : null;
            if (button != null)
                button.enabled = true;
        }

        static void SetText(UITextWidget label, int textId)
        {
            if (label != null)
                label.SetText(ExlTableSet.LookupText(textId) ?? "");
        }
    }
}
