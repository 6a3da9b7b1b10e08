// Messages that the hub passes on as they are: the server's reply text (10116), the two triples of
// 10213 and 10214 (kept as the second and the first triple), a reward list with its number (10505,
// also the claim of the grant by that id) or its two numbers (20401, the claim of the grant by the
// pair, second key first), a merge result (10307), the progress book's notice (10310) and the
// rewards of a claimed achievement (20202).
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int TripleSecondState = 0;
        public const int TripleFirstState = 1;

        [MsgIds(10116)]
        void On10116(Message_kx message) { GameEventHub.ShowNoticeWithCode(message.GetBody<SocketStruct090>().Field1, message.messageId); }

        [MsgIds(10213)]
        void On10213(Message_kx message)
        {
            var triple = message.GetBody<StructItemCount>();
            Hub.twinTripleState.SetSecond(triple.Field1, triple.Field2, triple.Field3, TripleSecondState);
            GameEventHub.RaiseSignal125(triple, false);
        }

        [MsgIds(10214)]
        void On10214(Message_kx message)
        {
            var triple = message.GetBody<StructItemCount>();
            Hub.twinTripleState.SetFirst(triple.Field1, triple.Field2, triple.Field3, TripleFirstState);
            GameEventHub.RaiseSignal125(triple, true);
        }

        [MsgIds(10505)]
        void On10505(Message_kx message)
        {
            var rewards = message.GetBody<SocketStruct322>();
            GameEventHub.RaiseSignal015(rewards.Field1, rewards.Field2);
            GameEventHub.RaiseIdGrantClaimed(rewards.Field1, rewards.Field2);
        }

        [MsgIds(10307)]
        void On10307(Message_kx message) { GameEventHub.RaiseLifeStoneMergeReceived(message.GetBody<S2CStructLifeStoneMerge>()); }

        [MsgIds(10310)]
        void On10310(Message_kx message) { GameEventHub.RaiseSignal006(); }

        // The rewards with their two numbers, announced second number first.
        [MsgIds(20401)]
        void On20401(Message_kx message)
        {
            var rewards = message.GetBody<SocketStruct334>();
            GameEventHub.RaiseSignal008(rewards.Field2, rewards.Field1, rewards.Field3);
            GameEventHub.RaisePairGrantClaimed(rewards.Field2, rewards.Field1, rewards.Field3);
        }

        [MsgIds(20202)]
        void On20202(Message_kx message) { Hub.achievementBook.RaiseRewardsReceived(message.GetBody<StructRewardList>().Field1); }
    }
}
