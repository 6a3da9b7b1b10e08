// The base of the screen-space GUI components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class GUIElement : Behaviour
    {
        public GUIElement() {}
    }
}
