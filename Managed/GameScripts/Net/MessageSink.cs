// Where the frame reader hands every complete frame: fills the one reused envelope and passes it
// to the installed handler; frames with an id of 0 or less are dropped.
using System.IO;

namespace GameScripts.Net
{
    public class MessageSink
    {
        readonly Message_kx message = new Message_kx();
        IMessageHandler handler;

        public Message_kx Message { get { return message; } }
        public IMessageHandler Handler { get { return handler; } }

        public void SetHandler(IMessageHandler value) { handler = value; }

        public void Dispatch(int messageId, int tag, MemoryStream body)
        {
            if (messageId <= 0)
                return;
            message.messageId = messageId;
            message.body = body;
            message.tag = tag;
            try
            {
                if (handler != null)
                    handler.Handle(message);
            }
            finally
            {
                message.messageId = 0;
                message.body = null;
            }
        }
    }
}
