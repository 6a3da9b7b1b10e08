// The friend panel's answers to its cards, its menu and its buttons: the selection, the card menus,
// the action menu slid in, the player details, the private chat, the signature dialog, the effect
// and the notice object.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public partial class FriendPanel
    {
        public const float MenuSlideSeconds = 0.15f;
        // Low enough to leave the card above it readable, high enough for its last button to stand
        // clear of the window's bottom edge.
        public const float MenuY = -77f;

        public void SetSelection(string name, long id, bool flag)
        {
            selectedName = name ?? "";
            selectedId = id;
            selectedFlag = flag;
        }

        public void HideOtherCardMenus(int index)
        {
            for (int i = 0; i < friendCards.Count; i++)
                if (i != index && friendCards[i] != null && friendCards[i].subMenu != null)
                    friendCards[i].subMenu.GameObjectGetter().SetActiveRecursively(false);
        }

        // The menu learns its target and owner, then slides to its place; the card's position does
        // not move it.
        public void ShowCardMenu(int cardY, int parentY)
        {
            if (cardMenu == null)
                return;
            if (!cardMenu.activeSelf)
                cardMenu.SetActiveRecursively(true);
            Transform menu = cardMenu.transform.childCount > 0 ? cardMenu.transform.GetChild(0) : null;
            if (menu != null)
            {
                // An action hides only the menu itself: it comes back with the next card's choice.
                if (!menu.GameObjectGetter().activeSelf)
                    menu.GameObjectGetter().SetActiveRecursively(true);
                menu.GameObjectGetter().SendMessage(FriendActionMenu.SetTargetMessage, selectedId, UIMessages.DontRequireReceiver);
                menu.GameObjectGetter().SendMessage(FriendActionMenu.SetOwnerMessage, GameObjectGetter(), UIMessages.DontRequireReceiver);
            }
            UIPositionTransition slide = UIPositionTransition.Begin(cardMenu, MenuSlideSeconds, new Vector3(menuX, MenuY, 0f));
            if (slide != null)
                slide.method = EasingMethod.EaseOut;
        }

        public void RequestPlayerDetail(long id)
        {
            if (id != Hub.socialProfile.ownId)
                MsgSender.Send12402(id);
        }

        public void ChatWithSelection()
        {
            GameEventHub.RaisePlayerTargetChosen(new PlayerTarget(selectedName, selectedId));
            GameObjectGetter().SetActiveRecursively(false);
        }

        public void OpenSignatureDialog()
        {
            if (dialogParent == null || signatureDialogPrefab == null)
                return;
            GameObject dialog = UIKitTools.AddChild(dialogParent, signatureDialogPrefab);
            SignatureDialog script = dialog != null ? dialog.GetComponent<SignatureDialog>() : null;
            string shown = signatureText != null ? signatureText.GetText() : null;
            if (script != null && !string.IsNullOrEmpty(shown))
                script.SetText(shown);
        }

        public void RestartEffect()
        {
            if (effectObject == null)
                return;
            if (effectObject.activeSelf)
                effectObject.SetActiveRecursively(false);
            effectObject.SetActiveRecursively(true);
        }

        public void ShowNotice()
        {
            WidgetSetters.Active(noticeObject, true);
        }

        public void HideNotice()
        {
            WidgetSetters.Active(noticeObject, false);
        }
    }
}
