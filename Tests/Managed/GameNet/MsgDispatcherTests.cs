// The dispatcher's table, lookup, dispatch step and battle-event envelope, with handlers of a
// derived test dispatcher; the registration list as data; and an event relayed by the test server
// from one client to another's message handler.
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    public class RecordingDispatcher : MsgDispatcher
    {
        public readonly List<string> calls = new List<string>();
        public readonly List<byte[]> bodies = new List<byte[]>();

        void Record(string handler, Message_kx message)
        {
            calls.Add(handler + ":" + message.messageId);
            bodies.Add(message.body.ToArray());
        }

        // Ids the game's dispatcher leaves free (every registered id has its handler): four that are
        // no server message and a battle-event kind.
        [MsgIds(2001)] void On2001(Message_kx message) { Record("On2001", message); }
        [MsgIds(2002, 2003, 2004)] void On2002(Message_kx message) { Record("On2002", message); }
        [MsgIds(1025)] void On1025(Message_kx message) { Record("On1025", message); }
        [MsgIds(2005)] void On2005(Message_kx message) { throw new System.InvalidOperationException("refused " + message.body.Length); }

        public RepeatedLogLimiter RepeatedLog { get { return repeatedLog; } }
    }

    public class TwiceBoundDispatcher : MsgDispatcher
    {
        [MsgIds(10121)] void First(Message_kx message) { }
        [MsgIds(10121)] void Second(Message_kx message) { }
    }

    [TestFixture]
    public class MsgDispatcherTests
    {
        readonly LogRecorder log = new LogRecorder();
        RecordingDispatcher dispatcher;

        [SetUp]
        public void Create()
        {
            log.Start(true);
            dispatcher = new RecordingDispatcher();
        }

        [TearDown] public void StopListening() { log.Stop(); }

        static Message_kx Message(int id, params byte[] body)
        {
            var stream = new MemoryStream();
            stream.Write(body, 0, body.Length);
            return new Message_kx(id, 0, stream);
        }

        static byte[] Envelope(int kind, byte[] structure)
        {
            return new[] { (byte)kind, (byte)(kind >> 8), (byte)(kind >> 16), (byte)(kind >> 24) }.Concat(structure).ToArray();
        }

        [Test]
        public void EachIdReachesItsHandlerAndTheBodyIsReleasedAfterwards()
        {
            foreach (int id in new[] { 2001, 2002, 2003, 2004 })
            {
                Message_kx message = Message(id, 1, 2);
                dispatcher.Handle(message);
                Assert.IsNull(message.body);
                Assert.AreEqual(id, message.messageId);
            }
            CollectionAssert.AreEqual(new[] { "On2001:2001", "On2002:2002", "On2002:2003", "On2002:2004" }, dispatcher.calls);
            CollectionAssert.IsEmpty(log.messages);
        }

        [Test]
        public void AnIdWithoutAHandlerLogsOnceAndIsLeftAsItIs()
        {
            foreach (int id in new[] { 1022, 11006, 30001, 40000, -5, 0 })
            {
                log.messages.Clear();
                Message_kx message = Message(id, 9);
                dispatcher.DispatchInner(message);
                CollectionAssert.AreEqual(new[] { "Message dispatcher: no handler for message id " + id }, log.messages);
                Assert.IsNotNull(message.body);
                Assert.AreEqual(id, message.messageId);
            }
            CollectionAssert.IsEmpty(dispatcher.calls);
            log.messages.Clear();
            dispatcher.Handle(null);
            CollectionAssert.AreEqual(new[] { "Message dispatcher: no message to dispatch" }, log.messages);
        }

        [Test]
        public void TheEnvelopeDispatchesItsEventUnderTheKind()
        {
            var buffers = new UnSafeBuffers_kx { actorId = 900001 };
            buffers.buffer1.value3 = 7;
            dispatcher.Handle(Message(11101, Envelope(1025, RawStructCodec.StructToBytes(buffers))));
            CollectionAssert.AreEqual(new[] { "On1025:1025" }, dispatcher.calls);
            UnSafeBuffers_kx? decoded = RawStructCodec.BytesToStruct<UnSafeBuffers_kx>(dispatcher.bodies[0]);
            Assert.AreEqual(buffers, decoded.Value);

            // Four bytes: the kind's handler with an empty body, from which no structure decodes.
            dispatcher.Handle(Message(11101, Envelope(1025, new byte[0])));
            Assert.AreEqual(0, dispatcher.bodies[1].Length);
            Assert.IsNull(RawStructCodec.BytesToStruct<UnSafeBuffers_kx>(dispatcher.bodies[1]));
            CollectionAssert.IsEmpty(log.messages);

            dispatcher.Handle(Message(11101, Envelope(1022, new byte[8])));
            dispatcher.Handle(Message(11101, Envelope(40000, new byte[8])));
            dispatcher.Handle(Message(11101, 0xFB, 0x03, 0x00));
            // The second envelope without a handler repeats the first line within its interval: held back.
            CollectionAssert.AreEqual(new[] { "Message dispatcher: no handler for message id 11101",
                                              "Message dispatcher: a battle-event envelope of fewer than 4 bytes, message id 11101" },
                                      log.messages);
            Assert.AreEqual(2, dispatcher.calls.Count);
        }

        [Test]
        public void AFloodOfFramesTheClientCannotServeLeavesTheLogAndTheMemoryBounded()
        {
            var writer = new NetFrameWriter();
            var reader = new NetFrameReader();
            reader.GetSink().SetHandler(dispatcher);
            // Frames of an id without a handler, of one whose handler throws, and a game-server address of
            // 2,000 characters, fed as a socket feeds them, all within one interval of the log.
            string longAddress = new string('x', 2000);
            dispatcher.RepeatedLog.now = () => 0;
            reader.FailureLog.now = () => 0;
            var stream = new MemoryStream();
            foreach (byte[] frame in new[] { writer.BuildFrame(1022, new MemoryStream(new byte[] { 9 })),
                                             writer.BuildFrame(2005, new MemoryStream(new byte[] { 1, 2 })),
                                             writer.BuildFrame(10103, MessageSerializer.Serialize(new socket_struct.SocketStruct090 { Field1 = longAddress })) })
                stream.Write(frame, 0, frame.Length);
            byte[] round = stream.ToArray();
            const int rounds = 50000;
            long memoryBefore = System.GC.GetTotalMemory(true);
            for (int i = 0; i < rounds; ++i)
                reader.Feed(round, round.Length);
            long memoryAfter = System.GC.GetTotalMemory(true);

            Assert.LessOrEqual(log.messages.Count, 6, "the lines of the three frames, once each: " + string.Join(" | ", log.messages.Select(line => line.Split('\n')[0]).Distinct().Take(8)));
            Assert.Less(log.messages.Sum(line => line.Length), 8000, "the log's size");
            Assert.That(log.messages.Any(line => line.Contains("xxx... (1880 more characters)")), "the address is clipped");
            Assert.Less(memoryAfter - memoryBefore, 4 << 20, "memory kept after the flood");

            // Once the interval has passed, the next line says how many were held back.
            log.messages.Clear();
            dispatcher.RepeatedLog.now = () => 1e6;
            reader.Feed(round, 16);
            CollectionAssert.AreEqual(new[] { "Message dispatcher: no handler for message id 1022 (" + (rounds - 1) + " such lines held back)" },
                                      log.messages);
        }

        [Test]
        public void AFloodOfServedFramesWhoseHandlersWarnWritesEachLineOnceAndThenTheCountHeldBack()
        {
            var writer = new NetFrameWriter();
            var reader = new NetFrameReader();
            reader.GetSink().SetHandler(dispatcher);
            dispatcher.RepeatedLog.now = () => 0;
            // A refine answer without its slot record, scene members without their position and an
            // enter-game message without its snapshot, each served by its handler, which warns.
            var stream = new MemoryStream();
            foreach (byte[] frame in new[] { writer.BuildFrame(10905, MessageSerializer.Serialize(new socket_struct.SocketStruct185 { Field1 = 7 })),
                                             writer.BuildFrame(10201, MessageSerializer.Serialize(new socket_struct.SocketStruct243())),
                                             writer.BuildFrame(10110, MessageSerializer.Serialize(new socket_struct.SocketStruct207())) })
                stream.Write(frame, 0, frame.Length);
            byte[] round = stream.ToArray();
            const int rounds = 20000;
            for (int i = 0; i < rounds; ++i)
                reader.Feed(round, round.Length);
            string[] lines =
            {
                "Refine answer without a slot record for item 7",
                "Message dispatcher: a scene-members message without its position is ignored",
                "Message dispatcher: an enter-game message without its snapshot or the snapshot's player record is ignored",
            };
            CollectionAssert.AreEqual(lines, log.messages);

            // Once the interval has passed, each line comes again with the count of those held back.
            log.messages.Clear();
            dispatcher.RepeatedLog.now = () => 1e6;
            reader.Feed(round, round.Length);
            CollectionAssert.AreEqual(lines.Select(line => line + " (" + (rounds - 1) + " such lines held back)"), log.messages);
        }

        [Test]
        public void EveryRegisteredIdHasAHandlerAndNoOtherIdHasOne()
        {
            List<int> registered = MsgRegistrations.RegisteredIds();
            Assert.AreEqual(349, registered.Count);
            CollectionAssert.AllItemsAreUnique(registered);
            Assert.AreEqual(345, registered.Count - MsgRegistrations.SharedHandlers.Count);
            CollectionAssert.IsSubsetOf(MsgRegistrations.SharedHandlers.Keys, registered);
            CollectionAssert.IsSubsetOf(MsgRegistrations.SharedHandlers.Values.Distinct(), registered);
            CollectionAssert.IsEmpty(registered.Intersect(MsgRegistrations.UnhandledIds));
            Assert.That(registered.All(id => id < MsgDispatcher.TableLength));

            var real = new MsgDispatcher();
            var bound = Enumerable.Range(-1, MsgDispatcher.TableLength + 2).Where(id => real.GetHandler(id) != null).ToList();
            CollectionAssert.AreEquivalent(registered, bound, "missing: " + string.Join(", ", registered.Except(bound)));
            foreach (KeyValuePair<int, int> shared in MsgRegistrations.SharedHandlers)
                Assert.AreEqual(real.GetHandler(shared.Value), real.GetHandler(shared.Key));
            Assert.Throws<System.InvalidOperationException>(() => new TwiceBoundDispatcher());
        }

        [Test]
        public void AnEventSentByOneClientReachesTheOtherClientsHandler()
        {
            using (var server = new TestServerProcess("default"))
            {
                var host = new NetClient();
                var guest = new NetClient();
                var guestHandler = new RecordingHandler();
                var hostHandler = new RecordingHandler();
                guest.SetMessageHandler(guestHandler);
                host.SetMessageHandler(hostHandler);
                try
                {
                    long player = 900001;
                    foreach (NetClient client in new[] { host, guest })
                    {
                        NetClient c = client;
                        Assert.IsTrue(c.Connect("127.0.0.1", server.port, null));
                        Assert.IsTrue(TestServerProcess.Pump(c, () => c.GetState() == NetState.Connected));
                        Assert.IsTrue(c.Send(10109, new socket_struct.SocketStruct083 { Field1 = player++ }));
                        Assert.IsTrue(c.Send(10601, new socket_struct.SocketStruct091 { Field1 = 1001 }));
                    }
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => server.Transcript().Count(l => l.Contains("id=10601")) == 2));
                    var buffers = new UnSafeBuffers_kx { actorId = 900001, buffer0 = new UnSafeBuffer_kx { value0 = 50, value1 = 2 } };
                    Assert.IsTrue(host.SendRaw(11101, UnSafeBuffers_kx.EventId, RawStructCodec.StructToBytes(buffers)));
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => guestHandler.received.Any(r => r.id == 11101)));
                    RecordingHandler.Received relayed = guestHandler.received.Single(r => r.id == 11101);
                    CollectionAssert.AreEqual(Envelope(UnSafeBuffers_kx.EventId, RawStructCodec.StructToBytes(buffers)), relayed.body);
                    TestServerProcess.Pump(host, () => false, 100);
                    CollectionAssert.IsEmpty(hostHandler.received.Where(r => r.id == 11101).ToList(), "never echoed to the sender");
                }
                finally
                {
                    host.Disconnect();
                    guest.Disconnect();
                }
            }
        }
    }
}
