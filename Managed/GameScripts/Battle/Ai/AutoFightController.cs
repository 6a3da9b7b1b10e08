// The computer control of a player's actor in the automatic fight: it picks AI entries by weight
// (the monster AI table's action types 1 to 5), fights the registry's enemies through the actor's
// movement, combo attack and skill set, and in the battle modes with objective areas follows the
// objectives first (heal at a type-2 area when life is at or below 80 per cent, attack a type-3
// area, hold a type 6/4 area, reach a type-5 area, else march forward). The battle scripts load its
// entries and owner record and switch it on; it stops for good when nothing is left to do. Times
// are server milliseconds.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class AutoFightController : ActorComponent
    {
        public const string StageAreaName = "BattleStageArea";
        public const float LowLifeRatio = 0.8f;
        public const float WalkCooldown = 1f;
        // How long the fight stands before it looks again for the enemies of a wave still to come.
        public const float WaitShortestMs = 300f, WaitLongestMs = 600f;
        public const float NoRange = -99999f;

        public ObjectiveArea attackArea, healArea, holdArea, reachArea;
        public ScaledAmountComponent movement;
        public ComboAttackComponent comboAttack;
        public ActorObjectPojo_kx target;
        public ActorSkillSetComponent skillSet;
        public ActorGaugeComponent gauge;
        public AiEntryList entries = new AiEntryList();
        public int[] entryIds;
        public BattleCameraController stageArea;
        // 0 the target actor, 1 the type-3 area.
        public int targetMode;
        public float advanceCooldown, marchCooldown, reachCooldown;
        public Vector3 facing;
        public bool autoFlag = true;
        public Vector3 skillMoveAnchor;
        public int attacksAllowed = 1, attacksDone, lastAttackCount;
        public bool moving;
        // 1 walking to act, 2 acting.
        public int phase;
        public long idleStartMs;
        public int state;
        public long lastDecisionMs;
        public float decisionIntervalMs = 10f;
        public float reaimIntervalMs = 300f;
        public long lastReaimMs;
        public Vector3 chosenPoint;
        public float idleMs;
        // The per-frame step runs only while the battle scripts keep it set.
        public bool enabledFlag;

        static long Now() { return GameEventHub.GetServerTimeMs(); }

        ActorBehaviour Behaviour() { return GetActorBehaviour(); }

        int BehaviourState() { return Behaviour() != null ? actorBehaviour.actionState : 0; }

        bool InStates(params int[] states) { return System.Array.IndexOf(states, BehaviourState()) >= 0; }

        Vector3 Position() { return TransformGetter().PositionGetter(); }

        public void Start()
        {
            Init();
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            if (comboAttack == null)
                comboAttack = GetComponent<ComboAttackComponent>();
            if (skillSet == null)
                skillSet = GetComponent<ActorSkillSetComponent>();
            if (gauge == null)
                gauge = GetComponent<ActorGaugeComponent>();
            GameObject area = GameObject.Find(StageAreaName);
            stageArea = area != null ? area.GetComponent<BattleCameraController>() : null;
            // The enabled flag starts clear and is left as the battle set it: a controller switched
            // on before its start-up ran (added and started in one frame) keeps fighting.
            advanceCooldown = marchCooldown = reachCooldown = 0f;
        }

        public void LoadEntries(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            entryIds = ParseIdList(text);
            entries.Load(entryIds, BattleTableSet.Instance.MonsterAi);
        }

        public void SetOwnerRecord(PlayerPojo_kx owner)
        {
            record = owner;
            if (owner != null)
                decisionIntervalMs = owner.skillTimeSeconds * 1000f;
        }

        // Draws from [0, total]: a draw of 0 takes the first entry.
        public MonsterAIPojo_kx PickWeightedEntry() { return entries.Pick(Random.Range(0f, entries.totalWeight)); }

        public bool GetAutoFlag() { return autoFlag; }
        public void SetAutoFlag(bool value) { autoFlag = value; }
        public bool IsEnabled() { return enabledFlag; }
        public void SetEnabled(bool value) { enabledFlag = value; }

        public void ClearReferences()
        {
            attackArea = healArea = holdArea = reachArea = null;
            movement = null;
            comboAttack = null;
            target = null;
            skillSet = null;
            gauge = null;
        }

        public void Deactivate()
        {
            enabledFlag = false;
            moving = false;
            target = null;
        }

        public void Update()
        {
            if (!actorActive || !enabledFlag)
                return;
            float dt = Time.deltaTime;
            if (advanceCooldown > 0f) advanceCooldown -= dt;
            if (marchCooldown > 0f) marchCooldown -= dt;
            if (reachCooldown > 0f) reachCooldown -= dt;
            // A fallen target is let go at once: striking on at its corpse would hold the fight there.
            if (target != null && IsFallen(target))
                target = null;
            if (EnsureRegistry() != null && actorRegistry.areaMode)
            {
                if (target != null && !target.IsRootActive())
                    target = null;
                if (target == null)
                    PickNearestEnemy();
            }
            if (moving && !InStates(6, 7, 8, 9))
                StepWhileMoving();
            if (autoFlag && !moving)
                DecideNextAction();
        }

        void StepWhileMoving()
        {
            if (IsReadyToAct())
            {
                DecideAttack();
                if (state == 1 && phase == 2)
                    return;
            }
            // The approach is re-aimed every re-aim interval while walking toward the attack point.
            if (IsReaimDue())
                Engage();
            switch (state)
            {
                case 1: StepAttacking(); break;
                case 2:
                    if (!Behaviour().busy)
                        moving = false;
                    break;
                case 3:
                    if ((float)(Now() - idleStartMs) >= idleMs)
                        moving = false;
                    break;
                case 21:
                    if (HasEnemyToFight())
                    {
                        state = 3;
                        PickNearestEnemy();
                    }
                    break;
            }
        }

        void StepAttacking()
        {
            if ((targetMode == 0 && target == null) || (targetMode == 1 && attackArea == null))
            {
                moving = false;
                return;
            }
            if (phase == 1 && IsReadyToAct())
                DecideAttack();
            if (targetMode == 0 && BehaviourState() == 5 && actorBehaviour.steerable)
                CorrectSkillMove();
            // Arrived or done acting: the next attack, or, when none could start, a new decision.
            if (Behaviour() != null && !actorBehaviour.busy)
            {
                attacksDone = 0;
                DecideAttack();
                if (attacksDone == 0)
                {
                    targetMode = 0;
                    moving = false;
                }
            }
        }

        public void DecideNextAction()
        {
            if (Behaviour() == null || InStates(4, 5, 6, 7, 8, 9))
                return;
            if (EnsureRegistry() != null && actorRegistry.areaMode && !DecideObjective())
                return;
            if (EnsureRegistry() != null && !actorRegistry.areaMode && !HasEnemyToFight())
            {
                WaitForEnemies();
                return;
            }
            MonsterAIPojo_kx entry = PickWeightedEntry();
            if (entry == null)
                return;
            state = entry.actionType;
            phase = 0;
            switch (entry.actionType)
            {
                case 1: case 4: case 5:
                    attacksAllowed = entry.attackCount;
                    Engage();
                    break;
                case 2: MoveNearTarget(entry.radius); break;
                case 3: StartIdle(entry.shortestIdleMs, entry.longestIdleMs); break;
            }
        }

        // A stage's area is cleared: the fight walks on to the next one while areas lie ahead, and
        // waits (its wave may not have come yet) where none do. While the battle is held (a
        // dialogue between the areas) it stands; it stops only once the battle's result is decided.
        void WaitForEnemies()
        {
            if (actorRegistry.state.resultShown)
            {
                actorActive = false;
                return;
            }
            if (!actorRegistry.state.battleRunning)
                return;
            state = 21;
            phase = 0;
            target = null;
            if (actorRegistry.HasAreasAhead())
                MarchForward();
            else
                StartIdle(WaitShortestMs, WaitLongestMs);
        }

        // The objectives of the area modes; true when the weighted entries should decide instead.
        bool DecideObjective()
        {
            if (gauge != null && gauge.GetRatio() <= LowLifeRatio)
            {
                if ((healArea = FindArea(2, true)) != null)
                {
                    phase = 0;
                    state = 18;
                    WalkToArea(healArea, ref reachCooldown, false);
                    return false;
                }
                if ((attackArea = FindArea(3, true)) != null)
                {
                    phase = 0;
                    state = 1;
                    targetMode = 1;
                    Engage();
                    return false;
                }
            }
            if (HasEnemyToFight())
            {
                if (target != null)
                    return true;
                AdvanceFromBase();
                return false;
            }
            state = 21;
            if ((holdArea = FindArea(6, true, 4)) != null)
            {
                state = 19;
                WalkToArea(holdArea, ref reachCooldown, false);
            }
            else if ((reachArea = FindArea(5, false)) != null)
                WalkToArea(reachArea, ref reachCooldown, true);
            else if (actorRegistry.HasAreasAhead())
                MarchForward();
            else
                actorActive = false;
            return false;
        }
    }
}
