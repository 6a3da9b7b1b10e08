// The automatic actions of the battle: a loop started and stopped by its name that, every 0.05 s
// while the automatic battle is on and not paused, performs one automatic action for the current
// action state (0, 3, 4 and 5 at once, 1 only once the current target is ready, any other never).
// Each action is the local actor's: state 3 runs its action sequence, state 5 casts its first ready
// skill, the others take its combo attack's next step.
using System.Collections;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string AutoActionLoopName = "AutoActionLoop";
        public const float AutoActionSeconds = 0.05f;

        public bool autoActionsPaused;
        public int autoActionState;
        // Whether the current target of the automatic actions is ready to be acted on (state 1).
        public bool autoTargetReady;

        public void StartAutoActions() { StartCoroutine(AutoActionLoopName, null); }

        public void StopAutoActions() { StopCoroutine(AutoActionLoopName); }

        public IEnumerator AutoActionLoop()
        {
            while (true)
            {
                yield return new WaitForSeconds(AutoActionSeconds);
                if (autoBattle && !autoActionsPaused)
                    AutoAct(autoActionState);
            }
        }

        void AutoAct(int state)
        {
            switch (state)
            {
            case 3:
                AutoAction3();
                break;
            case 5:
                AutoAction5();
                break;
            case 0:
            case 4:
                AutoActionDefault();
                break;
            case 1:
                if (autoTargetReady)
                    AutoActionDefault();
                break;
            }
        }

        // The local actor's action steps start over once the previous run is through.
        public virtual void AutoAction3()
        {
            ActorActionSequenceComponent sequence = PartOf<ActorActionSequenceComponent>(localActor);
            if (sequence != null && !sequence.IsRunning())
                sequence.RunSteps();
        }

        // The local actor casts the skill of its first slot that is ready, the way it faces.
        public virtual void AutoAction5()
        {
            ActorSkillSetComponent skills = PartOf<ActorSkillSetComponent>(localActor);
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
            ComboAttackComponent combo = PartOf<ComboAttackComponent>(localActor);
            if (combo != null)
                combo.PerformNextStep();
        }
    }
}
