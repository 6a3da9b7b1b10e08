// The automatic battle's switch as the on-screen button turns it: on, the local actor's automatic
// control takes over (added to its object when missing) and the skill buttons hide; off, the
// control stops and the buttons show again.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void SetAutoBattle(bool on)
        {
            state.autoBattle = on;
            if (scene.localActor == null || scene.localActor.rootObject == null)
                return;
            if (on)
                StartLocalAutoControl(GetPlayerRecord(state.localPlayerRecordId));
            else
                StopLocalAutoControl();
            SetLocalButtonsShown(!on, false);
        }

        // The local actor's automatic control (added when missing) takes the registry, the record's
        // action list and the record, is enabled in state 0 and restarts on the nearest monster.
        public virtual void StartLocalAutoControl(PlayerPojo_kx record)
        {
            GameObject root = scene.localActor.rootObject;
            AutoFightController fight = root.GetComponent<AutoFightController>();
            if (fight == null)
                fight = root.AddComponentOfType<AutoFightController>();
            StartAutoFight(fight, record);
        }

        // The local actor's automatic control, when it has one, is disabled.
        public virtual void StopLocalAutoControl()
        {
            AutoFightController fight = scene.localActor.rootObject.GetComponent<AutoFightController>();
            if (fight != null)
                fight.SetEnabled(false);
        }
    }
}
