// The frame reader's two receive buffers: only the current one holds unread bytes. Consuming a
// frame from the head copies what follows it once into the other buffer, which becomes current.
using System.Collections.Generic;

namespace GameScripts.Net
{
    public class NetReceiveBuffers
    {
        readonly List<NetByteBuffer> buffers = new List<NetByteBuffer> { new NetByteBuffer(), new NetByteBuffer() };
        int index;

        public NetByteBuffer Current() { return buffers[index]; }

        // Removes the first `consumed` bytes of the current buffer; returns the buffer current afterwards.
        public NetByteBuffer Consume(int consumed)
        {
            NetByteBuffer cur = Current();
            if (consumed <= 0)
                return cur;
            if (consumed >= cur.Length)
            {
                cur.Reset();
                return cur;
            }
            Flip();
            NetByteBuffer next = Current();
            next.Reset();
            next.Write(cur.GetBuffer(), consumed, (int)(cur.Length - consumed));
            cur.Reset();
            return next;
        }

        public void Flip() { index = (index + 1) % 2; }

        public void ResetAll()
        {
            buffers[0].Reset();
            buffers[1].Reset();
        }
    }
}
