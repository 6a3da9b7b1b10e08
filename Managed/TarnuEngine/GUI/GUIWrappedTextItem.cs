// A layout item of word-wrapped text: its height follows from the width it is placed at.
namespace TarnuEngine
{
    /// <summary>A layout item of word-wrapped text: its height follows from the width it is placed at.</summary>
    public sealed class GUIWrappedTextItem : GUILayoutItem
    {
        GUIContent m_Content;
        // The height limits the parameters gave, 0 where none did.
        float m_SetMinH, m_SetMaxH;

        /// <summary>An item of a copy of the content in the style, with the layout parameters.</summary>
        public GUIWrappedTextItem(GUIStyle style, GUIContent content, GUILayoutParam[] options)
            : base(0, 0, 0, 0, style)
        {
            m_Content = new GUIContent(content);
            base.TakeParams(options);
            m_SetMinH = minH;
            m_SetMaxH = maxH;
        }

        /// <summary>Measures the text's narrowest and widest widths with the style.</summary>
        public override void MeasureWidth()
        {
            if (minW != 0 && maxW != 0)
                return;
            float narrowest, widest;
            m_Style.WidthRange(m_Content, out narrowest, out widest);
            if (minW == 0)
                minW = narrowest;
            if (maxW == 0)
                maxW = widest;
        }

        /// <summary>Measures the text's height at the width it was placed at, within the heights the parameters gave.</summary>
        public override void MeasureHeight()
        {
            if (m_SetMinH != 0 && m_SetMaxH != 0)
                return;
            float h = m_Style.HeightForWidth(m_Content, rect.WidthGetter());
            minH = m_SetMinH != 0 ? m_SetMinH : h;
            maxH = m_SetMaxH != 0 ? m_SetMaxH : h;
        }
    }
}
