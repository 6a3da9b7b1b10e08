// The progress book rebuilt by the server (10301: its values, then its item ids), announced with
// no list and kind 0.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int ProgressRebuiltKind = 0;

        [MsgIds(10301)]
        void On10301(Message_kx message)
        {
            var book = message.GetBody<SocketStruct216>();
            Hub.progressBook.Rebuild(book.Field2, book.Field1);
            GameEventHub.RaiseSignal127(null, ProgressRebuiltKind);
        }
    }
}
