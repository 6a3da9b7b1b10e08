// Cuts the received byte stream into frames (12-byte big-endian header: length = 8 + body length,
// message type, extra word; then the body) and hands each complete frame to the sink, in stream
// order. A length outside 8..2048000 cannot be resynchronised: the reader drops every buffered
// byte, reports the length to whoever listens (the connection fails the link) and starts again
// from an empty stream.
using System;
using TarnuEngine;

namespace GameScripts.Net
{
    public class NetFrameReader
    {
        public static readonly int MaxFrameLength;
        public static readonly int MinFrameLength;

        static NetFrameReader()
        {
            MaxFrameLength = 2048000;
            MinFrameLength = 8;
        }

        const int HeaderSize = 12;
        const string HandlerFailedLine = "A message handler failed";
        const string HandlerFailedPrefix = "Message handler failure: ";

        MessageSink sink;
        readonly NetByteBuffer body;
        readonly NetReceiveBuffers buffers;
        readonly RepeatedLogLimiter failureLog = new RepeatedLogLimiter();
        int extra;
        int messageType;
        int state;
        int length;

        // Called with a rejected length word; the reader has already emptied itself.
        public Action<int> lengthRejected;

        public NetFrameReader()
        {
            sink = new MessageSink();
            body = new NetByteBuffer();
            buffers = new NetReceiveBuffers();
        }

        public MessageSink GetSink() { return sink; }
        public void SetSink(MessageSink value) { sink = value; }
        public int State { get { return state; } }
        // Bounds the lines of handlers that fail on every frame of one id.
        public RepeatedLogLimiter FailureLog { get { return failureLog; } }

        public bool IsValidLength() { return MinFrameLength <= length && length <= MaxFrameLength; }

        public void Reset()
        {
            extra = 0;
            messageType = 0;
            state = 0;
            length = 0;
            buffers.ResetAll();
            body.Reset();
        }

        // Frames are read at a moving offset; what is left after the last complete one moves to the
        // head of the other buffer once per call, not once per frame.
        public void Feed(byte[] data, int count)
        {
            NetByteBuffer cur = buffers.Current();
            cur.Write(data, 0, count);
            byte[] bytes = cur.GetBuffer();
            int end = (int)cur.Length;
            int at = 0;
            while (true)
            {
                if (state != 4)
                {
                    // A partial header stays in the buffer and is read again from its start.
                    if (end - at < HeaderSize)
                    {
                        state = 0;
                        break;
                    }
                    length = ReadBigEndian(bytes, at);
                    messageType = ReadBigEndian(bytes, at + 4);
                    extra = ReadBigEndian(bytes, at + 8);
                    at += HeaderSize;
                    state = 3;
                    if (!IsValidLength())
                    {
                        int rejected = length;
                        Reset();
                        if (lengthRejected != null)
                            lengthRejected(rejected);
                        return;
                    }
                    state = 4;
                }
                int bodyLength = length - 8;
                if (end - at < bodyLength)
                    break;
                body.Reset();
                body.Write(bytes, at, bodyLength);
                at += bodyLength;
                state = 0;
                Deliver();
                // A handler that closed the link has emptied the buffers.
                if (cur.Length == 0)
                    return;
            }
            buffers.Consume(at);
        }

        void Deliver()
        {
            try
            {
                sink.Dispatch(messageType, extra, body);
            }
            catch (Exception e)
            {
                // A server repeating a frame that fails its handler gets the lines once per interval.
                int heldBack = failureLog.Admit(HandlerFailedLine, messageType);
                if (heldBack < 0)
                    return;
                Debug.LogMessage(HandlerFailedLine);
                Debug.LogWarningMessage(HandlerFailedPrefix + e + RepeatedLogLimiter.HeldBackSuffix(heldBack));
                Debug.LogMessage(HandlerFailedLine);
            }
        }

        static int ReadBigEndian(byte[] bytes, int at)
        {
            return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
        }
    }
}
