// What the sample lists share: their fixed sample texts, a grid emptied and refilled with sixteen
// rows whose drag component moves the grid, and labels set in order.
using System;
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Lists
{
    public static class SampleRows
    {
        public const int RowCount = 16;
        public const string FirstText = "Sample";
        public const string ThirdText = "Level 1";
        public const string FourthText = "Online";

        public static string IndexText(int index) { return index.ToString(CultureInfo.InvariantCulture); }

        // The grid's old rows go (hidden at once, so the grid places only the new ones); each new row
        // is set up with its index.
        public static void Fill(GameObject grid, GameObject rowPrefab, Action<GameObject, int> setup)
        {
            Transform rows = grid.transform;
            for (int i = 0; i < rows.childCount; ++i)
                rows.GetChild(i).GameObjectGetter().SetActive(false);
            UIKitTools.DestroyChildren(rows);
            if (rowPrefab == null)
                return;
            for (int i = 0; i < RowCount; ++i)
            {
                GameObject row = UIKitTools.AddChild(grid, rowPrefab);
                var drag = row.GetComponent(typeof(UIDragObject)) as UIDragObject;
                if (drag != null)
                    drag.target = grid.transform;
                setup(row, i);
            }
            var layout = grid.GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            if (layout != null)
                layout.Reposition();
        }

        public static void SetLabels(UITextWidget[] labels, string[] texts)
        {
            for (int i = 0; i < labels.Length; ++i)
                if (labels[i] != null)
                    labels[i].SetText(texts[i]);
        }
    }
}
