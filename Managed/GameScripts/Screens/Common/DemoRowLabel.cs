// A row of the demo list: its one text.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class DemoRowLabel : MonoBehaviour
    {
        public UITextWidget label;

        public void SetText(string text)
        {
            WidgetSetters.TextOrKeep(label, text);
        }
    }
}
