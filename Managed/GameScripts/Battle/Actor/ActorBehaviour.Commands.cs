// The command queue: a request that may not start while an action holds the actor waits here as a
// RequestParams map and runs when the current work ends. Every queue operation replaces the
// waiting command, so at most one waits.
//   type 1 stand   2, 3 move   4 action   5 steer   6 stop steering   7 hurt   8 does nothing
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public const string TypeKey = "type";
        public const string ClipKey = "clip";
        public const string FaceKey = "face";
        public const string TargetKey = "target";
        public const string SpeedKey = "speed";
        public const string StateKey = "state";
        public const string SteerableKey = "steerable";
        public const string HitKey = "onHit";
        public const string SignalKey = "onSignal";
        public const string DoneKey = "onDone";
        public const string HurtSpeedKey = "hurtSpeed";
        public const string HurtSignKey = "hurtSign";
        public const string FaceBySignKey = "faceBySign";
        public const string Type8FlagKey = "type8Flag";
        public const string Type8CallbackKey = "type8Callback";
        public const string Type8FirstKey = "type8First";
        public const string Type8SecondKey = "type8Second";

        public const string BadCommandText = "A queued command lacks a value or holds one of the wrong kind: ";

        public void EnqueueCommand(RequestParams command)
        {
            if (command == null)
                return;
            if (commandQueue == null)
                commandQueue = new List<RequestParams>();
            commandQueue.Add(command);
        }

        public RequestParams DequeueCommand()
        {
            if (commandQueue == null || commandQueue.Count == 0)
                return null;
            RequestParams first = commandQueue[0];
            commandQueue.RemoveAt(0);
            return first;
        }

        public void ClearCommands()
        {
            if (commandQueue != null)
                commandQueue.Clear();
        }

        bool HasQueuedCommand() { return commandQueue != null && commandQueue.Count > 0; }

        // While busy the command stays queued. A command that lacks a value its type reads, or holds
        // one of the wrong kind, has left the queue and runs nothing.
        public void RunNextCommand()
        {
            if (busy)
                return;
            currentCommand = DequeueCommand();
            if (currentCommand == null)
                return;
            moveTarget = NoTarget;
            try
            {
                RunCommand(currentCommand);
            }
            catch (InvalidCastException e)
            {
                Debug.LogWarningMessage(BadCommandText + e.Message);
            }
        }

        void RunCommand(RequestParams c)
        {
            switch (Read<int>(c, TypeKey))
            {
                case 1:
                    if (actionState != 1)
                        StandReset(Clip(c), Read<Vector3>(c, FaceKey));
                    break;
                case 2:
                case 3:
                    MoveTo(Clip(c), Read<float>(c, SpeedKey), Read<Vector3>(c, FaceKey), TargetOrNone(c), null);
                    break;
                case 4:
                    PlayAction(Clip(c), Read<int>(c, StateKey), Read<Vector3>(c, FaceKey), Read<bool>(c, SteerableKey),
                               Callback<Action>(c, HitKey), Callback<Action<int>>(c, SignalKey), Callback<Action>(c, DoneKey));
                    break;
                case 5:
                    SteerMove(Read<float>(c, SpeedKey), Read<Vector3>(c, FaceKey), TargetOrNone(c));
                    break;
                case 6:
                    StopSteering(Read<Vector3>(c, FaceKey));
                    break;
                case 7:
                    Hurt(Clip(c), Read<float>(c, HurtSpeedKey), Read<int>(c, HurtSignKey), Read<Vector3>(c, TargetKey),
                         Read<bool>(c, FaceBySignKey), Callback<Action>(c, DoneKey));
                    break;
            }
        }

        // A number, bool or vector must be stored as exactly that kind.
        static T Read<T>(RequestParams c, string key) where T : struct
        {
            object value;
            if (!c.TryGetValue(key, out value) || !(value is T))
                throw new InvalidCastException(key);
            return (T)value;
        }

        static string Clip(RequestParams c)
        {
            object value;
            if (!c.TryGetValue(ClipKey, out value) || value == null)
                return null;
            if (!(value is string))
                throw new InvalidCastException(ClipKey);
            return (string)value;
        }

        // A callback of another kind counts as none.
        static T Callback<T>(RequestParams c, string key) where T : class
        {
            object value;
            return c.TryGetValue(key, out value) ? value as T : null;
        }

        Vector3 TargetOrNone(RequestParams c) { return c.ContainsKey(TargetKey) ? Read<Vector3>(c, TargetKey) : moveTarget; }

        RequestParams NewCommand(int type)
        {
            ClearCommands();
            return new RequestParams { { TypeKey, type } };
        }

        public void QueueMove(int type, string clip, float speed, Vector3 face, Vector3 target)
        {
            RequestParams c = NewCommand(type);
            c[SpeedKey] = speed;
            c[ClipKey] = clip;
            c[FaceKey] = face;
            c[TargetKey] = target;
            EnqueueCommand(c);
        }

        public void QueueSteerMove(int type, float speed, Vector3 face, Vector3 target)
        {
            RequestParams c = NewCommand(type);
            c[SpeedKey] = speed;
            c[FaceKey] = face;
            c[TargetKey] = target;
            EnqueueCommand(c);
        }

        public void QueueStand(string clip, Vector3 face)
        {
            RequestParams c = NewCommand(1);
            c[ClipKey] = clip;
            c[FaceKey] = face;
            EnqueueCommand(c);
        }

        // Outside a steerable action nothing happens at all.
        public void QueueStopSteering(Vector3 face)
        {
            if (!InSteerableAction())
                return;
            RequestParams c = NewCommand(6);
            c[FaceKey] = face;
            EnqueueCommand(c);
        }

        public void QueueAction(string clip, int state, Vector3 face, bool canSteer, Action hit, Action<int> signal, Action done)
        {
            RequestParams c = NewCommand(4);
            c[ClipKey] = clip;
            c[StateKey] = state;
            c[FaceKey] = face;
            c[SteerableKey] = canSteer;
            c[HitKey] = hit;
            c[SignalKey] = signal;
            c[DoneKey] = done;
            EnqueueCommand(c);
        }

        public void QueueHurt(string clip, float speed, int sign, Vector3 target, bool faceBySign, Action done)
        {
            RequestParams c = NewCommand(7);
            c[ClipKey] = clip;
            c[HurtSpeedKey] = speed;
            c[HurtSignKey] = sign;
            c[TargetKey] = target;
            c[FaceBySignKey] = faceBySign;
            c[DoneKey] = done;
            EnqueueCommand(c);
        }

        public void QueueType8(string clip, float speed, int sign, Vector3 target, bool flag, bool faceBySign, Delegate callback)
        {
            RequestParams c = NewCommand(8);
            c[ClipKey] = clip;
            c[SpeedKey] = speed;
            c[HurtSignKey] = sign;
            c[TargetKey] = target;
            c[Type8FlagKey] = flag;
            c[FaceBySignKey] = faceBySign;
            c[Type8CallbackKey] = callback;
            EnqueueCommand(c);
        }

        public void QueueType8Timed(string clip, float first, float second, int sign, Vector3 target, bool flag, Delegate callback)
        {
            RequestParams c = NewCommand(8);
            c[ClipKey] = clip;
            c[Type8FirstKey] = first;
            c[Type8SecondKey] = second;
            c[HurtSignKey] = sign;
            c[TargetKey] = target;
            c[Type8FlagKey] = flag;
            c[Type8CallbackKey] = callback;
            EnqueueCommand(c);
        }
    }
}
