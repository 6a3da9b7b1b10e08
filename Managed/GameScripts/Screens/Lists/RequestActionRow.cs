// A list row of four texts and two buttons; a tap on either button tells the row's target, with the
// row's 64-bit id.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Lists
{
    public class RequestActionRow : MonoBehaviour
    {
        public const int FirstButtonText = 3229;
        public const int SecondButtonText = 3230;
        public const string FirstButtonMessage = "OnRequestAccepted";
        public const string SecondButtonMessage = "OnRequestRefused";

        public UITextWidget label1;
        public UITextWidget label2;
        public UITextWidget label3;
        public UITextWidget label4;
        public UITextSetter firstButton;
        public UITextSetter secondButton;
        public GameObject target;
        public long rowId;

        public void Open()
        {
            if (firstButton != null)
                firstButton.SetText(ExlTableSet.LookupText(FirstButtonText));
            if (secondButton != null)
                secondButton.SetText(ExlTableSet.LookupText(SecondButtonText));
        }

        public void HideButtons() { ShowButtons(false); }

        public void Setup(long id, string text1, string text2, string text3, string text4, GameObject messageTarget)
        {
            rowId = id;
            SampleRows.SetLabels(new[] { label1, label2, label3, label4 }, new[] { text1, text2, text3, text4 });
            target = messageTarget;
            ShowButtons(true);
        }

        public void OnFirstButton() { Tell(FirstButtonMessage); }

        public void OnSecondButton() { Tell(SecondButtonMessage); }

        void Tell(string message)
        {
            if (target != null)
                target.SendMessage(message, rowId, UIMessages.DontRequireReceiver);
        }

        void ShowButtons(bool shown)
        {
            if (firstButton != null)
                firstButton.GameObjectGetter().SetActiveRecursively(shown);
            if (secondButton != null)
                secondButton.GameObjectGetter().SetActiveRecursively(shown);
        }

        void Start() { Open(); }

        void Update() {}
    }
}
