// Places the direct children of its transform in rows and columns of fixed cell size, growing
// rightwards and downwards from its origin. Lists call Reposition after adding or removing
// children, or set repositionNow for the next update.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public enum UIGridArrangement
    {
        // Lines are rows.
        Horizontal = 0,
        // Lines are columns.
        Vertical = 1,
    }

    public class UIGridLayout : MonoBehaviour
    {
        public bool sorted;
        // Inactive children take no cell.
        public bool hideInactive = true;
        public float cellHeight = 200.0f;
        public bool repositionNow;
        // Cells per line before wrapping; 0 or less never wraps.
        public int maxPerLine;
        public float cellWidth = 200.0f;
        public UIGridArrangement arrangement;

        readonly List<Transform> sortedChildren = new List<Transform>();

        // The platform's culture-sensitive comparison of the names, not the ordinal one.
        public static int CompareByName(Transform a, Transform b) { return string.Compare(a.name, b.name); }

        protected void Start() { Reposition(); }

        protected void Update()
        {
            if (!repositionNow)
                return;
            repositionNow = false;
            Reposition();
        }

        public void Reposition()
        {
            Transform grid = TransformGetter();
            int count = grid.childCount;
            sortedChildren.Clear();
            if (sorted)
            {
                for (int i = 0; i < count; ++i)
                    sortedChildren.Add(grid.GetChild(i));
                sortedChildren.Sort(CompareByName);
            }
            int x = 0;
            int y = 0;
            for (int i = 0; i < count; ++i)
            {
                Transform child = sorted ? sortedChildren[i] : grid.GetChild(i);
                if (hideInactive && !child.GameObjectGetter().activeSelf)
                    continue;
                child.LocalPositionSetter(arrangement == UIGridArrangement.Horizontal
                                              ? new Vector3(cellWidth * x, -cellHeight * y, 0.0f)
                                              : new Vector3(cellWidth * y, -cellHeight * x, 0.0f));
                if (++x >= maxPerLine && maxPerLine > 0)
                {
                    x = 0;
                    ++y;
                }
            }
            sortedChildren.Clear();
        }
    }
}
