// A cell of bag 2: as the main bag's cell, with bag 2's expansion counter and request (10802).
using System;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class Bag2ItemSlot : ItemSlot
    {
        public GameObject unlockNotice;

        static Action confirmCallback;

        public static int GetUnlockCost(int expansionsDone) { return CellUnlockOffer.GetUnlockCost(expansionsDone); }

        public static void ConfirmUnlock() { MsgSender.Send10802(); }

        public new void Show(ClientItemSeed value) { base.Show(value); }

        public void OnSlotPressed(object sender)
        {
            if (ShowTip() || !locked)
                return;
            if (confirmCallback == null)
                confirmCallback = ConfirmUnlock;
            unlockNotice = CellUnlockOffer.Show(sender, GameEventHub.Bag2ExpansionCounter, confirmCallback);
        }

        public void DestroyNotice() { unlockNotice = CellUnlockOffer.Close(unlockNotice); }

        void OnDisable() { DestroyNotice(); }

        public ClientItem GetClientItem() { return data as ClientItem; }
    }
}
