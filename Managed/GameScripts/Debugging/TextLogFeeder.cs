// Keeps logged lines (the newest up to a cap) and replays them into a scrolling text log widget
// when it starts.
using TarnuEngine;
using UIKit;

namespace GameScripts.Debugging
{
    public class TextLogFeeder : MonoBehaviour
    {
        public static readonly LogLines Lines = new LogLines();

        public UITextLog Target;

        public static void Log(string text)
        {
            Lines.Add(text);
            Debug.LogMessage(text);
        }

        void Start()
        {
            if (Target == null)
                return;
            foreach (string line in Lines.OldestFirst)
                Target.AddLine(line);
        }

        public void Clear()
        {
            if (Target != null)
                Target.Clear();
        }
    }
}
