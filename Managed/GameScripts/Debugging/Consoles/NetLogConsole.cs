#if TARNU_DEVELOPMENT_BUILD
// The development build's on-screen log of the network client's connection events: it records
// only once a console has started, and draws only while Visible.
using System;
using TarnuEngine;

namespace GameScripts.Debugging
{
    public class NetLogConsole : MonoBehaviour
    {
        public static readonly LogLines Lines = new LogLines();
        public static bool Active;

        [NonSerialized] public GUIStyle Style;
        public bool Visible;
        public float Width = 800.0f;
        public float ButtonsX;
        public float GroupX;
        public bool Shown = true;
        public Vector2 ScrollPosition;

        public static string Text { get { return Lines.NewestFirst; } }

        public static void Log(string text)
        {
            if (Active)
                Lines.Add(text);
        }

        void Start()
        {
            Style = ConsoleView.WhiteTextStyle();
            ButtonsX = ConsoleView.ButtonsLeft;
            Active = true;
        }

        void OnGUI()
        {
            if (!Visible)
                return;
            if (ConsoleView.Draw(ref Shown, ref ScrollPosition, GroupX, Width, ButtonsX, Style, Text))
                Lines.Clear();
        }
    }
}
#endif
