// What the link tests share: a network client whose messages a recording handler keeps and whose
// status notices a list keeps, closed after each test.
using System.Collections.Generic;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    public abstract class LinkFixture
    {
        protected NetClient client;
        protected RecordingHandler handler;
        protected List<NetState> notices;

        [SetUp]
        public void CreateClient()
        {
            client = new NetClient();
            handler = new RecordingHandler();
            client.SetMessageHandler(handler);
            notices = new List<NetState>();
            client.AddStatusListener((state, host, port) => { lock (notices) notices.Add(state); });
        }

        [TearDown] public void CloseClient() { client.Disconnect(); }
    }
}
