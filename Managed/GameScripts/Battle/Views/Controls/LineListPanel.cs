// A list of entries laid out as lines of text on a background that grows with the number of lines.
// Each entry's text is its own formatting (its ToString). A new list replaces the lines of the last.
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class LineListPanel : MonoBehaviour
    {
        public const float LineScale = 20.0f;
        public const float FirstLineDrop = 30.0f;
        public const float HeaderInset = 10.0f;
        public const float HeaderRise = 7.0f;
        public const int BackgroundTrim = 110;

        public GameObject linePrefab;
        public UITextWidget headerText;
        public UITextWidget emptyText;
        public Component background;
        public int panelWidth = 340;
        public int lineHeight = 30;
        public int margin = 20;

        readonly List<GameObject> lines = new List<GameObject>();

        public void ShowLines(IList entries)
        {
            int n = entries != null ? entries.Count : 0;
            if (n == 0)
            {
                if (headerText != null)
                    headerText.SetText("");
                return;
            }
            var size = new Vector3(panelWidth - BackgroundTrim, (n + 2) * lineHeight, 0f);
            var half = new Vector3(size.x / 2f, size.y / 2f, 0f);
            if (background != null)
            {
                Transform placed = background.TransformGetter();
                placed.LocalScaleSetter(size);
                placed.LocalPositionSetter(half);
            }
            ClearLines();
            for (int i = 0; i < n; i++)
                AddLine(i, half.y, entries[i]);
            if (headerText != null)
                headerText.TransformGetter().LocalPositionSetter(new Vector3(margin - HeaderInset, half.y - lineHeight + HeaderRise, 0f));
            if (emptyText != null)
                emptyText.SetText("");
        }

        void AddLine(int i, float halfHeight, object entry)
        {
            if (linePrefab == null)
                return;
            var line = Object.Clone(linePrefab) as GameObject;
            if (line == null)
                return;
            Transform placed = line.transform;
            placed.parent = TransformGetter();
            placed.LocalScaleSetter(new Vector3(LineScale, LineScale, 0f));
            placed.LocalPositionSetter(new Vector3(margin + 0.0f, halfHeight - lineHeight * (i + 1) - FirstLineDrop, 0f));
            UITextWidget text = line.GetComponent<UITextWidget>();
            if (text != null)
                text.SetText(entry != null ? entry.ToString() : "");
            lines.Add(line);
        }

        void ClearLines()
        {
            foreach (GameObject line in lines)
                if (line != null)
                    Object.DestroyImmediateDefault(line);
            lines.Clear();
        }

        public int LineCount() { return lines.Count; }

        // The panel's own empty entry.
        public void Refresh() {}
    }
}
