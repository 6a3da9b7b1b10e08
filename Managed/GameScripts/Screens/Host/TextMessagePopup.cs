// The text popup and the confirmation popup of the main screen: a text, the text id and style it
// came with, and whether it asks for a confirmation.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Host
{
    public class TextMessagePopup : MonoBehaviour
    {
        public UITextWidget label;
        public int textId;
        public int style;
        public bool confirmation;

        public void Show(int id, object argument, int shownStyle, bool confirm)
        {
            textId = id;
            style = shownStyle;
            confirmation = confirm;
            if (label != null && argument != null)
                label.SetText(argument.ToString());
            GameObject shown = GameObjectGetter();
            if (!shown.activeSelf)
                shown.SetActiveRecursively(true);
        }

        public void ShowAtDefault(int id, string text, int shownStyle) { Show(id, text, shownStyle, false); }
    }
}
