// Mutated frame streams through the client's frame reader into the game's own dispatcher and every
// handler, as a hostile server would send them to a signed-in player: each frame is handled or
// refused with a clean failure (a contract that does not decode, a value out of range), never a
// fault of the handler. A longer run by hand sets TARNU_FUZZ_LOOP_INPUTS.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Net;
using NUnit.Framework;
using ProtoWire;
using socket_struct;
using Tarnu.Tests.Support;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static readonly Type[] CleanHandlerFailures =
        {
            typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException), typeof(InvalidOperationException),
            typeof(InvalidDataException), typeof(FormatException),
        };

        // Hands each frame to the dispatcher; keeps the first failure that is not a clean refusal (the
        // frame reader itself would log and swallow it).
        sealed class CheckingHandler : IMessageHandler
        {
            const int UnservedHere = 10407;
            readonly MsgDispatcher inner;
            public Exception unexpected;

            public CheckingHandler(MsgDispatcher inner) { this.inner = inner; }

            public void Handle(Message_kx message)
            {
                // 10407 reads table 077, which is not in this test's data.
                if (message.messageId == UnservedHere)
                    return;
                try
                {
                    inner.Handle(message);
                }
                catch (Exception e)
                {
                    if (unexpected == null && !CleanHandlerFailures.Any(type => type.IsInstanceOfType(e)))
                        unexpected = e;
                }
            }
        }

        [Test]
        public void MutatedFramesThroughTheReaderAndEveryHandlerFailCleanly()
        {
            var writer = new NetFrameWriter();
            // Every served id with a small body of two fields.
            byte[] body = { 0x08, 0x01, 0x12, 0x01, 0x41 };
            var seeds = MsgRegistrations.RegisteredIds().Select(id => writer.BuildFrame(id, new MemoryStream(body))).ToList();
            var tokens = new[]
            {
                new byte[] { 0x00, 0x00, 0x27, 0x7E }, new byte[] { 0x00, 0x00, 0x03, 0xE8 }, new byte[] { 0xFF, 0xFF, 0xFF, 0xFF },
                new byte[] { 0x0A, 0x05 }, new byte[] { 0x12, 0x7F }, new byte[] { 0x80, 0x80, 0x80, 0x80, 0x08 },
            };
            var loop = new MutationFuzzLoop(seeds, tokens, 168);
            var handler = new CheckingHandler(dispatcher);
            var reader = new NetFrameReader();
            reader.GetSink().SetHandler(handler);
            loop.Run(MutationFuzzLoop.Inputs(3000), new Type[0], input =>
            {
                Hub.ResetState();
                Hub.selfInfo = new SocketStruct102 { Field1 = 77, Field3 = 5, Field12 = 10, Field30 = 10 };
                reader.Reset();
                for (int at = 0; at < input.Length;)
                {
                    int piece = Math.Min(input.Length - at, 1 + input[at] % 64);
                    reader.Feed(input.Skip(at).Take(piece).ToArray(), piece);
                    at += piece;
                }
                Exception failure = handler.unexpected;
                handler.unexpected = null;
                if (failure != null)
                    throw new AssertionException("a handler raised " + failure);
            });
        }
    }
}
