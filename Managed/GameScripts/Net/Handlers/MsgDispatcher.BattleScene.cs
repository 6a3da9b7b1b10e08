// The battle events that set up and steer the battle scene as a whole (monsters added, actors placed,
// the advance, crosses, the game start, areas and player positions, the end of a multi-player
// stage), the room's steps 11310 and 11312 and the server's battle steps 10603 and 20106, each handed
// to one registry operation, and a player's departure from a room's battle (11313). Without a battle
// scene they are dropped unread; a body shorter than its structure is dropped with a log line, and
// relayed events about the actor this client reports itself are ignored (the relay names no sender,
// so only the server can tell a forged one).
using GameScripts.Battle;
using socket_struct;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int InitSceneKind2 = 2;
        const string ShortEventText = "Message dispatcher: a battle event shorter than its structure, message id ";

        [MsgIds(1018)]
        void On1018(Message_kx message)
        {
            UnSafeAddMonster_kx monster;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out monster))
                registry.ApplyAddMonster(monster);
        }

        [MsgIds(1019)]
        void On1019(Message_kx message)
        {
            UnSafeInitScene_kx init;
            ActorRegistry registry = CurrentRegistry;
            if (registry == null || !TryReadEvent(message, out init))
                return;
            Vector3 position = new Vector3(init.position.x, init.position.y, init.position.z);
            if (init.initKind == InitSceneKind2)
                registry.ApplyInitSceneKind2(init.initKind, init.slot, init.actorId, init.initParam1, position, init.initParam2,
                    init.initParam3, init.initFactor, init.initParam4);
            else
                registry.ApplyInitScene(init.initKind, init.slot, init.actorId, init.initParam1, position, init.initParam2,
                    init.initParam3, init.initFactor);
        }

        [MsgIds(1020)]
        void On1020(Message_kx message)
        {
            UnSafeGo_kx go;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out go))
                registry.ApplyGo(go.step);
        }

        [MsgIds(1021)]
        void On1021(Message_kx message)
        {
            UnSafeAddCross_kx cross;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out cross))
                registry.ApplyAddCross(cross);
        }

        [MsgIds(1023)]
        void On1023(Message_kx message)
        {
            UnSafeInitGame_kx game;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out game))
                registry.ApplyInitGame(game.index);
        }

        [MsgIds(1024)]
        void On1024(Message_kx message)
        {
            UnSafeCrossClear_kx clear;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out clear))
                registry.ApplyCrossClear(clear);
        }

        [MsgIds(1026)]
        void On1026(Message_kx message)
        {
            UnSafeSetArea_kx area;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out area) && !IsOwnActor(registry, area.actorId))
                registry.OnSetArea(area.actorId, area.area);
        }

        [MsgIds(1027)]
        void On1027(Message_kx message)
        {
            UnSafePlayerPos_kx pos;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out pos) && !IsOwnActor(registry, pos.actorId))
                registry.OnPlayerPos(pos.actorId, pos.posParam, new Vector3(pos.position.x, pos.position.y, pos.position.z));
        }

        [MsgIds(11311)]
        void On11311(Message_kx message)
        {
            UnSafeMultiplePVEEnd_kx end;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null && TryReadEvent(message, out end))
                registry.ApplyMultiplePVEEnd(end);
        }

        // Two room steps of a multi-player battle; nothing without a battle scene.
        [MsgIds(11310)]
        void On11310(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.ApplyMsg46(message.GetBody<SocketStruct162>());
        }

        [MsgIds(11312)]
        void On11312(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.ApplyMsg48(message.GetBody<SocketStruct211>());
        }

        public const int RoomDepartureKind = 2;
        public const int RoomHallScene = 5;

        // A player leaves the room's battle (kind, then the player's 64-bit id). Outside a battle
        // only the player's own departure counts: the copy is forgotten and the room hall entered.
        [MsgIds(11313)]
        void On11313(Message_kx message)
        {
            var departure = message.GetBody<SocketStruct140>();
            ActorRegistry registry = CurrentRegistry;
            if (registry == null)
            {
                SocketStruct102 player = Hub.Player;
                if (player == null || departure.Field2 != player.Field1)
                    return;
                Hub.currentCopy.copyId = 0;
                Hub.EnterScene(BattleExit.RoomSceneName, RoomHallScene);
                return;
            }
            if (departure.Field1 != RoomDepartureKind)
                return;
            ActorObjectPojo_kx actor = registry.GetActor(departure.Field2);
            if (actor == null)
                return;
            if (actor.visible)
                registry.ApplyMsg49Near(actor);
            else
                registry.ApplyMsg49Far(actor);
            registry.ApplyMsg49Finish(actor);
        }

        [MsgIds(10603)]
        void On10603(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry == null)
                return;
            int value = message.GetBody<SocketStruct092>().Field1;
            OverlayRequests.HideWait();
            registry.ApplyMsg10603(value);
        }

        // The ranked duel's start carries no body: its time limit is fixed.
        public const int RankedDuelSeconds = 180;

        [MsgIds(20106)]
        void On20106(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.ApplyMsg20106(RankedDuelSeconds);
        }

        bool TryReadEvent<T>(Message_kx message, out T value) where T : struct, IRawStruct
        {
            T? read = RawStructCodec.BytesToStruct<T>(message.body);
            value = read.GetValueOrDefault();
            if (!read.HasValue)
                repeatedLog.Message(ShortEventText, message.messageId);
            return read.HasValue;
        }

        // The actor this client reports itself: the registry's local actor.
        static bool IsOwnActor(ActorRegistry registry, long actorId)
        {
            return registry.scene.localActor != null && registry.scene.localActor.id == actorId;
        }
    }
}
