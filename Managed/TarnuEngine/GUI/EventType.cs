// The kinds of GUI events; values the GUI does not name pass through unchanged.
namespace TarnuEngine
{
    /// <summary>The types of GUI events.</summary>
    public enum EventType
    {
        /// <summary>A pointer button was pressed (a touch began).</summary>
        MouseDown = 0,
        /// <summary>A pointer button was released.</summary>
        MouseUp = 1,
        /// <summary>The pointer moved with no button pressed.</summary>
        MouseMove = 2,
        /// <summary>The pointer moved while pressed.</summary>
        MouseDrag = 3,
        /// <summary>A key was pressed.</summary>
        KeyDown = 4,
        /// <summary>A key was released.</summary>
        KeyUp = 5,
        /// <summary>The scroll wheel moved.</summary>
        ScrollWheel = 6,
        /// <summary>The GUI is drawn.</summary>
        Repaint = 7,
        /// <summary>The layout pass of automatic layout, before the other events.</summary>
        Layout = 8,
        /// <summary>A drag-and-drop operation moved over the control.</summary>
        DragUpdated = 9,
        /// <summary>A drag-and-drop operation was dropped.</summary>
        DragPerform = 10,
        /// <summary>An event to ignore: a new event, or input the GUI filters out.</summary>
        Ignore = 11,
        /// <summary>An event already used by a control.</summary>
        Used = 12,
        /// <summary>Asks whether a command (the command name) can be carried out.</summary>
        ValidateCommand = 13,
        /// <summary>Carries out a command (the command name).</summary>
        ExecuteCommand = 14,
        /// <summary>A drag-and-drop operation left the control or was cancelled.</summary>
        DragExited = 15
    }

    /// <summary>Modifier bits of an event: the four chord modifiers, two further flags and the function-key flag.</summary>
    public enum EventModifierBits
    {
        /// <summary>No modifier.</summary>
        None = 0,
        /// <summary>Shift, written # in key strings.</summary>
        Shift = 1,
        /// <summary>Control, written ^ in key strings.</summary>
        Control = 2,
        /// <summary>Alt, written &amp; in key strings.</summary>
        Alt = 4,
        /// <summary>Command, written % in key strings.</summary>
        Command = 8,
        /// <summary>The key is on the numeric keypad.</summary>
        Numeric = 16,
        /// <summary>Caps lock is on; key bindings ignore it.</summary>
        CapsLock = 32,
        /// <summary>A navigation, editing or function key.</summary>
        FunctionKey = 64
    }
}
