// The actor's list of action steps: one step record per id of the owner record's action-step id
// list, in id order (an id without a row leaves its place null), with each step's bullet emitter
// made ready on the actor's skill component; and the steps queued to run, which a skill the server
// starts drops.
using System.Collections.Generic;
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public class ActorActionSequenceComponent : ActorComponent
    {
        public ActionStepConfig[] steps;
        public List<ActionStepConfig> queuedSteps = new List<ActionStepConfig>();

        public void TakePlayer(PlayerPojo_kx player) { record = player; }

        public void BuildSteps(string text)
        {
            int[] ids = ParseIdList(text);
            if (ids == null)
            {
                steps = null;
                return;
            }
            ExlTable table = BattleTableSet.Instance.ActionSteps;
            ActorSkillComponent attack = GetComponent<ActorSkillComponent>();
            steps = new ActionStepConfig[ids.Length];
            for (int i = 0; i < ids.Length; i++)
            {
                steps[i] = ids[i] > 0 ? ConfigRecordCaches.Filled<ActionStepConfig>(table, ids[i]) : null;
                if (steps[i] != null && attack != null)
                    attack.PreloadSkill(steps[i].emitterId);
            }
        }

        public void ClearQueue() { queuedSteps.Clear(); }

        public void Release()
        {
            steps = null;
            queuedSteps.Clear();
            record = null;
        }
    }
}
