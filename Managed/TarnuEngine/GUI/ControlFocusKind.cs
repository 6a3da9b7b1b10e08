// How a control takes part in keyboard focus when it asks for its id.
namespace TarnuEngine
{
    public enum ControlFocusKind
    {
        Pointer = 0,
        Keyboard = 1,
        Passive = 2
    }
}
