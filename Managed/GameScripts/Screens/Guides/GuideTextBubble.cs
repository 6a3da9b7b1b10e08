// The guide's speech bubble: one text; a tap hides it and completes its step.
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuideTextBubble : MonoBehaviour
    {
        public UITextWidget text;
        public GuidePopUp_kx step;

        public void SetContent(string shown, GuidePopUp_kx bubbleStep)
        {
            if (text != null)
                text.SetText(shown ?? "");
            step = bubbleStep;
        }

        public void Dismiss()
        {
            GameObjectGetter().SetActiveRecursively(false);
            if (step != null)
                Singleton<GameEventHub>.instance.guidePopUpManager.ShowGuide(step.nextId);
        }
    }
}
