// A cell of the main bag (bag 0): a press on an item shows its tip; a press on a locked cell offers
// to buy it (request 10215 on confirmation).
using System;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class ItemSlotEx : ItemSlot
    {
        public GameObject unlockNotice;

        static Action confirmCallback;

        public static int GetUnlockCost(int expansionsDone) { return CellUnlockOffer.GetUnlockCost(expansionsDone); }

        public static void ConfirmUnlock() { MsgSender.Send10215(); }

        public void OnSlotPressed(object sender)
        {
            if (ShowTip() || !locked)
                return;
            if (confirmCallback == null)
                confirmCallback = ConfirmUnlock;
            unlockNotice = CellUnlockOffer.Show(sender, GameEventHub.Bag0ExpansionCounter, confirmCallback);
        }

        public void DestroyNotice() { unlockNotice = CellUnlockOffer.Close(unlockNotice); }

        public void ForgetNotice() { unlockNotice = null; }

        // A page that closes takes its open offer with it.
        void OnDisable() { DestroyNotice(); }

        public ClientItem GetClientItem() { return data as ClientItem; }
    }
}
