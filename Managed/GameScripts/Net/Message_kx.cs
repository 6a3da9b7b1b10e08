// The envelope of one received message: its body, its id and the frame's third header word. The
// sink reuses one envelope for every frame.
using System.IO;

namespace GameScripts.Net
{
    public class Message_kx
    {
        public MemoryStream body;
        public int messageId;
        public int tag;

        public Message_kx() { }

        public Message_kx(int messageId, int tag, MemoryStream body)
        {
            this.messageId = messageId;
            this.tag = tag;
            this.body = body;
        }

        public MemoryStream GetBodyStream() { return body; }
        public void SetBodyStream(MemoryStream value) { body = value; }
        public int GetMessageId() { return messageId; }
        public void SetMessageId(int value) { messageId = value; }
        public int GetTag() { return tag; }
        public void SetTag(int value) { tag = value; }

        // The body decoded as the contract T, read from its first byte.
        public T GetBody<T>() { return MessageSerializer.Deserialize<T>(body); }
    }
}
