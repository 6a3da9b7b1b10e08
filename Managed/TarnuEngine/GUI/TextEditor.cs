// The editing engine behind a GUI text field: the text (inside a GUIContent), the cursor P and the
// selection anchor S, the field's rectangle, style and scroll, with every cursor move, selection
// change and edit, word and paragraph classification, the clipboard, a one-step undo and drawing
// with cursor, selection and input-method composition. The keyboard path is in
// TextEditorOperations.cs. Indices stay within 0..length through the clamps below.
using System;

namespace TarnuEngine
{
    public partial class TextEditor
    {
        public enum CharClass
        {
            Word = 0,
            Other = 1,
            WhiteSpace = 3
        }

        public enum DragSnapMode : byte
        {
            Words = 0,
            Paragraphs = 1
        }

        public TouchScreenKeyboard keyboardOnScreen;
        public GUIContent content = new GUIContent();
        public GUIStyle style = GUIStyle.NoneStyleGetter();
        public string undoText;
        public int cursor;
        public int anchor;
        public int controlID;
        public Rect position;
        public bool multiline;
        public bool isPasswordField;
        public bool hasFocus;
        public Vector2 scrollOffset = new Vector2(0, 0);
        public Vector2 cursorPixelPosition;
        public Vector2 anchorPixelPosition;
        public bool wholeUnitDrag;
        public int dragOrigin;
        public DragSnapMode dragSnapMode;
        public bool justSelected;
        public int altCursor = -1;
        public int undoCursor;
        public int undoAnchor;

        string Text
        {
            get { return content.TextGetter() ?? string.Empty; }
            set { content.TextSetter(value); }
        }

        int Length { get { return Text.Length; } }
        int SelectionStart { get { return Math.Min(cursor, anchor); } }
        int SelectionEnd { get { return Math.Max(cursor, anchor); } }

        int GetIndex(Vector2 point) { return style.CursorStringIndex(position, content, point); }
        Vector2 GetPixel(int index) { return style.CursorPixelPosition(position, content, index); }

        void Collapse(int index) { cursor = anchor = index; }

        // ---- Focus, state and undo ----

        public void ResetAltCursor() { altCursor = -1; }

        public void OnFocusGained()
        {
            if (multiline)
                Collapse(0);
            else
                SelectEverything();
            hasFocus = true;
        }

        public void OnFocusLost()
        {
            hasFocus = false;
            scrollOffset = new Vector2(0, 0);
        }

        // Follows the GUI's keyboard control and clamps the indices into the text.
        public void SyncFocusAndClamp()
        {
            int keyboardControl = GUIUtility.keyboardControl;
            if (hasFocus && controlID != keyboardControl)
                OnFocusLost();
            else if (!hasFocus && controlID == keyboardControl)
                OnFocusGained();
            int length = Length;
            cursor = Clamp(cursor, 0, length);
            anchor = Clamp(anchor, 0, length);
            if (altCursor > length)
                altCursor = length;
        }

        public void CaptureCursorPixels()
        {
            cursorPixelPosition = GetPixel(cursor);
            anchorPixelPosition = GetPixel(anchor);
        }

        public void SaveUndoState()
        {
            undoText = Text;
            undoCursor = cursor;
            undoAnchor = anchor;
        }

        public void RestoreUndoState()
        {
            Text = undoText;
            cursor = undoCursor;
            anchor = undoAnchor;
        }

        public bool HasSelectionGetter() { return cursor != anchor; }

        public string SelectedTextGetter()
        {
            ClampSelectionToText();
            if (cursor == anchor)
                return string.Empty;
            return Text.Substring(SelectionStart, SelectionEnd - SelectionStart);
        }

        public void SetWholeUnitDrag(bool on)
        {
            wholeUnitDrag = on;
            dragOrigin = cursor;
        }

        public void SetDragSnapMode(byte mode) { dragSnapMode = (DragSnapMode)mode; }

        public void NoOperation() { }

        // ---- Cursor moves: each ends with a collapsed selection ----

        public void CursorLeft()
        {
            ResetAltCursor();
            if (cursor == anchor)
                Collapse(Math.Max(cursor - 1, 0));
            else
                Collapse(SelectionStart);
        }

        public void CursorRight()
        {
            ResetAltCursor();
            if (cursor == anchor)
            {
                Collapse(cursor + 1);
                SyncFocusAndClamp();
            }
            else
            {
                Collapse(SelectionEnd);
            }
        }

        public void CursorUp()
        {
            Collapse(SelectionEnd);
            CaptureCursorPixels();
            cursorPixelPosition.y -= 1.0f;
            Collapse(GetIndex(cursorPixelPosition));
            if (cursor <= 0)
                ResetAltCursor();
        }

        public void CursorDown()
        {
            Collapse(SelectionStart);
            CaptureCursorPixels();
            cursorPixelPosition.y += style.LineHeightGetter() + 5.0f;
            Collapse(GetIndex(cursorPixelPosition));
            if (cursor == Length)
                ResetAltCursor();
        }

        public void CursorToLineStart() { Collapse(LastNewlineAtOrBefore(SelectionStart - 1) + 1); }

        public void CursorToLineEnd()
        {
            int newline = NextNewlineFrom(SelectionEnd);
            Collapse(newline < 0 ? Length : newline);
        }

        public void CursorToVisualLineStart() { Collapse(VisualLineStartOf(SelectionStart)); }
        public void CursorToVisualLineEnd() { Collapse(VisualLineEndOf(SelectionEnd)); }
        public void CursorToTextStart() { Collapse(0); }
        public void CursorToTextEnd() { Collapse(Length); }

        public void CursorToParagraphEnd()
        {
            int position = SelectionEnd;
            if (position < Length)
                position = NewlineOrEnd(position + 1);
            Collapse(position);
        }

        public void CursorToParagraphStart() { Collapse(ParagraphStartBefore(SelectionStart)); }

        public void CursorToWordEnd()
        {
            ResetAltCursor();
            Collapse(NextWordEndOf(SelectionEnd));
        }

        public void CursorToWordStart() { Collapse(PreviousWordStartOf(SelectionStart)); }

        public void CursorToNextClassRun()
        {
            ResetAltCursor();
            if (cursor != anchor)
                CursorRight();
            else
                Collapse(NextClassRunStartOf(cursor));
        }

        public void CursorToPreviousClassRun()
        {
            ResetAltCursor();
            if (cursor != anchor)
                CursorLeft();
            else
                Collapse(PreviousClassRunStartOf(cursor));
        }

        // Shift held keeps the cursor where it was, so the press extends the selection.
        public void PlaceCursorAt(Vector2 point)
        {
            anchor = GetIndex(point + scrollOffset);
            Event current = Event.CurrentGetter();
            if (current == null || !current.Modifier1Getter())
                cursor = anchor;
            SyncFocusAndClamp();
        }

        public void PlaceAltCursorAt(Vector2 point)
        {
            altCursor = GetIndex(point + scrollOffset);
            SyncFocusAndClamp();
        }

        public bool IsPointInSelection(Vector2 point)
        {
            int index = GetIndex(point + scrollOffset);
            return SelectionStart < index && index < SelectionEnd;
        }

        // ---- Selection changes: the anchor stays unless stated ----

        public void ExtendLeft()
        {
            if (justSelected && cursor > anchor)
                SwapCursorAndAnchor();
            justSelected = false;
            cursor = Math.Max(cursor - 1, 0);
        }

        public void ExtendRight()
        {
            if (justSelected && cursor < anchor)
                SwapCursorAndAnchor();
            justSelected = false;
            cursor = Math.Min(cursor + 1, Length);
        }

        public void ExtendUp()
        {
            CaptureCursorPixels();
            cursorPixelPosition.y -= 1.0f;
            cursor = GetIndex(cursorPixelPosition);
        }

        public void ExtendDown()
        {
            CaptureCursorPixels();
            cursorPixelPosition.y += style.LineHeightGetter() + 5.0f;
            cursor = GetIndex(cursorPixelPosition);
        }

        public void ExtendToTextStart() { cursor = 0; }
        public void ExtendToTextEnd() { cursor = Length; }

        public void ExtendToVisualLineStart()
        {
            ResetAltCursor();
            cursor = VisualLineStartOf(cursor);
        }

        public void ExtendToVisualLineEnd()
        {
            ResetAltCursor();
            cursor = VisualLineEndOf(cursor);
        }

        public void GrowToVisualLineStart()
        {
            ResetAltCursor();
            if (cursor < anchor)
            {
                cursor = VisualLineStartOf(cursor);
            }
            else
            {
                int oldCursor = cursor;
                cursor = VisualLineStartOf(anchor);
                anchor = oldCursor;
            }
        }

        public void GrowToVisualLineEnd()
        {
            ResetAltCursor();
            if (cursor > anchor)
            {
                cursor = VisualLineEndOf(cursor);
            }
            else
            {
                int oldCursor = cursor;
                cursor = VisualLineEndOf(anchor);
                anchor = oldCursor;
            }
        }

        public void ExtendToWordEnd()
        {
            ResetAltCursor();
            int start = cursor;
            cursor = NextWordEndOf(cursor);
            if (start < anchor)
                cursor = Math.Min(cursor, anchor);
        }

        public void ExtendToWordStart()
        {
            ResetAltCursor();
            int start = cursor;
            cursor = PreviousWordStartOf(cursor);
            if (start > anchor)
                cursor = Math.Max(cursor, anchor);
        }

        public void ExtendToNextClassRun()
        {
            ResetAltCursor();
            cursor = NextClassRunStartOf(cursor);
        }

        public void ExtendToPreviousClassRun()
        {
            ResetAltCursor();
            cursor = PreviousClassRunStartOf(cursor);
        }

        public void ExtendToParagraphEnd()
        {
            ResetAltCursor();
            int start = cursor;
            if (cursor < Length)
                cursor = NewlineOrEnd(cursor + 1);
            if (start < anchor && cursor > anchor)
                cursor = anchor;
        }

        public void ExtendToParagraphStart()
        {
            ResetAltCursor();
            if (cursor > 1)
            {
                int start = cursor;
                cursor = LastNewlineAtOrBefore(cursor - 2) + 1;
                if (start > anchor && cursor < anchor)
                    cursor = anchor;
            }
            else
            {
                Collapse(0);
            }
        }

        public void SelectEverything()
        {
            cursor = 0;
            anchor = Length;
            ResetAltCursor();
        }

        public void ClearSelection()
        {
            anchor = cursor;
            ResetAltCursor();
        }

        // Selects the run of one character class around the cursor (a double click).
        public void SelectWordAtCursor()
        {
            ResetAltCursor();
            anchor = cursor;
            int length = Length;
            if (length == 0)
                return;
            if (cursor >= length)
                cursor = length - 1;
            if (anchor >= length)
                anchor -= 1;
            if (cursor < anchor)
            {
                cursor = ClassRunEnd(cursor, -1);
                anchor = ClassRunEnd(anchor, +1);
            }
            else
            {
                cursor = ClassRunEnd(cursor, +1);
                anchor = ClassRunEnd(anchor, -1);
            }
            justSelected = true;
        }

        public void SelectParagraphAtCursor()
        {
            ResetAltCursor();
            if (cursor < Length)
            {
                int newline = NextNewlineFrom(cursor);
                cursor = newline < 0 ? Length : newline + 1;
            }
            if (anchor != 0)
                anchor = LastNewlineAtOrBefore(anchor - 1) + 1;
        }

        // Drags the cursor to the point; whole-unit drags snap both ends to words or paragraphs
        // around the drag's origin. Every backward search starts inside the text.
        public void DragSelectTo(Vector2 point)
        {
            int index = GetIndex(point + scrollOffset);
            if (!wholeUnitDrag)
            {
                cursor = index;
                return;
            }
            int length = Length;
            if (dragSnapMode == DragSnapMode.Words)
            {
                if (index < dragOrigin)
                {
                    cursor = ClassRunEnd(index, -1);
                    anchor = ClassRunEnd(dragOrigin, +1);
                }
                else
                {
                    index = Math.Min(index, length - 1);
                    cursor = ClassRunEnd(index, +1);
                    anchor = ClassRunEnd(dragOrigin - 1, -1);
                }
            }
            else if (index < dragOrigin)
            {
                cursor = index <= 0 ? 0 : LastNewlineAtOrBefore(index - 2) + 1;
                anchor = LastNewlineAtOrBefore(dragOrigin);
            }
            else
            {
                if (index < length)
                {
                    int end = NextNewlineFrom(index + 1) + 1;
                    cursor = end <= 0 ? length : end;
                }
                else
                {
                    cursor = length;
                }
                anchor = LastNewlineAtOrBefore(dragOrigin - 2) + 1;
            }
            cursor = Clamp(cursor, 0, length);
            anchor = Clamp(anchor, 0, length);
        }

        // ---- Edits: true when the text changed; an existing selection is deleted instead ----

        public bool DeleteForward()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            if (cursor >= Length)
                return false;
            Text = Text.Remove(cursor, 1);
            return true;
        }

        public bool DeleteBackward()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            if (cursor <= 0)
                return false;
            Text = Text.Remove(cursor - 1, 1);
            Collapse(cursor - 1);
            ResetAltCursor();
            return true;
        }

        public bool DeleteWordBackward()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            int start = PreviousClassRunStartOf(cursor);
            if (start == cursor)
                return false;
            Text = Text.Remove(start, cursor - start);
            Collapse(start);
            return true;
        }

        public bool DeleteWordForward()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            int end = NextClassRunStartOf(cursor);
            if (cursor >= Length)
                return false;
            Text = Text.Remove(cursor, end - cursor);
            return true;
        }

        public bool DeleteToLineStart()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            int start = LastNewlineAtOrBefore(cursor - 1) + 1;
            if (start == cursor)
                return false;
            Text = Text.Remove(start, cursor - start);
            Collapse(start);
            return true;
        }

        public bool DeleteSelectedText()
        {
            ClampSelectionToText();
            if (cursor == anchor)
                return false;
            int start = SelectionStart;
            Text = Text.Remove(start, SelectionEnd - start);
            Collapse(start);
            ResetAltCursor();
            return true;
        }

        public void ReplaceSelectedText(string replacement)
        {
            DeleteSelectedText();
            Text = Text.Insert(cursor, replacement);
            Collapse(cursor + replacement.Length);
            ResetAltCursor();
        }

        public void InsertCharacter(char c) { ReplaceSelectedText(c.ToString()); }

        // Drops the dragged selection at the alternate cursor.
        public void MoveSelectionToAltCursor()
        {
            if (altCursor == -1)
                return;
            int target = Clamp(altCursor, 0, Length);
            string selected = SelectedTextGetter();
            Text = Text.Insert(target, selected);
            if (target < cursor)
            {
                cursor += selected.Length;
                anchor += selected.Length;
            }
            DeleteSelectedText();
            Collapse(Clamp(target, 0, Length));
            ResetAltCursor();
        }

        public bool CutSelection()
        {
            if (isPasswordField)
                return false;
            CopySelection();
            return DeleteSelectedText();
        }

        public void CopySelection()
        {
            if (cursor == anchor || isPasswordField)
                return;
            GUIUtility.systemCopyBuffer = SelectedTextGetter();
        }

        public bool PasteClipboard()
        {
            string pasted = GUIUtility.systemCopyBuffer;
            if (string.IsNullOrEmpty(pasted))
                return false;
            ReplaceSelectedText(pasted);
            return true;
        }

        public bool ClipboardHasText()
        {
            string buffer = GUIUtility.systemCopyBuffer;
            return buffer != null && buffer.Length != 0;
        }

        // ---- Searches over the text ----

        public int VisualLineStartOf(int index)
        {
            Vector2 point = GetPixel(index);
            point.x = 0;
            return GetIndex(point);
        }

        public int VisualLineEndOf(int index)
        {
            Vector2 point = GetPixel(index);
            point.x += 5000.0f;
            return GetIndex(point);
        }

        public int NextWordEndOf(int index)
        {
            string text = Text;
            int i = Clamp(index, 0, text.Length);
            while (i < text.Length && !IsWordCharacter(text[i]))
                ++i;
            while (i < text.Length && IsWordCharacter(text[i]))
                ++i;
            return i;
        }

        public int PreviousWordStartOf(int index)
        {
            string text = Text;
            int j = Math.Min(index, text.Length) - 1;
            while (j > 0 && !IsWordCharacter(text[j]))
                --j;
            while (j >= 0 && IsWordCharacter(text[j]))
                --j;
            return j + 1;
        }

        // The start of the next run: past the run of the cursor's class and a following run of spaces.
        // A tab or newline under the cursor is a run of its own; other white space does not move.
        public int NextClassRunStartOf(int index)
        {
            string text = Text;
            int length = text.Length;
            int i = Math.Max(index, 0);
            if (i >= length)
                return length;
            char c = text[i];
            CharClass kind = CharacterClassOf(c);
            if (kind != CharClass.WhiteSpace)
            {
                while (i < length && CharacterClassOf(text[i]) == kind)
                    ++i;
            }
            else if (c == '\t' || c == '\n')
            {
                return i + 1;
            }
            if (i == length)
                return length;
            if (text[i] == ' ')
            {
                while (i < length && char.IsWhiteSpace(text[i]))
                    ++i;
            }
            return i;
        }

        public int PreviousClassRunStartOf(int index)
        {
            string text = Text;
            int i = Math.Min(index, text.Length);
            if (i <= 0)
                return 0;
            int j = i - 1;
            while (j > 0 && text[j] == ' ')
                --j;
            CharClass kind = CharacterClassOf(text[j]);
            if (kind != CharClass.WhiteSpace)
            {
                while (j > 0 && CharacterClassOf(text[j - 1]) == kind)
                    --j;
            }
            return j;
        }

        // Walks from index in direction (+1 or -1) to the end of its character-class run.
        public int ClassRunEnd(int index, int direction)
        {
            string text = Text;
            int length = text.Length;
            if (index >= length || index < 0)
                return index;
            CharClass kind = CharacterClassOf(text[index]);
            int i = index;
            do
            {
                i += direction;
                if (i < 0)
                    return 0;
                if (i >= length)
                    return length;
            } while (CharacterClassOf(text[i]) == kind);
            return direction == 1 ? i : i + 1;
        }

        public static CharClass CharacterClassOf(char c)
        {
            if (char.IsWhiteSpace(c))
                return CharClass.WhiteSpace;
            if (char.IsLetterOrDigit(c) || c == '\'')
                return CharClass.Word;
            return CharClass.Other;
        }

        public static bool IsWordCharacter(char c) { return CharacterClassOf(c) == CharClass.Word; }

        // ---- Drawing ----

        // Draws the field with cursor, selection or composition, scrolling so the cursor stays in view.
        public void DrawWithCursor(string text)
        {
            string saved = content.TextGetter();
            string composition = Input.compositionString ?? string.Empty;
            bool composing = composition.Length != 0;
            if (composing)
            {
                int start = Clamp(cursor, 0, text.Length);
                int resume = Clamp(anchor, 0, text.Length);
                content.TextSetter(text.Substring(0, start) + composition + text.Substring(resume));
            }
            else
            {
                content.TextSetter(text);
            }

            float lineHeight = style.LineHeightGetter();
            cursorPixelPosition = style.CursorPixelPosition(new Rect(0, 0, position.WidthGetter(), position.HeightGetter()), content, cursor);
            Input.CompositionCursorPosSetter(cursorPixelPosition + new Vector2(position.XGetter(), position.YGetter() + lineHeight));
            UpdateScrollOffset(lineHeight);

            Vector2 savedContentOffset = style.ContentOffsetGetter();
            style.ContentOffsetSetter(savedContentOffset - scrollOffset);
            style.ClipOffsetSetter(scrollOffset);
            if (composing)
                style.DrawWithSelection(position, content, controlID, cursor, cursor + composition.Length, true);
            else
                style.DrawWithSelectionPlain(position, content, controlID, cursor, anchor);
            if (altCursor != -1)
                style.DrawCursor(position, content, controlID, altCursor);
            style.ContentOffsetSetter(savedContentOffset);
            style.ClipOffsetSetter(new Vector2(0, 0));
            content.TextSetter(saved);
        }

        void UpdateScrollOffset(float lineHeight)
        {
            RectOffset padding = style.PaddingOffsets();
            Rect inner = padding.Remove(position);
            float contentWidth = style.MeasureContent(content).x;
            float contentHeight = style.HeightForWidth(content, position.WidthGetter());

            if (contentWidth < position.WidthGetter())
            {
                scrollOffset.x = 0;
            }
            else
            {
                if (scrollOffset.x + inner.WidthGetter() < cursorPixelPosition.x + 1.0f)
                    scrollOffset.x = cursorPixelPosition.x - inner.WidthGetter();
                if (cursorPixelPosition.x < scrollOffset.x + padding.left)
                    scrollOffset.x = cursorPixelPosition.x - padding.left;
            }

            if (contentHeight < inner.HeightGetter())
            {
                scrollOffset.y = 0;
            }
            else
            {
                if (cursorPixelPosition.y + lineHeight > scrollOffset.y + inner.HeightGetter() + padding.top)
                    scrollOffset.y = cursorPixelPosition.y - inner.HeightGetter() - padding.top + lineHeight;
                if (cursorPixelPosition.y < scrollOffset.y + padding.top)
                    scrollOffset.y = cursorPixelPosition.y - padding.top;
            }

            if (scrollOffset.y > 0 && contentHeight - scrollOffset.y < inner.HeightGetter())
                scrollOffset.y = contentHeight - inner.HeightGetter() - padding.top - padding.bottom;
            scrollOffset.y = Math.Max(scrollOffset.y, 0);
        }

        // ---- Helpers ----

        void SwapCursorAndAnchor()
        {
            int swap = cursor;
            cursor = anchor;
            anchor = swap;
        }

        void ClampSelectionToText()
        {
            int length = Length;
            cursor = Math.Min(cursor, length);
            anchor = Math.Min(anchor, length);
        }

        // The index of the last newline at or before index (searching from inside the text), or -1.
        int LastNewlineAtOrBefore(int index)
        {
            string text = Text;
            for (int i = Math.Min(index, text.Length - 1); i >= 0; --i)
            {
                if (text[i] == '\n')
                    return i;
            }
            return -1;
        }

        // The index of the first newline at or after index, or -1.
        int NextNewlineFrom(int index)
        {
            string text = Text;
            for (int i = Math.Max(index, 0); i < text.Length; ++i)
            {
                if (text[i] == '\n')
                    return i;
            }
            return -1;
        }

        int NewlineOrEnd(int index)
        {
            int newline = NextNewlineFrom(index);
            return newline < 0 ? Length : newline;
        }

        int ParagraphStartBefore(int index) { return index >= 2 ? LastNewlineAtOrBefore(index - 2) + 1 : 0; }

        static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    }
}
