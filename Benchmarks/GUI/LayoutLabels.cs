// Two GUI behaviours drawing the same 200 labels: one through the automatic layout, one at
// explicit rectangles of the same size.
using TarnuEngine;

namespace GUIBenchmarks
{
    public static class LabelStyle
    {
        public const int kCount = 200;
        static GUIStyle s_Style;
        static GUIContent[] s_Contents;

        public static GUIStyle Style { get { return s_Style; } }
        public static GUIContent[] Contents { get { return s_Contents; } }

        public static void Make()
        {
            s_Style = new GUIStyle();
            RectOffset padding = s_Style.PaddingOffsets();
            padding.left = padding.right = padding.top = padding.bottom = 2;
            s_Contents = new GUIContent[kCount];
            for (int i = 0; i < kCount; ++i)
                s_Contents[i] = new GUIContent("label " + i);
        }
    }

    public class LayoutLabels : MonoBehaviour
    {
        void OnGUI()
        {
            GUIContent[] contents = LabelStyle.Contents;
            for (int i = 0; i < contents.Length; ++i)
                GUIAutoLayout.LabelCore(contents[i], LabelStyle.Style, null);
        }
    }

    public class FixedLabels : MonoBehaviour
    {
        void OnGUI()
        {
            GUIContent[] contents = LabelStyle.Contents;
            for (int i = 0; i < contents.Length; ++i)
                GUI.LabelControl(new Rect(0, i * 4, 40, 4), contents[i], LabelStyle.Style);
        }
    }
}
