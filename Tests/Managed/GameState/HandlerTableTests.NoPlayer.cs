// Frames nobody asked for, before any player has signed in: the handlers of the player's record
// are refused in the dispatcher, and no handler raises for want of a player.
using System;
using System.Collections.Generic;
using System.IO;
using GameNetTests;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        [Test]
        public void FramesBeforeTheSignInAreRefusedWithoutRaising()
        {
            var recorder = new LogRecorder();
            recorder.Start();
            var raised = new List<string>();
            try
            {
                foreach (int id in MsgRegistrations.RegisteredIds())
                {
                    Hub.ResetState();
                    Hub.selfInfo = null;
                    try
                    {
                        dispatcher.Handle(new Message_kx(id, 0, new MemoryStream()));
                    }
                    // The other refusals of an empty body (a missing record or text) are clean exceptions
                    // of their own; table 077 is not in this test's data.
                    catch (NullReferenceException e) when (id != 10407)
                    {
                        raised.Add(id + ": " + e.StackTrace);
                    }
                    catch (Exception) { }
                }
            }
            finally
            {
                recorder.Stop();
            }
            CollectionAssert.IsEmpty(raised, string.Join("\n", raised));
            CollectionAssert.Contains(recorder.messages, "Message dispatcher: no player has signed in, so this message is refused: message id 10206");

            // Once signed in, the same frame reaches its handler.
            Hub.selfInfo = new SocketStruct102 { Field12 = 3 };
            dispatcher.Handle(Frame(10206, new SocketStruct084 { Field1 = 9 }));
            Assert.AreEqual(9, Hub.Player.Field12);
        }
    }
}
