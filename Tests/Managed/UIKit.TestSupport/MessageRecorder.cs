// Records the interface messages its object receives, in the order they arrive across all
// recorders: "name Message(argument)", the argument as the message carries it (an object by name).
using System.Collections.Generic;
using TarnuEngine;

namespace UIKitTestSupport
{
    public class MessageRecorder : MonoBehaviour
    {
        public static readonly List<string> log = new List<string>();

        public static MessageRecorder On(GameObject target)
        {
            MessageRecorder recorder = target.GetComponent<MessageRecorder>();
            return recorder != null ? recorder : target.AddComponentOfType<MessageRecorder>();
        }

        void Note(string message, object argument)
        {
            var engineObject = argument as Object;
            string shown = engineObject != null ? engineObject.name : argument is float ? ((float)argument).ToString("0.###", System.Globalization.CultureInfo.InvariantCulture) : argument.ToString();
            log.Add(name + " " + message + "(" + shown + ")");
        }

        void OnHover(bool over) { Note("Hover", over); }
        void OnPress(bool pressed) { Note("Press", pressed); }
        void OnSelect(bool selected) { Note("Select", selected); }
        void OnClick(GameObject clicked) { Note("Click", clicked); }
        void OnDrag(Vector2 delta) { Note("Drag", delta); }
        void OnDrop(GameObject dragged) { Note("Drop", dragged); }
        void OnInput(string text) { Note("Input", text); }
        void OnKey(int key) { Note("Key", key); }
        void OnScroll(float amount) { Note("Scroll", amount); }
        void OnTooltip(bool show) { Note("Tooltip", show); }
        void OnSubmit() { Note("Submit", ""); }
    }
}
