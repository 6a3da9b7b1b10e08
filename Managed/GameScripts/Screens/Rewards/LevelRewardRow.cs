// One level reward of the level reward panel: its title, the reward or the claimed mark, and the
// claim button, which asks the panel to claim the row's level (the server decides whether it may).
// A level the player has not reached shows its button locked: greyed and captioned so, a tap says
// the level to reach instead of asking the server. While the rewards are closed a reached row's
// button is greyed too, and a tap says to open them first.
using GameScripts.GameState;
using GameScripts.Tables;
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
        public const int ClaimTextId = 3030;
        public const int LockedTextId = 4100;
        public const int ReachLevelTextId = 8000;
        public const int OpenFirstTextId = 9747;
        public const float ClaimWaitSeconds = 5f;

        public UITextWidget stateText;
        public UITextWidget titleText;
        public UIStateButton claimButton;
        public UITextWidget claimCaption;
        public GameObject panelObject;
        public int level;
        public bool locked;
        public bool closed;

        public void Setup(bool opened, bool claimed, string reward, string title, int rowLevel, GameObject panel)
        {
            SetTitle(TitlePrefix + title + MarkSuffix);
            level = rowLevel;
            panelObject = panel;
            locked = !claimed && GameEventHub.GetPlayerLevel() < rowLevel;
            closed = !claimed && !opened;
            WidgetSetters.Enabled(claimButton, !claimed && !locked && !closed);
            // The locked or closed button wears the disabled face but still takes the tap that tells why.
            if ((locked || closed) && claimButton != null)
                claimButton.collider.enabled = true;
            WidgetSetters.TextOrKeep(claimCaption, ExlTableSet.GetText(locked ? LockedTextId : ClaimTextId));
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
            if (locked)
            {
                GameEventHub.RaiseTextMessage(ReachLevelTextId, new object[] { level });
                return;
            }
            if (closed)
            {
                GameEventHub.RaiseTextMessage(OpenFirstTextId, null);
                return;
            }
            WaitMask.Show(ClaimWaitSeconds, true);
            LevelRewardPanel panel = panelObject != null ? panelObject.GetComponent<LevelRewardPanel>() : null;
            if (panel != null)
                panel.Claim(level);
        }
    }
}
