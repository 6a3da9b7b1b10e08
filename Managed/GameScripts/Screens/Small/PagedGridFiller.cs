// Splits a list of (id, value) pairs into pages of ten, one page prefab each under a grid; without
// pairs of its own it reads them from a configuration table.
using System.Collections.Generic;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class PagedGridFiller : MonoBehaviour
    {
        public const int PageSize = 10;
        public const string DefaultPagePrefab = "ui/shared/grid page";

        public GameObject gridParent;
        [System.NonSerialized] public List<IdValuePair> pages = new List<IdValuePair>();
        public string pagePrefabPath = DefaultPagePrefab;

        public void Fill() { FillPages(); }

        void Update() {}

        void FillPages()
        {
            if (pages.Count == 0)
                ReadTable(Singleton<ExlTableSet>.instance.configTable066);
            int pageCount = pages.Count / PageSize + (pages.Count % PageSize >= 1 ? 1 : 0);
            for (int page = 0; page < pageCount; ++page)
            {
                GameObject prefab = ScreenResources.LoadPrefab(pagePrefabPath);
                if (prefab == null)
                    return;
                GameObject child = UIKitTools.AddChild(gridParent, prefab);
                int first = page * PageSize;
                List<IdValuePair> items = pages.GetRange(first, System.Math.Min(PageSize, pages.Count - first));
                var script = child.GetComponent(typeof(GridPageItems)) as GridPageItems;
                if (script != null)
                    script.SetItems(items.ToArray());
            }
            var grid = gridParent.GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            if (grid != null)
                grid.Reposition();
        }

        // Column 0 is the id, column 2 the value.
        void ReadTable(ExlTable table)
        {
            if (table == null)
                return;
            for (int i = 0; i < table.RowCount; ++i)
                pages.Add(new IdValuePair((int)table.GetCellAt(i, 0), (int)table.GetCellAt(i, 2)));
        }
    }
}
