// Lays the children of its transform out as a table of variable-size cells: every column as wide
// as its widest cell, every row as tall as its tallest, cells centred vertically in their row.
// The table grows to the right and downwards from the transform's origin.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UITableLayout : MonoBehaviour
    {
        // Cells per row; 0 or less puts every child in one row.
        public int columns;
        // Margin on each side of a cell.
        public Vector2 cellMargin;
        public bool sortByName;
        public bool hideInactive = true;
        // Lays the table out at the next frame update.
        public bool repositionNow;
        public bool keepWithinPanel;
        public UIDrawPanel panel;

        readonly List<Transform> children = new List<Transform>();
        readonly List<Bounds> cellBounds = new List<Bounds>();

        public static int CompareByName(Transform a, Transform b) { return string.CompareOrdinal(a.name, b.name); }

        protected void Start()
        {
            if (keepWithinPanel)
                panel = UIKitTools.FindInParents<UIDrawPanel>(GameObjectGetter());
            Reposition();
        }

        protected void Update()
        {
            if (!repositionNow)
                return;
            repositionNow = false;
            Reposition();
        }

        public void Reposition()
        {
            Transform table = TransformGetter();
            children.Clear();
            for (int i = 0; i < table.childCount; ++i)
            {
                Transform child = table.GetChild(i);
                if (!hideInactive || child.GameObjectGetter().activeSelf)
                    children.Add(child);
            }
            if (sortByName)
                children.Sort(CompareByName);
            if (children.Count > 0)
                LayOut();
            if (panel != null)
                panel.ConstrainTargetToBounds(table, true);
        }

        void LayOut()
        {
            int count = children.Count;
            int rows = columns >= 1 ? count / columns + 1 : 1;
            int cols = columns >= 1 ? columns : count;
            // Zero boxes at the origin: growing them keeps the origin enclosed.
            var colBounds = new Bounds[cols];
            var rowBounds = new Bounds[rows];

            cellBounds.Clear();
            int row = 0;
            int column = 0;
            foreach (Transform child in children)
            {
                Bounds cell = UIKitMath.CalculateRelativeWidgetBounds(child);
                Vector3 scale = child.LocalScaleGetter();
                // A mirrored child swaps its corners; the box stays ordered.
                Vector3 low = Multiply(cell.MinGetter(), scale);
                Vector3 high = Multiply(cell.MaxGetter(), scale);
                cell.SetFromCorners(Vector3.Min(low, high), Vector3.Max(low, high));
                cellBounds.Add(cell);
                colBounds[column].GrowToBounds(cell);
                rowBounds[row].GrowToBounds(cell);
                if (++column >= columns && columns >= 1)
                {
                    ++row;
                    column = 0;
                }
            }

            float x = 0.0f;
            float y = 0.0f;
            row = 0;
            column = 0;
            for (int k = 0; k < count; ++k)
            {
                Bounds cell = cellBounds[k];
                Bounds c = colBounds[column];
                Bounds r = rowBounds[row];
                Vector3 extents = cell.ExtentsGetter();
                Vector3 centre = cell.CentreGetter();
                Vector3 min = cell.MinGetter();
                Vector3 max = cell.MaxGetter();
                Transform child = children[k];
                Vector3 position = child.LocalPositionGetter();
                position.x = x + extents.x - centre.x + min.x - c.MinGetter().x + cellMargin.x;
                position.y = -(y + extents.y + centre.y) + ((max.y - min.y) - r.MaxGetter().y + r.MinGetter().y) * 0.5f - cellMargin.y;
                child.LocalPositionSetter(position);

                x += (c.MaxGetter().x - c.MinGetter().x) + 2.0f * cellMargin.x;
                if (++column >= columns && columns >= 1)
                {
                    ++row;
                    column = 0;
                    x = 0.0f;
                    y += r.SizeGetter().y + 2.0f * cellMargin.y;
                }
            }
        }

        static Vector3 Multiply(Vector3 a, Vector3 b) { return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
    }
}
