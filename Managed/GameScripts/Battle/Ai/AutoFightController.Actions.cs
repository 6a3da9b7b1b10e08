// The auto-fight's actions: the walks (to the objective areas, forward from the reference actor),
// the approach to the target or the type-3 area, the attacks, idling and the placement at an edge.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class AutoFightController
    {
        public const float AdvanceDistance = 200f;
        public const float MarchDistance = 2000f;
        public const float FallbackDistance = 500f;
        public const float TargetReach = 100f;

        Vector3 ReferencePoint()
        {
            ActorObjectPojo_kx reference = EnsureRegistry() != null ? actorRegistry.scene.localActor : null;
            return reference != null && reference.rootObject != null ? reference.rootObject.transform.PositionGetter() : Position();
        }

        static Vector3 Ahead(Vector3 p, float dx) { return new Vector3(p.x + dx, p.y, p.z); }

        bool StandsAt(Vector3 point)
        {
            Vector3 p = Position();
            return p.x == point.x && p.y == point.y;
        }

        // Unless the actor stands there already: a walk with the default move; the arrival ends it.
        void WalkTo(Vector3 point, System.Action arrived)
        {
            if (movement == null || StandsAt(point))
                return;
            movement.StartMove(0, point, facing, id =>
            {
                moving = false;
                if (arrived != null)
                    arrived();
            });
            moving = true;
        }

        // A walk that waits for its cooldown when asked to.
        void WalkToArea(ObjectiveArea area, ref float cooldown, bool timed)
        {
            if (area == null)
                return;
            if (timed)
            {
                if (cooldown > 0f)
                    return;
                cooldown = WalkCooldown;
            }
            WalkTo(area.TransformGetter().PositionGetter(), () => Forget(area));
        }

        void Forget(ObjectiveArea area)
        {
            if (attackArea == area) attackArea = null;
            if (healArea == area) healArea = null;
            if (holdArea == area) holdArea = null;
            if (reachArea == area) reachArea = null;
        }

        public void WalkToArea2() { WalkToArea(healArea, ref reachCooldown, false); }
        public void WalkToArea6or4() { WalkToArea(holdArea, ref reachCooldown, false); }
        public void WalkToArea5() { WalkToArea(reachArea, ref reachCooldown, true); }

        public void AdvanceFromBase()
        {
            if (EnsureRegistry() == null || actorRegistry.state.battleType == 4 || advanceCooldown > 0f)
                return;
            advanceCooldown = WalkCooldown;
            WalkTo(Ahead(ReferencePoint(), AdvanceDistance), null);
        }

        public void MarchForward()
        {
            if (marchCooldown > 0f)
                return;
            marchCooldown = WalkCooldown;
            WalkTo(Ahead(ReferencePoint(), MarchDistance), null);
        }

        public void StartIdle(float shortest, float longest)
        {
            if (InStates(4, 6, 7, 8))
            {
                moving = false;
                return;
            }
            state = 3;
            idleStartMs = Now();
            idleMs = Mathf.Floor(Random.Range(shortest, longest));
            if (movement != null)
                movement.StopAt(facing);
            moving = true;
        }

        public void MoveNearTarget(float radius)
        {
            if (InStates(4, 6, 7, 8) || target == null || Behaviour() == null)
                return;
            Vector2 offset = Random.PointInUnitCircleGetter();
            Vector3 p = target.rootObject.transform.PositionGetter();
            chosenPoint = actorBehaviour.ClampPoint(new Vector3(p.x + offset.x * radius, p.y + offset.y * radius, 0f));
            if (movement != null && !StandsAt(chosenPoint))
            {
                movement.ForceIdle();
                WalkTo(chosenPoint, null);
            }
        }

        public void Engage()
        {
            phase = 1;
            if (IsReadyToAct())
            {
                DecideAttack();
                if (phase == 2)
                    return;
            }
            if (targetMode == 0 && !IsTargetStillBest())
            {
                PickNearestEnemy();
                return;
            }
            chosenPoint = AttackPoint();
            if (movement == null || StandsAt(chosenPoint))
                return;
            state = 1;
            movement.StartMove(0, chosenPoint, facing, null);
            phase = 1;
            moving = true;
        }

        // On this actor's side of the target (or the area) at a reach of the combo's range step.
        public Vector3 AttackPoint()
        {
            Vector3 own = Position();
            AttackPojo_kx step = comboAttack != null ? comboAttack.GetReachStep() : null;
            bool noStep = step == null || step.hitOffset == NoRange || step.hitLength == NoRange || step.hitHeight == NoRange;
            if (targetMode == 1)
            {
                if (noStep || attackArea == null)
                    return new Vector3(0f, 0f, 0f);
                Vector3 a = attackArea.TransformGetter().PositionGetter();
                return SideOf(a, Random.Range(step.hitOffset, step.hitOffset + step.hitLength), a.y, own);
            }
            if (target == null || target.rootObject == null)
                return Ahead(ReferencePoint(), FallbackDistance);
            if (noStep)
                return new Vector3(0f, 0f, 0f);
            Vector3 t = target.rootObject.transform.PositionGetter();
            float y = t.y <= own.y ? Random.Range(t.y, t.y + step.hitHeight / 2f) : Random.Range(t.y - step.hitHeight / 2f, t.y);
            return SideOf(t, Random.Range(step.hitOffset, step.hitOffset + TargetReach), y, own);
        }

        // A target pinned against an edge of the map leaves no room on this actor's side: then the
        // point is on the target's other side (walking into the edge, it would never come in reach).
        Vector3 SideOf(Vector3 at, float distance, float y, Vector3 own)
        {
            bool atLeft = at.x < own.x;
            if (!WithinMapWidth(atLeft ? at.x + distance : at.x - distance))
                atLeft = !atLeft;
            facing = new Vector3(atLeft ? -1f : 1f, 0f, 0f);
            return new Vector3(atLeft ? at.x + distance : at.x - distance, y, 0f);
        }

        bool WithinMapWidth(float x)
        {
            MapBounds map = Behaviour() != null ? actorBehaviour.mapBounds : null;
            return map == null || (x >= map.left && x <= map.right);
        }

        public bool IsReadyToAct()
        {
            if ((float)(Now() - lastDecisionMs) < decisionIntervalMs)
                return false;
            if (!(state == 3 || state == 2 || (state == 1 && phase == 1)) || InStates(4, 5, 6, 7, 8) || !HasLiveTarget())
                return false;
            lastDecisionMs = Now();
            state = 1;
            phase = 2;
            attacksDone = lastAttackCount = 0;
            return true;
        }

        public bool IsReaimDue()
        {
            long now = Now();
            if ((float)(now - lastReaimMs) < reaimIntervalMs || state != 1 || phase != 1 || InStates(4, 5, 6, 7, 8))
                return false;
            lastReaimMs = now;
            return true;
        }

        public void DecideAttack()
        {
            if (InStates(4, 6, 7, 8))
            {
                moving = false;
                return;
            }
            if (targetMode == 1)
            {
                if (HasLiveTarget())
                    TryNormalAttack(attackArea.TransformGetter().PositionGetter());
                return;
            }
            if (target == null)
            {
                WalkTo(Ahead(ReferencePoint(), FallbackDistance), null);
                return;
            }
            if (!HasLiveTarget() || !TrySkillAttack())
                TryNormalAttack(target.rootObject.transform.PositionGetter(), target);
        }

        void CountAttack()
        {
            state = 1;
            phase = 2;
            moving = true;
            lastAttackCount = attacksDone;
            attacksDone++;
        }

        // A target actor is struck only where the step's blow would touch it: a step can reach a
        // target standing too near for its blow's box, or beside the box's row; struck from there
        // it would swing for ever, so the fight takes it as out of reach and aims anew.
        public void TryNormalAttack(Vector3 at, ActorObjectPojo_kx aimedAt = null)
        {
            if (comboAttack == null)
                return;
            AttackPojo_kx step = comboAttack.FindStepInRange(at.x, at.y, 0f, attacksDone);
            if (step != null && aimedAt != null && !comboAttack.BlowLands(step, aimedAt))
                step = null;
            if (step == null)
            {
                if (movement != null)
                    movement.StopMove();
                return;
            }
            if (comboAttack.PerformStep(step, at.x))
                CountAttack();
            else if (comboAttack.stepIndex > 0)
                comboAttack.stepIndex--;
        }

        public bool TrySkillAttack()
        {
            if (skillSet == null || target == null)
                return false;
            Vector3 at = target.rootObject.transform.PositionGetter();
            SkillRecord pick = skillSet.FindSkillForTarget(at);
            if (pick == null || skillSet.CastSkill(pick, at) <= 0f)
                return false;
            CountAttack();
            return true;
        }

        // During a steered skill: keep the target within the skill's reach and height band.
        void CorrectSkillMove()
        {
            Vector3 t = target.rootObject.transform.PositionGetter();
            if (skillMoveAnchor.x == t.x && skillMoveAnchor.y == t.y)
                return;
            skillMoveAnchor = Position();
            float dir = t.x < skillMoveAnchor.x ? -1f : 1f;
            SkillRecord pick = skillSet != null ? skillSet.FindSkillForTarget(t) : null;
            float offset = pick != null ? pick.skillFloat3 : 0f, span = pick != null ? pick.skillFloat1 : 0f;
            float height = pick != null ? pick.skillFloat2 : 0f;
            bool corrected = false;
            if ((dir > 0f && skillMoveAnchor.x + offset + span / 2f < t.x) || (dir < 0f && t.x < skillMoveAnchor.x - offset - span / 2f))
            {
                skillMoveAnchor.x = t.x - dir * offset;
                if (movement != null)
                    movement.StartMove(0, skillMoveAnchor, facing, null);
                corrected = true;
            }
            if (skillMoveAnchor.y + height / 2f < t.y || t.y < skillMoveAnchor.y - height / 2f)
            {
                skillMoveAnchor.y = t.y;
                corrected = true;
            }
            if (corrected && movement != null)
                movement.StartMove(0, skillMoveAnchor, facing, null);
            else if (!corrected)
                actorBehaviour.Face(skillMoveAnchor.x < t.x ? 1f : -1f, 1f);
        }

        public void OnPlacementEvent(int eventNumber)
        {
            if (eventNumber == 1)
                PlaceAtRandomEdge();
        }

        // Just outside the visible stage: up to 40 left of its left edge or up to 80 right of its right edge.
        public void PlaceAtRandomEdge()
        {
            if (Behaviour() == null || actorBehaviour.mapBounds == null)
                return;
            MapBounds bounds = actorBehaviour.mapBounds;
            int y = ActorRandom.Range(bounds.bottom + 50, bounds.top - 51);
            int side = ActorRandom.Range(1, 3);
            float centre = stageArea != null ? stageArea.TransformGetter().PositionGetter().x : 0f;
            float half = stageArea != null ? stageArea.GetViewWidth() / 2f : 0f;
            float x = side == 1 ? Random.Range(centre - half - 40f, centre - half) : Random.Range(centre + half, centre + half + 80f);
            Transform own = TransformGetter();
            own.LocalPositionSetter(new Vector3(x, y, own.LocalPositionGetter().z));
        }
    }
}
