// A growable in-memory byte stream whose storage survives a Reset: the connection's inbox, the
// frame reader's two receive buffers and the body of every received message.
using System.IO;

namespace GameScripts.Net
{
    public class NetByteBuffer : MemoryStream
    {
        // Length and position become 0; the storage is kept for the next bytes.
        public void Reset()
        {
            SetLength(0);
            Position = 0;
        }
    }
}
