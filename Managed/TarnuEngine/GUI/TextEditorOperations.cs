// The text editor's keyboard path: numbered editing operations, the dispatcher that runs one by
// number, and the process-wide key bindings (a common set plus one set chosen by the platform),
// built on the first key event an editor handles.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    /// <summary>The editing engine behind a GUI text field: its text, cursor and selection anchor, with every cursor move, selection change and edit, the clipboard, a one-step undo, the key bindings and drawing.</summary>
    public partial class TextEditor
    {
        /// <summary>The numbered editing operations that key bindings run.</summary>
        public enum TextEditOp
        {
            /// <summary>Moves the cursor one character left, or to the selection's start; the selection collapses.</summary>
            CursorLeft,
            /// <summary>Moves the cursor one character right, or to the selection's end; the selection collapses.</summary>
            CursorRight,
            /// <summary>Moves the cursor one line up, by its pixel position; the selection collapses.</summary>
            CursorUp,
            /// <summary>Moves the cursor one line down, by its pixel position; the selection collapses.</summary>
            CursorDown,
            /// <summary>Moves the cursor to the start of its line (after the previous newline); the selection collapses.</summary>
            CursorToLineStart,
            /// <summary>Moves the cursor to the end of its line (the next newline or the text's end); the selection collapses.</summary>
            CursorToLineEnd,
            /// <summary>Moves the cursor to the start of the text; the selection collapses.</summary>
            CursorToTextStart,
            /// <summary>Moves the cursor to the end of the text; the selection collapses.</summary>
            CursorToTextEnd,
            /// <summary>A page up move: not carried out, its run is logged as not implemented.</summary>
            CursorPageUp,
            /// <summary>A page down move: not carried out, its run is logged as not implemented.</summary>
            CursorPageDown,
            /// <summary>Moves the cursor to the start of the line as drawn (wrapping counts); the selection collapses.</summary>
            CursorToVisualLineStart,
            /// <summary>Moves the cursor to the end of the line as drawn (wrapping counts); the selection collapses.</summary>
            CursorToVisualLineEnd,
            /// <summary>Moves the cursor to the start of the previous word; the selection collapses.</summary>
            CursorToWordStart,
            /// <summary>Moves the cursor to the end of the next word; the selection collapses.</summary>
            CursorToWordEnd,
            /// <summary>Moves the cursor to the end of the paragraph (the next newline after it); the selection collapses.</summary>
            CursorToParagraphEnd,
            /// <summary>Moves the cursor to the start of the paragraph; the selection collapses.</summary>
            CursorToParagraphStart,
            /// <summary>Moves the cursor to the start of the next character-class run, or to the selection's end; the selection collapses.</summary>
            CursorToNextClassRun,
            /// <summary>Moves the cursor to the start of the previous character-class run, or to the selection's start; the selection collapses.</summary>
            CursorToPreviousClassRun,
            /// <summary>Moves the cursor one character left; the anchor stays, extending the selection.</summary>
            ExtendLeft,
            /// <summary>Moves the cursor one character right; the anchor stays, extending the selection.</summary>
            ExtendRight,
            /// <summary>Moves the cursor one line up; the anchor stays, extending the selection.</summary>
            ExtendUp,
            /// <summary>Moves the cursor one line down; the anchor stays, extending the selection.</summary>
            ExtendDown,
            /// <summary>Moves the cursor to the start of the text; the anchor stays.</summary>
            ExtendToTextStart,
            /// <summary>Moves the cursor to the end of the text; the anchor stays.</summary>
            ExtendToTextEnd,
            /// <summary>A page up selection: not carried out, its run is logged as not implemented.</summary>
            ExtendPageUp,
            /// <summary>A page down selection: not carried out, its run is logged as not implemented.</summary>
            ExtendPageDown,
            /// <summary>Grows the selection to the start of the line as drawn of its first end, keeping its other end.</summary>
            GrowToVisualLineStart,
            /// <summary>Grows the selection to the end of the line as drawn of its last end, keeping its other end.</summary>
            GrowToVisualLineEnd,
            /// <summary>Moves the cursor to the start of its line as drawn; the anchor stays.</summary>
            ExtendToVisualLineStart,
            /// <summary>Moves the cursor to the end of its line as drawn; the anchor stays.</summary>
            ExtendToVisualLineEnd,
            /// <summary>Moves the cursor to the start of the previous word; the anchor stays.</summary>
            ExtendToWordStart,
            /// <summary>Moves the cursor to the end of the next word; the anchor stays.</summary>
            ExtendToWordEnd,
            /// <summary>Moves the cursor to the start of the previous character-class run; the anchor stays.</summary>
            ExtendToPreviousClassRun,
            /// <summary>Moves the cursor to the start of the next character-class run; the anchor stays.</summary>
            ExtendToNextClassRun,
            /// <summary>Moves the cursor to the start of the paragraph, stopping at the anchor when it passes it.</summary>
            ExtendToParagraphStart,
            /// <summary>Moves the cursor to the end of the paragraph, stopping at the anchor when it passes it.</summary>
            ExtendToParagraphEnd,
            /// <summary>Deletes the selection, or else the character after the cursor; true when the text changed.</summary>
            DeleteForward,
            /// <summary>Deletes the selection, or else the character before the cursor; true when the text changed.</summary>
            DeleteBackward,
            /// <summary>Deletes the selection, or else back to the start of the previous character-class run; true when the text changed.</summary>
            DeleteWordBackward,
            /// <summary>Deletes the selection, or else up to the start of the next character-class run; true when the text changed.</summary>
            DeleteWordForward,
            /// <summary>Deletes the selection, or else back to the start of the line; true when the text changed.</summary>
            DeleteToLineStart,
            /// <summary>Copies the selection to the clipboard and deletes it; true when the text changed. Nothing happens in a password field.</summary>
            CutSelection,
            /// <summary>Copies the selection to the clipboard; nothing happens in a password field.</summary>
            CopySelection,
            /// <summary>Replaces the selection with the clipboard's text; true when there was any.</summary>
            PasteClipboard,
            /// <summary>Selects all the text.</summary>
            SelectEverything,
            /// <summary>Clears the selection: the anchor moves to the cursor.</summary>
            ClearSelection
        }

        static Dictionary<Event, int> s_KeyBindings;

        /// <summary>Runs an operation by number; true only for an edit that changed the text. An operation not carried out is logged.</summary>
        public bool RunOperation(int operation)
        {
            switch ((TextEditOp)operation)
            {
            case TextEditOp.CursorLeft: CursorLeft(); return false;
            case TextEditOp.CursorRight: CursorRight(); return false;
            case TextEditOp.CursorUp: CursorUp(); return false;
            case TextEditOp.CursorDown: CursorDown(); return false;
            case TextEditOp.CursorToLineStart: CursorToLineStart(); return false;
            case TextEditOp.CursorToLineEnd: CursorToLineEnd(); return false;
            case TextEditOp.CursorToTextStart: CursorToTextStart(); return false;
            case TextEditOp.CursorToTextEnd: CursorToTextEnd(); return false;
            case TextEditOp.CursorToVisualLineStart: CursorToVisualLineStart(); return false;
            case TextEditOp.CursorToVisualLineEnd: CursorToVisualLineEnd(); return false;
            case TextEditOp.CursorToWordStart: CursorToWordStart(); return false;
            case TextEditOp.CursorToWordEnd: CursorToWordEnd(); return false;
            case TextEditOp.CursorToParagraphEnd: CursorToParagraphEnd(); return false;
            case TextEditOp.CursorToParagraphStart: CursorToParagraphStart(); return false;
            case TextEditOp.CursorToNextClassRun: CursorToNextClassRun(); return false;
            case TextEditOp.CursorToPreviousClassRun: CursorToPreviousClassRun(); return false;
            case TextEditOp.ExtendLeft: ExtendLeft(); return false;
            case TextEditOp.ExtendRight: ExtendRight(); return false;
            case TextEditOp.ExtendUp: ExtendUp(); return false;
            case TextEditOp.ExtendDown: ExtendDown(); return false;
            case TextEditOp.ExtendToTextStart: ExtendToTextStart(); return false;
            case TextEditOp.ExtendToTextEnd: ExtendToTextEnd(); return false;
            case TextEditOp.GrowToVisualLineStart: GrowToVisualLineStart(); return false;
            case TextEditOp.GrowToVisualLineEnd: GrowToVisualLineEnd(); return false;
            case TextEditOp.ExtendToVisualLineStart: ExtendToVisualLineStart(); return false;
            case TextEditOp.ExtendToVisualLineEnd: ExtendToVisualLineEnd(); return false;
            case TextEditOp.ExtendToWordStart: ExtendToWordStart(); return false;
            case TextEditOp.ExtendToWordEnd: ExtendToWordEnd(); return false;
            case TextEditOp.ExtendToPreviousClassRun: ExtendToPreviousClassRun(); return false;
            case TextEditOp.ExtendToNextClassRun: ExtendToNextClassRun(); return false;
            case TextEditOp.ExtendToParagraphStart: ExtendToParagraphStart(); return false;
            case TextEditOp.ExtendToParagraphEnd: ExtendToParagraphEnd(); return false;
            case TextEditOp.DeleteForward: return DeleteForward();
            case TextEditOp.DeleteBackward: return DeleteBackward();
            case TextEditOp.DeleteWordBackward: return DeleteWordBackward();
            case TextEditOp.DeleteWordForward: return DeleteWordForward();
            case TextEditOp.DeleteToLineStart: return DeleteToLineStart();
            case TextEditOp.CutSelection: return CutSelection();
            case TextEditOp.CopySelection: CopySelection(); return false;
            case TextEditOp.PasteClipboard: return PasteClipboard();
            case TextEditOp.SelectEverything: SelectEverything(); return false;
            case TextEditOp.ClearSelection: ClearSelection(); return false;
            }
            string name = Enum.IsDefined(typeof(TextEditOp), operation) ? ((TextEditOp)operation).ToString() : operation.ToString();
            Debug.LogMessage("Text editor operation not implemented: " + name);
            return false;
        }

        /// <summary>Runs the operation bound to the key event and tells whether one was; caps lock (bit 32) does not take part in the lookup.</summary>
        public bool ApplyKeyEvent(Event e)
        {
            BuildKeyBindings();
            EventModifierBits modifiers = e.modifiers;
            e.modifiers = modifiers & ~EventModifierBits.CapsLock;
            bool handled = false;
            int operation;
            if (s_KeyBindings.TryGetValue(e, out operation))
            {
                RunOperation(operation);
                handled = true;
            }
            e.modifiers = modifiers;
            return handled;
        }

        /// <summary>Binds the key string (as Event.ParseKeyboardEvent reads it) to the operation, for every editor.</summary>
        public static void BindKey(string key, int operation)
        {
            BuildKeyBindings();
            BindKey(s_KeyBindings, key, (TextEditOp)operation);
        }

        /// <summary>Builds the process-wide key bindings for the running platform, once.</summary>
        public static void BuildKeyBindings()
        {
            if (s_KeyBindings != null)
                return;
            s_KeyBindings = CreateKeyBindings(Application.platform);
        }

        /// <summary>The bindings for a platform code: the common set, then the second set on platforms 2, 5 and 7 and the first set on every other.</summary>
        public static Dictionary<Event, int> CreateKeyBindings(int platform)
        {
            Dictionary<Event, int> bindings = new Dictionary<Event, int>();
            BindAll(bindings, s_CommonBindings);
            BindAll(bindings, platform == 2 || platform == 5 || platform == 7 ? s_SecondPlatformBindings : s_FirstPlatformBindings);
            return bindings;
        }

        static void BindAll(Dictionary<Event, int> bindings, KeyValuePair<string, TextEditOp>[] set)
        {
            foreach (KeyValuePair<string, TextEditOp> binding in set)
                BindKey(bindings, binding.Key, binding.Value);
        }

        static void BindKey(Dictionary<Event, int> bindings, string key, TextEditOp operation)
        {
            bindings[Event.ParseKeyboardEvent(key)] = (int)operation;
        }

        static KeyValuePair<string, TextEditOp> Bind(string key, TextEditOp operation)
        {
            return new KeyValuePair<string, TextEditOp>(key, operation);
        }

        // Chords: '#' shift, '^' control, '&' alt, '%' command before a key name.
        static readonly KeyValuePair<string, TextEditOp>[] s_CommonBindings = {
            Bind("left", TextEditOp.CursorLeft), Bind("right", TextEditOp.CursorRight),
            Bind("up", TextEditOp.CursorUp), Bind("down", TextEditOp.CursorDown),
            Bind("#left", TextEditOp.ExtendLeft), Bind("#right", TextEditOp.ExtendRight),
            Bind("#up", TextEditOp.ExtendUp), Bind("#down", TextEditOp.ExtendDown),
            Bind("delete", TextEditOp.DeleteForward), Bind("backspace", TextEditOp.DeleteBackward),
            Bind("#backspace", TextEditOp.DeleteBackward)
        };

        static readonly KeyValuePair<string, TextEditOp>[] s_FirstPlatformBindings = {
            Bind("%left", TextEditOp.CursorToVisualLineStart), Bind("%right", TextEditOp.CursorToVisualLineEnd),
            Bind("&left", TextEditOp.CursorToWordStart), Bind("&right", TextEditOp.CursorToWordEnd),
            Bind("&up", TextEditOp.CursorToParagraphStart), Bind("&down", TextEditOp.CursorToParagraphEnd),
            Bind("^left", TextEditOp.CursorToVisualLineStart), Bind("^right", TextEditOp.CursorToVisualLineEnd),
            Bind("%up", TextEditOp.CursorToTextStart), Bind("%down", TextEditOp.CursorToTextEnd),
            Bind("#home", TextEditOp.ExtendToTextStart), Bind("#end", TextEditOp.ExtendToTextEnd),
            Bind("#%left", TextEditOp.GrowToVisualLineStart), Bind("#%right", TextEditOp.GrowToVisualLineEnd),
            Bind("#&up", TextEditOp.ExtendToParagraphStart), Bind("#&down", TextEditOp.ExtendToParagraphEnd),
            Bind("#&left", TextEditOp.ExtendToWordStart), Bind("#&right", TextEditOp.ExtendToWordEnd),
            Bind("#^up", TextEditOp.ExtendToParagraphStart), Bind("#^down", TextEditOp.ExtendToParagraphEnd),
            Bind("#^left", TextEditOp.GrowToVisualLineStart), Bind("#^right", TextEditOp.GrowToVisualLineEnd),
            Bind("#%up", TextEditOp.ExtendToTextStart), Bind("#%down", TextEditOp.ExtendToTextEnd),
            Bind("%a", TextEditOp.SelectEverything), Bind("%x", TextEditOp.CutSelection),
            Bind("%c", TextEditOp.CopySelection), Bind("%v", TextEditOp.PasteClipboard),
            Bind("^d", TextEditOp.DeleteForward), Bind("^h", TextEditOp.DeleteBackward),
            Bind("^b", TextEditOp.CursorLeft), Bind("^f", TextEditOp.CursorRight),
            Bind("^a", TextEditOp.CursorToLineStart), Bind("^e", TextEditOp.CursorToLineEnd),
            Bind("&delete", TextEditOp.DeleteWordForward), Bind("&backspace", TextEditOp.DeleteWordBackward),
            Bind("%backspace", TextEditOp.DeleteToLineStart)
        };

        static readonly KeyValuePair<string, TextEditOp>[] s_SecondPlatformBindings = {
            Bind("home", TextEditOp.CursorToVisualLineStart), Bind("end", TextEditOp.CursorToVisualLineEnd),
            Bind("^left", TextEditOp.CursorToWordStart), Bind("^right", TextEditOp.CursorToWordEnd),
            Bind("%up", TextEditOp.CursorToParagraphStart), Bind("%down", TextEditOp.CursorToParagraphEnd),
            Bind("%left", TextEditOp.CursorToPreviousClassRun), Bind("%right", TextEditOp.CursorToNextClassRun),
            Bind("^up", TextEditOp.CursorToParagraphStart), Bind("^down", TextEditOp.CursorToParagraphEnd),
            Bind("#%left", TextEditOp.ExtendToPreviousClassRun), Bind("#%right", TextEditOp.ExtendToNextClassRun),
            Bind("#&up", TextEditOp.ExtendToParagraphStart), Bind("#&down", TextEditOp.ExtendToParagraphEnd),
            Bind("#home", TextEditOp.ExtendToVisualLineStart), Bind("#end", TextEditOp.ExtendToVisualLineEnd),
            Bind("^delete", TextEditOp.DeleteWordForward), Bind("^backspace", TextEditOp.DeleteWordBackward),
            Bind("%backspace", TextEditOp.DeleteToLineStart), Bind("^a", TextEditOp.SelectEverything),
            Bind("^x", TextEditOp.CutSelection), Bind("^c", TextEditOp.CopySelection),
            Bind("^v", TextEditOp.PasteClipboard), Bind("#delete", TextEditOp.CutSelection),
            Bind("^insert", TextEditOp.CopySelection), Bind("#insert", TextEditOp.PasteClipboard)
        };
    }
}
