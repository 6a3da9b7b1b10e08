// Mirrors one bag of the player's items into an equipment display: a slot and a marker per cell, and
// the looks on the character model. A costume in position 8 overrides the look of position 1 and
// lends its linked item's look to position 0. Every call reads the hub's bag; four hub events keep
// the display current while subscribed.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class EquipmentPresenter
    {
        public const int WeaponPosition = 0;
        public const int ArmourPosition = 1;
        public const int CostumePosition = 8;
        // Items of this sub-kind change bag sizes: every marker is shown again.
        public const int BagSubKind = 40;

        public AudioClip equipSound;
        public AudioClip unequipSound;
        public readonly EquipmentView view;
        public readonly int bagKind;

        public EquipmentPresenter(EquipmentView view, int bagKind)
        {
            this.view = view;
            this.bagKind = bagKind;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        ItemBag Bag { get { return Hub.inventory != null ? Hub.inventory.GetBag(bagKind) : null; } }

        ClientItem ItemAt(int position) { ItemBag bag = Bag; return bag != null ? bag.GetItemAt(position) : null; }

        int SlotCount { get { ItemBag bag = Bag; return bag != null ? bag.GetSlotCount() : 0; } }

        public void SetSounds(AudioClip equip, AudioClip unequip)
        {
            equipSound = equip;
            unequipSound = unequip;
        }

        public void Subscribe()
        {
            OnPlayerDataLoaded();
            GameEventHub hub = Hub;
            hub.Signal173 += OnPlayerDataLoaded;
            hub.Signal178 += OnItemMoved;
            hub.Signal175 += OnItemRemoved;
            hub.Signal174 += OnItemAdded;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal173 -= OnPlayerDataLoaded;
            hub.Signal178 -= OnItemMoved;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal174 -= OnItemAdded;
        }

        public void RefreshEquipSlots()
        {
            for (int i = 0; i < SlotCount; i++)
                ShowEquipSlot(i, ItemAt(i));
        }

        public void RefreshBagSlots()
        {
            for (int i = 0; i < SlotCount; i++)
                ShowBagSlot(i, ItemAt(i));
        }

        public void ShowBoth(ClientItem item, int position)
        {
            ShowEquipSlot(position, item);
            ShowBagSlot(position, item);
        }

        public void ShowBagSlot(int i, ClientItem item)
        {
            MonoBehaviour[] markers = view.GetBagSlots();
            if (markers == null)
                return;
            if (i == CostumePosition && i < markers.Length)
            {
                SetShown(markers[i], false);
                return;
            }
            if (i < 0 || i >= markers.Length)
                return;
            var catalogue = new ClientItemSeed();
            if (item == null || !catalogue.Load(item.GetId()))
            {
                SetShown(markers[i], false);
                return;
            }
            SetShown(markers[i], true);
            var link = markers[i] != null ? markers[i].GetComponent<ItemLinkButton>() : null;
            if (link != null)
                link.Init(catalogue, bagKind, markers[i].GameObjectGetter());
        }

        public void ShowEquipSlot(int i, ClientItem item)
        {
            ItemSlot[] slots = view.GetEquipSlots();
            if (slots == null || i < 0 || i >= slots.Length)
                return;
            ClientItem special = ItemAt(CostumePosition);
            if (item != null && item.IsBound)
            {
                if (slots[i] != null)
                    slots[i].Show(item);
                if (i != ArmourPosition || special == null)
                    view.ShowOnModel(i == WeaponPosition ? LookAtWeapon(item, special) : item);
                return;
            }
            if (slots[i] != null)
                slots[i].Show(null);
            if (special == null)
                view.ClearOnModel(i);
            if (i == CostumePosition)
                ShowEquipSlot(ArmourPosition, ItemAt(ArmourPosition));
        }

        // A costume with a linked item lends that item's look to position 0.
        static ClientItem LookAtWeapon(ClientItem item, ClientItem special)
        {
            if (special == null || !special.IsBound)
                return item;
            int linked = special.GetLinkedItemId();
            if (linked <= 0)
                return item;
            var look = new ClientItem();
            return look.Init(linked, 0, 0, "", true) ? look : item;
        }

        void CheckKind(ClientItem item)
        {
            if (item != null && item.IsBound && item.GetSubKind() == BagSubKind)
                RefreshBagSlots();
        }

        public void OnPlayerDataLoaded()
        {
            RefreshEquipSlots();
            RefreshBagSlots();
        }

        public void OnItemAdded(object item) { CheckKind(item as ClientItem); }

        public void OnItemRemoved(object item, int position)
        {
            var removed = item as ClientItem;
            if (removed != null && removed.IsBound && position >> ItemBag.SlotBits == bagKind)
                ShowBoth(null, removed.GetKind());
            CheckKind(removed);
        }

        public void OnItemMoved(object item, int previousPosition)
        {
            var moved = item as ClientItem;
            if (moved != null && moved.IsBound)
            {
                int p = moved.GetKind();
                if (previousPosition >> ItemBag.SlotBits == bagKind)
                {
                    ShowBoth(null, p);
                    UIKitTools.PlaySound(unequipSound);
                }
                if (moved.GetPosition() >> ItemBag.SlotBits == bagKind)
                {
                    ShowBoth(moved, p);
                    UIKitTools.PlaySound(equipSound);
                }
            }
            CheckKind(moved);
        }

        static void SetShown(MonoBehaviour marker, bool shown)
        {
            if (marker != null)
                marker.GameObjectGetter().SetActiveRecursively(shown);
        }
    }
}
