// The battle-event envelope: server message 11101 carries a little-endian event kind and the
// event's structure, which is dispatched again under the kind.
using System.IO;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        const string ShortEnvelopeText = "Message dispatcher: a battle-event envelope of fewer than 4 bytes, message id ";

        [MsgIds(11101)]
        void On11101(Message_kx message)
        {
            MemoryStream body = message.body;
            if (body == null || body.Length < 4)
            {
                repeatedLog.Message(ShortEnvelopeText, message.messageId);
                return;
            }
            body.Position = 0;
            var kindBytes = new byte[4];
            body.Read(kindBytes, 0, 4);
            int n = (int)body.Length - 4;
            var inner = new Message_kx(kindBytes[0] | (kindBytes[1] << 8) | (kindBytes[2] << 16) | (kindBytes[3] << 24), 0,
                                       new MemoryStream());
            var bytes = new byte[n];
            body.Read(bytes, 0, n);
            inner.body.Write(bytes, 0, n);
            if (GetHandler(inner.messageId) == null)
            {
                repeatedLog.Message(NoHandlerText, message.messageId);
                return;
            }
            DispatchInner(inner);
        }
    }
}
