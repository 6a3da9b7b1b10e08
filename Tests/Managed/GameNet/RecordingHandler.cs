// Records every message a sink hands on: id, tag and a copy of the body's valid bytes.
using System;
using System.Collections.Generic;
using GameScripts.Net;

namespace GameNetTests
{
    public class RecordingHandler : IMessageHandler
    {
        public struct Received
        {
            public int id;
            public int tag;
            public byte[] body;
        }

        public readonly List<Received> received = new List<Received>();
        public int throwOnCall = -1;  // the call (from 0) that throws after recording
        int calls;

        public void Handle(Message_kx message)
        {
            received.Add(new Received { id = message.messageId, tag = message.tag, body = message.body.ToArray() });
            if (calls++ == throwOnCall)
                throw new InvalidOperationException("handler failure on purpose");
        }
    }
}
