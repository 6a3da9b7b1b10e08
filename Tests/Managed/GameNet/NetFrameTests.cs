// The frame reader and writer on a recording sink: the byte images, reassembly however the stream
// is cut, the length bounds, dropped ids, failing handlers and hostile input.
using System;
using System.Collections.Generic;
using System.IO;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class NetFrameTests
    {
        readonly LogRecorder log = new LogRecorder();
        NetFrameReader reader;
        RecordingHandler handler;
        readonly List<int> rejected = new List<int>();

        [SetUp]
        public void Create()
        {
            log.Start();
            reader = new NetFrameReader();
            handler = new RecordingHandler();
            reader.GetSink().SetHandler(handler);
            rejected.Clear();
            reader.lengthRejected = length => rejected.Add(length);
        }

        [TearDown] public void StopListening() { log.Stop(); }

        static MemoryStream Stream(params byte[] bytes)
        {
            var s = new MemoryStream();
            s.Write(bytes, 0, bytes.Length);
            return s;
        }

        static byte[] Header(int length, int type)
        {
            return new byte[] { (byte)(length >> 24), (byte)(length >> 16), (byte)(length >> 8), (byte)length,
                                (byte)(type >> 24), (byte)(type >> 16), (byte)(type >> 8), (byte)type, 0, 0, 0, 0 };
        }

        static byte[] Concat(params byte[][] parts)
        {
            var all = new MemoryStream();
            foreach (byte[] p in parts)
                all.Write(p, 0, p.Length);
            return all.ToArray();
        }

        [Test]
        public void TheWriterBuildsThePartsByteImages()
        {
            var writer = new NetFrameWriter();
            MemoryStream body = Stream(1, 2, 3);
            body.Position = 1;
            CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 0x0B, 0, 0, 0, 5, 0, 0, 0, 0, 1, 2, 3 }, writer.BuildFrame(5, body));
            CollectionAssert.AreEqual(Header(8, 10118), writer.BuildFrame(10118, null));
            CollectionAssert.AreEqual(new byte[] { 1, 0, 0, 0, 0xAA }, writer.BuildRawBody(1, new byte[] { 0xAA }));
            CollectionAssert.AreEqual(new byte[] { 0xE8, 3, 0, 0 }, writer.BuildRawBody(1000, null));
        }

        [Test]
        public void SeededRoundTripsArriveOnceInOrderHoweverTheyAreCut()
        {
            var random = new Random(77);
            var writer = new NetFrameWriter();
            for (int round = 0; round < 50; ++round)
            {
                Create();
                var sent = new List<byte[]>();
                var stream = new MemoryStream();
                int count = random.Next(1, 6);
                for (int i = 0; i < count; ++i)
                {
                    var body = new byte[random.Next(0, 600)];
                    random.NextBytes(body);
                    sent.Add(body);
                    byte[] frame = writer.BuildFrame(10000 + i, Stream(body));
                    stream.Write(frame, 0, frame.Length);
                }
                byte[] all = stream.ToArray();
                // Pieces of one byte, of a split header or body, or of several frames at once.
                int piece = round % 3 == 0 ? 1 : random.Next(1, all.Length + 1);
                for (int at = 0; at < all.Length; at += piece)
                {
                    int n = Math.Min(piece, all.Length - at);
                    var chunk = new byte[n];
                    Array.Copy(all, at, chunk, 0, n);
                    reader.Feed(chunk, n);
                }
                Assert.AreEqual(count, handler.received.Count, "round " + round);
                for (int i = 0; i < count; ++i)
                {
                    Assert.AreEqual(10000 + i, handler.received[i].id);
                    CollectionAssert.AreEqual(sent[i], handler.received[i].body);
                }
            }
        }

        [Test]
        public void AFrameIsDeliveredInTheFeedThatCompletesIt()
        {
            byte[] frame = new NetFrameWriter().BuildFrame(10118, Stream(7, 8, 9));
            reader.Feed(frame, 6);
            Assert.AreEqual(0, handler.received.Count);
            var rest = new byte[frame.Length - 6];
            Array.Copy(frame, 6, rest, 0, rest.Length);
            reader.Feed(rest, rest.Length);
            Assert.AreEqual(1, handler.received.Count);
            CollectionAssert.AreEqual(new byte[] { 7, 8, 9 }, handler.received[0].body);
        }

        [TestCase(7, false)]
        [TestCase(8, true)]
        [TestCase(2048000, true)]
        [TestCase(2048001, false)]
        [TestCase(-1, false)]
        [TestCase(int.MinValue, false)]
        public void LengthsOutsideTheBoundsAreRejectedAndReported(int length, bool accepted)
        {
            byte[] frame = Header(length, 10118);
            if (accepted)
                frame = Concat(frame, new byte[length - 8]);
            byte[] next = new NetFrameWriter().BuildFrame(10119, null);
            byte[] all = Concat(frame, accepted ? new byte[0] : new byte[] { 1, 2, 3 });
            reader.Feed(all, all.Length);
            if (accepted)
            {
                Assert.AreEqual(1, handler.received.Count);
                Assert.AreEqual(length - 8, handler.received[0].body.Length);
                CollectionAssert.IsEmpty(rejected);
                return;
            }
            CollectionAssert.AreEqual(new[] { length }, rejected);
            CollectionAssert.IsEmpty(handler.received);
            Assert.AreEqual(0, reader.State, "the reader starts again from an empty stream");
            reader.Feed(next, next.Length);
            Assert.AreEqual(10119, handler.received[0].id);
        }

        [Test]
        public void IdsOfZeroOrLessAreConsumedAndDropped()
        {
            var writer = new NetFrameWriter();
            byte[] all = Concat(writer.BuildFrame(10118, null), writer.BuildFrame(0, Stream(1)), writer.BuildFrame(-5, null),
                                writer.BuildFrame(10119, Stream(2)));
            reader.Feed(all, all.Length);
            Assert.AreEqual(2, handler.received.Count);
            Assert.AreEqual(10118, handler.received[0].id);
            Assert.AreEqual(10119, handler.received[1].id);
            Assert.IsNull(reader.GetSink().Message.body, "the envelope is cleared after each call");
            Assert.AreEqual(0, reader.GetSink().Message.messageId);
        }

        [Test]
        public void AFailingHandlerIsLoggedAndTheNextFrameStillArrives()
        {
            handler.throwOnCall = 1;
            var writer = new NetFrameWriter();
            byte[] all = Concat(writer.BuildFrame(1, null), writer.BuildFrame(2, null), writer.BuildFrame(3, null));
            reader.Feed(all, all.Length);
            Assert.AreEqual(3, handler.received.Count);
            Assert.AreEqual(1, log.messages.Count);
            StringAssert.Contains("handler failure on purpose", log.messages[0]);
            Assert.IsNull(reader.GetSink().Message.body);
        }

        [Test]
        public void ResetStartsTheNextFeedFromAnEmptyStream()
        {
            byte[] frame = new NetFrameWriter().BuildFrame(10118, Stream(1, 2, 3, 4));
            reader.Feed(frame, 14);
            Assert.AreEqual(4, reader.State, "header read, body awaited");
            reader.Reset();
            reader.Feed(frame, frame.Length);
            Assert.AreEqual(1, handler.received.Count);
            CollectionAssert.AreEqual(new byte[] { 1, 2, 3, 4 }, handler.received[0].body);
        }

        [Test]
        public void HostileInputNeverHangsNorHoldsMoreThanItWasGiven()
        {
            var random = new Random(78);
            var writer = new NetFrameWriter();
            for (int round = 0; round < 2000; ++round)
            {
                reader.Reset();
                byte[] all = Concat(writer.BuildFrame(random.Next(), Stream(new byte[random.Next(0, 40)])),
                                    writer.BuildFrame(random.Next(-3, 3), null));
                int cut = random.Next(0, all.Length + 1);
                for (int flips = random.Next(0, 4); flips > 0; --flips)
                    all[random.Next(all.Length)] ^= (byte)random.Next(1, 256);
                reader.Feed(all, cut);
                Assert.LessOrEqual(reader.GetSink().Message.messageId, 0);
            }
        }
    }
}
