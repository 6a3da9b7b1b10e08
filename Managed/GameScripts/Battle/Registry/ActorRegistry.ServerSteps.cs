// The battle steps the server orders through its battle-flow messages and scene events: set-up of
// the scene and its monsters and goods, the advance, the revive confirmation, the
// ranked duel's start and the end of a multi-player stage. The room's steps of 11310 and 11312, the
// room departure's three steps and the four battle-flow messages 11111, 11113, 11118 and 11305 have
// no reaction of their own and do nothing. Each is virtual so that a test registry can record the calls.
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The host's monster: the wave, id, type, group, target, position and direction it sent.
        public virtual void ApplyAddMonster(UnSafeAddMonster_kx monster)
        {
            AddMonsterFromServer(monster.monsterKind, monster.actorId, monster.monsterParam1, monster.monsterParam2, monster.relatedId,
                (int)monster.position.x, (int)monster.position.y, (int)monster.position.z, monster.monsterParam3);
        }

        // A monster placed when the scene starts: its type, id, group, position, direction and speed.
        public virtual void ApplyInitScene(int kind, int slot, long actorId, int valueA, Vector3 position, int valueB, int valueC,
            float factor)
        {
            AddSceneActor(slot, valueA, actorId, position.x, position.y, position.z, valueC, factor);
        }

        // Goods the host placed: the goods id, its id, the area, position, tag, move value, speed and exit text.
        public virtual void ApplyInitSceneKind2(int kind, int slot, long actorId, int valueA, Vector3 position, int valueB,
            int valueC, float factor, int valueD)
        {
            PlaceRemoteGoods(slot, valueA, actorId, position.x, position.y, position.z, valueB, valueC, factor, valueD);
        }

        public virtual void ApplyGo(int step) { EnterArea(step); }
        // Goods another client dropped: the goods id, its id, the area, position, move value, speed
        // and amount (the event's other value is a fixed 1 or 0 and not used).
        public virtual void ApplyAddCross(UnSafeAddCross_kx cross)
        {
            AddGoodsFromServer(cross.crossKind, cross.ownerId, cross.crossParam1, cross.position.x, cross.position.y,
                cross.position.z, cross.crossParam3, cross.crossFactor, cross.crossParam4);
        }

        public virtual void ApplyInitGame(int index) { StartArea(index); }

        // Goods another client opened or picked up: the goods id, its id and the player's id.
        public virtual void ApplyCrossClear(UnSafeCrossClear_kx clear)
        {
            ApplyGoodsFromServer(clear.crossKind, clear.ownerId, clear.crossParam2);
        }

        // The room battle's end: won, then the three values of the defeat view.
        public virtual void ApplyMultiplePVEEnd(UnSafeMultiplePVEEnd_kx end)
        {
            EndRoomBattle(end.endParam1, end.endParam2, end.endParam3, end.endParam4);
        }

        // The room's steps of messages 11310 and 11312 (three values each).
        public virtual void ApplyMsg46(SocketStruct162 step) {}
        public virtual void ApplyMsg48(SocketStruct211 step) {}

        // A player's departure from the room's battle, near or far by the actor's visibility, then its end.
        public virtual void ApplyMsg49Near(ActorObjectPojo_kx actor) {}
        public virtual void ApplyMsg49Far(ActorObjectPojo_kx actor) {}
        public virtual void ApplyMsg49Finish(ActorObjectPojo_kx actor) {}
        // The server's answer to the revive request: the new revive count.
        public virtual void ApplyMsg10603(int value) { OnRevived(value); }
        // The ranked duel starts with its time limit in seconds.
        public virtual void ApplyMsg20106(int timeLimit) { StartDuel(timeLimit); }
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
