// Toolbars and selection grids: one button grid that divides its rectangle into cells, selects the
// cell under the pointer on release and draws each cell with the style for its place (first,
// middle, last), the selected cell last. A toolbar finds the place styles in the skin by name.
namespace TarnuEngine
{
    public partial class GUI
    {
        // The skin's place styles of a toolbar are named after its style: "button" + "left".
        const string kGridFirstSuffix = "left";
        const string kGridMidSuffix = "mid";
        const string kGridLastSuffix = "right";

        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, string[] texts) { return ToolbarControl(position, selected, GUIContent.TempTextArray(texts), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, Texture[] images) { return ToolbarControl(position, selected, GUIContent.TempImageArray(images), s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, GUIContent[] contents) { return ToolbarControl(position, selected, contents, s_Skin.ButtonStyleGetter()); }
        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, string[] texts, GUIStyle style) { return ToolbarControl(position, selected, GUIContent.TempTextArray(texts), style); }
        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, Texture[] images, GUIStyle style) { return ToolbarControl(position, selected, GUIContent.TempImageArray(images), style); }

        /// <summary>Draws a row of buttons and returns the index of the selected one (GUI.Toolbar).</summary>
        public static int ToolbarControl(Rect position, int selected, GUIContent[] contents, GUIStyle style)
        {
            GUIStyle first, mid, last;
            GridStyleLookup(ref style, out first, out mid, out last, kGridFirstSuffix, kGridMidSuffix, kGridLastSuffix);
            return ButtonGridCore(position, selected, contents, contents.Length, style, first, mid, last);
        }

        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, string[] texts, int xCount) { return SelectionGridControl(position, selected, GUIContent.TempTextArray(texts), xCount, null); }
        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, Texture[] images, int xCount) { return SelectionGridControl(position, selected, GUIContent.TempImageArray(images), xCount, null); }
        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, GUIContent[] contents, int xCount) { return SelectionGridControl(position, selected, contents, xCount, null); }
        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, string[] texts, int xCount, GUIStyle style) { return SelectionGridControl(position, selected, GUIContent.TempTextArray(texts), xCount, style); }
        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, Texture[] images, int xCount, GUIStyle style) { return SelectionGridControl(position, selected, GUIContent.TempImageArray(images), xCount, style); }

        // One style for every cell; null takes the skin's button style.
        /// <summary>Draws a grid of buttons, xCount to a row, and returns the index of the selected one.</summary>
        public static int SelectionGridControl(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style)
        {
            if (style == null)
                style = s_Skin.ButtonStyleGetter();
            return ButtonGridCore(position, selected, contents, xCount, style, style, style, style);
        }

        /// <summary>The styles of a grid's first, middle and last cells, by name from the skin: the middle style falls back to the base style, the first and last to the middle one; a null base style is the skin's button style.</summary>
        public static void GridStyleLookup(ref GUIStyle style, out GUIStyle firstStyle, out GUIStyle midStyle, out GUIStyle lastStyle,
                                           string first, string mid, string last)
        {
            GUISkin skin = SkinGetter();
            skin.EnsureStyleTable();
            if (style == null)
                style = skin.ButtonStyleGetter();
            string baseName = style.name;
            midStyle = skin.FindStyleOrNull(baseName + mid) ?? style;
            firstStyle = skin.FindStyleOrNull(baseName + first) ?? midStyle;
            lastStyle = skin.FindStyleOrNull(baseName + last) ?? midStyle;
        }

        /// <summary>The pixels between the cells of one row, from the margins of the neighbours of each gap.</summary>
        public static int GridHorizontalSpacing(int xCount, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (xCount < 2)
                return 0;
            if (xCount == 2)
                return Mathf.Max(firstStyle.MarginOffsets().right, lastStyle.MarginOffsets().left);
            RectOffset midMargin = midStyle.MarginOffsets();
            return Mathf.Max(firstStyle.MarginOffsets().right, midMargin.left) + Mathf.Max(midMargin.right, lastStyle.MarginOffsets().left)
                   + (xCount - 3) * Mathf.Max(midMargin.left, midMargin.right);
        }

        /// <summary>Draws a grid of buttons and returns the selected index after this event. An xCount below 1 lays the cells out in one column.</summary>
        public static int ButtonGridCore(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style, GUIStyle firstStyle,
                                         GUIStyle midStyle, GUIStyle lastStyle)
        {
            GUIUtility.RequireGUIPass();
            int count = contents.Length;
            if (count == 0)
                return selected;
            if (xCount <= 0)
                xCount = 1;
            int id = GUIUtility.ControlIdForHintRect(s_ButtonGridHint, ControlFocusKind.Pointer, position);
            int rows = count / xCount + (count % xCount != 0 ? 1 : 0);
            float totalHorizSpacing = GridHorizontalSpacing(xCount, style, firstStyle, midStyle, lastStyle);
            RectOffset margin = style.MarginOffsets();
            float totalVertSpacing = Mathf.Max(margin.top, margin.bottom) * (rows - 1);
            float elemWidth = (position.WidthGetter() - totalHorizSpacing) / xCount;
            float elemHeight = (position.HeightGetter() - totalVertSpacing) / rows;
            if (style.fixedWidth != 0.0f)
                elemWidth = style.fixedWidth;
            if (style.fixedHeight != 0.0f)
                elemHeight = style.fixedHeight;

            Event current = Event.CurrentGetter();
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.ContainsPoint(current.MousePositionGetter()))
                    {
                        Rect[] cells = GridCellRects(position, count, xCount, elemWidth, elemHeight, style, firstStyle, midStyle, lastStyle, false);
                        if (GridCellAtPoint(cells, current.MousePositionGetter(), true) != -1)
                        {
                            GUIUtility.HotControlSetter(id);
                            current.Use();
                        }
                    }
                    return selected;
                case EventType.MouseUp:
                    if (GUIUtility.HotControlGetter() != id)
                        return selected;
                    GUIUtility.HotControlSetter(0);
                    current.Use();
                    Rect[] releaseCells = GridCellRects(position, count, xCount, elemWidth, elemHeight, style, firstStyle, midStyle, lastStyle, false);
                    changed = true;
                    return GridCellAtPoint(releaseCells, current.MousePositionGetter(), true);
                case EventType.MouseDrag:
                    if (GUIUtility.HotControlGetter() == id)
                        current.Use();
                    return selected;
                case EventType.Repaint:
                    DrawButtonGrid(position, selected, contents, xCount, elemWidth, elemHeight, style, firstStyle, midStyle, lastStyle, id);
                    return selected;
                default:
                    return selected;
            }
        }

        // In the grid's own clip rectangle; the selected cell last, on top of its neighbours.
        static void DrawButtonGrid(Rect position, int selected, GUIContent[] contents, int xCount, float elemWidth, float elemHeight, GUIStyle style,
                                   GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle, int id)
        {
            int count = contents.Length;
            GUIClip.Push(position, new Vector2(0, 0), new Vector2(0, 0), false);
            Rect local = new Rect(0, 0, position.WidthGetter(), position.HeightGetter());
            Rect[] cells = GridCellRects(local, count, xCount, elemWidth, elemHeight, style, firstStyle, midStyle, lastStyle, false);
            Vector2 mouse = Event.CurrentGetter().MousePositionGetter();
            int hotControl = GUIUtility.HotControlGetter();
            bool hot = hotControl == id;
            bool noneHot = hotControl == 0;
            bool enabledNow = enabled;
            int mouseOverSel = GridCellAtPoint(cells, mouse, hot);
            GUIUtility.mouseUsed = GUIUtility.mouseUsed || local.ContainsPoint(mouse);
            GUIStyle selectedStyle = null;
            for (int i = 0; i < count; ++i)
            {
                GUIStyle cellStyle = i == 0 ? firstStyle : midStyle;
                if (i == count - 1)
                    cellStyle = lastStyle;
                if (count == 1)
                    cellStyle = style;
                if (i == selected)
                {
                    selectedStyle = cellStyle;
                    continue;
                }
                bool hover = i == mouseOverSel && (enabledNow || hot) && (hot || noneHot);
                cellStyle.DrawContentState(cells[i], contents[i], hover, hot && enabledNow, false, false);
            }
            if (selected >= 0 && selected < count)
            {
                bool hover = selected == mouseOverSel && (enabledNow || hot) && (hot || noneHot);
                bool active = hot || (selected == mouseOverSel && noneHot);
                selectedStyle.DrawContentState(cells[selected], contents[selected], hover, active, true, false);
            }
            GUIClip.Pop();
        }

        /// <summary>The cells' rectangles, row by row, left to right; each gap uses the current style's right margin, where the current style stays the first one (or the base style for a single cell).</summary>
        public static Rect[] GridCellRects(Rect rect, int count, int xCount, float elemWidth, float elemHeight, GUIStyle style, GUIStyle firstStyle,
                                           GUIStyle midStyle, GUIStyle lastStyle, bool addBorders)
        {
            Rect[] cells = new Rect[count];
            float x = rect.XGetter(), y = rect.YGetter();
            int column = 0;
            GUIStyle currentStyle = count > 1 ? firstStyle : style;
            // The margins are read once: the gaps only ever differ before the last cell.
            RectOffset currentMargin = currentStyle.MarginOffsets();
            int rowGap = Mathf.Max(style.MarginOffsets().top, style.MarginOffsets().bottom);
            int gap = Mathf.Max(currentMargin.right, midStyle.MarginOffsets().left);
            int gapBeforeLast = Mathf.Max(currentMargin.right, lastStyle.MarginOffsets().left);
            for (int i = 0; i < count; ++i)
            {
                Rect cell = new Rect(x, y, elemWidth, elemHeight);
                if (addBorders)
                    cell = currentMargin.Add(cell);
                cell.WidthSetter(Mathf.Round(cell.XGetter() + cell.WidthGetter()) - Mathf.Round(cell.XGetter()));
                cell.XSetter(Mathf.Round(cell.XGetter()));
                cells[i] = cell;
                x += elemWidth + (i == count - 2 ? gapBeforeLast : gap);
                if (++column >= xCount)
                {
                    column = 0;
                    y += elemHeight + rowGap;
                    x = rect.XGetter();
                }
            }
            return cells;
        }

        /// <summary>The first cell holding point (max edges exclusive); else, when findNearest, the cell nearest to it (ties keep the earlier one), else -1.</summary>
        public static int GridCellAtPoint(Rect[] cells, Vector2 point, bool findNearest)
        {
            for (int i = 0; i < cells.Length; ++i)
            {
                if (cells[i].ContainsPoint(point))
                    return i;
            }
            if (!findNearest)
                return -1;
            int best = -1;
            float bestDistance = 10000000.0f;
            for (int i = 0; i < cells.Length; ++i)
            {
                Rect cell = cells[i];
                float dx = point.x - Mathf.Clamp(point.x, cell.XGetter(), cell.MaxXGetter());
                float dy = point.y - Mathf.Clamp(point.y, cell.YGetter(), cell.MaxYGetter());
                float distance = dx * dx + dy * dy;
                if (distance < bestDistance)
                {
                    best = i;
                    bestDistance = distance;
                }
            }
            return best;
        }
    }
}
