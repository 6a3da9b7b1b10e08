// A text widget as a scrolling log (chat, messages): each posted text is wrapped once to the box's
// width, at most maxEntries texts are kept (the oldest entry is reused for the next text), and the
// widget shows the window of wrapped lines that fits the box at the scroll position.
using System.Collections.Generic;
using System.Text;
using TarnuEngine;

namespace UIKit
{
    public class UITextLog : MonoBehaviour
    {
        public class Entry
        {
            public string text;
            // The text wrapped and split into lines; empty until there is a font to wrap with.
            public string[] lines = new string[0];
        }

        // Lines shown when the box has no height.
        const int UnlimitedLines = 100000;
        // Lines scrolled per unit of scroll input.
        const float ScrollStep = 10.0f;

        readonly List<Entry> entries = new List<Entry>();
        readonly char[] lineSeparators = { '\n' };
        [SerializeField] UITextWidget textWidget;
        int totalLines;
        bool scrollArmed;
        float scrollPosition;
        [SerializeField] bool scrollEnabled = true;
        [SerializeField] int maxEntries = 50;
        [SerializeField] float visibleHeight;
        [SerializeField] float wrapWidth;
        // 1: the newest lines show and scrolling goes back in time; otherwise the oldest show first.
        [SerializeField] int direction;

        public List<Entry> Entries { get { return entries; } }
        public int TotalLines { get { return totalLines; } }
        public float ScrollPosition { get { return scrollPosition; } }

        public UITextWidget TextWidget
        {
            get { return textWidget; }
            set { textWidget = value; }
        }

        public int MaxEntries
        {
            get { return maxEntries; }
            set { maxEntries = value; }
        }

        public float VisibleHeight
        {
            get { return visibleHeight; }
            set { visibleHeight = value; }
        }

        public float WrapWidth
        {
            get { return wrapWidth; }
            set { wrapWidth = value; }
        }

        public int Direction
        {
            get { return direction; }
            set { direction = value; }
        }

        public bool ScrollEnabled
        {
            get { return scrollEnabled; }
            set { scrollEnabled = value; }
        }

        public void AddLine(string text) { Add(text, true); }

        public void Add(string text, bool rebuild)
        {
            Entry entry;
            if (entries.Count >= maxEntries && entries.Count > 0)
            {
                entry = entries[0];
                entries.RemoveAt(0);
            }
            else
            {
                entry = new Entry();
            }
            entry.text = text;
            entries.Add(entry);
            UIBitmapFont font = textWidget != null ? textWidget.GetFont() : null;
            if (font != null)
            {
                float textSize = textWidget.GetCachedTransform().LocalScaleGetter().y;
                entry.lines = font.WrapText(text ?? "", wrapWidth / textSize, true, true).Split(lineSeparators);
                totalLines = 0;
                foreach (Entry counted in entries)
                    totalLines += counted.lines.Length;
            }
            if (rebuild)
                Rebuild();
        }

        public void Clear()
        {
            entries.Clear();
            totalLines = 0;
            if (textWidget != null)
                textWidget.SetText("");
        }

        // Scroll input, accepted only while armed and enabled.
        public void Scroll(float amount)
        {
            if (!scrollArmed || !scrollEnabled)
                return;
            float step = amount * ScrollStep;
            scrollPosition = Mathf.Max(0.0f, direction == 1 ? scrollPosition + step : scrollPosition - step);
            Rebuild();
        }

        public void SetDragging(bool dragging) { scrollArmed = dragging; }

        // Shows the window of lines at the scroll position; a position past the end is pulled back to
        // the last full window and stored.
        public void Rebuild()
        {
            if (textWidget == null || textWidget.GetFont() == null)
                return;
            float textSize = textWidget.GetCachedTransform().LocalScaleGetter().y;
            int visible = visibleHeight > 0.0f ? Mathf.FloorInt(visibleHeight / textSize) : UnlimitedLines;
            int skip = Mathf.RoundInt(scrollPosition);
            if (totalLines < skip + visible)
            {
                skip = Mathf.Max(0, totalLines - visible);
                scrollPosition = skip;
            }
            if (direction == 1)
                skip = Mathf.Max(0, totalLines - visible - skip);
            var shown = new StringBuilder();
            int taken = 0;
            foreach (Entry entry in entries)
            {
                foreach (string line in entry.lines)
                {
                    if (skip > 0)
                    {
                        --skip;
                        continue;
                    }
                    if (taken == visible)
                        break;
                    if (shown.Length > 0)
                        shown.Append(lineSeparators[0]);
                    shown.Append(line);
                    ++taken;
                }
                if (taken == visible)
                    break;
            }
            textWidget.SetText(shown.ToString());
        }

        protected void Awake()
        {
            if (textWidget == null)
                textWidget = GetComponent<UITextWidget>();
            if (textWidget != null)
                textWidget.LineWidth = 0;
            Collider box = GetComponent<Collider>();
            if (box == null)
                return;
            Vector3 size = box.BoundsGetter().SizeGetter();
            Vector3 scale = TransformGetter().LossyScaleGetter();
            if (visibleHeight <= 0.0f)
                visibleHeight = size.y / scale.y;
            if (wrapWidth <= 0.0f)
                wrapWidth = size.x / scale.x;
        }
    }
}
