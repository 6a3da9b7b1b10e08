// One pending friend request on the profile tab: the requester greyed while offline, accept and
// decline. Declining removes the card and answers 0; accepting answers 1 and removes the card unless
// the friend list is full (the server decides then). An open request popup is closed only when it
// shows this card's requester, so no other request is dropped unanswered.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class FriendRequestCard : MonoBehaviour
    {
        public const int CaptionTextId = 9602;

        public List<StructFriend> entries;
        public UIWidget offlineCover;
        public UITextWidget nameText;
        public UITextWidget powerText;
        public UITextWidget levelText;
        public UITextWidget requestValueText;
        public UITextWidget captionText;
        public UIImageWidget portrait;
        public string requesterName = "";
        public int capacity;
        public int friendCount;
        public long requesterId;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Setup(long id, string name, int portraitNumber, int highlightFlag, int level, int onlineState, long power, int requestValue)
        {
            bool online = onlineState == GameData.FriendEntry.Online;
            string p = FriendTexts.Prefix(online);
            if (offlineCover != null)
                offlineCover.SetColor(online ? FriendCard.OnlineCover : FriendCard.OfflineCover);
            requesterName = name ?? "";
            requesterId = id;
            WidgetSetters.TextOrKeep(nameText, p + FriendTexts.Player(requesterName));
            WidgetSetters.TextOrKeep(levelText, p + FriendTexts.Level(level));
            WidgetSetters.TextOrKeep(powerText, p + FriendTexts.Power(power));
            WidgetSetters.TextOrKeep(captionText, p + GameEventHub.GetTextOrEmpty(CaptionTextId));
            WidgetSetters.TextOrKeep(requestValueText, p + FriendTexts.Number(requestValue));
            if (portrait != null)
                portrait.SetSpriteName(FriendTexts.Portrait(portraitNumber));
        }

        public bool IsFriendListFull()
        {
            capacity = FriendCapacity.Read(GameEventHub.GetPlayerLevel(), capacity);
            entries = Hub.playerBook.GetSortedEntries();
            friendCount = FriendCapacity.CountFriends(entries);
            return friendCount >= capacity;
        }

        public void OnDecline()
        {
            CloseOwnPopup();
            RemoveCard();
            MsgSender.Send11008(requesterName, FriendRequestPopup.Refused);
        }

        public void OnAccept()
        {
            CloseOwnPopup();
            if (!IsFriendListFull())
                RemoveCard();
            MsgSender.Send11008(requesterName, FriendRequestPopup.Accepted);
        }

        void CloseOwnPopup()
        {
            FriendRequestPopup popup = NamedObjects.Component<FriendRequestPopup>(FriendRequestPopup.PopupName);
            if (popup != null && popup.request != null && new GameData.FriendEntry(popup.request).PlayerId == requesterId)
                popup.Close();
        }

        void RemoveCard()
        {
            Transform parent = TransformGetter().parent;
            Object.DestroyImmediateDefault(GameObjectGetter());
            UIGridLayout grid = parent != null ? parent.GameObjectGetter().GetComponent<UIGridLayout>() : null;
            if (grid != null)
                grid.Reposition();
        }
    }
}
