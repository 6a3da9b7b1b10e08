// What a GUI control shows: a text, an image and a tooltip. The engine reads the three fields by
// name when a control is drawn or measured. The string and texture overloads of the controls fill
// one of three shared temporaries instead of allocating: a caller must not keep one past its call.
using System;

namespace TarnuEngine
{
    /// <summary>What a GUI control shows: a text, an image and a tooltip. The Temp forms fill shared temporaries: a caller must not keep one past its call.</summary>
    public class GUIContent
    {
        string m_Text = string.Empty;
        Texture m_Image;
        string m_Tooltip = string.Empty;

        /// <summary>The content that controls compare against by reference to know that none was given.</summary>
        public static readonly GUIContent none = new GUIContent(string.Empty);
        static readonly GUIContent s_Text = new GUIContent();
        static readonly GUIContent s_Image = new GUIContent();
        static readonly GUIContent s_TextImage = new GUIContent();

        /// <summary>An empty content.</summary>
        public GUIContent() { }

        /// <summary>A content of the text.</summary>
        public GUIContent(string text) { m_Text = text; }

        /// <summary>A content of the image.</summary>
        public GUIContent(Texture image) { m_Image = image; }

        /// <summary>A copy of the source's text, image and tooltip; a null source raises NullReferenceException.</summary>
        public GUIContent(GUIContent src)
        {
            if (src == null)
                throw new NullReferenceException();
            m_Text = src.m_Text;
            m_Image = src.m_Image;
            m_Tooltip = src.m_Tooltip;
        }

        /// <summary>The text.</summary>
        public string TextGetter() { return m_Text; }
        /// <summary>Sets the text.</summary>
        public void TextSetter(string value) { m_Text = value; }
        /// <summary>The image, or null.</summary>
        public Texture ImageGetter() { return m_Image; }

        /// <summary>The hint of a control id asked for with this content: equal texts give equal hints, no text gives 0.</summary>
        public int HashForId()
        {
            if (string.IsNullOrEmpty(m_Text))
                return 0;
            return unchecked(m_Text.GetHashCode() * 37);
        }

        /// <summary>The shared text content, set to the text (valid until the next call).</summary>
        public static GUIContent TempText(string t)
        {
            s_Text.m_Text = t;
            return s_Text;
        }

        /// <summary>The shared image content, set to the image (valid until the next call).</summary>
        public static GUIContent TempImage(Texture i)
        {
            s_Image.m_Image = i;
            return s_Image;
        }

        /// <summary>The shared text-and-image content, set to both (valid until the next call).</summary>
        public static GUIContent TempTextImage(string t, Texture i)
        {
            s_TextImage.m_Text = t;
            s_TextImage.m_Image = i;
            return s_TextImage;
        }

        /// <summary>New contents, one for each text.</summary>
        public static GUIContent[] TempTextArray(string[] texts)
        {
            GUIContent[] contents = new GUIContent[texts.Length];
            for (int k = 0; k < texts.Length; ++k)
                contents[k] = new GUIContent(texts[k]);
            return contents;
        }

        /// <summary>New contents, one for each image.</summary>
        public static GUIContent[] TempImageArray(Texture[] images)
        {
            GUIContent[] contents = new GUIContent[images.Length];
            for (int k = 0; k < images.Length; ++k)
                contents[k] = new GUIContent(images[k]);
            return contents;
        }
    }
}
