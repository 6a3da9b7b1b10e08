// What the cells of the main bag and of bag 2 share: a press on an item shows its tip; a press on a
// locked cell offers to buy it against the bag's expansion counter; a page that closes takes its
// open offer with it.
using System;
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public abstract class LockableBagSlot : ItemSlot
    {
        public GameObject unlockNotice;

        // The hub's counter of the bag's expansions, and what a confirmed offer does.
        protected abstract int ExpansionCounter { get; }
        protected abstract Action ConfirmCallback { get; }

        public static int GetUnlockCost(int expansionsDone) { return CellUnlockOffer.GetUnlockCost(expansionsDone); }

        public void OnSlotPressed(object sender)
        {
            if (ShowTip() || !locked)
                return;
            unlockNotice = CellUnlockOffer.Show(sender, ExpansionCounter, ConfirmCallback);
        }

        public void DestroyNotice() { unlockNotice = CellUnlockOffer.Close(unlockNotice); }

        void OnDisable() { DestroyNotice(); }

        public ClientItem GetClientItem() { return data as ClientItem; }
    }
}
