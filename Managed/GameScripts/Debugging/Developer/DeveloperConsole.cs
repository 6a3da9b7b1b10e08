#if TARNU_DEVELOPMENT_BUILD
// The development build's console window: it logs every text message the game raises (the newest
// lines, up to a cap) and runs what the tester types: a line that starts with the command prefix
// goes, without it, to the GM command console; any other line is only logged. The hot key shows
// and hides the window, except while the tester types in it.
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Debugging
{
    public class DeveloperConsole : MonoBehaviour
    {
        public const string CommandPrefix = "/";
        public const string HotKeyName = "f2";
        public const string InputControlName = "DeveloperConsoleInput";
        public const string SendLabel = "Send";
        public const int EntryCap = LogLines.DefaultCap;
        public const float Left = 10.0f, Top = 10.0f, Size = 300.0f;
        public const float ListHeight = 250.0f, FieldHeight = 30.0f, ButtonWidth = 70.0f, Gap = 10.0f;

        public string inputText = CommandPrefix;
        public List<GUIContent> entries = new List<GUIContent>();
        public Vector2 scroll;
        public bool visible;
        // Whether the input had the keyboard focus in the last GUI pass (the GUI's focus is known
        // only while it draws).
        public bool typing;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Hub.TextMessage += OnTextMessage; }

        void OnDisable() { Hub.TextMessage -= OnTextMessage; }

        // Past the cap the oldest entry goes.
        public void OnTextMessage(int kind, string text, int value)
        {
            entries.Add(new GUIContent(text ?? ""));
            while (entries.Count > EntryCap)
                entries.RemoveAt(0);
        }

        void Update()
        {
            if (Input.KeyUpByName(HotKeyName) && !(visible && typing))
                visible = !visible;
        }

        void OnGUI()
        {
            if (!visible)
                return;
            GUI.OpenGroup(new Rect(Left, Top, Size, Size));
            DrawEntries();
            Event current = Event.CurrentGetter();
            bool returnPressed = current != null && current.type == EventType.KeyDown && current.keyCode == KeyCode.Return;
            GUI.SetNextControlName(InputControlName);
            inputText = GUI.TextFieldControl(new Rect(0.0f, ListHeight + Gap, Size - ButtonWidth - Gap, FieldHeight), inputText);
            bool sendPressed = GUI.ButtonControl(new Rect(Size - ButtonWidth, ListHeight + Gap, ButtonWidth, FieldHeight), SendLabel);
            typing = GUI.GetNameOfFocusedControl() == InputControlName;
            if ((sendPressed || returnPressed) && typing)
                Submit();
            GUI.CloseGroup();
        }

        // Every entry as a label, the view kept at the end of the list.
        void DrawEntries()
        {
            GUIStyle label = GUI.SkinGetter().LabelStyleGetter();
            float height = 0.0f;
            foreach (GUIContent entry in entries)
                height += label.HeightForWidth(entry, Size);
            scroll = GUI.OpenScrollView(new Rect(0.0f, 0.0f, Size, ListHeight), scroll, new Rect(0.0f, 0.0f, Size, height));
            float y = 0.0f;
            foreach (GUIContent entry in entries)
            {
                float entryHeight = label.HeightForWidth(entry, Size);
                GUI.LabelControl(new Rect(0.0f, y, Size, entryHeight), entry, label);
                y += entryHeight;
            }
            GUI.CloseScrollView();
            scroll.y = height;
        }

        // The typed line is logged; a command runs without its prefix. An empty line does nothing.
        public void Submit()
        {
            if (string.IsNullOrEmpty(inputText))
                return;
            string line = inputText;
            inputText = "";
            OnTextMessage(0, line, 0);
            if (line.StartsWith(CommandPrefix, System.StringComparison.Ordinal))
                GmCommandConsole.Execute(line.Substring(CommandPrefix.Length));
        }
    }
}
#endif
