// The actor's basic attack: a chain of attack steps from the attack table. Each press performs the
// next step while the previous step's clip still plays, otherwise the chain starts again; the
// controllers ask which step reaches a point; other clients' steps are replayed. The skill
// component runs each step as a skill request.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ComboAttackComponent : ActorComponent
    {
        public const string AttackClip = "attack";

        public ActorSkillComponent skillComponent;
        public Action<float, string, Vector3> displacementCallback;
        public int[] stepIds;
        public AttackPojo_kx[] steps;
        public Dictionary<string, Vector3> hitPoints;
        public ScaledAmountComponent movement;
        public int stepIndex;

        public void Awake()
        {
            skillComponent = GetComponent<ActorSkillComponent>();
            movement = GetComponent<ScaledAmountComponent>();
            hitPoints = new Dictionary<string, Vector3>();
            stepIndex = 0;
        }

        public void Start()
        {
            Init();
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
        }

        ActorSkillComponent Skills()
        {
            if (skillComponent == null)
                skillComponent = GetComponent<ActorSkillComponent>();
            return skillComponent;
        }

        ScaledAmountComponent Movement()
        {
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            return movement;
        }

        int State() { return GetActorBehaviour() != null ? actorBehaviour.actionState : 0; }

        static bool Forbidden(int state) { return state == 6 || state == 8 || state == 7 || state == 5 || state == 12 || state == 13; }

        int StepIdCount() { return stepIds != null ? stepIds.Length : 0; }
        int StepCount() { return steps != null ? steps.Length : 0; }

        Vector3 Position() { return TransformGetter().PositionGetter(); }

        Vector3 CurrentDirection()
        {
            Vector2 point = actorBehaviour.GetFacing();
            return new Vector3(point.x, point.y, 0f);
        }

        int AttackType() { return record != null && record.AttackMode == 4 ? 2 : 1; }

        public void SetSteps(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            stepIds = ParseIdList(text);
            BuildSteps();
        }

        public void BuildSteps()
        {
            if (StepIdCount() == 0 || BattleTableSet.Instance.Attacks == null)
                return;
            if (steps == null)
                steps = new AttackPojo_kx[stepIds.Length];
            for (int i = 0; i < stepIds.Length && i < steps.Length; i++)
            {
                AttackPojo_kx step = ConfigRecordCaches.Filled<AttackPojo_kx>(BattleTableSet.Instance.Attacks, stepIds[i]);
                if (step == null)
                    continue;
                steps[i] = step;
                if (Skills() != null)
                    skillComponent.PreloadSkill(step.skillId);
            }
        }

        public bool CanContinue()
        {
            if (State() != 4)
            {
                stepIndex = 0;
                if (Skills() != null)
                    skillComponent.ResetAttack();
            }
            return IsStepClipPlaying(stepIndex);
        }

        public bool IsStepClipPlaying(int n)
        {
            if (n > StepCount())
                return false;
            if (n == 0)
                return true;
            AttackPojo_kx previous = steps[n - 1];
            return previous != null && GetActorBehaviour() != null && previous.name == actorBehaviour.GetCurrentClipName();
        }

        void FixSkillActorId()
        {
            if (Skills() != null && skillComponent.actorId <= 0)
                skillComponent.actorId = actorId;
        }

        SkillRequest StepRequest(AttackPojo_kx step, bool local, Vector3 facing, float dash, Action<float, string, Vector3> start,
                                 Action done)
        {
            return ActorSkillComponent.Build(AttackType(), local, 4, AttackClip, facing, dash, -1, step.skillId, skillComponent.requestTag,
                                             false, null, null, null, step.kind == 1, step.chargeTime, start, done);
        }

        public void PerformNextStep()
        {
            if (!actorActive || GetActorBehaviour() == null || Forbidden(State()) || Skills() == null)
                return;
            if (State() == 4 && stepIndex >= StepIdCount())
                return;
            FixSkillActorId();
            if (StepIdCount() == 0)
                return;
            if (State() != 4)
            {
                stepIndex = 0;
                skillComponent.ResetAttack();
            }
            if (!CanContinue() || stepIndex >= StepCount() || steps[stepIndex] == null)
                return;
            AttackPojo_kx step = steps[stepIndex];
            float offset = 0f;
            Vector3 facing = CurrentDirection();
            actorBehaviour.Face(facing.x, facing.y);
            if (Movement() != null && movement.directionalMoving)
            {
                bool sameWay = (movement.direction.x > 0f && facing.x > 0f) || (movement.direction.x <= 0f && facing.x <= 0f);
                if (sameWay)
                    offset = step.movingOffset;
                else
                    facing = new Vector3(movement.direction.x, movement.direction.y, 0f);
            }
            int sign = facing.x < 0f ? -1 : 1;
            if (reportsEvents)
                MsgSender.SendStartAttack(actorId, stepIndex, Position(), sign, offset);
            displacementCallback = null;
            if (movement != null)
                movement.Reveal();
            skillComponent.RequestSkill(StepRequest(step, true, new Vector3(facing.x, facing.y, 0f), offset, displacementCallback,
                                                    OnStepFinished));
            stepIndex++;
        }

        public bool PerformStep(AttackPojo_kx step, float targetX)
        {
            if (!actorActive || GetActorBehaviour() == null || Forbidden(State()) || Skills() == null)
                return false;
            if (State() == 4 && stepIndex >= StepIdCount())
                return false;
            FixSkillActorId();
            if (step == null)
                return false;
            if (StepCount() > 0 && steps[0] == step)
                skillComponent.ResetAttack();
            float offset = 0f;
            if (Movement() != null && movement.directionalMoving && movement.direction.x == CurrentDirection().x)
                offset = step.movingOffset;
            stepIndex = IndexOfStep(step.id);
            int sign = targetX >= Position().x ? 1 : -1;
            if (reportsEvents)
            {
                MsgSender.SendStartAttack(actorId, stepIndex, Position(), sign, offset);
                displacementCallback = OnDisplacement;
            }
            else
                displacementCallback = null;
            actorBehaviour.Face(sign, 1f);
            if (movement != null)
                movement.Reveal();
            skillComponent.RequestSkill(StepRequest(step, true, CurrentDirection(), 0f, displacementCallback, OnStepFinished));
            return true;
        }

        public virtual void ReplayStep(int index, Vector3 position, int sign, float offset)
        {
            if (reportsEvents || State() == 8 || index < 0 || index >= StepCount() || Skills() == null)
                return;
            if (float.IsNaN(offset) || float.IsInfinity(offset))
                return;
            if (index == 0)
            {
                skillComponent.ResetAttack();
                ClearHitPoints();
            }
            AttackPojo_kx step = steps[index];
            if (step == null)
                return;
            Vector2 face = sign < 0 ? actorBehaviour.GetLeftScale() : actorBehaviour.GetRightScale();
            actorBehaviour.ClearCommands();
            SkillRequest request = StepRequest(step, false, new Vector3(face.x, face.y, 0f), Math.Max(0f, offset), null, null);
            int state = State();
            if (state == 7 || state == 5 || state == 6)
            {
                skillComponent.QueueSkill(request);
                return;
            }
            if (Movement() != null)
                movement.Reveal();
            skillComponent.RequestSkill(request);
        }

        public void OnStepFinished()
        {
            if (reportsEvents && GetActorBehaviour() != null)
                MsgSender.SendMoveStop(actorId, Position(), CurrentDirection());
            stepIndex = 0;
        }

        public void OnDisplacement(float distance, string code, Vector3 direction)
        {
            Vector3 p = Position();
            p.x += direction.x < 0f ? -distance : distance;
            if (reportsEvents)
                MsgSender.SendStopAttack(actorId, CodeOf(code), Position(), p);
        }

        // The 32-bit code of a clip value: the number it spells, else a stable hash of its text.
        public static int CodeOf(string text)
        {
            int value;
            if (text == null)
                return 0;
            if (int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                return value;
            uint hash = 2166136261u;
            foreach (char c in text)
                hash = (hash ^ c) * 16777619u;
            return (int)(hash & 0x7FFFFFFF);
        }

        // Whether the step's hit box, seen from the actor, holds the point; inclusive or exclusive in x.
        public bool Reaches(AttackPojo_kx step, float tx, float ty, bool inclusive)
        {
            Vector3 at = Position();
            float low, high;
            if (tx >= at.x)
            {
                low = at.x + step.hitOffset;
                high = at.x + step.hitOffset + step.hitLength;
            }
            else
            {
                low = at.x - step.hitOffset - step.hitLength;
                high = at.x - step.hitOffset;
            }
            bool inX = inclusive ? tx >= low && tx <= high : tx > low && tx < high;
            return inX && ty > at.y - step.hitHeight / 2f && ty < at.y + step.hitHeight / 2f;
        }

        // Whether the step's blow, struck now toward the target, would touch it; the frame that
        // runs the blow's first scan is taken to last as long as this one.
        public bool BlowLands(AttackPojo_kx step, ActorObjectPojo_kx target)
        {
            if (step == null || target == null || target.rootObject == null)
                return false;
            Vector3 at = Position();
            int sign = target.rootObject.transform.PositionGetter().x >= at.x ? 1 : -1;
            return BlowForecast.Lands(EnsureRegistry(), step.skillId, sign, at, target, Mathf.Max(Time.deltaTime, BlowForecast.ShortestFrame));
        }

        bool NoSearch()
        {
            int state = State();
            return GetActorBehaviour() == null || state == 6 || state == 8 || state == 7 || StepCount() == 0;
        }

        public AttackPojo_kx FindStepInRange(float tx, float ty, float ignored, int index)
        {
            if (NoSearch() || index >= StepCount())
                return null;
            if (State() != 4)
                index = 0;
            AttackPojo_kx step = steps[index];
            return step != null && Reaches(step, tx, ty, true) ? step : null;
        }

        public AttackPojo_kx TakeStepInRange(float tx, float ty, float ignored)
        {
            if (NoSearch() || stepIndex >= StepCount())
                return null;
            if (State() != 4)
                stepIndex = 0;
            AttackPojo_kx step = steps[stepIndex];
            if (step == null || !Reaches(step, tx, ty, false))
                return null;
            stepIndex++;
            return step;
        }

        public AttackPojo_kx GetReachStep()
        {
            if (NoSearch())
                return null;
            if (stepIndex >= StepCount())
                stepIndex = 0;
            for (int i = steps.Length - 1; i >= 0; i--)
                if (steps[i] != null && steps[i].hitOffset > -1f)
                    return steps[i];
            return null;
        }

        public AttackPojo_kx GetStep(int i) { return steps != null && i >= 0 && i < steps.Length ? steps[i] : null; }

        public void SelectStep(AttackPojo_kx step)
        {
            if (step == null)
                return;
            stepIndex = 0;
            while (stepIndex < StepCount() && steps[stepIndex] != step)
                stepIndex++;
        }

        public int IndexOfStep(int id)
        {
            if (id <= 0 || steps == null)
                return -1;
            for (int i = 0; i < steps.Length; i++)
                if (steps[i] != null && steps[i].id == id)
                    return i;
            return -1;
        }

        public virtual void SyncHitPoint(string key, Vector3 p, Vector3 v)
        {
            if (reportsEvents || GetActorBehaviour() == null || !ScaledAmountComponent.IsFinite(p) || !ScaledAmountComponent.IsFinite(v))
                return;
            if (Skills() != null && skillComponent.IsNear(p))
                actorBehaviour.SetPosition(actorBehaviour.ClampPoint(p));
            // The key is the step's 32-bit code as decimal text; any other text stores nothing.
            int code;
            if (string.IsNullOrEmpty(key) || !int.TryParse(key, NumberStyles.Integer, CultureInfo.InvariantCulture, out code))
                return;
            key = code.ToString(CultureInfo.InvariantCulture);
            if (hitPoints == null)
                hitPoints = new Dictionary<string, Vector3>();
            hitPoints[key] = v;
        }

        public void ClearHitPoints()
        {
            if (hitPoints != null)
                hitPoints.Clear();
        }

        public new PlayerPojo_kx GetRecord() { return record; }

        public new void SetRecord(PlayerPojo_kx value)
        {
            record = value;
            if (Skills() != null)
                skillComponent.record = value;
        }

        public ActorSkillComponent GetSkillComponent() { return Skills(); }

        public void Release()
        {
            if (hitPoints != null)
                hitPoints.Clear();
            hitPoints = null;
            skillComponent = null;
            displacementCallback = null;
            stepIds = null;
            movement = null;
            if (steps != null)
                for (int i = 0; i < steps.Length; i++)
                    steps[i] = null;
            steps = null;
        }
    }
}
