// Casting the actor's skills through its skill component: a cast faces its point, may report
// itself to the server, shows the skill's sub-skill lists and runs the skill as a skill request of
// the cast type (5 a skill, 13 a charged one). A held skill collects targets and, when the hold
// ends, casts its charged variant when some target's record allows it, else its plain one.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorSkillSetComponent
    {
        public const int SkillCastType = 5;
        public const int ChargedCastType = 13;
        // The attack value a skill uses: the blend of the actor's two attack ratings.
        public const int SkillAttackType = 3;

        // The cool-down in seconds that the cast starts; 0 when nothing was cast.
        public float CastSkill(SkillRecord r, Vector3 p)
        {
            if (!actorActive || GetActorBehaviour() == null || CastBlocked() || Attack() == null || r == null)
                return 0f;
            FixAttackActorId();
            if (!IsReady(r) || !r.readyFlag)
                return 0f;
            int sign = p.x >= Position().x ? 1 : -1;
            actorBehaviour.Face(sign, 1f);
            if (reportsEvents)
            {
                MsgSender.SendStartSkill(actorId, r.id, Position(), sign, false);
                castCallback = ReportAttackPoint;
            }
            else
                castCallback = null;
            RunCast(r, SkillCastType);
            currentSkillId = r.id;
            r.lastUseMs = GameEventHub.GetServerTimeMs();
            return r.cooldownMs / 1000f - r.cooldownCut;
        }

        // The slot's skill cast the way the actor faces.
        public float CastSkillInSlot(int slot)
        {
            if (slot < 0 || slot >= SkillPlaces || GetActorBehaviour() == null)
                return 0f;
            SkillRecord record = GetSkillInSlot(slot);
            if (record == null)
                return 0f;
            Vector3 ahead = Position();
            ahead.x += FacingSign();
            return CastSkill(record, ahead);
        }

        public void CastHeld(SkillRecord record, int castType)
        {
            if (!actorActive || record == null || GetActorBehaviour() == null || Attack() == null)
                return;
            if (reportsEvents)
                MsgSender.SendStartSkill(actorId, record.id, Position(), FacingSign(), castType == ChargedCastType);
            castCallback = null;
            RunCast(record, castType);
            currentSkillId = record.id;
        }

        public void StartHold(int chargedId, int plainId, int mostTargets, int level)
        {
            if (mostTargets <= 0)
                return;
            ClearHeldTargets();
            if (holdState == null)
                holdState = new SkillHoldState();
            holdState.active = true;
            holdState.holdSkillId = chargedId;
            holdState.holdValue = plainId;
            holdState.holdCount = mostTargets;
            holdState.holdExtra = level;
            currentSkillId = chargedId;
        }

        // True when the target was added or is held already; false without an active hold, when the
        // collection is full, or for no id, no target or a dead one.
        public bool AddHeldTarget(long id, ActorObjectPojo_kx target)
        {
            if (holdState == null || !holdState.active)
                return false;
            if (heldTargets == null)
                heldTargets = new Dictionary<long, ActorObjectPojo_kx>();
            if (heldTargets.ContainsKey(id))
                return true;
            if (heldTargets.Count >= holdState.holdCount || id <= 0 || target == null || !target.alive)
                return false;
            heldTargets.Add(id, target);
            return true;
        }

        public void ClearHeldTargets()
        {
            if (heldTargets != null)
                heldTargets.Clear();
        }

        // Without a collected target the hold stays active and nothing is cast.
        public void FinishHold()
        {
            if (!actorActive || holdState == null || !holdState.active || Attack() == null || heldTargets == null ||
                heldTargets.Count == 0)
                return;
            bool charged = false;
            foreach (ActorObjectPojo_kx target in heldTargets.Values)
                if (target.ownerRecord != null && target.ownerRecord.infoValueB == 0)
                    charged = true;
            SkillRecord record = GetOrLoadSkill(charged ? holdState.holdSkillId : holdState.holdValue);
            if (record != null)
            {
                record.level = holdState.holdExtra;
                CastHeld(record, charged ? ChargedCastType : SkillCastType);
            }
            holdState.active = false;
        }

        // A cancelled skill leaves only the current one cooling down.
        public void ResetOtherCoolDowns()
        {
            foreach (SkillRecord record in Records())
                if (record.id != currentSkillId)
                    record.lastUseMs = 0;
        }

        // Every skill ready again, as a newly placed monster starts.
        public void ResetCooldowns()
        {
            foreach (SkillRecord record in Records())
                record.lastUseMs = 0;
        }

        public void ReportPosition()
        {
            if (reportsEvents)
                MsgSender.SendMoveStop(actorId, Position(), FacingPoint());
        }

        // The skill request's start: the distance it carries the actor, its clip and its facing.
        public void ReportAttackPoint(float distance, string clip, Vector3 direction)
        {
            if (!reportsEvents)
                return;
            Vector3 end = Position();
            end.x += distance * (direction.x >= 0f ? 1f : -1f);
            MsgSender.SendStopAttack(actorId, ComboAttackComponent.CodeOf(clip), Position(), end);
        }

        // The server's start of a skill of this actor at a position near it: the actor is put there
        // and the skill runs without reports, queued behind a running skill unless the flag is set.
        // A negative selector takes the left-facing point.
        public void OnServerStartSkill(int skillId, Vector3 position, int facing, ActorObjectPojo_kx target, int pointSelector, bool flag)
        {
            if (State() == 8 || skills == null || Attack() == null || GetActorBehaviour() == null)
                return;
            FixAttackActorId();
            SkillRecord record = GetOrLoadSkill(skillId);
            if (record == null || !attackComponent.IsNear(position))
                return;
            actorBehaviour.SetPosition(position);
            HitEffectEntry[] entries = PrepareCast(record);
            attackComponent.ResetAttack();
            if (sequenceComponent != null)
                sequenceComponent.ClearQueue();
            actorBehaviour.ClearCommands();
            Vector2 point = pointSelector < 0 ? actorBehaviour.GetLeftScale() : actorBehaviour.GetRightScale();
            SkillRequest request = Request(record, SkillCastType, false, new Vector3(point.x, point.y, 0f), entries, null, null);
            if (State() == 5 && !flag)
            {
                attackComponent.QueueSkill(request);
                return;
            }
            EndPendingHide();
            attackComponent.RequestSkill(request);
            currentSkillId = record.id;
        }

        void RunCast(SkillRecord record, int castType)
        {
            HitEffectEntry[] entries = PrepareCast(record);
            attackComponent.ResetAttack();
            EndPendingHide();
            attackComponent.ResetAttack();
            attackComponent.RequestSkill(Request(record, castType, true, FacingPoint(), entries, castCallback, ReportPosition));
        }

        // The record's three hit effects at its level; its sub-skills' lists shown.
        HitEffectEntry[] PrepareCast(SkillRecord record)
        {
            if (record.subSkills != null && record.subSkills.Count > 0)
            {
                if (listComponent == null)
                    listComponent = GetComponent<ActorListComponent>();
                if (listComponent == null)
                    listComponent = GameObjectGetter().AddComponentOfType<ActorListComponent>();
                foreach (SkillRecord sub in record.subSkills)
                    foreach (HitEffectEntry entry in sub.HitEffects(sub.level))
                        listComponent.ShowList(entry);
            }
            return record.HitEffects(record.level);
        }

        // The skill's clip is named by its number.
        static SkillRequest Request(SkillRecord r, int castType, bool local, Vector3 facing, HitEffectEntry[] e,
                                    System.Action<float, string, Vector3> start, System.Action done)
        {
            return ActorSkillComponent.Build(SkillAttackType, local, castType, r.skillValue2.ToString(CultureInfo.InvariantCulture), facing,
                                             0f, r.skillValue7, r.emitterId, r.level, r.targetMode == 2, e[0], e[1], e[2],
                                             r.holdMode == 1, r.skillRange, start, done);
        }

        void EndPendingHide()
        {
            if (launchComponent == null)
                launchComponent = GetComponent<ScaledAmountComponent>();
            if (launchComponent != null)
                launchComponent.Reveal();
        }

        void FixAttackActorId()
        {
            if (attackComponent.actorId <= 0)
                attackComponent.actorId = actorId;
        }

        Vector3 FacingPoint()
        {
            Vector2 point = actorBehaviour.GetFacing();
            return new Vector3(point.x, point.y, 0f);
        }

        int FacingSign() { return actorBehaviour.GetFacing().x >= 0f ? 1 : -1; }
    }
}
