// The text popup and the confirmation popup of the main screen: a text, the text id and style it
// came with, and whether it asks for a confirmation. A text (not a confirmation) given a showing
// time goes away by itself once that time has passed.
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
        // Seconds a text stays up; 0 keeps it until it is hidden.
        public float shownSeconds;
        public float shownFor;

        public void Show(int id, object argument, int shownStyle, bool confirm)
        {
            textId = id;
            style = shownStyle;
            confirmation = confirm;
            shownFor = 0f;
            if (label != null && argument != null)
                label.SetText(argument.ToString());
            GameObject shown = GameObjectGetter();
            if (!shown.activeSelf)
                shown.SetActiveRecursively(true);
        }

        public void ShowAtDefault(int id, string text, int shownStyle) { Show(id, text, shownStyle, false); }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (confirmation || shownSeconds <= 0f)
                return;
            shownFor += frameTime;
            if (shownFor >= shownSeconds)
                GameObjectGetter().SetActiveRecursively(false);
        }
    }
}
