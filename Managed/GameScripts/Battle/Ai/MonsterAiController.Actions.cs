// The monster's actions: the decision that runs an entry, idling, walking near the target, home or
// a stage point, approaching the target at attack distance, retreating, and its attacks.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class MonsterAiController
    {
        // The clamp values of a reach step that has none.
        const float NoReach = -99999f;

        int State() { return GetActorBehaviour() != null ? actorBehaviour.actionState : 0; }

        // Attacking, hurt, launched or out of the fight: no new action starts.
        bool Occupied()
        {
            int s = State();
            return s == 4 || s == 6 || s == 7 || s == 8;
        }

        public void ApplyDecision(MonsterAIPojo_kx entry)
        {
            int s = State();
            if (entry == null || GetActorBehaviour() == null || (s >= 4 && s <= 9))
                return;
            bool keep = target != null && target.alive && (target.behaviour == null || target.behaviour.actionState != 8) &&
                        (float)(Now() - targetPickMs) <= retargetMs;
            if (!keep)
                PickRandomTarget();
            aiState = entry.actionType;
            moveId = entry.moveId;
            phase = 0;
            switch (entry.actionType)
            {
                case 1:
                case 4:
                    attacksAllowed = entry.attackCount;
                    Engage();
                    break;
                case 2: MoveNearTarget(entry.radius); break;
                case 3: StartIdle(entry.shortestIdleMs, entry.longestIdleMs); break;
                case 5: Engage(); break;
                case 6: Retreat(); break;
                case 7: MoveToFixedApproach(); break;
                case 10:
                    PickLowestGaugeTarget();
                    Engage();
                    break;
                case 11:
                    PickTargetByDistance(true);
                    Engage();
                    break;
                case 12:
                    PickTargetByDistance(false);
                    Engage();
                    break;
            }
        }

        // Busy for a whole number of ms drawn between the two, standing where it is.
        public void StartIdle(float shortest, float longest)
        {
            if (Occupied() || GetActorBehaviour() == null)
            {
                busy = false;
                return;
            }
            aiState = 3;
            idleStartMs = Now();
            idleMs = (float)Math.Floor(random.Range(shortest, longest));
            if (movement != null)
                movement.StopAt(FacingPoint());
            busy = true;
        }

        public void MoveNearTarget(float radius)
        {
            if (Occupied() || target == null || target.rootObject == null)
                return;
            movePoint = aggressive ? RandomPointNear(radius, TargetPosition()) : RandomPointNear(homeRadius, new Vector3(home.x, home.y, 0f));
            WalkToChosenPoint();
        }

        // A point of the disc of the radius around the centre, inside the actor's map.
        public Vector3 RandomPointNear(float radius, Vector3 centre)
        {
            Vector2 offset = random.UnitCircle() * radius;
            var point = new Vector3(centre.x + offset.x, centre.y + offset.y, 0f);
            MapBounds map = GetActorBehaviour() != null ? actorBehaviour.mapBounds : null;
            if (map != null)
            {
                point.x = Math.Min(Math.Max(point.x, map.left), map.right);
                point.y = Math.Min(Math.Max(point.y, map.bottom), map.top);
            }
            return point;
        }

        // Attacks when it may act now; otherwise walks to the approach point of its state.
        public void Engage()
        {
            if (IsReadyToAct())
                DecideAttack();
            if (phase == 2)
                return;
            movePoint = aiState == 4 ? ApproachPointFacing() : aiState == 5 ? ApproachPointForSkill() : ApproachPoint();
            if (StandsAt(movePoint) || movement == null)
                return;
            movement.StartMove(moveId, movePoint, Vector3.Zero, null);
            phase = 1;
            busy = true;
        }

        bool StandsAt(Vector3 point)
        {
            Vector3 at = Position();
            return at.x == point.x && at.y == point.y;
        }

        public Vector3 ApproachPoint() { return ApproachFrom(ReachStep(), false, false); }

        public Vector3 ApproachPointFixed() { return ApproachFrom(ReachStep(), true, false); }

        public Vector3 ApproachPointForSkill() { return ApproachFrom(SkillReach(), false, false); }

        public Vector3 ApproachPointFacing() { return ApproachFrom(ReachStep(), false, true); }

        // Offset, length and height of the combo step that reaches farthest; null without one.
        float[] ReachStep()
        {
            AttackPojo_kx step = comboAttack != null ? comboAttack.GetReachStep() : null;
            return step != null ? new[] { step.hitOffset, step.hitLength, step.hitHeight } : null;
        }

        // The held skill pick's box, else the skill set's ranged skill's.
        float[] SkillReach()
        {
            SkillRecord skill = skillPick ?? (skills != null ? skills.FindReadyRangedSkill() : null);
            return skill != null ? new[] { skill.skillFloat3, skill.skillFloat1, skill.skillFloat2 } : null;
        }

        // A point at attack distance from the target on the side the monster comes from (or, facing
        // the target inside the stage, the side it faces from), at a height within the reach.
        Vector3 ApproachFrom(float[] reach, bool fixedDistance, bool byFacing)
        {
            if (target == null || target.rootObject == null || reach == null || Array.IndexOf(reach, NoReach) >= 0)
                return Vector3.Zero;
            float offset = reach[0], length = reach[1], height = reach[2];
            Vector3 t = TargetPosition(), at = Position();
            float distance = fixedDistance ? offset + length - 50f : random.Range(offset, offset + length);
            float y = t.y <= at.y ? random.Range(t.y, t.y + height / 2f) : random.Range(t.y - height / 2f, t.y);
            bool fromRight = t.x < at.x;
            if (byFacing && IsInsideStageX(t.x, offset + length))
                fromRight = FacingPoint().x < 0f;
            return new Vector3(fromRight ? t.x + distance : t.x - distance, y, 0f);
        }

        public bool IsInsideStageX(float x, float d)
        {
            if (stageArea == null)
                return false;
            float c = stageArea.GetCentreX(), w = stageArea.width;
            return c - w / 2f <= x - d && x + d <= c + w / 2f;
        }

        public void WalkToChosenPoint()
        {
            if (StandsAt(movePoint) || movement == null)
                return;
            movement.ForceIdle();
            movement.StartMove(moveId, movePoint, Vector3.Zero, null);
            busy = true;
        }

        public void MoveToFixedApproach()
        {
            movePoint = ApproachPointFixed();
            WalkToChosenPoint();
        }

        public void Retreat()
        {
            if (!aggressive || Occupied() || movement == null)
                return;
            movePoint = RetreatPoint();
            movement.StartMove(moveId, movePoint, Vector3.Zero, null);
            aiState = 6;
            busy = true;
        }

        // A point of the stage quarter away from the monster's side of the centre, 100 in from the
        // centre and the edge.
        public Vector3 RetreatPoint()
        {
            if (stageArea == null)
                return Position();
            Vector3 c = stageArea.TransformGetter().PositionGetter(), at = Position();
            float w = stageArea.width, h = stageArea.height;
            float x = at.x >= c.x ? random.Range(c.x - 100f, c.x - w / 2f + 100f) : random.Range(c.x + 100f, c.x + w / 2f - 100f);
            float y = at.y >= c.y ? random.Range(c.y - h / 2f, c.y) : random.Range(c.y, c.y + h / 2f);
            return new Vector3(x, y, 0f);
        }

        // Once: to a point 200 to 300 from the stage centre on the monster's side.
        public void WanderAcrossStage()
        {
            if (stageArea != null)
            {
                Vector3 c = stageArea.TransformGetter().PositionGetter();
                movePoint = c;
                movePoint.x = Position().x < c.x ? random.Range(c.x - 300f, c.x - 200f) : random.Range(c.x + 200f, c.x + 300f);
                MapBounds map = GetActorBehaviour() != null ? actorBehaviour.mapBounds : null;
                if (map != null)
                    movePoint.y = random.RangeInt(map.bottom, map.top);
                WalkToChosenPoint();
            }
            wanderMode = 0;
        }

        public void DecideAttack()
        {
            busy = false;
            if (Occupied() || !HasLiveTarget())
                return;
            if (aiState == 5 && TrySkillAttack())
                return;
            TryNormalAttack();
        }

        // As the automatic fight does, a monster strikes only where the step's blow would touch its
        // target: the attack table's reach holds spots too near for the blow's box, from which it
        // would swing at the air until the target moved; it walks to a new approach point instead.
        public bool TryNormalAttack()
        {
            if (comboAttack == null || !HasLiveTarget())
                return false;
            Vector3 t = TargetPosition();
            AttackPojo_kx step = comboAttack.TakeStepInRange(t.x, t.y, 0f);
            if (step != null && !comboAttack.BlowLands(step, target))
            {
                comboAttack.stepIndex--;
                return false;
            }
            if (step == null || !comboAttack.PerformStep(step, t.x))
                return false;
            phase = 2;
            busy = true;
            attacksDone++;
            return true;
        }

        // The held pick, else the skill set's pick for the target; it is used once.
        public bool TrySkillAttack()
        {
            if (target == null)
                PickRandomTarget();
            if (skills == null || target == null || target.rootObject == null)
                return false;
            Vector3 t = TargetPosition();
            SkillRecord pick = skillPick ?? skills.FindSkillForTarget(t);
            if (pick == null || skills.CastSkill(pick, t) <= 0f)
                return false;
            if (buffsEnabled && Now() > nextSkillBuffMs)
                ApplyBuff(2);
            SayEventLine();
            aiState = 5;
            phase = 2;
            busy = true;
            attacksDone++;
            pick.readyFlag = false;
            return true;
        }

        // A battle script's trigger of an entry, at most once per trigger gap, while the monster
        // belongs to the battle's current group: the skill of that group when one is ready, else the
        // entry of that id, whose use is counted.
        public void TriggerEntry(int id)
        {
            if (gauge == null || actorRegistry == null || gauge.groupNumber != actorRegistry.FightGroup() || id <= 0 ||
                (float)(Now() - lastTriggerMs) <= triggerGapMs)
                return;
            if (skills != null && skillPick == null)
            {
                skillPick = skills.GetReadySkillByGroup(id);
                if (skillPick != null)
                {
                    aiState = 5;
                    Engage();
                }
            }
            if (skillPick == null && triggeredEntry == null)
            {
                triggeredEntry = SelectEntryById(id);
                if (triggeredEntry != null && triggeredEntry.actionType != aiState)
                {
                    ApplyDecision(triggeredEntry);
                    if (aiState == triggeredEntry.actionType && busy && triggeredEntry.remainingUses != -1)
                        triggeredEntry.remainingUses--;
                    else
                        triggeredEntry = null;
                }
            }
            lastTriggerMs = Now();
        }

        // The entering monster, casting, starts its cast once when a player comes within its
        // record's cast reach while its group is the current one, or when it was hit in the first
        // group; a monster that keeps home goes back to idling there.
        public void CastAtActors()
        {
            if (!aggressive)
            {
                movePoint = RandomPointNear(homeRadius, new Vector3(home.x, home.y, 0f));
                actorBehaviour.SetActionState(1);
                aiState = 3;
                return;
            }
            if (target == null)
                PickRandomTarget();
            if (Players() == null)
                return;
            foreach (ActorObjectPojo_kx actor in Players().Values)
            {
                if (!Qualifies(actor))
                    continue;
                if (movement == null)
                    StartIdle(100f, 200f);
                else
                {
                    movement.StartCast(FacingPoint(), 0f, Position(), OnCastFinished);
                    aiState = 9;
                }
                return;
            }
        }

        bool Qualifies(ActorObjectPojo_kx actor)
        {
            if (gauge == null)
                return false;
            bool near = actor != null && movement != null && movement.record != null && actor.rootObject != null &&
                        actor.rootObject.transform.PositionGetter().x >= Position().x - movement.record.CastReach &&
                        gauge.groupNumber == actorRegistry.FightGroup();
            return near || (gauge.wasHit && gauge.groupNumber == actorRegistry.FightGroup());
        }

        public void OnCastFinished()
        {
            aiState = 0;
            StartIdle(100f, 200f);
        }

        Vector3 FacingPoint()
        {
            Vector2 point = actorBehaviour.GetFacing();
            return new Vector3(point.x, point.y, 0f);
        }
    }
}
