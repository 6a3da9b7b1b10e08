#if TARNU_DEVELOPMENT_BUILD
// The development build's on-screen log: lines logged to it show newest first in a console made
// on demand, and reach the engine's log.
using System;
using TarnuEngine;

namespace GameScripts.Debugging
{
    public class LogConsole : MonoBehaviour
    {
        public const string ObjectName = "LogConsole";

        public static readonly LogLines Lines = new LogLines();
        public static LogConsole Instance;

        [NonSerialized] public GUIStyle Style;
        public float Width = 800.0f;
        public float ButtonsX;
        public Vector2 ScrollPosition;
        public bool Shown = true;
        public float GroupX;

        public static string Text { get { return Lines.NewestFirst; } }

        public static void Log(string text)
        {
            if (Instance == null)
                Instance = new GameObject(ObjectName).AddComponentOfType<LogConsole>();
            if (Instance == null)
                return;
            Lines.Add(text);
            Debug.LogMessage(text);
        }

        void Start()
        {
            Style = ConsoleView.WhiteTextStyle();
            ButtonsX = ConsoleView.ButtonsLeft;
        }

        void OnGUI()
        {
            if (ConsoleView.Draw(ref Shown, ref ScrollPosition, GroupX, Width, ButtonsX, Style, Text))
                Lines.Clear();
        }
    }
}
#endif
