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
        /// <summary>The classes of characters that word moves and double clicks go by.</summary>
        public enum CharClass
        {
            /// <summary>Letters, digits and the apostrophe.</summary>
            Word = 0,
            /// <summary>Any other character that is not white space.</summary>
            Other = 1,
            /// <summary>White space.</summary>
            WhiteSpace = 3
        }

        /// <summary>What a whole-unit drag snaps the selection to.</summary>
        public enum DragSnapMode : byte
        {
            /// <summary>Whole words.</summary>
            Words = 0,
            /// <summary>Whole paragraphs (lines between newlines).</summary>
            Paragraphs = 1
        }

        /// <summary>The on-screen keyboard that edits this field, or null.</summary>
        public TouchScreenKeyboard keyboardOnScreen;
        /// <summary>The field's text (inside a content).</summary>
        public GUIContent content = new GUIContent();
        /// <summary>The field's style, used to draw, measure and hit-test the text.</summary>
        public GUIStyle style = GUIStyle.NoneStyleGetter();
        /// <summary>The text saved by SaveUndoState.</summary>
        public string undoText;
        /// <summary>The cursor: the character index where typing goes and that moves with the selection's end.</summary>
        public int cursor;
        /// <summary>The selection anchor: the selection runs from it to the cursor; equal to the cursor when nothing is selected.</summary>
        public int anchor;
        /// <summary>The control id of the field.</summary>
        public int controlID;
        /// <summary>The field's rectangle.</summary>
        public Rect position;
        /// <summary>True for a multi-line text area.</summary>
        public bool multiline;
        /// <summary>True for a password field: nothing can be cut or copied from it.</summary>
        public bool isPasswordField;
        /// <summary>True while the field has the keyboard focus.</summary>
        public bool hasFocus;
        /// <summary>How far the text is scrolled inside the field, to keep the cursor in view.</summary>
        public Vector2 scrollOffset = new Vector2(0, 0);
        /// <summary>The pixel position of the cursor, as last captured.</summary>
        public Vector2 cursorPixelPosition;
        /// <summary>The pixel position of the anchor, as last captured.</summary>
        public Vector2 anchorPixelPosition;
        /// <summary>True while a drag snaps the selection to whole words or paragraphs.</summary>
        public bool wholeUnitDrag;
        /// <summary>The cursor index where the whole-unit drag started.</summary>
        public int dragOrigin;
        /// <summary>What the whole-unit drag snaps to.</summary>
        public DragSnapMode dragSnapMode;
        /// <summary>True right after the field selected its text on gaining focus.</summary>
        public bool justSelected;
        /// <summary>The alternate cursor where a dragged selection would be dropped; -1 for none.</summary>
        public int altCursor = -1;
        /// <summary>The cursor saved by SaveUndoState.</summary>
        public int undoCursor;
        /// <summary>The anchor saved by SaveUndoState.</summary>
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

        /// <summary>Drops the alternate cursor.</summary>
        public void ResetAltCursor() { altCursor = -1; }

        /// <summary>On gaining focus: a multi-line field puts the cursor at the start, a one-line field selects all its text.</summary>
        public void OnFocusGained()
        {
            if (multiline)
                Collapse(0);
            else
                SelectEverything();
            hasFocus = true;
        }

        /// <summary>On losing focus: the scroll goes back to the start.</summary>
        public void OnFocusLost()
        {
            hasFocus = false;
            scrollOffset = new Vector2(0, 0);
        }

        /// <summary>Follows the GUI's keyboard control and clamps the indices into the text.</summary>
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

        /// <summary>Captures the pixel positions of the cursor and the anchor.</summary>
        public void CaptureCursorPixels()
        {
            cursorPixelPosition = GetPixel(cursor);
            anchorPixelPosition = GetPixel(anchor);
        }

        /// <summary>Saves the text, cursor and anchor for one step of undo.</summary>
        public void SaveUndoState()
        {
            undoText = Text;
            undoCursor = cursor;
            undoAnchor = anchor;
        }

        /// <summary>Restores the text, cursor and anchor saved last.</summary>
        public void RestoreUndoState()
        {
            Text = undoText;
            cursor = undoCursor;
            anchor = undoAnchor;
        }

        /// <summary>True when some text is selected (cursor and anchor differ).</summary>
        public bool HasSelectionGetter() { return cursor != anchor; }

        /// <summary>The selected text; empty when nothing is selected.</summary>
        public string SelectedTextGetter()
        {
            ClampSelectionToText();
            if (cursor == anchor)
                return string.Empty;
            return Text.Substring(SelectionStart, SelectionEnd - SelectionStart);
        }

        /// <summary>Starts or ends a drag that snaps to whole units, from the cursor.</summary>
        public void SetWholeUnitDrag(bool on)
        {
            wholeUnitDrag = on;
            dragOrigin = cursor;
        }

        /// <summary>Sets what a whole-unit drag snaps to (0 words, 1 paragraphs).</summary>
        public void SetDragSnapMode(byte mode) { dragSnapMode = (DragSnapMode)mode; }

        /// <summary>Does nothing.</summary>
        public void NoOperation() { }

        // ---- Cursor moves: each ends with a collapsed selection ----

        /// <summary>Moves the cursor one character left, or to the selection's start; the selection collapses.</summary>
        public void CursorLeft()
        {
            ResetAltCursor();
            if (cursor == anchor)
                Collapse(Math.Max(cursor - 1, 0));
            else
                Collapse(SelectionStart);
        }

        /// <summary>Moves the cursor one character right, or to the selection's end; the selection collapses.</summary>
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

        /// <summary>Moves the cursor one line up, by its pixel position; the selection collapses.</summary>
        public void CursorUp()
        {
            Collapse(SelectionEnd);
            CaptureCursorPixels();
            cursorPixelPosition.y -= 1.0f;
            Collapse(GetIndex(cursorPixelPosition));
            if (cursor <= 0)
                ResetAltCursor();
        }

        /// <summary>Moves the cursor one line down, by its pixel position; the selection collapses.</summary>
        public void CursorDown()
        {
            Collapse(SelectionStart);
            CaptureCursorPixels();
            cursorPixelPosition.y += style.LineHeightGetter() + 5.0f;
            Collapse(GetIndex(cursorPixelPosition));
            if (cursor == Length)
                ResetAltCursor();
        }

        /// <summary>Moves the cursor to the start of its line (after the previous newline); the selection collapses.</summary>
        public void CursorToLineStart() { Collapse(LastNewlineAtOrBefore(SelectionStart - 1) + 1); }

        /// <summary>Moves the cursor to the end of its line (the next newline or the text's end); the selection collapses.</summary>
        public void CursorToLineEnd()
        {
            int newline = NextNewlineFrom(SelectionEnd);
            Collapse(newline < 0 ? Length : newline);
        }

        /// <summary>Moves the cursor to the start of the line as drawn (wrapping counts); the selection collapses.</summary>
        public void CursorToVisualLineStart() { Collapse(VisualLineStartOf(SelectionStart)); }
        /// <summary>Moves the cursor to the end of the line as drawn (wrapping counts); the selection collapses.</summary>
        public void CursorToVisualLineEnd() { Collapse(VisualLineEndOf(SelectionEnd)); }
        /// <summary>Moves the cursor to the start of the text; the selection collapses.</summary>
        public void CursorToTextStart() { Collapse(0); }
        /// <summary>Moves the cursor to the end of the text; the selection collapses.</summary>
        public void CursorToTextEnd() { Collapse(Length); }

        /// <summary>Moves the cursor to the end of the paragraph (the next newline after it); the selection collapses.</summary>
        public void CursorToParagraphEnd()
        {
            int position = SelectionEnd;
            if (position < Length)
                position = NewlineOrEnd(position + 1);
            Collapse(position);
        }

        /// <summary>Moves the cursor to the start of the paragraph; the selection collapses.</summary>
        public void CursorToParagraphStart() { Collapse(ParagraphStartBefore(SelectionStart)); }

        /// <summary>Moves the cursor to the end of the next word; the selection collapses.</summary>
        public void CursorToWordEnd()
        {
            ResetAltCursor();
            Collapse(NextWordEndOf(SelectionEnd));
        }

        /// <summary>Moves the cursor to the start of the previous word; the selection collapses.</summary>
        public void CursorToWordStart() { Collapse(PreviousWordStartOf(SelectionStart)); }

        /// <summary>Moves the cursor to the start of the next character-class run, or to the selection's end; the selection collapses.</summary>
        public void CursorToNextClassRun()
        {
            ResetAltCursor();
            if (cursor != anchor)
                CursorRight();
            else
                Collapse(NextClassRunStartOf(cursor));
        }

        /// <summary>Moves the cursor to the start of the previous character-class run, or to the selection's start; the selection collapses.</summary>
        public void CursorToPreviousClassRun()
        {
            ResetAltCursor();
            if (cursor != anchor)
                CursorLeft();
            else
                Collapse(PreviousClassRunStartOf(cursor));
        }

        /// <summary>Puts the selection anchor at the point (field coordinates, scroll included) and, unless shift is held, the cursor too; with shift the selection runs from the point to the old cursor.</summary>
        public void PlaceCursorAt(Vector2 point)
        {
            anchor = GetIndex(point + scrollOffset);
            Event current = Event.CurrentGetter();
            if (current == null || !current.Modifier1Getter())
                cursor = anchor;
            SyncFocusAndClamp();
        }

        /// <summary>Puts the alternate cursor at the point, where a dragged selection would be dropped.</summary>
        public void PlaceAltCursorAt(Vector2 point)
        {
            altCursor = GetIndex(point + scrollOffset);
            SyncFocusAndClamp();
        }

        /// <summary>True when the point falls inside the selection.</summary>
        public bool IsPointInSelection(Vector2 point)
        {
            int index = GetIndex(point + scrollOffset);
            return SelectionStart < index && index < SelectionEnd;
        }

        // ---- Selection changes: the anchor stays unless stated ----

        /// <summary>Moves the cursor one character left; the anchor stays, extending the selection.</summary>
        public void ExtendLeft()
        {
            if (justSelected && cursor > anchor)
                SwapCursorAndAnchor();
            justSelected = false;
            cursor = Math.Max(cursor - 1, 0);
        }

        /// <summary>Moves the cursor one character right; the anchor stays, extending the selection.</summary>
        public void ExtendRight()
        {
            if (justSelected && cursor < anchor)
                SwapCursorAndAnchor();
            justSelected = false;
            cursor = Math.Min(cursor + 1, Length);
        }

        /// <summary>Moves the cursor one line up; the anchor stays, extending the selection.</summary>
        public void ExtendUp()
        {
            CaptureCursorPixels();
            cursorPixelPosition.y -= 1.0f;
            cursor = GetIndex(cursorPixelPosition);
        }

        /// <summary>Moves the cursor one line down; the anchor stays, extending the selection.</summary>
        public void ExtendDown()
        {
            CaptureCursorPixels();
            cursorPixelPosition.y += style.LineHeightGetter() + 5.0f;
            cursor = GetIndex(cursorPixelPosition);
        }

        /// <summary>Moves the cursor to the start of the text; the anchor stays.</summary>
        public void ExtendToTextStart() { cursor = 0; }
        /// <summary>Moves the cursor to the end of the text; the anchor stays.</summary>
        public void ExtendToTextEnd() { cursor = Length; }

        /// <summary>Moves the cursor to the start of its line as drawn; the anchor stays.</summary>
        public void ExtendToVisualLineStart()
        {
            ResetAltCursor();
            cursor = VisualLineStartOf(cursor);
        }

        /// <summary>Moves the cursor to the end of its line as drawn; the anchor stays.</summary>
        public void ExtendToVisualLineEnd()
        {
            ResetAltCursor();
            cursor = VisualLineEndOf(cursor);
        }

        /// <summary>Grows the selection to the start of the line as drawn of its first end, keeping its other end.</summary>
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

        /// <summary>Grows the selection to the end of the line as drawn of its last end, keeping its other end.</summary>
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

        /// <summary>Moves the cursor to the end of the next word; the anchor stays.</summary>
        public void ExtendToWordEnd()
        {
            ResetAltCursor();
            int start = cursor;
            cursor = NextWordEndOf(cursor);
            if (start < anchor)
                cursor = Math.Min(cursor, anchor);
        }

        /// <summary>Moves the cursor to the start of the previous word; the anchor stays.</summary>
        public void ExtendToWordStart()
        {
            ResetAltCursor();
            int start = cursor;
            cursor = PreviousWordStartOf(cursor);
            if (start > anchor)
                cursor = Math.Max(cursor, anchor);
        }

        /// <summary>Moves the cursor to the start of the next character-class run; the anchor stays.</summary>
        public void ExtendToNextClassRun()
        {
            ResetAltCursor();
            cursor = NextClassRunStartOf(cursor);
        }

        /// <summary>Moves the cursor to the start of the previous character-class run; the anchor stays.</summary>
        public void ExtendToPreviousClassRun()
        {
            ResetAltCursor();
            cursor = PreviousClassRunStartOf(cursor);
        }

        /// <summary>Moves the cursor to the end of the paragraph, stopping at the anchor when it passes it.</summary>
        public void ExtendToParagraphEnd()
        {
            ResetAltCursor();
            int start = cursor;
            if (cursor < Length)
                cursor = NewlineOrEnd(cursor + 1);
            if (start < anchor && cursor > anchor)
                cursor = anchor;
        }

        /// <summary>Moves the cursor to the start of the paragraph, stopping at the anchor when it passes it.</summary>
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

        /// <summary>Selects all the text.</summary>
        public void SelectEverything()
        {
            cursor = 0;
            anchor = Length;
            ResetAltCursor();
        }

        /// <summary>Clears the selection: the anchor moves to the cursor.</summary>
        public void ClearSelection()
        {
            anchor = cursor;
            ResetAltCursor();
        }

        /// <summary>Selects the run of one character class around the cursor (a double click).</summary>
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

        /// <summary>Extends the selection to whole paragraphs: the cursor past the next newline, the anchor back to its paragraph's start.</summary>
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

        /// <summary>Drags the cursor to the point; whole-unit drags snap both ends to words or paragraphs around the drag's origin. Every backward search starts inside the text.</summary>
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

        /// <summary>Deletes the selection, or else the character after the cursor; true when the text changed.</summary>
        public bool DeleteForward()
        {
            if (cursor != anchor)
                return DeleteSelectedText();
            if (cursor >= Length)
                return false;
            Text = Text.Remove(cursor, 1);
            return true;
        }

        /// <summary>Deletes the selection, or else the character before the cursor; true when the text changed.</summary>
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

        /// <summary>Deletes the selection, or else back to the start of the previous character-class run; true when the text changed.</summary>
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

        /// <summary>Deletes the selection, or else up to the start of the next character-class run; true when the text changed.</summary>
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

        /// <summary>Deletes the selection, or else back to the start of the line; true when the text changed.</summary>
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

        /// <summary>Deletes the selected text; true when there was any.</summary>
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

        /// <summary>Replaces the selection (or inserts at the cursor) with the text and puts the cursor after it.</summary>
        public void ReplaceSelectedText(string replacement)
        {
            DeleteSelectedText();
            Text = Text.Insert(cursor, replacement);
            Collapse(cursor + replacement.Length);
            ResetAltCursor();
        }

        /// <summary>Replaces the selection (or inserts at the cursor) with the character.</summary>
        public void InsertCharacter(char c) { ReplaceSelectedText(c.ToString()); }

        /// <summary>Drops the dragged selection at the alternate cursor.</summary>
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

        /// <summary>Copies the selection to the clipboard and deletes it; true when the text changed. Nothing happens in a password field.</summary>
        public bool CutSelection()
        {
            if (isPasswordField)
                return false;
            CopySelection();
            return DeleteSelectedText();
        }

        /// <summary>Copies the selection to the clipboard; nothing happens in a password field.</summary>
        public void CopySelection()
        {
            if (cursor == anchor || isPasswordField)
                return;
            GUIUtility.systemCopyBuffer = SelectedTextGetter();
        }

        /// <summary>Replaces the selection with the clipboard's text; true when there was any.</summary>
        public bool PasteClipboard()
        {
            string pasted = GUIUtility.systemCopyBuffer;
            if (string.IsNullOrEmpty(pasted))
                return false;
            ReplaceSelectedText(pasted);
            return true;
        }

        /// <summary>True when the clipboard holds text.</summary>
        public bool ClipboardHasText()
        {
            string buffer = GUIUtility.systemCopyBuffer;
            return buffer != null && buffer.Length != 0;
        }

        // ---- Searches over the text ----

        /// <summary>The index at the start of the line as drawn that holds the index.</summary>
        public int VisualLineStartOf(int index)
        {
            Vector2 point = GetPixel(index);
            point.x = 0;
            return GetIndex(point);
        }

        /// <summary>The index at the end of the line as drawn that holds the index.</summary>
        public int VisualLineEndOf(int index)
        {
            Vector2 point = GetPixel(index);
            point.x += 5000.0f;
            return GetIndex(point);
        }

        /// <summary>The index at the end of the next word from the index.</summary>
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

        /// <summary>The index at the start of the word before the index.</summary>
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

        /// <summary>The start of the next run: past the run of the cursor's class and a following run of spaces. A tab or newline under the cursor is a run of its own; other white space does not move.</summary>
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

        /// <summary>The start of the character-class run before the index, skipping spaces just before it.</summary>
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

        /// <summary>Walks from index in direction (+1 or -1) to the end of its character-class run.</summary>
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

        /// <summary>The class of the character: white space, a word character (letter, digit or apostrophe) or other.</summary>
        public static CharClass CharacterClassOf(char c)
        {
            if (char.IsWhiteSpace(c))
                return CharClass.WhiteSpace;
            if (char.IsLetterOrDigit(c) || c == '\'')
                return CharClass.Word;
            return CharClass.Other;
        }

        /// <summary>True for a letter, digit or apostrophe.</summary>
        public static bool IsWordCharacter(char c) { return CharacterClassOf(c) == CharClass.Word; }

        // ---- Drawing ----

        /// <summary>Draws the field with cursor, selection or composition, scrolling so the cursor stays in view.</summary>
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
