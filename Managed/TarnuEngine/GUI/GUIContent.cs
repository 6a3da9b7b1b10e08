// What a GUI control shows: a text, an image and a tooltip. The engine reads the three fields by
// name when a control is drawn or measured.
namespace TarnuEngine
{
    public class GUIContent
    {
        string m_Text = string.Empty;
        Texture m_Image;
        string m_Tooltip = string.Empty;

        // The content that controls compare against by reference to know that none was given.
        public static readonly GUIContent none = new GUIContent(string.Empty);

        public GUIContent() { }

        public GUIContent(string text) { m_Text = text; }

        public GUIContent(Texture image) { m_Image = image; }

        public string text { get { return m_Text; } set { m_Text = value; } }
        public Texture image { get { return m_Image; } set { m_Image = value; } }
        public string tooltip { get { return m_Tooltip; } set { m_Tooltip = value; } }
    }
}
