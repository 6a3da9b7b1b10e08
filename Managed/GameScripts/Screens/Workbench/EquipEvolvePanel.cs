// The evolve page: the picked equipment's recipe (the row index of the evolve recipe table, keyed by
// the equipment's configuration id) with the required item the player holds, up to six materials
// with held and needed counts (green when enough, red when not) and the resulting item, which takes
// over the picked equipment's enhancement level. The evolve action sends the request from this
// page's required item and picked entry. Column names are resolved when a recipe is shown; a missing
// column skips its material.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class EquipEvolvePanel : MonoBehaviour
    {
        public const string RequiredColumn = "column2";
        public const string ResultColumn = "column5";
        public const string CountSeparator = "/";
        public const int RequiredItemType = 40;
        public const int MaterialCount = 6;
        public const string MaterialColumnPrefix = "reward";
        public const string CountColumnPrefix = "amount";
        // The level piece's key has this many characters; the pieces after it begin at the first '#'.
        public const int LevelKeyLength = 3;
        // The evolve button's face: green while the picked equipment can evolve, grey once it is
        // at its top grade (a tap then says why).
        public const string EvolvableFace = "green", TopGradeFace = "blue disabled";

        [System.NonSerialized] public ExlRow_kx recipeRow;
        public ClientItem requiredItem;
        public GameObject selectedEntry;
        public EquipmentEntry selectedEntryScript;
        public EquipmentList equipmentList;
        public UIWidget requiredIcon;
        public UIWidget[] materialIcons = new UIWidget[MaterialCount];
        public UITextWidget[] materialCountLabels = new UITextWidget[MaterialCount];
        public GameObject requiredItemView;
        public GameObject[] materialViews = new GameObject[MaterialCount];
        public UIWidget resultIcon;
        public Component blockingPanel;
        public UITextWidget resultLevelLabel;
        public UITextWidget resultTextLabel;
        public UITextWidget resultNameLabel;
        public EnhancePanel enhancePanel;
        public UIImageWidget evolveButtonFace;
        // Says, in the materials' and the result's place, that the picked equipment evolves no further.
        public GameObject topGradeNotice;
        public int pickedConfigId;
        public int resultDepth;
        public bool listBuilt;

        public ClientItem RequiredItem { get { return requiredItem; } set { requiredItem = value; } }
        public GameObject SelectedEntry { get { return selectedEntry; } set { selectedEntry = value; } }
        public EquipmentEntry SelectedEntryScript { get { return selectedEntryScript; } set { selectedEntryScript = value; } }

        public EquipmentList EquipmentList
        {
            get
            {
                if (equipmentList == null)
                    equipmentList = GetComponent<EquipmentList>();
                return equipmentList;
            }
            set { equipmentList = value; }
        }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void SetUp() { Singleton<GameEventHub>.instance.Signal179 += OnItemUpdated; }
        public void TearDown() { Singleton<GameEventHub>.instance.Signal179 -= OnItemUpdated; }

        public void Prepare()
        {
            if (!listBuilt && EquipmentList != null)
            {
                EquipmentList.Fill();
                listBuilt = true;
            }
            Refresh(selectedEntryScript);
        }

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        // Whether the picked equipment has an evolution to offer.
        public bool CanEvolve { get { return recipeRow != null; } }

        public void SetParentShown(bool shown)
        {
            Transform parent = TransformGetter().parent;
            if (parent != null)
                parent.GameObjectGetter().SetActiveRecursively(shown);
        }

        // Picks the entry of the argument's kind of item (the first entry without one).
        public void Refresh(EquipmentEntry shown)
        {
            EquipmentList list = EquipmentList;
            Transform grid = list != null && list.grid != null ? list.grid.transform : null;
            int count = grid != null ? grid.childCount : 0;
            for (int i = 0; i < count; i++)
            {
                GameObject child = grid.GetChild(i).GameObjectGetter();
                var entry = child.GetComponent<EquipmentEntry>();
                if (entry == null)
                    continue;
                if (shown == null && i == 0)
                    shown = entry;
                if (SameKind(entry.GetItem(), shown.GetItem()))
                {
                    PickEntry(child);
                    break;
                }
            }
            if (selectedEntryScript != null)
            {
                var details = selectedEntryScript.GetComponent<SelectionDetails>();
                if (details != null)
                    details.Apply();
            }
            else if (list != null)
            {
                WidgetSetters.ActiveTree(list.markerObject, false);
                if (list.secondMarker != null)
                    list.secondMarker.GameObjectGetter().SetActiveRecursively(false);
            }
        }

        static bool SameKind(ClientItem a, ClientItem b) { return a != null && b != null && a.GetId() == b.GetId(); }

        public void PickEntry(GameObject entry)
        {
            WidgetSetters.ActiveTree(requiredItemView, false);
            requiredItem = null;
            if (entry != null)
                selectedEntry = entry;
            if (blockingPanel != null && blockingPanel.GameObjectGetter().activeSelf)
                return;
            selectedEntryScript = selectedEntry != null ? selectedEntry.GetComponent<EquipmentEntry>() : null;
            ClientItem item = selectedEntryScript != null ? selectedEntryScript.GetItem() : null;
            if (item == null)
                return;
            pickedConfigId = item.GetId();
            if (enhancePanel != null)
                enhancePanel.ShowItem(item);
            recipeRow = null;
            ExlRow_kx recipe;
            bool evolves = ExlTableSet.RowIndex.TryGetRow(item.GetId(), out recipe);
            ShowRecipeViews(evolves);
            if (!evolves)
                return;
            recipeRow = recipe;
            ShowRequiredItem(recipe);
            ShowTarget(ResultColumn, resultIcon, resultTextLabel, resultNameLabel, recipe, selectedEntry, item);
            for (int i = 0; i < MaterialCount; i++)
            {
                string number = (i + 1).ToString(CultureInfo.InvariantCulture);
                ShowMaterial(MaterialColumnPrefix + number, CountColumnPrefix + number, materialIcons[i], recipe, materialCountLabels[i], materialViews[i]);
            }
        }

        // An equipment with nothing left to evolve into shows no materials and no result (those of
        // the item picked before would promise an evolution there is not), but its top grade.
        void ShowRecipeViews(bool shown)
        {
            foreach (GameObject view in materialViews)
                WidgetSetters.ActiveTree(view, shown);
            WidgetSetters.Active(resultIcon, shown);
            WidgetSetters.Sprite(evolveButtonFace, shown ? EvolvableFace : TopGradeFace);
            WidgetSetters.ActiveTree(topGradeNotice, !shown);
            if (shown)
                return;
            WidgetSetters.Text(resultNameLabel, "");
            WidgetSetters.Text(resultLevelLabel, "");
            WidgetSetters.Text(resultTextLabel, "");
        }

        // The last main-bag item of the required kind and id wins.
        void ShowRequiredItem(ExlRow_kx recipe)
        {
            int requiredId = Cell(recipe, RequiredColumn);
            foreach (ClientItem held in Singleton<GameEventHub>.instance.inventory.FindItemsByType(0, RequiredItemType))
            {
                if (held.GetId() != requiredId)
                    continue;
                WorkbenchIcons.Show(requiredIcon, held);
                WidgetSetters.ActiveTree(requiredItemView, true);
                requiredItem = held;
            }
        }

        public void ShowMaterial(string materialColumn, string countColumn, UIWidget icon, ExlRow_kx recipe, UITextWidget countLabel, GameObject view)
        {
            int column;
            if (!RecipeTable.TryGetColumnIndex(materialColumn, out column))
                return;
            int materialId = IntCell(recipe, column);
            var materialView = view != null ? view.GetComponent<MaterialItemView>() : null;
            if (materialView != null)
                materialView.SetItemId(materialId);
            if (!ItemTables.Items.HasRow(materialId))
            {
                if (view != null)
                    view.SetActiveRecursively(false);
                return;
            }
            var iconName = ItemTables.Items.GetCell(materialId, ExlColumnIndex007.icon) as string;
            if (string.IsNullOrEmpty(iconName))
                return;
            WorkbenchIcons.Show(icon, iconName);
            int countPosition;
            if (!RecipeTable.TryGetColumnIndex(countColumn, out countPosition))
                return;
            int needed = IntCell(recipe, countPosition);
            int held = Singleton<GameEventHub>.instance.inventory.CountItemsById(materialId);
            if (countLabel == null)
                return;
            countLabel.SetText(held.ToString(CultureInfo.InvariantCulture) + CountSeparator + needed.ToString(CultureInfo.InvariantCulture));
            countLabel.SetColor(held < needed ? Color.Red : Color.Green);
        }

        public void ShowTarget(string resultColumn, UIWidget icon, UITextWidget textLabel, UITextWidget nameLabel, ExlRow_kx recipe, GameObject entry, ClientItem item)
        {
            int column;
            if (recipe == null || !RecipeTable.TryGetColumnIndex(resultColumn, out column))
                return;
            var result = new ClientItem();
            if (!result.Init(IntCell(recipe, column), 1, 0, FormatLevelName(item), true))
                return;
            WorkbenchIcons.Show(icon, result, resultDepth);
            WidgetSetters.TextOrKeep(textLabel, result.GetEquipAttrText());
            WidgetSetters.TextOrKeep(resultLevelLabel, result.GetEnhanceText());
            if (nameLabel != null)
            {
                nameLabel.SetText(result.GetName());
                nameLabel.SetColor(result.GetQualityColor());
            }
        }

        // The updated equipment in place of the picked one, in every entry of its kind.
        public void ApplyItem(ClientItem item)
        {
            EquipmentList list = EquipmentList;
            if (selectedEntry == null || item == null || list == null || list.grid == null)
                return;
            var picked = selectedEntry.GetComponent<EquipmentEntry>();
            ClientItem old = picked != null ? picked.GetItem() : null;
            if (old == null)
                return;
            Transform grid = list.grid.transform;
            for (int i = 0; i < grid.childCount; i++)
            {
                var entry = grid.GetChild(i).GameObjectGetter().GetComponent<EquipmentEntry>();
                if (entry == null || !SameKind(entry.GetItem(), old))
                    continue;
                entry.SetItem(item);
                PickEntry(selectedEntry);
            }
        }

        public void OnItemUpdated(object updated)
        {
            var item = updated as ClientItem;
            if (item != null && pickedConfigId == item.GetId())
                ShowTarget(ResultColumn, resultIcon, resultTextLabel, resultNameLabel, recipeRow, selectedEntry, item);
        }

        // The item's extra text with its level piece rebuilt from its level (a negative one as 0). A
        // text too short for the level key or without a '#' stays as it is.
        public static string FormatLevelName(ClientItem item)
        {
            if (item == null)
                return "";
            string text = item.extraText ?? "";
            int rest = text.IndexOf(ItemExtraText.PieceSeparator);
            if (text.Length < LevelKeyLength || rest < 0)
                return text;
            int level = item.enhance != null ? System.Math.Max(item.enhance.level, 0) : 0;
            return text.Substring(0, LevelKeyLength) + level.ToString(CultureInfo.InvariantCulture) + text.Substring(rest);
        }

        static ExlTable RecipeTable { get { return ExlTableSet.ConfigTable027; } }

        static int Cell(ExlRow_kx row, string columnName)
        {
            int column;
            return RecipeTable.TryGetColumnIndex(columnName, out column) ? IntCell(row, column) : 0;
        }

        // An empty cell is no id (0).
        static int IntCell(ExlRow_kx row, int column)
        {
            object cell = row.GetCell(column);
            return cell is int ? (int)cell : 0;
        }
    }
}
