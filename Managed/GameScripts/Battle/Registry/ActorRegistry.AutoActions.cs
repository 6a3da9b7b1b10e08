// The automatic actions of the battle: a loop started and stopped by its name that, every 0.05 s,
// performs the automatic action its gate says is due. Each action is the local actor's: its action
// sequence, its first ready skill or its combo attack's next step.
using System.Collections;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string AutoActionLoopName = "AutoActionLoop";
        public const float AutoActionSeconds = 0.05f;

        public AutoActionGate autoActions = new AutoActionGate();

        public void StartAutoActions() { StartCoroutine(AutoActionLoopName, null); }

        public void StopAutoActions() { StopCoroutine(AutoActionLoopName); }

        public IEnumerator AutoActionLoop()
        {
            while (true)
            {
                yield return new WaitForSeconds(AutoActionSeconds);
                switch (autoActions.Due(state.autoBattle))
                {
                    case AutoActionGate.Action.Sequence:
                        AutoAction3();
                        break;
                    case AutoActionGate.Action.Skill:
                        AutoAction5();
                        break;
                    case AutoActionGate.Action.Combo:
                        AutoActionDefault();
                        break;
                }
            }
        }

        // The local actor's action steps start over once the previous run is through.
        public virtual void AutoAction3()
        {
            ActorActionSequenceComponent sequence = PartOf<ActorActionSequenceComponent>(scene.localActor);
            if (sequence != null && !sequence.IsRunning())
                sequence.RunSteps();
        }

        // The local actor casts the skill of its first slot that is ready, the way it faces.
        public virtual void AutoAction5()
        {
            ActorSkillSetComponent skills = PartOf<ActorSkillSetComponent>(scene.localActor);
            if (skills == null)
                return;
            for (int slot = 0; slot < ActorSkillSetComponent.SkillPlaces; slot++)
                if (skills.IsSlotReady(slot))
                {
                    skills.CastSkillInSlot(slot);
                    return;
                }
        }

        public virtual void AutoActionDefault()
        {
            ComboAttackComponent combo = PartOf<ComboAttackComponent>(scene.localActor);
            if (combo != null)
                combo.PerformNextStep();
        }
    }
}
