// The battle's control panel (the registry's battleControls): five switches, each turning one of
// its controls on or off with its children; a control the panel lacks is skipped. The registry's
// battle end switches all five off.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleControlPanel : MonoBehaviour
    {
        public GameObject joystick;
        public GameObject skillButtons;
        public GameObject autoButton;
        public GameObject leaveButton;
        public GameObject pauseButton;

        static BattleControlPanel() { BattleViewEvents.ControlsSwitchedOff += ViewCall.Listener<BattleControlPanel, ViewCall>((panel, call) => panel.SwitchOff()); }

        void SwitchOff()
        {
            SwitchJoystick(false);
            SwitchSkillButtons(false);
            SwitchAutoButton(false);
            SwitchLeaveButton(false);
            SwitchPauseButton(false);
        }

        public void SwitchJoystick(bool on) { Switch(joystick, on); }
        public void SwitchSkillButtons(bool on) { Switch(skillButtons, on); }
        public void SwitchAutoButton(bool on) { Switch(autoButton, on); }
        public void SwitchLeaveButton(bool on) { Switch(leaveButton, on); }
        public void SwitchPauseButton(bool on) { Switch(pauseButton, on); }

        static void Switch(GameObject control, bool on)
        {
            if (control != null)
                control.SetActiveRecursively(on);
        }
    }
}
