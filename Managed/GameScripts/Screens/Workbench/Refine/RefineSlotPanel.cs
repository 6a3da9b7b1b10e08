// The refine slot page: the worked equipment's six refine slots (a lock look on the slots not
// opened yet, the stone of each filled slot), the player's stock of refine material and the
// equipment's picture. A stone chosen on the stone pages is put in (request 10901) and a chosen
// slot's stone taken out (10902); the page redraws when the server's answer changed the slots.
// The equipment is read from the item map by the refine record's id at every draw; the items that
// the events hand in are never written to (they may be the map's own items).
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineSlotPanel : MonoBehaviour
    {
        public const int MaterialTextId = 8008;
        public const string LockedSlotSprite = "socket/locked";
        public const int SlotCount = 6;
        public const int ChooseSlotKind = 1;
        public const int ChooseStoneKind = 2;
        // Worn equipment (container 8) and the equipment sets (containers 16 to 23) have a picture.
        public const int WornContainer = 8;
        public const int FirstSetPlace = 0x10000;
        public const int PastLastSetPlace = 0x18000;

        public ClientItem chosenItem;
        public UITextWidget materialLabel;
        public GameObject[] kindMarkers;
        public UIWidget equipmentPicture;
        public ItemSlot[] slotViews;
        public Component actionPanel;
        public Component slotPanel;
        public string lockSpriteName;

        public RefineSlotPanel() { lockSpriteName = LockedSlotSprite; }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static RefineSlotContext Context { get { return Hub.refineSlotContext; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void Prepare() { RefreshAll(); }

        public void SetUp()
        {
            if (kindMarkers != null)
                foreach (GameObject marker in kindMarkers)
                    if (marker != null)
                        marker.SetActiveRecursively(false);
            WidgetSetters.ActiveTree(actionPanel, true);
            GameEventHub hub = Hub;
            hub.RefineSlotsChanged += OnSlotsChanged;
            hub.RefineTargetChosen += OnTargetChosen;
            hub.RefineSlotPicked += OnSlotPicked;
            hub.Signal035 += OnRefineFinished;
            hub.Signal052 += UpdateMaterialLabel;
        }

        public void TearDown()
        {
            GameEventHub hub = Hub;
            hub.RefineSlotsChanged -= OnSlotsChanged;
            hub.RefineTargetChosen -= OnTargetChosen;
            hub.RefineSlotPicked -= OnSlotPicked;
            hub.Signal035 -= OnRefineFinished;
            hub.Signal052 -= UpdateMaterialLabel;
        }

        public void RefreshAll()
        {
            Refresh();
            UpdateMaterialLabel();
        }

        public void Refresh()
        {
            if (slotViews != null)
                foreach (ItemSlot view in slotViews)
                    if (view != null)
                        view.SetData(null);
            ShowLocks();
            ClientItem equipment = Context.GetEquipment();
            foreach (RefineSlotRecord record in RefineSlotRecord.Of(equipment))
                ShowStone(record);
        }

        // Slots from the open count up to the last show the lock look (none with all six open).
        public void ShowLocks()
        {
            if (slotViews == null)
                return;
            for (int i = SlotCount - 1; i >= Hub.openRefineSlotCount && i >= 0; i--)
                if (i < slotViews.Length && slotViews[i] != null)
                    slotViews[i].SetIcon(lockSpriteName);
        }

        public ItemSlot FindSlotView(int slotNumber)
        {
            if (slotViews != null)
                foreach (ItemSlot view in slotViews)
                    if (view != null && view.slotNumber == slotNumber)
                        return view;
            return null;
        }

        public void ShowStone(RefineSlotRecord record)
        {
            if (record == null)
                return;
            ItemSlot view = FindSlotView(record.slotNumber);
            if (view != null)
                view.SetData(record.MakeStoneItem(2, 1));
        }

        public void UpdateMaterialLabel()
        {
            WidgetSetters.TextOrKeep(materialLabel, GameEventHub.FormatOrRaw(ExlTableSet.LookupText(MaterialTextId) ?? "", new object[] { Hub.refineMaterialCount }));
        }

        public void HideKindMarker(int kind)
        {
            if (kind != ChooseStoneKind)
                SetMarker(0, false);
            if (kind != ChooseSlotKind)
                SetMarker(1, false);
        }

        void SetMarker(int index, bool active)
        {
            if (kindMarkers != null && index < kindMarkers.Length && kindMarkers[index] != null)
                kindMarkers[index].SetActiveRecursively(active);
        }

        // A stone picked on the stone pages (kind 2 stands for a slot of the worked equipment): the
        // choice goes into the refine record; the item itself is left as it is.
        public void OnTargetChosen(ClientItem item, int kind)
        {
            WidgetSetters.ActiveTree(actionPanel, false);
            chosenItem = item;
            if (item == null)
            {
                HideKindMarker(0);
                return;
            }
            WidgetSetters.ActiveTree(actionPanel, true);
            HideKindMarker(kind);
            RefineSlotRecord first = RefineSlotRecord.First(item);
            if (first != null)
            {
                RefineSlotContext context = Context;
                context.chosenItemId = kind == ChooseStoneKind ? context.equipmentId : item.uniqueId;
                context.chosenSlot = first.slotNumber;
                context.choiceKind = kind;
            }
            Hub.RaiseRefineSlotsChanged();
            UpdateMaterialLabel();
        }

        public void OnSlotPicked(ClientItem item)
        {
            if (slotPanel != null && slotPanel.GameObjectGetter().activeSelf)
                return;
            RefineSlotContext context = Context;
            context.pickedEquipmentId = context.equipmentId;
            RefineSlotRecord first = RefineSlotRecord.First(item);
            if (first != null)
                context.pickedSlot = first.slotNumber;
            WidgetSetters.ActiveTree(slotPanel, true);
        }

        public void OnSlotsChanged()
        {
            Refresh();
            UpdateMaterialLabel();
        }

        public void OnRefineFinished() { WidgetSetters.ActiveTree(actionPanel, false); }

        // The chosen stone's own unique id goes into the worked equipment; the server picks the slot.
        public void PutIn()
        {
            MsgSender.Send10901(Context.equipmentId, chosenItem != null ? chosenItem.uniqueId : 0, -1);
            WidgetSetters.ActiveTree(actionPanel, false);
        }

        public void TakeOut()
        {
            RefineSlotRecord first = RefineSlotRecord.First(chosenItem);
            if (first != null)
                MsgSender.Send10902(Context.equipmentId, first.slotNumber, -1);
        }

        public static bool HasPicture(int placeCode)
        {
            return placeCode >> ItemBag.SlotBits == WornContainer || (placeCode >= FirstSetPlace && placeCode < PastLastSetPlace);
        }

        public void ShowEquipmentPicture()
        {
            ClientItem equipment = Context.GetEquipment();
            if (equipmentPicture == null)
                return;
            equipmentPicture.GameObjectGetter().SetActiveRecursively(false);
            if (equipment == null || !HasPicture(equipment.GetPosition()))
                return;
            var texture = Resources.LoadByPath(equipment.GetModelName()) as Texture;
            if (texture == null)
                return;
            equipmentPicture.GameObjectGetter().SetActiveRecursively(true);
            Material material = equipmentPicture.GetMaterial();
            if (material != null)
                material.MainTextureSetter(texture);
        }
    }
}
