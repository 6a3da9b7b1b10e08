// The base of the screen-space GUI components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The base of the screen-space GUI components (GUI texts and textures), which a camera's GUI layer draws and hit-tests.</summary>
    public class GUIElement : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public GUIElement() {}
    }
}
