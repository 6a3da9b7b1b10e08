// A cell of the main bag (bag 0): a press on an item shows its tip; a press on a locked cell offers
// to buy it (request 10215 on confirmation).
using System;
using GameScripts.GameState;
using GameScripts.Net;

namespace GameScripts.Screens.Items
{
    public class ItemSlotEx : LockableBagSlot
    {
        static Action confirmCallback;

        protected override int ExpansionCounter { get { return GameEventHub.Bag0ExpansionCounter; } }
        protected override Action ConfirmCallback { get { return confirmCallback ?? (confirmCallback = ConfirmUnlock); } }

        public static void ConfirmUnlock() { MsgSender.Send10215(); }

        public void ForgetNotice() { unlockNotice = null; }
    }
}
