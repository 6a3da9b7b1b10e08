// Shows a text in its label and its object with it.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class TextTipLabel : MonoBehaviour
    {
        public UITextWidget label;

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void SetObjectActiveIfChanged(bool show) { ActiveState.SetIfChanged(GameObjectGetter(), show); }

        public void ShowText(string text)
        {
            if (label == null)
                return;
            label.SetText(text);
            SetObjectActiveIfChanged(true);
        }
    }
}
