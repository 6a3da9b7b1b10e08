// The screen-space text component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class GUIText : GUIElement
    {
        public GUIText() {}
    }
}
