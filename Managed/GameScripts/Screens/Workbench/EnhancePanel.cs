// The enhance page: the placed item's icon, extra attributes and level, the enhance request (10212)
// for an item below its level cap, the server's enhancement cooldown (timer 1) as minutes and
// seconds, and during it the offer to ask for the cooldown instead (10213). An enhancement of the
// placed item plays a sound, a rising text and an effect; a server notice is put up once at a time.
using System;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class EnhancePanel : MonoBehaviour
    {
        public const int CooldownTextId = 310;
        public const int NotEnhanceableTextId = 305;
        public const int CountdownTextId = 301;
        public const int CoolingButtonTextId = 303;
        public const int ButtonTextId = 300;
        public const int SuccessTextId = 311;
        public const int PendingTextId = 9467;
        public const int CooldownTimerKind = 1;
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const string NoticePrefab = "ui/workbench/server notice";
        public const float NoticeDepth = -180f;
        public static readonly Vector3 FloatingTextOffset = new Vector3(0f, 20f, 0f);

        public Transform effectParent;
        public UIWidget iconWidget;
        public GameObject effectPrefab;
        public UITextWidget attributesLabel;
        public UITextWidget levelLabel;
        public UITextWidget countdownLabel;
        public UITextSetter buttonLabel;
        public AudioClip successSound;
        public UITextWidget pendingLabel;
        public ClientItem placedItem;
        public int effectDepth;

        static Action cooldownConfirmed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void ReceiveItem(object item) { ShowItem(item as ClientItem); }

        // A null item is stored; the widgets keep what they show.
        public void ShowItem(ClientItem item)
        {
            placedItem = item;
            if (item == null)
                return;
            WorkbenchIcons.Show(iconWidget, item);
            WidgetSetters.TextOrKeep(attributesLabel, item.GetEquipAttrText());
            WidgetSetters.TextOrKeep(levelLabel, item.GetEnhanceText());
        }

        public void Clear()
        {
            placedItem = null;
            WorkbenchIcons.ShowEmpty(iconWidget);
            WidgetSetters.TextOrKeep(attributesLabel, "");
            WidgetSetters.TextOrKeep(levelLabel, "");
        }

        public void OnEnhancePressed()
        {
            if (placedItem == null)
                return;
            TimerRecord timer = Hub.timerList.GetTimer(TimerList.EnhanceTimer);
            if (timer == null)
                return;
            if (timer.IsRunning)
            {
                string text = GameEventHub.FormatOrRaw(GameEventHub.GetTextOrEmpty(CooldownTextId) ?? "", new object[] { CooldownMinutes(timer.remainingSeconds) });
                Transform parent = TransformGetter().parent;
                if (cooldownConfirmed == null)
                    cooldownConfirmed = OnCooldownConfirmed;
                new Toast().ShowWithOptions(text, parent != null ? parent.GameObjectGetter() : GameObjectGetter(), cooldownConfirmed, null, Toast.NoDepth);
                return;
            }
            if (placedItem.CanEnhanceFurther())
                MsgSender.Send10212(placedItem.uniqueId);
            else
                GameEventHub.RaiseTextMessage(NotEnhanceableTextId, null);
        }

        // Whole minutes left, counted up: the seconds rounded up, divided by 60, plus 1.
        public static int CooldownMinutes(double remainingSeconds) { return (int)Math.Ceiling(remainingSeconds) / 60 + 1; }

        public static void OnCooldownConfirmed() { MsgSender.Send10213(CooldownTimerKind, 0); }

        public void UpdateCountdown()
        {
            TimerRecord timer = Hub.timerList.GetTimer(TimerList.EnhanceTimer);
            if (timer == null)
                return;
            if (!(timer.remainingSeconds > 0))
            {
                WidgetSetters.TextOrKeep(countdownLabel, "");
                SetButtonColour(Color.White);
            }
            else
            {
                int seconds = (int)Math.Round(timer.remainingSeconds);
                string format = GameEventHub.GetTextOrEmpty(CountdownTextId) ?? "";
                WidgetSetters.TextOrKeep(countdownLabel, GameEventHub.FormatOrRaw(format, new object[] { seconds / 60, seconds % 60 }));
                if (countdownLabel != null)
                    countdownLabel.SetColor(timer.IsRunning ? Color.Red : Color.White);
            }
            if (buttonLabel != null && buttonLabel.GameObjectGetter().activeSelf)
                buttonLabel.SetText(GameEventHub.GetTextOrEmpty(timer.IsRunning ? CoolingButtonTextId : ButtonTextId));
        }

        void SetButtonColour(Color colour)
        {
            if (buttonLabel != null && buttonLabel.textWidget != null)
                buttonLabel.textWidget.SetColor(colour);
        }

        void Update() { UpdateCountdown(); }
        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal078 += OnNotice;
            hub.Signal179 += OnItemUpdated;
            if (pendingLabel == null)
                return;
            int pending = hub.pendingList.Count;
            if (pending >= 1)
                pendingLabel.SetText(GameEventHub.FormatOrRaw(GameEventHub.GetTextOrEmpty(PendingTextId) ?? "", new object[] { pending }));
            pendingLabel.GameObjectGetter().SetActive(pending >= 1);
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal078 -= OnNotice;
            hub.Signal179 -= OnItemUpdated;
        }

        public void OnItemUpdated(object updated)
        {
            var item = updated as ClientItem;
            if (placedItem == null || item == null || placedItem.uniqueId != item.uniqueId)
                return;
            ShowItem(item);
            if (successSound != null)
                UIKitTools.PlaySound(successSound);
            // Over the button, not inside its caption: the caption's own scale (its letters' size)
            // would multiply the popup's and draw it many times the screen's width.
            Transform button = buttonLabel != null ? buttonLabel.TransformGetter().parent : null;
            if (button != null)
                RisingTextPopup.Spawn(FloatingTextPrefab, button.GameObjectGetter(), GameEventHub.GetTextOrEmpty(SuccessTextId), Color.Green, FloatingTextOffset);
            WorkbenchClones.SpawnEffect(effectPrefab, effectParent, effectDepth);
        }

        public void OnNotice(int number, string text)
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            OneShotNotice latch = Hub.oneShotNotice;
            if (latch.shown)
                return;
            GameObject prefab = ScreenResources.LoadPrefab(NoticePrefab);
            if (prefab == null)
                return;
            latch.shown = true;
            GameObject notice = UIKitTools.AddChild(root, prefab);
            var shown = notice.GetComponent<ServerNotice>();
            if (shown != null)
                shown.Show(number, text);
            Vector3 position = notice.transform.LocalPositionGetter();
            notice.transform.LocalPositionSetter(new Vector3(position.x, position.y, NoticeDepth));
        }
    }
}
