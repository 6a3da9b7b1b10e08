// The screen-space texture component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class GUITexture : GUIElement
    {
        public GUITexture() {}
    }
}
