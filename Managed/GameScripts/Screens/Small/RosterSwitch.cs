// Switches the battle scene's player roster on while its object is shown and off when it is hidden.
using GameScripts.Battle;
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class RosterSwitch : MonoBehaviour
    {
        public Object unused;

        public void OnShown()
        {
            if (PlayerRoster.current != null)
                PlayerRoster.current.Activate();
        }

        public void OnHidden()
        {
            if (PlayerRoster.current != null)
                PlayerRoster.current.Deactivate();
        }

        void OnEnable() { OnShown(); }

        void OnDisable() { OnHidden(); }
    }
}
