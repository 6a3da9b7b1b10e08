// The battle screen object with six panels that the battle scene script shows or hides as a whole
// and switches one by one. A missing panel reads as inactive and ignores its switch.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleHudToggles : MonoBehaviour
    {
        public GameObject panel1, panel2, panel3, panel4, panel5, panel6;

        public bool IsActive() { return GameObjectGetter().activeSelf; }

        public void SetActive(bool active) { GameObjectGetter().SetActiveRecursively(active); }

        static bool IsOn(GameObject panel) { return panel != null && panel.activeSelf; }

        static void Switch(GameObject panel, bool active)
        {
            if (panel != null)
                panel.SetActiveRecursively(active);
        }

        public bool IsPanel1Active() { return IsOn(panel1); }
        public bool IsPanel2Active() { return IsOn(panel2); }
        public bool IsPanel3Active() { return IsOn(panel3); }
        public bool IsPanel4Active() { return IsOn(panel4); }
        public bool IsPanel5Active() { return IsOn(panel5); }
        public bool IsPanel6Active() { return IsOn(panel6); }

        public void SetPanel1Active(bool active) { Switch(panel1, active); }
        public void SetPanel2Active(bool active) { Switch(panel2, active); }
        public void SetPanel3Active(bool active) { Switch(panel3, active); }
        public void SetPanel4Active(bool active) { Switch(panel4, active); }
        public void SetPanel5Active(bool active) { Switch(panel5, active); }
        public void SetPanel6Active(bool active) { Switch(panel6, active); }
    }
}
