// A row of one text (the union draw's history).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class TextRow : MonoBehaviour
    {
        public UITextWidget label;

        public void SetText(string text) { UnionScreens.Show(label, text); }

        public void Refresh() {}
    }
}
