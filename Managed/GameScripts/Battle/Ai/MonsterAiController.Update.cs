// The monster's per-frame step: it ends the running action when its time or move is over, attacks
// when ready, starts the next decision, shows its buff effects, says its lines unless it is dead,
// and in battle mode 4 leaves the battle once idle.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class MonsterAiController
    {
        public const int NoAutonomyMode = 4;

        // A decision may be taken once per interval, in an idle-like state, at a live target;
        // taking it starts the acting phase.
        public bool IsReadyToAct()
        {
            long now = Now();
            if ((float)(now - lastDecisionMs) < decisionIntervalMs)
                return false;
            if (!(aiState == 2 || aiState == 3 || (aiState == 1 && phase == 1)))
                return false;
            int s = State();
            if (s == 4 || s == 5 || s == 6 || s == 7 || s == 8 || s == 12 || !HasLiveTarget())
                return false;
            lastDecisionMs = now;
            phase = 2;
            attacksAllowed = 1;
            attacksDone = 0;
            return true;
        }

        public void Update()
        {
            if (!actorActive || aiState <= 0 || GetActorBehaviour() == null)
                return;
            FindSiblings();
            bool registry = actorRegistry != null;
            int s = actorBehaviour.actionState;
            if (registry && actorRegistry.state.battleType == NoAutonomyMode && s == 1 && !actorBehaviour.busy)
            {
                actorRegistry.RemoveOpponent(actorId, false);
                actorRegistry.ResetBarLayout();
            }
            if (buffsEnabled && registry && Now() > nextPeriodicBuffMs)
                ApplyBuff(1);
            if (s != 8)
                SayDueLine();
            if (autonomous && aiState == 8 && s == 9)
            {
                CastAtActors();
                return;
            }
            if (s == 4 || s == 5 || s == 6 || s == 7 || s == 8 || s == 9 || s == 12)
                return;
            if (busy)
                StepBusy();
            if (Decides() && wanderMode == 2)
                WanderAcrossStage();
            if (Decides())
                AutoDecide();
        }

        bool Decides() { return autonomous && !busy && actorRegistry != null && actorRegistry.state.battleType != NoAutonomyMode; }

        void StepBusy()
        {
            if (IsReadyToAct())
                DecideAttack();
            int s = actorBehaviour.actionState;
            switch (aiState)
            {
                case 2:
                    if (s != 2 && s != 3 && s != 11)
                        busy = false;
                    return;
                case 3:
                    if ((float)(Now() - idleStartMs) >= idleMs)
                        busy = false;
                    return;
                case 6:
                    if (!actorBehaviour.busy)
                        busy = false;
                    return;
                case 8:
                case 9:
                    busy = false;
                    return;
            }
            if (phase == 1)
            {
                if (IsReadyToAct())
                {
                    attacksDone = 0;
                    DecideAttack();
                }
                if (!actorBehaviour.busy && phase == 1)
                {
                    attacksDone = 0;
                    if (aiState == 5)
                        TrySkillAttack();
                    else
                        DecideAttack();
                    if (phase != 2)
                        busy = false;
                }
                return;
            }
            if (actorBehaviour.actionState != 1)
                return;
            busy = false;
            if (attacksDone < attacksAllowed && IsReadyToAct())
                DecideAttack();
        }

        // A new entry by weight once the behaviour has run its queued commands.
        void AutoDecide()
        {
            if (actorBehaviour.commandQueue != null && actorBehaviour.commandQueue.Count > 0)
                return;
            skillPick = null;
            triggeredEntry = null;
            ApplyDecision(PickWeightedEntry());
        }

        // A buff of the kind picked by chance and shown on the monster for its time; the next check
        // of the kind comes 10 s later either way.
        public void ApplyBuff(int kind)
        {
            if (State() == 8 || !buffsEnabled || actorRegistry == null)
                return;
            MonsterAiBuffRecord buff = PickWeightedBuff(kind);
            if (buff != null)
            {
                buffDurationMs = buff.durationSeconds * 1000f;
                buffEffectHandle = actorRegistry.ShowBuffEffect(GameObjectGetter(), buff.effectId, buffEffectHandle, buffDurationMs,
                                                                GetEffectScale(), FacingPoint().x);
                buffStartMs = Now();
            }
            if (kind == 2)
                nextSkillBuffMs = Now() + 10000;
            else
                nextPeriodicBuffMs = Now() + 10000;
        }

        // The effect scale of the monster's record; 1 without one.
        public float GetEffectScale() { return movement != null && movement.record != null ? movement.record.EffectScale : 1f; }

        public int GetActiveBuffEffect() { return (float)(Now() - buffStartMs) < buffDurationMs ? buffEffectHandle : 0; }

        public void ClearBuffEffect()
        {
            if (buffsEnabled && actorRegistry != null)
                actorRegistry.ClearActorEffects(GameObjectGetter());
        }
    }
}
