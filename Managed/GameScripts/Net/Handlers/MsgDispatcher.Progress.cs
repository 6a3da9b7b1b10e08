// The progress book's messages: rebuilt by the server (10301: its values, then its item ids; 10304
// to 10306 carry the same rebuild as their first field), its keyed entries updated (10302) and
// loaded (10303). A rebuild is announced with its list and kind: none and 0 for 10301 and 10304,
// the message's list and 1 or 2 for 10305 and 10306. A message without its rebuild changes nothing.
// The book's item entries are the storage's reward list, which the reward screen shows.
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int ProgressRebuiltKind = 0;
        public const int ProgressRebuilt10305Kind = 1;
        public const int ProgressRebuilt10306Kind = 2;
        // The result code of 10304 that asks for the book's follow-up request (10311).
        public const int ProgressFollowUpCode = 1;
        const string NoRebuildText = "Message dispatcher: progress message {0} without its rebuilt book is ignored";

        [MsgIds(10301)]
        void On10301(Message_kx message)
        {
            if (RebuildProgress(message.GetBody<SocketStruct216>(), 10301))
                GameEventHub.RaiseSignal127(null, ProgressRebuiltKind);
        }

        [MsgIds(10302)]
        void On10302(Message_kx message)
        {
            Hub.progressBook.UpdateValues(message.GetBody<SocketStruct217>().Field1);
            GameEventHub.RaiseSignal128();
        }

        [MsgIds(10303)]
        void On10303(Message_kx message)
        {
            Hub.progressBook.LoadExtra(message.GetBody<SocketStruct217>().Field1);
            GameEventHub.RaiseSignal128();
        }

        [MsgIds(10304)]
        void On10304(Message_kx message)
        {
            var result = message.GetBody<SocketStruct062>();
            if (!RebuildProgress(result.Field1, 10304))
                return;
            GameEventHub.RaiseSignal127(null, ProgressRebuiltKind);
            if (result.Field2 == ProgressFollowUpCode)
                MsgSender.Send71();
            else
                GameEventHub.RaiseTextMessage(result.Field2, new object[0]);
        }

        [MsgIds(10305)]
        void On10305(Message_kx message) { AnnounceRebuild(message.GetBody<SocketStruct220>(), 10305, ProgressRebuilt10305Kind); }

        [MsgIds(10306)]
        void On10306(Message_kx message) { AnnounceRebuild(message.GetBody<SocketStruct220>(), 10306, ProgressRebuilt10306Kind); }

        static void AnnounceRebuild(SocketStruct220 result, int id, int kind)
        {
            if (RebuildProgress(result.Field1, id))
                GameEventHub.RaiseSignal127(result.Field2, kind);
        }

        static bool RebuildProgress(SocketStruct216 book, int id)
        {
            if (book == null)
            {
                PeerLog.Warning(NoRebuildText, string.Format(System.Globalization.CultureInfo.InvariantCulture, NoRebuildText, id));
                return false;
            }
            Hub.progressBook.Rebuild(book.Field2, book.Field1);
            Hub.TakeRewardBook();
            return true;
        }
    }
}
