// The battle steps the server orders through its battle-flow messages and scene events: set-up of
// the scene and its monsters and crosses, the advance, the room's steps and the end of a
// multi-player stage. Their work is written with the battle's set-up, stage flow and end; until
// then each (but the forgetting of an actor) does nothing, and each is virtual so that a test
// registry can record the calls.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void OnSetArea(long actorId, int area) {}
        public virtual void ApplyAddMonster(UnSafeAddMonster_kx monster) {}
        // An actor placed when the scene starts; the kind-2 form carries one value more.
        public virtual void ApplyInitScene(int kind, int slot, long actorId, int valueA, Vector3 position, int valueB, int valueC,
            float factor) {}
        public virtual void ApplyInitSceneKind2(int kind, int slot, long actorId, int valueA, Vector3 position, int valueB,
            int valueC, float factor, int valueD) {}
        public virtual void ApplyGo(int step) {}
        public virtual void ApplyAddCross(UnSafeAddCross_kx cross) {}
        public virtual void ApplyInitGame(int index) {}
        public virtual void ApplyCrossClear(UnSafeCrossClear_kx clear) {}
        public virtual void ApplyMultiplePVEEnd(UnSafeMultiplePVEEnd_kx end) {}
        // A player's departure from the room's battle, near or far by the actor's visibility, then its end.
        public virtual void ApplyMsg49Near(ActorObjectPojo_kx actor) {}
        public virtual void ApplyMsg49Far(ActorObjectPojo_kx actor) {}
        public virtual void ApplyMsg49Finish(ActorObjectPojo_kx actor) {}
        public virtual void ApplyMsg10603(int value) {}
        public virtual void ApplyMsg20106() {}
        public virtual void Apply11111(int value) {}
        public virtual void Apply11113(int value, object record) {}
        public virtual void Apply11118() {}
        public virtual void Apply11305() {}
        // The actor leaves both of the registry's tables (its side's removal ran before).
        public virtual void ForgetActor(long id)
        {
            if (playerActors != null)
                playerActors.Remove(id);
            if (monsterActors != null)
                monsterActors.Remove(id);
        }
    }
}
