// The two look names a player's actor wears, from a listed player's record or from the local
// player's equipped items: a costume replaces the first look, and the item it is paired with the
// second; and the assets to load for them and a pet. nameOf gives the look name of an appearance id
// for a slot (0 first look, 1 second). An actor is dressed as its figure: the figure's clip set and
// the clips of its appearance row (the actor animation table's row the figure names), in its
// second sprite set when it wears an armour look.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using socket_struct;

namespace GameScripts.Battle
{
    public static class ActorLooks
    {
        public static void OfRecord(SocketStruct093 record, Func<int, int, string> nameOf, out string lookA, out string lookB)
        {
            lookA = nameOf(ListedPlayerFields.AppearanceA(record), 0);
            lookB = nameOf(ListedPlayerFields.AppearanceB(record), 1);
            int costume = ListedPlayerFields.Costume(record);
            if (costume <= 0)
                return;
            lookA = nameOf(costume, 0);
            int paired = ItemLooks.GetPairedItemId(costume);
            if (paired > 0)
                lookB = nameOf(paired, 1);
        }

        // The bundle keys of the two looks that are named, then the pet's model assets.
        public static List<string> AssetPaths(string lookA, string lookB, int petId)
        {
            var paths = new List<string>();
            SceneAssets.AddBundleKey(paths, lookA);
            SceneAssets.AddBundleKey(paths, lookB);
            return PetAssets.AddAssetNames(petId, paths);
        }

        // The weapon gives the second look and the armour the first; a look without its item is empty.
        public static void OfEquipment(ItemBag bag, Func<int, int, string> nameOf, out string lookA, out string lookB)
        {
            lookA = "";
            lookB = "";
            ClientItem weapon = ItemAt(bag, PlayerRoster.LookSlotB), armour = ItemAt(bag, PlayerRoster.LookSlotA);
            if (ItemIconRecord.HasRecord(weapon))
                lookB = ItemLooks.GetLookName(weapon.GetId()) ?? "";
            if (ItemIconRecord.HasRecord(armour))
                lookA = ItemLooks.GetLookName(armour.GetId()) ?? "";
            ClientItem costume = Costume(bag);
            if (costume == null)
                return;
            lookA = ItemLooks.GetLookName(costume.GetId()) ?? "";
            int paired = ItemLooks.GetPairedItemId(costume.GetId());
            if (paired > 0)
                lookB = nameOf(paired, 1);
        }

        // The worn costume; null when the slot holds no item of the item table.
        public static ClientItem Costume(ItemBag bag)
        {
            ClientItem costume = ItemAt(bag, PlayerRoster.CostumeSlot);
            return ItemIconRecord.HasRecord(costume) ? costume : null;
        }

        static ClientItem ItemAt(ItemBag bag, int slot) { return bag != null ? bag.GetItemAt(slot) : null; }

        public static void Dress(ActorBehaviour behaviour, PlayerPojo_kx figure, string armourLook)
        {
            if (behaviour == null || figure == null)
                return;
            string worn = string.IsNullOrEmpty(armourLook) ? "" : figure.textureSetB1;
            behaviour.SetupSkin(figure.clipSetName, figure.appearanceNumber, figure.textureSetA1, "", worn, "", "", false, new string[0]);
            behaviour.StandReset(ActorBehaviour.IdleClip, new TarnuEngine.Vector3(1f, 0f, 0f));
        }
    }
}
