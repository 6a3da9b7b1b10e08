// The battle actor's movement component: it turns move commands into ActorBehaviour moves from the
// actor's move records (1 walk, 2 timed wander, 3 concealed charge) and, on the actor this client
// reports, tells the server of every move and stop. The replay of reported moves, the speed
// bonuses and the concealment are in the other ScaledAmountComponent.*.cs files.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ScaledAmountComponent : ActorComponent
    {
        public static readonly string WalkClip;
        public static readonly string IdleClip;
        public static readonly string ActionClip;
        public static readonly string CastClip;
        public static readonly string PauseClip;
        public static readonly string MoveSpeedClip;
        // The clip the alternate idle component sets.
        public static readonly string AltIdleClip;

        public ActorEffect effect;
        public SpriteAnimationState moveClipState;
        public Dictionary<int, MovePojo_kx> moveTable;
        public Action<long> arrivalCallback;
        public bool concealed;
        public int moveId;
        public Vector3 target;
        public int moveType;
        public Vector3 lastRemoteDirection;
        public Vector3 direction;
        public bool commandsEnabled = true;
        public bool directionalMoving;
        public bool hasArrivalCallback;
        public bool wandering;
        public int wanderPhase;
        public long phaseStartMs;
        public long phaseDurationMs;
        public long walkMinMs, walkMaxMs;
        public float pauseMinMs, pauseMaxMs;
        public float baseClipSpeed = -100f;
        public int speedBonus, speedBonus2;
        public float speed = 200f;

        static ScaledAmountComponent()
        {
            WalkClip = "walk";
            IdleClip = ActorBehaviour.IdleClip;
            ActionClip = "action";
            CastClip = "cast";
            PauseClip = "pause";
            MoveSpeedClip = "walk";
            AltIdleClip = "idle2";
        }

        public void Start()
        {
            Init();
            if (GetActorBehaviour() != null)
                actorBehaviour.SetIdleAnimation(IdleClip);
        }

        public void OnEnable() {}

        bool Allowed() { return actorActive && commandsEnabled && GetActorBehaviour() != null; }

        int State() { return actorBehaviour.actionState; }

        bool InSkillMove() { return State() == 5 && actorBehaviour.steerable; }

        Vector3 Position() { return TransformGetter().PositionGetter(); }

        // The behaviour's current point widened to 3-D with z 0.
        public Vector3 CurrentDirection()
        {
            Vector2 point = GetActorBehaviour() != null ? actorBehaviour.GetFacing() : new Vector2(1f, 1f);
            return new Vector3(point.x, point.y, 0f);
        }

        public void LoadMove(int id)
        {
            if (moveTable == null)
                moveTable = new Dictionary<int, MovePojo_kx>();
            if (id <= 0 || moveTable.ContainsKey(id))
                return;
            MovePojo_kx move = ConfigRecordCaches.Filled<MovePojo_kx>(BattleTableSet.Instance.Moves, id);
            if (move != null)
                moveTable[id] = move;
        }

        public MovePojo_kx GetMove(int id)
        {
            MovePojo_kx move;
            return id > 0 && moveTable != null && moveTable.TryGetValue(id, out move) ? move : null;
        }

        int DefaultMoveId() { return record != null ? record.DefaultMoveId : 0; }

        // The default move record, loaded on first need; null when the actor has none.
        MovePojo_kx DefaultMove()
        {
            LoadMove(DefaultMoveId());
            return GetMove(DefaultMoveId());
        }

        // The speed of the default move plus both bonuses; without a default move the speed stays.
        void TakeDefaultSpeed()
        {
            MovePojo_kx move = DefaultMove();
            if (move != null)
                speed = move.baseValue + speedBonus + speedBonus2;
        }

        public void StartMove(int id, Vector3 moveTarget, Vector3 moveDirection, Action<long> callback)
        {
            if (!Allowed())
                return;
            MovePojo_kx move;
            if (id > 0)
            {
                LoadMove(id);
                move = GetMove(id);
            }
            else
                move = DefaultMove();
            if (move == null)
                return;
            moveId = move.id;
            moveType = move.moveKind;
            speed = move.baseValue + speedBonus + speedBonus2;
            target = moveTarget;
            direction = moveDirection;
            arrivalCallback = callback;
            hasArrivalCallback = callback != null;
            switch (moveType)
            {
                case 1:
                    WalkInDirection();
                    break;
                case 2:
                    walkMinMs = move.ShortestWalkMs;
                    walkMaxMs = move.LongestWalkMs;
                    pauseMinMs = move.ShortestPauseMs;
                    pauseMaxMs = move.LongestPauseMs;
                    StartWander();
                    break;
                case 3:
                    StartCharge();
                    break;
            }
        }

        public void WalkInDirection()
        {
            if (!Allowed())
                return;
            if (InSkillMove())
            {
                float skillSpeed = EnsureRegistry() != null ? actorRegistry.GetSkillMoveSpeed(GameObjectGetter()) : 0f;
                actorBehaviour.SteerMove(skillSpeed, direction, target);
                if (reportsEvents)
                    MsgSender.SendSkillMove(actorId, Position(), direction, skillSpeed);
                return;
            }
            if (!actorBehaviour.IsNewMove(WalkClip, speed, direction))
                return;
            actorBehaviour.MoveTo(WalkClip, speed, direction, target, null);
            directionalMoving = true;
            if (reportsEvents)
                MsgSender.SendMove(actorId, Position(), direction, speed, target);
        }

        public void StartWander()
        {
            if (!Allowed() || speed <= 0f || !actorBehaviour.CanAct())
                return;
            wandering = true;
            phaseStartMs = GameEventHub.GetServerTimeMs();
            phaseDurationMs = RandomDuration(walkMinMs, walkMaxMs);
            wanderPhase = 1;
            if (reportsEvents)
                MsgSender.SendMove(actorId, Position(), CurrentDirection(), speed, target);
            actorBehaviour.MoveTo(WalkClip, speed, CurrentDirection(), target, OnArrived);
        }

        public void StartCharge()
        {
            if (!Allowed())
                return;
            directionalMoving = true;
            if (!actorBehaviour.IsNewMove(WalkClip, speed, direction))
                return;
            StopEffect();
            Conceal();
            actorBehaviour.MoveTo(WalkClip, speed, direction, target, OnArrived);
            if (reportsEvents)
                MsgSender.SendMove(actorId, Position(), direction, speed, target);
        }

        // The move marker is shown at the point; the point-move reports have no event of their own
        // in the battle-event set, so a point move is reported as a move.
        public void MoveToPoint(Vector3 point) { WalkToPoint(point, true); }

        public void MoveToPointQuiet(Vector3 point) { WalkToPoint(point, false); }

        void WalkToPoint(Vector3 point, bool marker)
        {
            if (!Allowed() || !actorBehaviour.CanAct())
                return;
            TakeDefaultSpeed();
            target = point;
            if (reportsEvents)
                MsgSender.SendMove(actorId, Position(), CurrentDirection(), speed, target);
            actorBehaviour.MoveTo(WalkClip, speed, CurrentDirection(), target, OnArrived);
            if (marker)
                Singleton<GameEventHub>.instance.moveMarker = new Vector3(target.x, target.y, 2f);
        }

        void ReportStop()
        {
            if (reportsEvents)
                MsgSender.SendMoveStop(actorId, Position(), CurrentDirection());
        }

        public void StopMove()
        {
            if (!actorActive || GetActorBehaviour() == null)
                return;
            if (InSkillMove())
            {
                if (reportsEvents)
                    MsgSender.SendSkillStopMove(actorId, Position(), CurrentDirection());
                actorBehaviour.StopSteering(CurrentDirection());
                return;
            }
            if (!actorBehaviour.CanAct() || State() == 1)
                return;
            ReportStop();
            actorBehaviour.StandReset(IdleClip, CurrentDirection());
        }

        public void ForceIdle()
        {
            if (!actorActive || GetActorBehaviour() == null)
                return;
            int state = State();
            if (state == 1 || state == 8 || state == 6 || state == 7)
                return;
            ReportStop();
            actorBehaviour.StandReset(IdleClip, CurrentDirection());
        }

        public void IdleWithAltClip()
        {
            if (!actorActive || GetActorBehaviour() == null)
                return;
            if (actorBehaviour.CanAct() && State() != 1)
                ReportStop();
            actorBehaviour.StandReset(AltIdleClip, CurrentDirection());
        }

        public void StopAt(Vector3 facing)
        {
            if (!actorActive || GetActorBehaviour() == null || !actorBehaviour.CanAct())
                return;
            ReportStop();
            actorBehaviour.StandReset(IdleClip, facing);
        }

        public void SettleInPlace()
        {
            if (GetActorBehaviour() == null)
                return;
            CorrectPosition(Position(), CurrentDirection());
            actorBehaviour.Stand(IdleClip, CurrentDirection());
        }

        public void Update()
        {
            if (effect != null && effect.IsRendererVisible())
                effect.TransformGetter().PositionSetter(Position());
            if (GetActorBehaviour() == null)
                return;
            if (wandering)
                StepWander();
            if (hasArrivalCallback && State() != 2 && State() != 3)
            {
                hasArrivalCallback = false;
                OnArrived();
            }
        }

        void StepWander()
        {
            int state = State();
            if (walkMinMs >= walkMaxMs)
            {
                wandering = false;
                return;
            }
            if (state != 2 && state != 3 && state != 11)
            {
                wandering = false;
                return;
            }
            long now = GameEventHub.GetServerTimeMs();
            if (now - phaseStartMs <= phaseDurationMs)
                return;
            if (wanderPhase == 1)
            {
                wanderPhase = 2;
                actorBehaviour.Rest(PauseClip, CurrentDirection());
                phaseDurationMs = RandomDuration((long)pauseMinMs, (long)pauseMaxMs);
            }
            else
            {
                wanderPhase = 1;
                phaseDurationMs = RandomDuration(walkMinMs, walkMaxMs);
                actorBehaviour.MoveTo(WalkClip, speed, CurrentDirection(), target, OnArrived);
            }
            phaseStartMs = now;
        }

        public void OnArrived()
        {
            if (arrivalCallback == null || EnsureRegistry() == null)
                return;
            Action<long> callback = arrivalCallback;
            arrivalCallback = null;
            callback(actorId);
        }

        // Uniform in [a, b); a when b is not above a. Bounds beyond 32 bits are clamped.
        public long RandomDuration(long a, long b)
        {
            if (b <= a)
                return a;
            return ActorRandom.Range(ClampInt(a), ClampInt(b));
        }

        static int ClampInt(long v) { return (int)Math.Max(int.MinValue, Math.Min(int.MaxValue, v)); }

        public Vector3 GetTarget() { return target; }
        public void SetTarget(Vector3 value) { target = value; }
        public Vector3 GetDirection() { return direction; }
        public void SetDirection(Vector3 value) { direction = value; }
        public bool IsDirectionalMoving() { return directionalMoving; }
        public void SetDirectionalMoving(bool value) { directionalMoving = value; }

        public void SetActorFlag(bool value)
        {
            if (GetActorBehaviour() != null)
                actorBehaviour.returnToIdle = value;
        }

        // A pooled actor taken for a new life: the moves, bonuses and concealment of its last life
        // are dropped and it is shown again.
        public void ResetForReuse()
        {
            wandering = false;
            directionalMoving = false;
            arrivalCallback = null;
            hasArrivalCallback = false;
            concealed = false;
            ResetSpeedBonuses();
            if (GetSpriteRenderer() != null)
                ShowActor(true);
        }
    }
}
