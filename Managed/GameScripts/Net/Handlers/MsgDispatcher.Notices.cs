// Short server messages that announce a value or show a text: the keep-alive answer (10113), the
// wait notice (10117), the self stat (10205), the held 64-bit value (10229, 11506), the copy
// away-from-keyboard reports (10604-10609), the reward lists (10710), the member list (10403), code
// texts (12001, 12002), the hub statics of 10120, 12214 and 12801 (the first also ends the
// waiting), the staged gift's stage (12212) and its state (12214), and messages consumed without effect: those whose answer carries nothing (11001, 12213,
// 12303) and those whose effect would be on models no part of the game gives the members for
// (10404, 12222, 20003, 20110).
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int WaitTextBefore = 9406;
        public const int WaitTextAfter = 9407;
        public const int WaitNoticeCode = 10116;

        [MsgIds(11001, 12213, 12303, 10404, 12222, 20003, 20110)]
        void OnConsumedWithoutEffect(Message_kx message) { }

        // The service notice: the client stops waiting and keeps the notice's value.
        [MsgIds(10120)]
        void On10120(Message_kx message)
        {
            int value = message.GetBody<SocketStruct263>().Field2;
            OverlayRequests.HideWait();
            GameEventHub.staticIntQ = value;
        }

        [MsgIds(10113)]
        void On10113(Message_kx message) { MsgSender.Send10112(); }

        [MsgIds(10117)]
        void On10117(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            string text = ExlTableSet.LookupText(WaitTextBefore) + value.ToString(System.Globalization.CultureInfo.InvariantCulture) + ExlTableSet.LookupText(WaitTextAfter);
            GameEventHub.ShowNoticeWithCode(text, WaitNoticeCode);
        }

        [MsgIds(10205, NeedsPlayer = true)]
        void On10205(Message_kx message) { GameEventHub.SetSelfStat(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(10229, 11506)]
        void On10229(Message_kx message) { GameEventHub.PostSignal063(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(10402)]
        void On10402(Message_kx message)
        {
            var body = message.GetBody<SocketStruct092>();
            int value = body.Field1;
            Hub.modelD.lastReceived = body;
            GameEventHub.RaiseSignal098();
            GameEventHub.RaiseSignal099(value);
        }

        // The hub's member list is replaced by the message's list.
        [MsgIds(10403)]
        void On10403(Message_kx message)
        {
            var members = message.GetBody<SocketStruct243>();
            GameEventHub hub = Hub;
            if (hub.listH == null)
                hub.listH = new System.Collections.Generic.List<object>();
            hub.listH.Clear();
            foreach (SocketStruct093 member in members.Field2)
                hub.listH.Add(member);
        }

        [MsgIds(10604)]
        void On10604(Message_kx message) { RaiseCopyAfk(message, GameEventHub.RaiseSignal082); }

        [MsgIds(10605)]
        void On10605(Message_kx message) { RaiseCopyAfk(message, GameEventHub.RaiseSignal084); }

        [MsgIds(10606)]
        void On10606(Message_kx message) { RaiseCopyAfk(message, GameEventHub.RaiseSignal083); }

        [MsgIds(10607)]
        void On10607(Message_kx message) { RaiseCopyAfk(message, GameEventHub.RaiseSignal085); }

        [MsgIds(10608)]
        void On10608(Message_kx message) { RaiseCopyAfk(message, GameEventHub.RaiseSignal068); }

        [MsgIds(10609)]
        void On10609(Message_kx message) { GameEventHub.RaiseCopyAfkReceived(message.GetBody<S2CStructCopyAfk>()); }

        delegate void CopyAfkRaise(int a, int b, int c, int d, int e, System.Collections.Generic.List<StructAfkReward> rewards,
            System.Collections.Generic.List<StructMonsterCount> monsters);

        static void RaiseCopyAfk(Message_kx message, CopyAfkRaise raise)
        {
            var afk = message.GetBody<S2CStructCopyAfk>();
            raise(afk.Field1, afk.Field2, afk.Field3, afk.Field4, afk.Field5, afk.Field6, afk.Field7);
        }

        [MsgIds(10611)]
        void On10611(Message_kx message) { GameEventHub.RaiseSignal171(); }

        [MsgIds(10710)]
        void On10710(Message_kx message) { GameEventHub.RaiseRewardsReceived(message.GetBody<StructRewardList>().Field1); }

        [MsgIds(11005)]
        void On11005(Message_kx message) { GameEventHub.MarkLevelRewardClaimed(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(11902)]
        void On11902(Message_kx message) { GameEventHub.RaiseSignal161(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(11903)]
        void On11903(Message_kx message) { GameEventHub.RaiseSignal163(); }

        [MsgIds(11905)]
        void On11905(Message_kx message) { GameEventHub.RaiseSignal160(); }

        [MsgIds(11908)]
        void On11908(Message_kx message) { GameEventHub.RaiseSignal165(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(12001)]
        void On12001(Message_kx message) { GameEventHub.ShowCodeText(message.GetBody<SocketStruct092>().Field1, 1); }

        [MsgIds(12002)]
        void On12002(Message_kx message) { GameEventHub.ShowCodeText(message.GetBody<SocketStruct092>().Field1, 0); }

        // The staged gift's stage id: its state starts at 0.
        [MsgIds(12212)]
        void On12212(Message_kx message)
        {
            int stage = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal167(stage);
            GameEventHub.SetGiftStage(stage);
        }

        // The staged gift's state: 2 once its gift is claimed.
        [MsgIds(12214)]
        void On12214(Message_kx message)
        {
            int state = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.staticIntJ = state;
            GameEventHub.RaiseSignal201();
            GameEventHub.SetGiftStageState(state);
        }

        [MsgIds(12503)]
        void On12503(Message_kx message) { GameEventHub.RaiseDrawBoardReset(); }

        [MsgIds(12704)]
        void On12704(Message_kx message) { GameEventHub.RaiseSignal155(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(12801)]
        void On12801(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.staticIntI = value;
            GameEventHub.staticIntJ = value;
            GameEventHub.RaiseSignal200();
        }
    }
}
