// How a control takes part in keyboard focus when it asks for its id.
namespace TarnuEngine
{
    /// <summary>How a control takes part in keyboard focus when it asks for its id.</summary>
    public enum ControlFocusKind
    {
        /// <summary>A control that reacts to the pointer (buttons, toggles, grids, sliders).</summary>
        Pointer = 0,
        /// <summary>A keyboard control (text fields).</summary>
        Keyboard = 1,
        /// <summary>A passive control that never takes the focus.</summary>
        Passive = 2
    }
}
