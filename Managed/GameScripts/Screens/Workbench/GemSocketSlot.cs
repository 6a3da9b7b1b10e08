// One socket of the gem socket page: a locked, an open or a third look, the gem's tip when it holds
// one; a press offers to open a closed socket (10 for each open one, request 10805 on confirmation)
// or takes the gem out of an open one (request 10804). The pressed socket's number goes into the
// workbench's mode first.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;

namespace GameScripts.Screens.Workbench
{
    public class GemSocketSlot : ItemSlotBase
    {
        public const int OpenOfferTextId = 8002;
        public const int PricePerOpenSocket = 10;

        public string lockedSprite = RefineSlotPanel.LockedSlotSprite;
        public string openSprite = "socket/open";
        public string thirdSprite = "socket/third";
        public int socketNumber;

        public void ShowLocked() { ShowLook(lockedSprite); }
        public void ShowOpen() { ShowLook(openSprite); }
        public void ShowThird() { ShowLook(thirdSprite); }

        void ShowLook(string sprite)
        {
            data = null;
            SetIcon(sprite);
        }

        public void OnPress()
        {
            ItemWorkbench workbench = ItemWorkbench.Current;
            workbench.mode = socketNumber;
            if (ShowTip())
                return;
            long itemId = workbench.workedItemId;
            if (ItemWorkbench.FindItem(itemId) == null)
                return;
            if (!ItemWorkbench.IsSocketOpen(itemId, socketNumber))
            {
                int price = ItemWorkbench.CountOpenSockets(itemId) * PricePerOpenSocket;
                string text = GameEventHub.FormatOrRaw(GameEventHub.GetTextOrEmpty(OpenOfferTextId) ?? "", new object[] { price });
                new Toast().ShowWithOptions(text, GameObjectGetter(), SendOpenSocket, null, Toast.NoDepth);
                return;
            }
            if (ItemWorkbench.GetSocketGem(itemId, socketNumber) > 0)
                MsgSender.Send10804(itemId, socketNumber);
        }

        public void SendOpenSocket() { MsgSender.Send10805(ItemWorkbench.Current.workedItemId, socketNumber); }
    }
}
