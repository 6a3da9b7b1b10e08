// Switches the storage window from its first panel to the reward screen, which first refreshes its
// currency labels.
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class PanelSwitch : MonoBehaviour
    {
        public Component firstPanel;
        public RewardRecordScreen secondPanel;

        public void ShowSecond()
        {
            if (secondPanel != null)
                secondPanel.ShowCurrencies();
            if (firstPanel != null)
                firstPanel.GameObjectGetter().SetActiveRecursively(false);
            if (secondPanel != null)
                secondPanel.GameObjectGetter().SetActiveRecursively(true);
        }

        void OnClick() { ShowSecond(); }
    }
}
