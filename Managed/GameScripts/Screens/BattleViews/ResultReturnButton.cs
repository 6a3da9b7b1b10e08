// The won result panel's last object: "Back to town" closes the battle and leaves for the scene the
// battle record chooses, as the lost panel's countdown does when it runs out.
using TarnuEngine;

namespace GameScripts.Screens.BattleViews
{
    public class ResultReturnButton : MonoBehaviour
    {
        public BattleScorePanel panel;

        public void OnClick()
        {
            if (panel != null)
                panel.CloseAndLeave();
        }
    }
}
