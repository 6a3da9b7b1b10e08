// Messages that the hub passes on as they are: the server's reply text (10116), the two triples of
// 10213 and 10214 (kept as the second and the first triple), a reward list with its number (10505),
// and the end of an unlock (12810), which also hides the waiting mask.
using GameScripts.GameState;
using GameScripts.Screens;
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
        }

        [MsgIds(12810)]
        void On12810(Message_kx message)
        {
            WaitMask.Hide();
            GameEventHub.RaiseSignal003();
        }
    }
}
