// A battle registry that records the operations the network handlers call on it, with their values,
// in order; its actors are placed in its tables by the test.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public class StepRecordingRegistry : ActorRegistry
    {
        public readonly List<string> calls = new List<string>();

        public ActorObjectPojo_kx AddActor(long id, bool opponent)
        {
            var actor = new ActorObjectPojo_kx { id = id, alive = true };
            if (scene.playerActors == null)
                scene.playerActors = new Dictionary<long, ActorObjectPojo_kx>();
            if (scene.monsterActors == null)
                scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx>();
            (opponent ? scene.monsterActors : scene.playerActors)[id] = actor;
            return actor;
        }

        static string V(Vector3 v) { return "(" + v.x + "," + v.y + "," + v.z + ")"; }

        public override void OnSetArea(long actorId, int area) { calls.Add("OnSetArea " + actorId + " " + area); }
        public override void ApplyAddMonster(UnSafeAddMonster_kx m) { calls.Add("ApplyAddMonster " + m.actorId + " " + m.monsterKind); }
        public override void ApplyInitScene(int kind, int slot, long actorId, int a, Vector3 p, int b, int c, float factor)
        {
            calls.Add("ApplyInitScene " + kind + " " + slot + " " + actorId + " " + a + " " + V(p) + " " + b + " " + c + " " + factor);
        }
        public override void ApplyInitSceneKind2(int kind, int slot, long actorId, int a, Vector3 p, int b, int c, float factor, int d)
        {
            calls.Add("ApplyInitSceneKind2 " + kind + " " + slot + " " + actorId + " " + a + " " + V(p) + " " + b + " " + c + " " + factor + " " + d);
        }
        public override void ApplyGo(int step) { calls.Add("ApplyGo " + step); }
        public override void ApplyAddCross(UnSafeAddCross_kx cross) { calls.Add("ApplyAddCross " + cross.ownerId); }
        public override void ApplyInitGame(int index) { calls.Add("ApplyInitGame " + index); }
        public override void ApplyCrossClear(UnSafeCrossClear_kx clear) { calls.Add("ApplyCrossClear " + clear.ownerId); }
        public override void ApplyMultiplePVEEnd(UnSafeMultiplePVEEnd_kx end) { calls.Add("ApplyMultiplePVEEnd " + end.endParam4); }
        public override void ApplyMsg46(SocketStruct162 step) { calls.Add("ApplyMsg46 " + step.Field1 + " " + step.Field2 + " " + step.Field3); }
        public override void ApplyMsg48(SocketStruct211 step) { calls.Add("ApplyMsg48 " + step.Field1 + " " + step.Field2 + " " + step.Field3); }
        public override void ApplyMsg49Near(ActorObjectPojo_kx actor) { calls.Add("ApplyMsg49Near " + actor.id); }
        public override void ApplyMsg49Far(ActorObjectPojo_kx actor) { calls.Add("ApplyMsg49Far " + actor.id); }
        public override void ApplyMsg49Finish(ActorObjectPojo_kx actor) { calls.Add("ApplyMsg49Finish " + actor.id); }
        public override void ApplyMsg10603(int value) { calls.Add("ApplyMsg10603 " + value); }
        public override void ApplyMsg20106(int timeLimit) { calls.Add("ApplyMsg20106 " + timeLimit); }
        public override void Apply11111(int value) { calls.Add("Apply11111 " + value); }
        public override void Apply11113(int value, object record) { calls.Add("Apply11113 " + value + " " + record.GetType().Name); }
        public override void Apply11118() { calls.Add("Apply11118"); }
        public override void Apply11305() { calls.Add("Apply11305"); }
        public override void RemoveOpponent(long id, bool killed) { calls.Add("RemoveOpponent " + id + " " + killed); }
        public override void OnPlayerLeft(long id, bool remove) { calls.Add("OnPlayerLeft " + id + " " + remove); }
        public override void ForgetActor(long id)
        {
            calls.Add("ForgetActor " + id);
            base.ForgetActor(id);
        }
    }
}
