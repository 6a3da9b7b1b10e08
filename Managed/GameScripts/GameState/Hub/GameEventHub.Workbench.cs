// The hub's records that the item workbench reads besides its own (modelC): the server timers, the
// pending list (only its count is shown), the one-shot notice flag, the discount sale's target
// name for the screen opened after a scene change and the refine pages' record with its events.
// Made anew at every reset.
using System.Collections.Generic;
using GameScripts.GameData.Items;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        TimerList timerListMade;
        public TimerList timerList { get { return Made(ref timerListMade); } set { timerListMade = value; } }
        public List<object> pendingList = new List<object>();
        OneShotNotice oneShotNoticeMade;
        public OneShotNotice oneShotNotice { get { return Made(ref oneShotNoticeMade); } set { oneShotNoticeMade = value; } }
        DiscountSale discountSaleMade;
        public DiscountSale discountSale { get { return Made(ref discountSaleMade); } set { discountSaleMade = value; } }
        RefineSlotContext refineSlotContextMade;
        public RefineSlotContext refineSlotContext { get { return Made(ref refineSlotContextMade); } set { refineSlotContextMade = value; } }

        // The refine pages' events: the slots changed; a refine target was chosen (item, kind). A
        // picked refine slot is RefineSlotPicked of the event table (nothing raises it), a finished
        // refine (10903) Signal035, a new material stock (10901) Signal052, a new open-slot count
        // (10902) Signal053.
        public event System.Action RefineSlotsChanged;
        public event System.Action<ClientItem, int> RefineTargetChosen;
        // An item tip's action handed its item over to the window that works on it (the gem's
        // socket and compose actions to the workbench).
        public event System.Action<ItemAction, ClientItem> ItemHandedOver;

        // The player-information values of the refine pages: the stock of refine material (10901)
        // and the number of refine slots opened, 0-6 (10902).
        public int refineMaterialCount;
        public int openRefineSlotCount;

        public void RaiseRefineSlotsChanged()
        {
            System.Action handlers = RefineSlotsChanged;
            if (handlers != null)
                handlers();
        }

        public void RaiseRefineTargetChosen(ClientItem item, int kind)
        {
            System.Action<ClientItem, int> handlers = RefineTargetChosen;
            if (handlers != null)
                handlers(item, kind);
        }

        public void RaiseItemHandedOver(ItemAction action, ClientItem item)
        {
            System.Action<ItemAction, ClientItem> handlers = ItemHandedOver;
            if (handlers != null)
                handlers(action, item);
        }

        void ResetWorkbenchRecords()
        {
            modelC = new ItemWorkbench { mode = ItemWorkbench.GemPageMode };
            timerListMade = null;
            pendingList = new List<object>();
            oneShotNoticeMade = null;
            discountSale.pendingTargetName = "";
            refineSlotContextMade = null;
            refineMaterialCount = 0;
            openRefineSlotCount = 0;
            ResetAttributeRefine();
        }
    }
}

namespace GameScripts.GameState
{
    // While shown is set no further server notice is put up; the notice clears it when it closes.
    public class OneShotNotice
    {
        public bool shown;
    }

    // Of the discount sale only the name of the object that the next screen addresses.
    public class DiscountSale
    {
        public string pendingTargetName = "";
    }
}
