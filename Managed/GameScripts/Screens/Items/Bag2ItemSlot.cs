// A cell of bag 2: as the main bag's cell, with bag 2's expansion counter and request (10802).
using System;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;

namespace GameScripts.Screens.Items
{
    public class Bag2ItemSlot : LockableBagSlot
    {
        static Action confirmCallback;

        protected override int ExpansionCounter { get { return GameEventHub.Bag2ExpansionCounter; } }
        protected override Action ConfirmCallback { get { return confirmCallback ?? (confirmCallback = ConfirmUnlock); } }

        public static void ConfirmUnlock() { MsgSender.Send10802(); }

        public new void Show(ClientItemSeed value) { base.Show(value); }
    }
}
