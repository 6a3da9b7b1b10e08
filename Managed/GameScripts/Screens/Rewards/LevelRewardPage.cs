// One page of the level reward book: the requirement line and up to seven reward cells of one level,
// each named with its count and showing the player's class value where a cell lists one value per class.
using GameScripts.GameData;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardPage : MonoBehaviour
    {
        public const int RequirementTextId = 9529;
        public const int ItemType = 3;
        public const int EmptyType = -1;
        public const int HonourKind = 5;
        public const int ItemSourceMode = 1;
        public const int IconDepth = 1025;
        public const int CountDepth = 1026;
        public const string DefaultIcon = "icon/default";
        public const string UnknownTypeMessage = "level reward page: no icon for reward type ";

        public UITextWidget requirementLabel;
        public GameObject claimButton;
        public UIImageWidget claimSprite;
        public UITextWidget claimLabel;
        public UITextWidget levelLabel;
        public UITextWidget titleLabel;
        public UITextWidget descriptionLabel;
        public ItemCell[] slots;
        public string[] slotValueText = new string[LevelRewardTables.SlotCount];
        public string iconPath = DefaultIcon;
        public int requirement;
        public int[] slotType = new int[LevelRewardTables.SlotCount];
        public int[] slotCount = new int[LevelRewardTables.SlotCount];
        public int classValue0;
        public int classValue1;
        public int classValue2;
        public int chosenValue;
        // The cells' places as laid out: the row the shown cells are centred on.
        [System.NonSerialized] Vector3[] slotPlaces;

        public void ShowLevel(int level)
        {
            if (requirementLabel != null)
                requirementLabel.SetText(GameDataText.Format(RequirementTextId, requirement));
            ExlTable table = LevelRewardTables.Instance.Grants;
            ExlRow_kx row = table != null && level >= 1 && level <= table.RowCount ? table.GetRow(level) : null;
            if (row == null)
                return;
            for (int k = 0; k < LevelRewardTables.SlotCount; k++)
            {
                slotType[k] = LevelRewardTables.Int(table, row, LevelRewardTables.TypeColumn(k));
                slotValueText[k] = LevelRewardTables.Text(table, row, LevelRewardTables.ValueColumn(k));
                slotCount[k] = LevelRewardTables.Int(table, row, LevelRewardTables.CountColumn(k));
                ShowSlot(k, slotType[k], slotValueText[k], slotCount[k]);
            }
            CentreShownCells();
        }

        void CentreShownCells()
        {
            if (slots == null)
                return;
            var cells = new GameObject[slots.Length];
            var shown = new List<GameObject>();
            for (int k = 0; k < slots.Length; k++)
            {
                cells[k] = slots[k] != null ? slots[k].GameObjectGetter() : null;
                if (cells[k] != null && cells[k].activeSelf)
                    shown.Add(cells[k]);
            }
            slotPlaces = RewardCellRow.Places(slotPlaces, cells);
            RewardCellRow.Centre(shown, slotPlaces);
        }

        public void ShowSlot(int slot, int type, string valueText, int count)
        {
            string[] parts = (valueText ?? "").Split(',');
            classValue0 = Part(parts, 0);
            classValue1 = Part(parts, 1);
            classValue2 = Part(parts, 2);
            chosenValue = classValue0;
            if (classValue1 != 0)
            {
                int index = GameEventHub.GetPlayerClassIndex();
                if (index == 1)
                    chosenValue = classValue1;
                else if (index == 2)
                    chosenValue = classValue2;
            }
            ShowSlotValue(slot, type, count, chosenValue);
        }

        public void ShowSlotValue(int slot, int type, int count, int value)
        {
            ItemCell cell = slots != null && slot >= 0 && slot < slots.Length ? slots[slot] : null;
            if (cell == null)
                return;
            // A cell with nothing to show is put away rather than left a bare plate.
            bool filled = type != EmptyType && (type != ItemType || (ItemTables.Items != null && ItemTables.Items.HasRow(value)));
            cell.GameObjectGetter().SetActive(filled);
            if (!filled)
                return;
            if (type == ItemType)
            {
                var item = new ClientItem();
                item.Init(value, 0, 0, "", true);
                item.sourceMode = ItemSourceMode;
                cell.SetItem(item);
                cell.SetCount(RewardIcons.CellText(RewardTexts.FromTriple(RewardTexts.ItemKind, value, count)), CountDepth);
                return;
            }
            SelectIcon(type);
            if (Resources.Load(iconPath, typeof(Texture2D)) == null)
                iconPath = DefaultIcon;
            cell.SetIcon(iconPath);
            cell.SetCount(RewardIcons.CellText(RewardTexts.FromTriple(RewardKindOf(type), 0, value)), CountDepth);
        }

        // The reward lists' kind of a page's currency type, which names it; 0 (nameless) for a type
        // the lists do not name.
        public static int RewardKindOf(int type)
        {
            switch (type)
            {
                case 1: return RewardIcons.ExperienceKind;
                case 4: return RewardIcons.DiamondKind;
                case 5: return HonourKind;
                case 7: return RewardIcons.GoldKind;
                default: return 0;
            }
        }

        public void SelectIcon(int type)
        {
            string path = IconOf(type);
            if (path == null)
                Debug.LogWarningMessage(UnknownTypeMessage + type);
            else
                iconPath = path;
        }

        // The icon of a currency type; null for a type without one.
        public static string IconOf(int type)
        {
            switch (type)
            {
                case 1: return "icon/currency/experience";
                case 2: return DefaultIcon;
                case 4: return "icon/currency/diamond";
                case 5: return "icon/currency/honour";
                case 6: return "icon/currency/energy";
                case 7: return "icon/currency/gold";
                case 8: return DefaultIcon;
                case 9: return DefaultIcon;
                case 11: return DefaultIcon;
                default: return null;
            }
        }

        public int Level()
        {
            int level;
            return levelLabel != null && int.TryParse(levelLabel.GetText(), NumberStyles.Integer, CultureInfo.InvariantCulture, out level) ? level : 0;
        }

        static int Part(string[] parts, int index)
        {
            int value;
            return index < parts.Length && int.TryParse(parts[index].Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : 0;
        }
    }
}
