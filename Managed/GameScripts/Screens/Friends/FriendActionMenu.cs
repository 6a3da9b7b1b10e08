// The small menu slid in beside a friend card: details, chat, the two friend actions whose buttons
// follow the chosen friend's state, 11801, and removal after a confirmation. Its target and owner
// come from the friend panel by message; each time it is shown it reads the friend the card chose.
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class FriendActionMenu : MonoBehaviour
    {
        public const string SetTargetMessage = "SetTarget";
        public const string SetOwnerMessage = "SetOwner";
        public const int ActionAOnTextId = 9619;
        public const int ActionAOffTextId = 9620;
        public const int ActionBOnTextId = 9639;
        public const int ActionBDoneTextId = 9640;
        public const int RemoveTextId = 9656;
        public const int RemoveNoticeDepth = -50;
        public const string GreyPrefix = FriendTexts.OfflineMarkup;
        public const string GreySuffix = "[-]";
        public const string EnabledFace = "blue";
        public const string DisabledFace = "blue disabled";

        public UITextWidget actionAText;
        public UITextWidget actionBText;
        public GameObject owner;
        public Collider actionACollider;
        public Collider actionBCollider;
        public long targetId;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Refresh(); }

        public void Refresh()
        {
            actionACollider = ColliderAbove(actionAText);
            actionBCollider = ColliderAbove(actionBText);
            long selected = Hub.playerBook.selectedFriendId;
            foreach (StructFriend record in Hub.rosterHolder.Field1)
            {
                var entry = new FriendEntry(record);
                if (entry.PlayerId != selected)
                    continue;
                if (entry.ActionAState != 1)
                    Show(actionAText, actionACollider, GameEventHub.GetTextOrEmpty(ActionAOffTextId), false);
                else if (!entry.IsOnline)
                    Show(actionAText, actionACollider, Grey(ActionAOnTextId), false);
                else
                    Show(actionAText, actionACollider, GameEventHub.GetTextOrEmpty(ActionAOnTextId), true);
                if (entry.ActionBFlag == 1)
                    Show(actionBText, actionBCollider, GameEventHub.GetTextOrEmpty(ActionBDoneTextId), false);
                else if (entry.ActionBFlag != 0)
                    Show(actionBText, actionBCollider, Grey(ActionBOnTextId), false);
                else
                    Show(actionBText, actionBCollider, GameEventHub.GetTextOrEmpty(ActionBOnTextId), true);
            }
        }

        static string Grey(int textId) { return GreyPrefix + GameEventHub.GetTextOrEmpty(textId) + GreySuffix; }

        static Collider ColliderAbove(UITextWidget label)
        {
            Transform parent = label != null ? label.TransformGetter().parent : null;
            return parent != null ? parent.GameObjectGetter().GetComponent<Collider>() : null;
        }

        // A button that takes no tap shows the disabled face, so that it does not look like one to tap.
        static void Show(UITextWidget label, Collider button, string text, bool enabled)
        {
            WidgetSetters.TextOrKeep(label, text);
            if (button == null)
                return;
            button.enabled = enabled;
            UIImageWidget face = button.GameObjectGetter().SearchComponentInChildren<UIImageWidget>();
            if (face != null)
                face.SetSpriteName(enabled ? EnabledFace : DisabledFace);
        }

        public void SetTarget(long id) { targetId = id; }

        public void SetOwner(GameObject value) { owner = value; }

        FriendPanel Panel { get { return owner != null ? owner.GetComponent<FriendPanel>() : null; } }

        void Hide() { GameObjectGetter().SetActiveRecursively(false); }

        public void OnViewDetail()
        {
            Hide();
            FriendPanel panel = Panel;
            if (panel != null)
                panel.RequestPlayerDetail(targetId);
        }

        public void OnChat()
        {
            Hide();
            FriendPanel panel = Panel;
            if (panel != null)
                panel.ChatWithSelection();
        }

        public void OnActionA()
        {
            MsgSender.Send11012(targetId);
            GameObjectGetter().SetActive(false);
        }

        public void OnActionB()
        {
            MsgSender.Send11013(targetId);
            GameObjectGetter().SetActive(false);
        }

        public void OnOp11801()
        {
            MsgSender.Send11801(targetId);
            Hide();
        }

        public void OnRemove()
        {
            FriendPanel panel = Panel;
            string name = panel != null ? panel.selectedName : "";
            string text = GameEventHub.FormatOrRaw(ExlTableSet.GetText(RemoveTextId), new object[] { FriendTexts.Player(name) });
            Transform parent = TransformGetter().parent;
            new Toast().ShowWithOptions(text, parent != null ? parent.GameObjectGetter() : null, ConfirmRemove, null, RemoveNoticeDepth);
            GameObjectGetter().SetActive(false);
        }

        public void ConfirmRemove()
        {
            MsgSender.Send11002(targetId);
            Hide();
        }
    }
}
