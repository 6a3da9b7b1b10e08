// One card of the friend list: name, level, power, signature and portrait, greyed and covered while
// the friend is offline; the highlight pulses white while an online friend is flagged, the seen mark
// red while the action-B flag is 0. A click selects the friend and opens the card's own menu.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class FriendCard : MonoBehaviour
    {
        public const int CaptionTextId = 9598;
        public const int NoSignatureTextId = 9624;
        public static readonly Color OnlineCover = new Color(1f, 1f, 1f, 0f);
        public static readonly Color OfflineCover = new Color(1f, 1f, 1f, 0.5f);
        public static readonly Color HighlightTint = new Color(1f, 1f, 1f, 1f);
        public static readonly Color SeenTint = new Color(1f, 0f, 0f, 1f);

        public UIWidget seenMark;
        public UIWidget offlineCover;
        public FriendPanel panel;
        public Transform highlightMarker;
        public UIWidget highlight;
        public Transform subMenu;
        public UITextWidget nameText;
        public UITextWidget powerText;
        public UITextWidget levelText;
        public UITextWidget signatureText;
        public UITextWidget captionText;
        public UIImageWidget portrait;
        public string friendName = "";
        public int index;
        public long friendId;
        public bool selectFlag;
        public bool pulseHighlight;
        public bool pulseSeen;
        public float pulseSpeed = 2.0f;
        public readonly AlphaPulse highlightPulse = new AlphaPulse();
        public readonly AlphaPulse seenPulse = new AlphaPulse();

        public void Setup(long id, string name, int portraitNumber, int highlightFlag, int level, int onlineState, long power,
                          string signature, int actionAState, int actionBFlag)
        {
            bool online = onlineState == GameData.FriendEntry.Online;
            string p = FriendTexts.Prefix(online);
            if (offlineCover != null)
                offlineCover.SetColor(online ? OnlineCover : OfflineCover);
            friendName = name ?? "";
            friendId = id;
            WidgetSetters.TextOrKeep(nameText, p + FriendTexts.Player(friendName));
            WidgetSetters.TextOrKeep(levelText, p + FriendTexts.Level(level));
            WidgetSetters.TextOrKeep(powerText, p + FriendTexts.Power(power));
            WidgetSetters.TextOrKeep(captionText, p + GameEventHub.GetTextOrEmpty(CaptionTextId));
            WidgetSetters.TextOrKeep(signatureText, p + (string.IsNullOrEmpty(signature) ? GameEventHub.GetTextOrEmpty(NoSignatureTextId) : FriendTexts.Player(signature)));
            if (portrait != null)
                portrait.SetSpriteName(FriendTexts.Portrait(portraitNumber));
            bool flagged = highlightFlag == 1 && online;
            if (highlightMarker != null)
                highlightMarker.GameObjectGetter().SetActiveRecursively(flagged);
            pulseHighlight = flagged;
            if (subMenu != null)
                subMenu.GameObjectGetter().SetActiveRecursively(false);
            pulseSeen = actionBFlag == 0;
            if (seenMark != null)
                seenMark.GameObjectGetter().SetActive(pulseSeen);
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float seconds)
        {
            if (pulseHighlight)
                highlightPulse.Step(highlight, pulseSpeed, seconds, HighlightTint);
            if (pulseSeen)
                seenPulse.Step(seenMark, pulseSpeed, seconds, SeenTint);
        }

        public void OnClick()
        {
            Singleton<GameEventHub>.instance.playerBook.selectedFriendId = friendId;
            if (subMenu != null && !subMenu.GameObjectGetter().activeSelf)
                subMenu.GameObjectGetter().SetActiveRecursively(true);
            if (panel != null)
                panel.HideOtherCardMenus(index);
        }

        public void OnMenuButton()
        {
            if (panel == null)
                return;
            panel.SetSelection(friendName, friendId, selectFlag);
            Transform own = TransformGetter();
            Transform parent = own.parent;
            panel.ShowCardMenu((int)own.LocalPositionGetter().y, parent != null ? (int)parent.LocalPositionGetter().y : 0);
        }

        public void OnViewButton() { MsgSender.Send11802(friendName); }
    }
}
