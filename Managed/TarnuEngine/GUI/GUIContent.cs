// What a GUI control shows: a text, an image and a tooltip. The engine reads the three fields by
// name when a control is drawn or measured. The string and texture overloads of the controls fill
// one of three shared temporaries instead of allocating: a caller must not keep one past its call.
using System;

namespace TarnuEngine
{
    public class GUIContent
    {
        string m_Text = string.Empty;
        Texture m_Image;
        string m_Tooltip = string.Empty;

        // The content that controls compare against by reference to know that none was given.
        public static readonly GUIContent none = new GUIContent(string.Empty);
        static readonly GUIContent s_Text = new GUIContent();
        static readonly GUIContent s_Image = new GUIContent();
        static readonly GUIContent s_TextImage = new GUIContent();

        public GUIContent() { }

        public GUIContent(string text) { m_Text = text; }

        public GUIContent(Texture image) { m_Image = image; }

        public GUIContent(GUIContent src)
        {
            if (src == null)
                throw new NullReferenceException();
            m_Text = src.m_Text;
            m_Image = src.m_Image;
            m_Tooltip = src.m_Tooltip;
        }

        public string TextGetter() { return m_Text; }
        public void TextSetter(string value) { m_Text = value; }
        public Texture ImageGetter() { return m_Image; }

        // The hint of a control id asked for with this content: equal texts give equal hints.
        public int HashForId()
        {
            if (string.IsNullOrEmpty(m_Text))
                return 0;
            return unchecked(m_Text.GetHashCode() * 37);
        }

        public static GUIContent TempText(string t)
        {
            s_Text.m_Text = t;
            return s_Text;
        }

        public static GUIContent TempImage(Texture i)
        {
            s_Image.m_Image = i;
            return s_Image;
        }

        public static GUIContent TempTextImage(string t, Texture i)
        {
            s_TextImage.m_Text = t;
            s_TextImage.m_Image = i;
            return s_TextImage;
        }

        public static GUIContent[] TempTextArray(string[] texts)
        {
            GUIContent[] contents = new GUIContent[texts.Length];
            for (int k = 0; k < texts.Length; ++k)
                contents[k] = new GUIContent(texts[k]);
            return contents;
        }

        public static GUIContent[] TempImageArray(Texture[] images)
        {
            GUIContent[] contents = new GUIContent[images.Length];
            for (int k = 0; k < images.Length; ++k)
                contents[k] = new GUIContent(images[k]);
            return contents;
        }
    }
}
