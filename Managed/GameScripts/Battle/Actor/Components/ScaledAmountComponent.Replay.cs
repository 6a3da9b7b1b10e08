// The replay of the moves, stops and casts that another client reports for this actor: the actor
// is snapped to a reported position within 50 units, or catches up with it first and runs the
// reported move afterwards. Reported points are kept inside the walk bounds; an event with a value
// that is no finite number, or about an actor this client reports itself, is ignored.
using System;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ScaledAmountComponent
    {
        public const float SnapDistance = 50f;

        public static float Distance2D(Vector3 a, Vector3 b)
        {
            float dx = a.x - b.x, dy = a.y - b.y;
            return (float)Math.Sqrt(dx * dx + dy * dy);
        }

        public static bool IsFinite(Vector3 v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
        public static bool IsFinite(float v) { return !float.IsNaN(v) && !float.IsInfinity(v); }

        // A remote event applies to an active actor that this client does not report, with finite values.
        bool AcceptsRemote(params Vector3[] points)
        {
            if (!actorActive || reportsEvents || GetActorBehaviour() == null)
                return false;
            foreach (Vector3 p in points)
                if (!IsFinite(p))
                    return false;
            return true;
        }

        // The point inside the walk bounds; no-target and the origin stay as they are.
        Vector3 Bounded(Vector3 p)
        {
            if (ActorBehaviour.IsNoTarget(p) || (p.x == 0f && p.y == 0f && p.z == 0f))
                return p;
            return actorBehaviour.ClampPoint(p);
        }

        bool DiffersFromPosition(Vector3 p)
        {
            Vector3 at = Position();
            return at.x != p.x || at.y != p.y;
        }

        public bool CorrectPosition(Vector3 p, Vector3 d)
        {
            if (p.x == 0f && p.y == 0f && p.z == 0f)
                return false;
            if (Distance2D(p, Position()) <= SnapDistance)
            {
                actorBehaviour.SetPosition(p);
                return false;
            }
            target = p;
            actorBehaviour.MoveTo(WalkClip, 2f * speed, d, p, OnArrived);
            return true;
        }

        public bool CatchUp(Vector3 p, Vector3 d, float s)
        {
            if (Distance2D(p, Position()) < speed * Time.deltaTime)
            {
                actorBehaviour.SetPosition(p);
                return false;
            }
            target = p;
            actorBehaviour.SteerMove(s, d, p);
            return true;
        }

        public virtual void ReplayMove(Vector3 d, Vector3 p, Vector3 dest)
        {
            if (!AcceptsRemote(d, p, dest))
                return;
            int state = State();
            if (state == 8 || state == 4 || state == 7 || state == 5 || state == 6)
                return;
            p = Bounded(p);
            dest = Bounded(dest);
            TakeDefaultSpeed();
            float x = Position().x;
            bool drift = (d.x > 0f && x < dest.x) || (d.x < 0f && dest.x < x) || d.x != CurrentDirection().x;
            if (drift && CorrectPosition(p, d))
            {
                actorBehaviour.QueueMove(2, WalkClip, speed, d, dest);
                return;
            }
            actorBehaviour.MoveTo(WalkClip, speed, d, dest, OnArrived);
            lastRemoteDirection = d;
        }

        public virtual void ReplaySkillMove(float s, Vector3 d, Vector3 p)
        {
            if (!AcceptsRemote(d, p) || !IsFinite(s) || !InSkillMove())
                return;
            s = Math.Max(0f, s);
            p = Bounded(p);
            float x = Position().x;
            if (((d.x > 0f && x < p.x) || (d.x < 0f && p.x < x)) && CatchUp(p, d, s * 2.5f))
            {
                actorBehaviour.QueueSteerMove(5, s, d, ActorBehaviour.NoTarget);
                return;
            }
            actorBehaviour.SteerMove(s, d, p);
        }

        public virtual void ReplayStop(Vector3 p, Vector3 d)
        {
            if (!AcceptsRemote(p, d) || State() == 8)
                return;
            p = Bounded(p);
            if (DiffersFromPosition(p) && CorrectPosition(p, d))
            {
                actorBehaviour.QueueStand(IdleClip, d);
                return;
            }
            if (State() != 1)
                actorBehaviour.StandReset(IdleClip, d);
        }

        public virtual void ReplaySkillStop(Vector3 p, Vector3 d)
        {
            if (!AcceptsRemote(p, d) || !InSkillMove())
                return;
            p = Bounded(p);
            if (DiffersFromPosition(p) && CatchUp(p, d, 2f * speed))
            {
                actorBehaviour.QueueStopSteering(lastRemoteDirection);
                return;
            }
            actorBehaviour.StopSteering(lastRemoteDirection);
        }

        public void StartCast(Vector3 facing, float castSpeed, Vector3 castTarget, Action done)
        {
            if (GetActorBehaviour() == null)
                return;
            actorBehaviour.MoveScripted(CastClip, facing, castSpeed, castTarget, done);
            if (reportsEvents)
                MsgSender.SendChangeWait(actorId, actorBehaviour.GetFacing().x < 0f ? -1 : 1, castTarget, 0f);
        }

        public virtual void ReplayCast(int sign, float castSpeed, Vector3 castTarget)
        {
            if (!AcceptsRemote(castTarget) || !IsFinite(castSpeed))
                return;
            actorBehaviour.MoveScripted(CastClip, new Vector3(sign, 1f, 0f), Math.Max(0f, castSpeed), Bounded(castTarget), null);
        }
    }
}
