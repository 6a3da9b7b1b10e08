// The first panel of the storage window: the character model dressed from the equipped items
// (container 8, a costume overriding the armour look and lending its companion's look to the
// weapon), the storage grid filled from the storage records, between whose cells items are dragged,
// the amount and counter labels, and the result notices of storage requests.
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Small;
using GameScripts.Sprites;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class EquipmentScreen : MonoBehaviour, IBagSlotView
    {
        public const int WeaponSlot = 0;
        public const int ArmourSlot = 1;
        public const int CostumeSlot = 8;
        public const int EquipmentContainer = 8;
        // The object hidden when the screen goes, and the one rising texts appear under.
        public const string TipRootName = "StorageTipRoot";
        public const string RisingTextRootName = "StorageTextRoot";
        public const string RisingTextPrefab = "ui/shared/rising text";
        public const string OverlayPrefab = "ui/storage/overlay";
        public const float RisingTextZ = -150f;
        public const float OverlayZ = -30f;
        public const string ToggleMessage = "OnQuickModeNotice";
        // The result notice: item names in their quality colours, the separator between its parts.
        public const string SpanFormat = "[{0}]{1}{2}";
        public const string SpanClose = "[-]";
        public const string NoticeSeparator = "\n";
        public const string SecondNumberColour = "FFD200";
        public const int ItemNameText = 5424, JoinText = 5422, FirstNumberText = 5423, SecondNumberText = 5318;

        public StorageResultRecord lastResult;
        public PanelSwitch firstPanelSwitch;
        public PanelSwitch secondPanelSwitch;
        public ItemSlotCell[] cells;
        public TwoStateToggle tabToggle;
        public BagSlotBinder binder;
        public SpriteTextureSwap model;
        public UITextWidget moneyLabel;
        public UITextWidget counterLabel;
        public ItemMoveRecord moveRecord = new ItemMoveRecord();
        public ItemSlotCell dragCell;
        public TwoStateToggle ownToggle;
        // The window's content object, given by the window assembler.
        public GameObject content;

        public EquipmentScreen() { binder = new BagSlotBinder(this, EquipmentContainer); }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public ItemMoveRecord GetMoveRecord() { return moveRecord; }
        public void SetMoveRecord(ItemMoveRecord value) { moveRecord = value; }
        public ItemSlotCell GetDragCell() { return dragCell; }
        public void SetDragCell(ItemSlotCell value) { dragCell = value; }
        public void SetContent(GameObject value) { content = value; }

        void OnEnable()
        {
            if (model != null && model.GameObjectGetter() != null)
                model.GameObjectGetter().SetActiveRecursively(true);
            GameEventHub hub = Hub;
            hub.Signal173 += RefreshModel;
            hub.StorageChanged += Refresh;
            hub.ItemResult += ShowResultNotice;
            hub.Signal080 += ShowRisingText;
            RefreshModel();
            ResetSelection();
            if (tabToggle != null)
                tabToggle.SetState(false);
            binder.Attach();
            Refresh();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal173 -= RefreshModel;
            hub.StorageChanged -= Refresh;
            hub.ItemResult -= ShowResultNotice;
            hub.Signal080 -= ShowRisingText;
            binder.Detach();
            GameObject tips = GameObject.Find(TipRootName);
            WidgetSetters.ActiveTree(tips, false);
        }

        // After the frame's drops: a release anywhere ends the drag.
        void LateUpdate()
        {
            if (Input.GetMouseButtonUp(0) && dragCell != null)
                ResetSelection();
        }

        public void ResetSelection()
        {
            moveRecord.Reset();
            dragCell = null;
            DragCursor.Hide();
        }

        public void ShowItem(ClientItem item)
        {
            if (model == null)
                return;
            string look = HasEquipRecord(item) ? Appearance(item) : null;
            if (look != null && item.GetKind() == WeaponSlot)
                model.SetPartA(look);
            else if (look != null && item.GetKind() == ArmourSlot)
                model.SetPartB(look);
            SettleLook();
        }

        // The costume's look wins over the armour; its companion (or the worn weapon) gives the weapon look.
        void SettleLook()
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetEquippedBag() : null;
            ClientItem costume = bag != null ? bag.GetItemAt(CostumeSlot) : null;
            ClientItem weapon = bag != null ? bag.GetItemAt(WeaponSlot) : null;
            ClientItem armour = bag != null ? bag.GetItemAt(ArmourSlot) : null;
            string armourLook = null, weaponLook = null;
            if (HasEquipRecord(costume))
            {
                armourLook = LookupAppearance(costume.GetId());
                int companion = ItemLooks.GetPairedItemId(costume.GetId());
                if (companion > 0)
                    weaponLook = LookupAppearance(companion);
                else if (weapon != null)
                    weaponLook = Appearance(weapon);
            }
            else
            {
                if (HasEquipRecord(weapon))
                    weaponLook = Appearance(weapon);
                if (HasEquipRecord(armour))
                    armourLook = Appearance(armour);
            }
            if (armourLook != null)
                model.SetPartB(armourLook);
            if (weaponLook != null)
                model.SetPartA(weaponLook);
        }

        static bool HasEquipRecord(ClientItem item) { return ItemIconRecord.HasRecord(item) && item.GetKind() >= 0; }

        static string Appearance(ClientItem item) { return ItemIconRecord.HasRecord(item) ? ItemLooks.GetLookName(item.GetId()) : null; }

        public void ClearSlot(int index)
        {
            if (model == null)
                return;
            if (index == WeaponSlot)
                model.SetPartA("");
            else if (index == ArmourSlot)
                model.SetPartB("");
        }

        public static string LookupAppearance(int id) { return ItemLooks.GetLookName(id); }

        public void RefreshModel()
        {
            if (StoragePlayer.Exists && model != null)
                model.SetKind(StoragePlayer.BaseAppearance);
        }

        public void Refresh()
        {
            if (cells == null)
                return;
            foreach (ItemSlotCell cell in cells)
                if (cell != null)
                    cell.Clear();
            StorageModel storage = Hub.storageModel;
            if (storage != null)
                foreach (StorageRecord record in storage.records)
                    if (record != null && record.kind == 0 && record.slotCount > 0)
                        FillFromStorageRecord(cells, record, 0);
            if (moneyLabel != null)
                moneyLabel.SetText((storage != null ? storage.amount : 0).ToString(CultureInfo.InvariantCulture));
            if (counterLabel != null)
                counterLabel.SetText(StoragePlayer.Counter.ToString(CultureInfo.InvariantCulture));
        }

        public static void FillFromStorageRecord(ItemSlotCell[] cells, StorageRecord record, int slotIndex)
        {
            foreach (ItemSlotCell cell in cells)
                if (cell != null)
                    cell.SetSlotIndex(slotIndex);
            for (int i = 0; i < record.slotCount && i < cells.Length; i++)
                if (cells[i] != null)
                    cells[i].ClearQuiet();
            foreach (object entry in record.items)
            {
                var item = entry as ClientItem;
                if (item == null)
                    continue;
                int p = item.GetPosition() & ItemBag.SlotMask;
                if (item.GetPosition() >= 0 && p < cells.Length && cells[p] != null)
                    cells[p].SetItem(item);
            }
        }

        public void ShowCellNames()
        {
            if (cells == null)
                return;
            foreach (ItemSlotCell cell in cells)
                if (cell != null)
                    cell.SetSelected(cell.GameObjectGetter().activeSelf && cell.GetItem() != null);
        }

        public void SetStorageMode(int mode)
        {
            ShowCellNames();
            if (Hub.storageModel != null)
                Hub.storageModel.mode = mode;
        }

        public bool HasStorageRecord(int count)
        {
            StorageModel storage = Hub.storageModel;
            if (storage != null)
                foreach (StorageRecord record in storage.records)
                    if (record != null && record.slotCount == count)
                        return true;
            return false;
        }

        TwoStateToggle OwnToggle()
        {
            if (ownToggle == null)
                ownToggle = GetComponent<TwoStateToggle>();
            return ownToggle;
        }

        public bool IsToggleOn() { return OwnToggle() != null && ownToggle.GetState(); }

        public void NotifyToggleObject()
        {
            if (OwnToggle() != null)
                ownToggle.GameObjectGetter().SendMessageNoArg(ToggleMessage, UIMessages.DontRequireReceiver);
        }

        public void ShowResultNotice(StorageResultRecord result)
        {
            lastResult = result;
            if (result == null)
                return;
            var first = new ClientItemSeed();
            var second = new ClientItemSeed();
            if (!first.Load(result.firstItemId) || !second.Load(result.secondItemId))
                return;
            string head = Span(QualityCode(first), Format(ItemNameText, first.GetName())) + GameEventHub.GetTextOrEmpty(JoinText)
                + Span(QualityCode(second), Format(ItemNameText, second.GetName()));
            string middle = Format(FirstNumberText, result.firstNumber);
            string tail = result.secondNumber > 0 ? Span(SecondNumberColour, Format(SecondNumberText, result.secondNumber)) : "";
            string text = head + NoticeSeparator + middle + NoticeSeparator + tail;
            new Toast().ShowForTarget(text, GameObjectGetter(), GameObjectGetter());
        }

        static string QualityCode(ClientItemSeed record)
        {
            int quality = record.GetQuality();
            return quality >= 0 && quality < ClientItemSeed.qualityCodes.Length ? ClientItemSeed.qualityCodes[quality] : ClientItemSeed.qualityCodes[0];
        }

        static string Span(string colour, string text) { return string.Format(CultureInfo.InvariantCulture, SpanFormat, colour, text, SpanClose); }

        static string Format(int textId, object value) { return GameDataText.Format(textId, value); }

        // The result notice's confirmation repeats the request it answered; nothing before a result.
        public void ConfirmResult()
        {
            if (lastResult == null)
            {
                Debug.LogWarningMessage("A storage result was confirmed before any result arrived");
                return;
            }
            // The record holds the request's fields in field order; the sender takes its arguments in
            // its own order (fields 3, 4, 1, 2, 5).
            int[] r = lastResult.request;
            MsgSender.Send70(r[2], r[3], r[0], r[1], r[4]);
        }

        void OnNoticeSecondButton() { ConfirmResult(); }

        public void SendBlankRequest() { MsgSender.Send70(-1, -1, -1, -1, -1); }

        public void AddOverlay()
        {
            GameObject overlay = ScreenResources.AddPrefab(OverlayPrefab, GameObjectGetter());
            if (overlay != null)
                SetLocalZ(overlay, OverlayZ);
        }

        public void ShowRisingText(int kind, string text)
        {
            GameObject target = GameObject.Find(RisingTextRootName);
            if (target != null)
                SpawnRisingText(target, kind, text);
        }

        // The shared rising text under the target, its kind and text set, in front at z -150.
        public static void SpawnRisingText(GameObject target, int kind, string text)
        {
            GameObject made = ScreenResources.AddPrefab(RisingTextPrefab, target);
            if (made == null)
                return;
            var rising = made.GetComponent<RisingTextPopup>();
            if (rising != null)
                rising.kind = kind;
            var label = made.GetComponent<UITextWidget>();
            WidgetSetters.TextOrKeep(label, text);
            SetLocalZ(made, RisingTextZ);
        }

        static void SetLocalZ(GameObject made, float z)
        {
            Vector3 p = made.transform.LocalPositionGetter();
            made.transform.LocalPositionSetter(new Vector3(p.x, p.y, z));
        }
    }
}
