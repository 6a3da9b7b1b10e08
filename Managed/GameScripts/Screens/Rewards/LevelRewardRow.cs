// One level reward of the level reward panel: its title, the reward or the claimed mark, and the
// claim button, which asks the panel to claim the row's level (the server decides whether it may).
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardRow : MonoBehaviour
    {
        public const string TitlePrefix = "[ffe0a0]";
        public const string ClaimedPrefix = "[a0a0a0]";
        public const string MarkSuffix = "[-]";
        public const int ClaimedTextId = 3029;
        public const float ClaimWaitSeconds = 5f;

        public UITextWidget stateText;
        public UITextWidget titleText;
        public UIStateButton claimButton;
        public GameObject panelObject;
        public int level;

        public void Setup(bool opened, bool claimed, string reward, string title, int rowLevel, GameObject panel)
        {
            SetTitle(TitlePrefix + title + MarkSuffix);
            level = rowLevel;
            panelObject = panel;
            WidgetSetters.Enabled(claimButton, !claimed);
            SetState(claimed ? ClaimedPrefix + ExlTableSet.GetText(ClaimedTextId) + MarkSuffix : reward);
        }

        public void SetState(string text)
        {
            WidgetSetters.TextOrKeep(stateText, text);
        }

        public void SetTitle(string text)
        {
            WidgetSetters.TextOrKeep(titleText, text);
        }

        public void OnClaim()
        {
            WaitMask.Show(ClaimWaitSeconds, true);
            LevelRewardPanel panel = panelObject != null ? panelObject.GetComponent<LevelRewardPanel>() : null;
            if (panel != null)
                panel.Claim(level);
        }
    }
}
