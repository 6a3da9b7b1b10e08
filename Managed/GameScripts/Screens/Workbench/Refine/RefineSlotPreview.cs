// The stone in the slot the player picked (the refine record's picked equipment and slot): the stone
// in an item slot, its coloured name and a label per open line; redrawn on every refine change.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineSlotPreview : MonoBehaviour
    {
        public ItemSlot stoneSlot;
        public GameObject[] lineLabels;
        public UITextWidget nameLabel;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void SetUp()
        {
            Hub.RefineSlotsChanged += OnRefineSlotsChanged;
            Refresh();
        }

        public void TearDown() { Hub.RefineSlotsChanged -= OnRefineSlotsChanged; }

        public void OnRefineSlotsChanged() { Refresh(); }

        public static RefineSlotRecord PickedRecord()
        {
            RefineSlotContext context = Hub.refineSlotContext;
            return context.GetSlotRecord(context.pickedEquipmentId, context.pickedSlot);
        }

        public void Refresh()
        {
            RefineSlotRecord record = PickedRecord();
            ShowStone(record);
            ShowLines(record);
        }

        public void ShowStone(RefineSlotRecord record)
        {
            if (record == null)
                return;
            ClientItem stone = record.MakeStoneItem(0, 1);
            if (stoneSlot != null)
                stoneSlot.Show(stone);
            if (nameLabel != null)
            {
                nameLabel.SetText(stone.GetName());
                nameLabel.SetColor(stone.GetQualityColor());
            }
        }

        public void ShowLines(RefineSlotRecord record) { RefineLineText.ShowOnLabels(lineLabels, record); }
    }

    // The transfer of a picked slot's lines onto the browsed equipment. No request for the transfer
    // exists, so the button stays hidden; a press still refuses slots whose open line counts differ
    // (text 8019) and otherwise does nothing.
    public class RefineTransferButton : MonoBehaviour
    {
        public const int CountsDifferTextId = 8019;

        void Start() { GameObjectGetter().SetActiveRecursively(false); }

        // True when the transfer would be offered: an equipment is browsed and its first record has
        // as many open lines as the picked slot (a missing picked record passes).
        public bool OnPress()
        {
            RefineSlotContext context = Singleton<GameEventHub>.instance.refineSlotContext;
            if (context.browsedEquipmentId < 0)
                return false;
            RefineSlotRecord picked = RefineSlotPreview.PickedRecord();
            if (picked != null)
            {
                RefineSlotRecord browsed = RefineSlotRecord.First(RefineSlotContext.Find(context.browsedEquipmentId));
                if (picked.CountShownLines() != (browsed != null ? browsed.CountShownLines() : 0))
                {
                    GameEventHub.RaiseTextMessage(CountsDifferTextId, new object[0]);
                    return false;
                }
            }
            Debug.LogWarningMessage("Refine transfer: no request exists for it; nothing is sent");
            return true;
        }
    }

    // Passes a tap on to the target while the refine choice is a stone of the worked equipment
    // (kind 2), otherwise says why not (text 8005); either way closes its panel.
    public class RefineModeButton : MonoBehaviour
    {
        public const string ModeMessage = "OnRefineMode";
        public const int WrongKindTextId = 8005;

        public GameObject targetObject;
        public GameObject closeObject;

        public void OnPress()
        {
            if (Singleton<GameEventHub>.instance.refineSlotContext.choiceKind == RefineSlotPanel.ChooseStoneKind)
            {
                if (targetObject != null)
                    targetObject.SendMessage(ModeMessage, null, UIMessages.DontRequireReceiver);
            }
            else
                GameEventHub.RaiseTextMessage(WrongKindTextId, new object[0]);
            WidgetSetters.ActiveTree(closeObject, false);
        }
    }
}
