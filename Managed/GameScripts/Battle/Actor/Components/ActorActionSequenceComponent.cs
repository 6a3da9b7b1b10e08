// The actor's list of action steps: one step record per id of the owner record's action-step id
// list, in id order (an id without a row leaves its place null), with each step's bullet emitter
// made ready on the actor's skill component; and the steps queued to run, which a skill the server
// starts drops. Queued steps run one after the other: each plays the attack clip through the
// actor's skill component and fires its emitter at the clip's hit frame; the next starts once the
// actor stands free again and has stood for the step's pause (stepFloat1, seconds).
using System.Collections.Generic;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorActionSequenceComponent : ActorComponent
    {
        // A step's attack: a plain attack (type 1) in the attack action state.
        public const int StepAttackType = 1;
        public const int StepActionState = 4;

        public ActionStepConfig[] steps;
        public List<ActionStepConfig> queuedSteps = new List<ActionStepConfig>();
        // The pause left before the next queued step may start; it runs only while the actor stands free.
        public float pauseLeft;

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

        // The built steps join the queue in their order; places without a row are passed over.
        public void RunSteps()
        {
            if (steps == null)
                return;
            foreach (ActionStepConfig step in steps)
                if (step != null)
                    queuedSteps.Add(step);
        }

        public bool IsRunning() { return queuedSteps.Count > 0; }

        public void ClearQueue() { queuedSteps.Clear(); }

        public void Update()
        {
            if (queuedSteps.Count == 0 || !actorActive)
                return;
            ActorSkillComponent attack = GetComponent<ActorSkillComponent>();
            if (attack == null || attack.animating || GetActorBehaviour() == null || !actorBehaviour.CanAct())
                return;
            if (pauseLeft > 0f)
            {
                pauseLeft -= Time.deltaTime;
                return;
            }
            ActionStepConfig step = queuedSteps[0];
            queuedSteps.RemoveAt(0);
            pauseLeft = step.stepFloat1;
            Vector2 facing = actorBehaviour.GetFacing();
            attack.RequestSkill(ActorSkillComponent.Build(StepAttackType, true, StepActionState, ComboAttackComponent.AttackClip,
                new Vector3(facing.x, facing.y, 0f), 0f, 0, step.emitterId, attack.requestTag, false, null, null, null, false, 0f,
                null, null));
        }

        public void Release()
        {
            steps = null;
            queuedSteps.Clear();
            record = null;
        }
    }
}
