// The payout choice of a slot holding an item: three options, each sent back to the board as the
// collect-choice message before the dialog goes; the close button only closes it.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthCollectDialog : MonoBehaviour
    {
        public const string ChoiceMessage = "OnCollectChoice";

        public UITextWidget titleText;
        public UIImageWidget[] kindImages;
        public UITextWidget[] amountTexts;
        public GameObject choiceTarget;

        public void OnChoice1() { Choose(1); }
        public void OnChoice2() { Choose(2); }
        public void OnChoice3() { Choose(3); }

        void Choose(int choice)
        {
            if (choiceTarget != null)
                choiceTarget.SendMessage(ChoiceMessage, choice, UIMessages.DontRequireReceiver);
            OnClose();
        }

        public void OnClose() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
