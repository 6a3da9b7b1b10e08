// The screen-space text component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The screen-space text component.</summary>
    public class GUIText : GUIElement
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public GUIText() {}
    }
}
