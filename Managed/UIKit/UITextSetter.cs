// One call for game code to change a label's text.
using TarnuEngine;

namespace UIKit
{
    public class UITextSetter : MonoBehaviour
    {
        public UITextWidget textWidget;

        public void SetText(string text)
        {
            if (textWidget != null)
                textWidget.SetText(text);
        }

        void Start()
        {
            if (textWidget == null)
                textWidget = GetComponent<UITextWidget>();
        }
    }
}
