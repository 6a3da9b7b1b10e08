// The guide screen: the categories of a group as buttons and, for the chosen category, its guide
// entries as cards (GuideEntryCard), both from the guide's named tables and rebuilt whole. It opens
// on the first group's first category, so that the player meets cards and not an empty page.
using System.Globalization;
using GameScripts.GameData.Guides;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;
using T = GameScripts.GameData.Guides.GuideNamedTables;

namespace GameScripts.Screens.Guides
{
    public class GuideMenuPanel : MonoBehaviour
    {
        public const string CategoryNamePrefix = "category";
        public const string EntryNamePrefix = "entry";
        public const string ShowCategoryMessage = "ShowCategory";
        public static readonly Vector3 EntryRestPosition = new Vector3(0f, 164f, -2f);

        public static string CategoryButtonPrefab;
        public static string EntryCardPrefab;

        public GameObject categoryGrid;
        public GameObject entryGrid;

        static GuideMenuPanel()
        {
            CategoryButtonPrefab = "ui/guides/category button";
            EntryCardPrefab = "ui/guides/entry card";
        }

        void Start()
        {
            int first = BuildCategories(1);
            if (first >= 0)
                ShowCategory(first);
        }

        public void ShowGroupOne() { BuildCategories(1); }

        public void ShowGroupOneAgain() { BuildCategories(1); }

        public void ShowGroupTwo() { BuildCategories(2); }

        // Returns the id of the group's first category, or -1 when it has none.
        public int BuildCategories(int group)
        {
            int first = -1;
            UIKitTools.DestroyChildrenImmediate(categoryGrid.transform);
            ExlTable table = T.Instance.Categories;
            GameObject prefab = table != null ? ScreenResources.LoadPrefab(CategoryButtonPrefab) : null;
            var grid = categoryGrid.GetComponent<UIGridLayout>();
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                if (prefab != null && T.IntCell(table, i, T.GroupColumn) == group)
                {
                    int categoryId = T.IntCell(table, i, T.CategoryColumn);
                    AddCategory(prefab, i, T.TextCell(table, i, T.LabelColumn), categoryId);
                    if (first < 0)
                        first = categoryId;
                }
                if (grid != null)
                    grid.Reposition();
            }
            return first;
        }

        void AddCategory(GameObject prefab, int row, string label, int categoryId)
        {
            GameObject button = AddRow(categoryGrid, prefab, CategoryNamePrefix, row);
            UITextWidget text = button.SearchComponentInChildren<UITextWidget>();
            WidgetSetters.TextOrKeep(text, label);
            var message = button.GetComponent<UIButtonMessage>();
            if (message == null)
                return;
            message.targets = new[] { GameObjectGetter() };
            message.functionName = ShowCategoryMessage;
            message.parameter = categoryId;
        }

        public void ShowCategory(int categoryId)
        {
            UIKitTools.DestroyChildrenImmediate(entryGrid.transform);
            ExlTable table = T.Instance.Entries;
            GameObject prefab = table != null ? ScreenResources.LoadPrefab(EntryCardPrefab) : null;
            for (int i = 0; prefab != null && i < table.RowCount; i++)
            {
                if (T.IntCell(table, i, T.CategoryColumn) != categoryId)
                    continue;
                GameObject made = AddRow(entryGrid, prefab, EntryNamePrefix, i);
                var card = made.GetComponent<GuideEntryCard>();
                if (card != null)
                    card.Setup(T.TextCell(table, i, T.NameColumn), T.TextCell(table, i, T.IconColumn), T.TextCell(table, i, T.InfoAColumn),
                               T.TextCell(table, i, T.InfoBColumn), T.TextCell(table, i, T.NoteColumn), T.IntCell(table, i, T.LevelColumn),
                               T.IntCell(table, i, T.StarsColumn), T.TextCell(table, i, T.ActionColumn), GameObjectGetter());
            }
            var grid = entryGrid.GetComponent<UIGridLayout>();
            if (grid != null)
                grid.Reposition();
            var rest = entryGrid.GetComponent<SpringMover>();
            if (rest != null)
                rest.targetPosition = EntryRestPosition;
            entryGrid.transform.LocalPositionSetter(EntryRestPosition);
        }

        // A row under the grid, named by the prefix and its table position, dragging the grid.
        static GameObject AddRow(GameObject grid, GameObject prefab, string prefix, int row)
        {
            GameObject made = UIKitTools.AddChild(grid, prefab);
            made.name = prefix + row.ToString("D3", CultureInfo.InvariantCulture);
            var drag = made.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = grid.transform;
            return made;
        }
    }
}
