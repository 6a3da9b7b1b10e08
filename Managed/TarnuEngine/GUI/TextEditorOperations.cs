// The text editor's keyboard path: numbered editing operations, the dispatcher that runs one by
// number, and the process-wide key bindings (a common set plus one set chosen by the platform),
// built on the first key event an editor handles.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    public partial class TextEditor
    {
        public enum TextEditOp
        {
            CursorLeft, CursorRight, CursorUp, CursorDown, CursorToLineStart, CursorToLineEnd,
            CursorToTextStart, CursorToTextEnd, CursorPageUp, CursorPageDown,
            CursorToVisualLineStart, CursorToVisualLineEnd, CursorToWordStart, CursorToWordEnd,
            CursorToParagraphEnd, CursorToParagraphStart, CursorToNextClassRun, CursorToPreviousClassRun,
            ExtendLeft, ExtendRight, ExtendUp, ExtendDown, ExtendToTextStart, ExtendToTextEnd,
            ExtendPageUp, ExtendPageDown, GrowToVisualLineStart, GrowToVisualLineEnd,
            ExtendToVisualLineStart, ExtendToVisualLineEnd, ExtendToWordStart, ExtendToWordEnd,
            ExtendToPreviousClassRun, ExtendToNextClassRun, ExtendToParagraphStart, ExtendToParagraphEnd,
            DeleteForward, DeleteBackward, DeleteWordBackward, DeleteWordForward, DeleteToLineStart,
            CutSelection, CopySelection, PasteClipboard, SelectEverything, ClearSelection
        }

        static Dictionary<Event, int> s_KeyBindings;

        // Runs an operation by number; true only for an edit that changed the text.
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

        // Runs the operation bound to the key event; caps lock (bit 32) does not take part in the lookup.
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

        public static void BindKey(string key, int operation)
        {
            BuildKeyBindings();
            BindKey(s_KeyBindings, key, (TextEditOp)operation);
        }

        public static void BuildKeyBindings()
        {
            if (s_KeyBindings != null)
                return;
            s_KeyBindings = CreateKeyBindings(Application.platform);
        }

        // The bindings for a platform code: the common set, then the second set on platforms 2, 5
        // and 7 and the first set on every other.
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
