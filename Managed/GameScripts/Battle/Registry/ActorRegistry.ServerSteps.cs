// The battle steps the server orders through its battle-flow messages and scene events: set-up of
// the scene and its monsters and goods, the advance, the revive confirmation, the ranked duel's
// start, the end of a multi-player stage, the room's area steps, a member's departure from the
// room's battle, and the battle flow's start, duel end, stop and room leave. Each is virtual so that
// a test registry can record the calls.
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

        // 11310, room id, area index and scene id: every member reached the end of the area this
        // client waits at, so the room battle goes on from there.
        public virtual void ApplyMsg46(SocketStruct162 step)
        {
            if (state.battleType == 1 && state.promptState == 1 && step.Field1 == Hub.battleInfo.roomId)
                ResumeAfterWait(step.Field2);
        }

        // 11312, room id, area index and scene id: the room went on to the area while the local
        // actor lay dead, so its view follows the living members there.
        public virtual void ApplyMsg48(SocketStruct211 step)
        {
            if (state.battleType != 1 || step.Field1 != Hub.battleInfo.roomId || step.Field2 <= 0 || scene.localActor == null || scene.localActor.IsAlive())
                return;
            state.areaIndex = step.Field2;
            EnterAreaBounds(step.Field2);
            SetRightBound(step.Field2);
            state.areaChanged = true;
        }

        // A member leaves the room's battle: one in sight vanishes, one out of sight only stops;
        // then it leaves the tables and its member bar goes.
        public virtual void ApplyMsg49Near(ActorObjectPojo_kx actor)
        {
            ApplyMsg49Far(actor);
            actor.SetVisible(false);
        }

        public virtual void ApplyMsg49Far(ActorObjectPojo_kx actor)
        {
            StopActorMove(actor);
            actor.SetActionsEnabled(false);
        }

        public virtual void ApplyMsg49Finish(ActorObjectPojo_kx actor)
        {
            OnPlayerLeft(actor.id, true);
            HideMemberBar(actor.id);
        }

        // The server's answer to the revive request: the new revive count.
        public virtual void ApplyMsg10603(int value) { OnRevived(value); }
        // The ranked duel starts with its time limit in seconds.
        public virtual void ApplyMsg20106(int timeLimit) { StartDuel(timeLimit); }
        // 11111, the battle's copy or dungeon id: the server starts the battle (heeded until the
        // actors have been started once).
        public virtual void Apply11111(int value) { OnBattleStartEvent(); }

        // 11113, the outcome (1 a victory) and the rewards: the server closed the running duel.
        public virtual void Apply11113(int value, object record)
        {
            if (state.battleType != 2 || state.resultShown)
                return;
            state.resultShown = true;
            EndTeamBattle(value, state.battleResult);
        }

        // 11118: the server stops the battle; every actor stands until the battle's end arrives.
        public virtual void Apply11118() { StopAllActors(); }

        // 11305: the server took this member out of the room's battle; it leaves without reporting
        // its departure again.
        public virtual void Apply11305()
        {
            if (state.battleType == 1)
                LeaveWithoutReport();
        }

        // The actor leaves both of the registry's tables (its side's removal ran before).
        public virtual void ForgetActor(long id)
        {
            if (scene.playerActors != null)
                scene.playerActors.Remove(id);
            if (scene.monsterActors != null)
                scene.monsterActors.Remove(id);
        }
    }
}
