// The union war and new-land messages (20001-20113), and the reward list (30000): most hand their
// contract to the hub's events; 20100 and 20108 end a running battle scene and enter the union war
// field (13) or the union scene (12).
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // The union has no scene of its own: its window opens in the home town.
        public const string UnionSceneName = GameEventHub.HomeSceneName;
        public const int UnionScene = 12;
        public const string UnionWarSceneName = BattleExit.RankedDuelSceneName;
        public const int UnionWarScene = 13;

        [MsgIds(20001)]
        void On20001(Message_kx message) { GameEventHub.RaiseNewLandReceived(message.GetBody<StructNewLand>()); }

        [MsgIds(20004)]
        void On20004(Message_kx message)
        {
            var reward = message.GetBody<S2CUnionWarReward>();
            Hub.refI = reward;
            GameEventHub.RaiseUnionWarRewardReceived(reward);
        }

        [MsgIds(20005)]
        void On20005(Message_kx message)
        {
            Hub.intO = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal216(Hub.intO);
        }

        // The land is kept for the field even when no battle scene ran.
        [MsgIds(20100, NeedsPlayer = true, SceneEntry = true)]
        void On20100(Message_kx message)
        {
            var land = message.GetBody<StructNewLand>();
            if (ActorRegistry.current != null)
                ActorRegistry.current.EndBattleScene();
            GameEventHub hub = Hub;
            hub.refA = land;
            hub.EnterScene(UnionWarSceneName, UnionWarScene);
        }

        [MsgIds(20101)]
        void On20101(Message_kx message) { GameEventHub.RaiseUnionWarPlayerReceived(message.GetBody<StructUnionWarPlayer>()); }

        [MsgIds(20103)]
        void On20103(Message_kx message) { GameEventHub.RaiseOuterUnionWarReceived(message.GetBody<S2COuterUnionWar>()); }

        // The 64-bit value as its low and high halves.
        [MsgIds(20104)]
        void On20104(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            GameEventHub.RaiseSignal211((int)value, (int)(value >> 32));
        }

        [MsgIds(20105)]
        void On20105(Message_kx message)
        {
            var duel = message.GetBody<S2CUnionWarDuel>();
            Hub.intD = duel.Field1;
            GameEventHub.RaiseSignal212(duel.Field2, duel.Field3);
        }

        [MsgIds(20107)]
        void On20107(Message_kx message) { GameEventHub.RaiseUnionWarResultReceived(message.GetBody<S2CUnionWarResult>()); }

        // The answer (20107) carries the land number that 20100 kept, not this message's value.
        [MsgIds(20108)]
        void On20108(Message_kx message)
        {
            message.GetBody<SocketStruct092>();
            if (ActorRegistry.current != null)
            {
                ActorRegistry.current.EndBattleScene();
                Hub.EnterScene(UnionSceneName, UnionScene);
            }
            MsgSender.Send20107();
        }

        [MsgIds(20111)]
        void On20111(Message_kx message) { GameEventHub.RaiseUnionWarRecordReceived(message.GetBody<S2CUnionWarRecord>()); }

        [MsgIds(20112, 20113)]
        void On20112(Message_kx message) { GameEventHub.RaiseSignal218(); }

        [MsgIds(30000)]
        void On30000(Message_kx message) { GameEventHub.RaiseRewardListReceived(message.GetBody<StructRewardList>()); }
    }
}
