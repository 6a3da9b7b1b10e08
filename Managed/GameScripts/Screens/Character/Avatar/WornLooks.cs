// The looks of the worn equipment for the avatar's two parts: slot 1 and slot 0, both overridden by
// a costume in slot 8 (slot 1 takes the costume's look, slot 0 its paired item's). An empty slot
// gives the empty look (the job's base look); an item without a look gives null (part unchanged).
using GameScripts.GameData.Items;
using GameScripts.GameState;

namespace GameScripts.Screens.Character
{
    public static class WornLooks
    {
        public const int Slot0 = 0, Slot1 = 1, CostumeSlot = 8;

        public static void Read(out string look0, out string look1)
        {
            Inventory inventory = Singleton<GameEventHub>.instance.inventory;
            ItemBag bag = inventory != null ? inventory.GetEquippedBag() : null;
            ClientItem costume = bag != null ? bag.GetItemAt(CostumeSlot) : null;
            ClientItem worn1 = bag != null ? bag.GetItemAt(Slot1) : null;
            ClientItem worn0 = bag != null ? bag.GetItemAt(Slot0) : null;
            int costumeId = costume != null ? costume.GetId() : 0;
            look1 = worn1 != null ? ItemLooks.GetLookName(worn1.GetId()) : "";
            look0 = worn0 != null ? ItemLooks.GetLookName(worn0.GetId()) : "";
            if (costumeId <= 0)
                return;
            look1 = ItemLooks.GetLookName(costumeId);
            look0 = ItemLooks.GetLookName(ItemLooks.GetPairedItemId(costumeId));
        }
    }
}
