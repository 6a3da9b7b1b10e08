// One of the two tab buttons of the level reward screen: the first tab shows the level reward book
// (without its next-level lines once the last level is reached), the second shows the other panel
// and tells the message target the first time it opens.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class RewardTabButton : MonoBehaviour
    {
        public const string FirstTabKey = "book";
        public const string SecondTabKey = "second";
        public const string PanelOpenedMessage = "OnSecondPanelOpened";
        public const int LastLevel = 12;

        public GameObject messageTarget;
        public GameObject firstPanel;
        public GameObject secondPanel;
        public string tabKey;
        public Component maxLevelHidden1;
        public Component maxLevelHidden2;
        public int level;

        public void OnClick()
        {
            if (tabKey == FirstTabKey)
            {
                if (firstPanel != null && !firstPanel.activeSelf)
                    firstPanel.SetActive(true);
                if (secondPanel != null)
                    secondPanel.SetActive(false);
                level = Singleton<GameEventHub>.instance.levelRecord.level;
                if (level >= LastLevel)
                {
                    Hide(maxLevelHidden1);
                    Hide(maxLevelHidden2);
                }
            }
            if (tabKey == SecondTabKey)
            {
                if (secondPanel != null && !secondPanel.activeSelf)
                {
                    secondPanel.SetActive(true);
                    if (messageTarget != null)
                        messageTarget.SendMessage(PanelOpenedMessage, null, UIMessages.DontRequireReceiver);
                }
                if (firstPanel != null)
                    firstPanel.SetActive(false);
            }
        }

        static void Hide(Component element)
        {
            if (element != null)
                element.GameObjectGetter().SetActive(false);
        }
    }
}
