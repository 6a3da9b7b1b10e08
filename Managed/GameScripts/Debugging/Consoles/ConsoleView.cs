#if TARNU_DEVELOPMENT_BUILD
// What the two on-screen log consoles draw: a scrollable text box under a show/hide button and a
// clear button.
using TarnuEngine;

namespace GameScripts.Debugging
{
    public static class ConsoleView
    {
        public const string ShowHideLabel = "Show/Hide";
        public const string ClearLabel = "Clear";
        public const float Top = 40.0f;
        public const float GroupHeight = 2000.0f;
        public const float BoxHeight = 200.0f;
        public const float ScrollBarRoom = 20.0f;
        public const float LabelHeight = 1980.0f;
        public const float ButtonWidth = 75.0f, ButtonHeight = 40.0f, ButtonStep = 80.0f;
        public const float ButtonsLeft = 120.0f;

        public static GUIStyle WhiteTextStyle()
        {
            var style = new GUIStyle();
            style.NormalStateGetter().TextColorSetter(Color.White);
            return style;
        }

        // Draws one console; returns true when its clear button was pressed.
        public static bool Draw(ref bool shown, ref Vector2 scroll, float groupX, float width, float buttonsX, GUIStyle style, string text)
        {
            GUI.depth = 0;
            if (shown)
            {
                GUI.OpenGroup(new Rect(groupX, Top, width, GroupHeight));
                scroll = GUI.OpenScrollView(new Rect(0.0f, 0.0f, width, BoxHeight), scroll, new Rect(0.0f, 0.0f, width - ScrollBarRoom, GroupHeight));
                GUI.LabelControl(new Rect(0.0f, 0.0f, width - ScrollBarRoom, LabelHeight), text, style);
                GUI.CloseScrollView();
                GUI.CloseGroup();
            }
            if (GUI.ButtonControl(new Rect(buttonsX, 0.0f, ButtonWidth, ButtonHeight), ShowHideLabel))
                shown = !shown;
            return GUI.ButtonControl(new Rect(buttonsX + ButtonStep, 0.0f, ButtonWidth, ButtonHeight), ClearLabel);
        }
    }
}
#endif
