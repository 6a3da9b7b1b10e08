// Mutated inputs through the client's readers of what the network hands it: the frame stream (cut
// at arbitrary places) with every frame's body decoded as its battle event or as a contract, the web
// replies' texts and the settings text. Each input is read or refused with a clean failure; a
// longer run by hand sets TARNU_FUZZ_LOOP_INPUTS (a million, say).
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using GameScripts.Config;
using GameScripts.Net;
using GameScripts.Net.AccountWeb;
using GameScripts.Net.Web;
using NUnit.Framework;
using ProtoWire;
using socket_struct;
using Tarnu.Tests.Support;

namespace GameNetTests
{
    [TestFixture]
    public class NetReaderFuzzLoopTests
    {
        const int RandomSeed = 148;

        static readonly Type[] ContractFailures =
        {
            typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException), typeof(InvalidOperationException),
        };

        // Decodes each frame it is handed; a failure that is not a clean refusal is kept for the loop
        // (the frame reader itself logs and swallows what a handler raises).
        sealed class DecodingHandler : IMessageHandler
        {
            static readonly Dictionary<int, MethodInfo> EventDecoders = typeof(IRawStruct).Assembly.GetTypes()
                .Where(t => t.IsValueType && typeof(IRawStruct).IsAssignableFrom(t))
                .ToDictionary(t => (int)t.GetField("EventId").GetValue(null),
                              t => typeof(RawStructCodec).GetMethod("BytesToStruct", new[] { typeof(MemoryStream) }).MakeGenericMethod(t));

            public Exception unexpected;

            public void Handle(Message_kx message)
            {
                try
                {
                    MethodInfo decode;
                    if (EventDecoders.TryGetValue(message.messageId, out decode))
                        decode.Invoke(null, new object[] { message.body });
                    else
                        message.GetBody<SocketStruct090>();
                }
                catch (TargetInvocationException e)
                {
                    unexpected = e.InnerException;
                }
                catch (Exception e)
                {
                    if (!ContractFailures.Any(type => type.IsInstanceOfType(e)))
                        unexpected = e;
                }
            }
        }

        static byte[] Frame(int id, byte[] body)
        {
            return new NetFrameWriter().BuildFrame(id, new MemoryStream(body));
        }

        static byte[] FrameSeeds(params byte[][] frames) { return frames.SelectMany(f => f).ToArray(); }

        [Test]
        public void MutatedFrameStreamsAreReadOrDroppedCleanly()
        {
            byte[] gateway = Frame(10103, MessageSerializer.Serialize(new SocketStruct090 { Field1 = "127.0.0.1|127.0.0.1:8080" }).ToArray());
            byte[] move = Frame(UnSafeMove_kx.EventId, RawStructCodec.StructToBytes(new UnSafeMove_kx { actorId = 7, speed = 2.5f }));
            byte[] scene = Frame(UnSafeLoadScene_kx.EventId, RawStructCodec.StructToBytes(new UnSafeLoadScene_kx()));
            byte[] buffers = Frame(UnSafeBuffers_kx.EventId, RawStructCodec.StructToBytes(new UnSafeBuffers_kx()));
            var seeds = new[] { gateway, move, FrameSeeds(scene, gateway, buffers), Frame(10000, new byte[0]) };
            // Lengths at and past the reader's bounds, and header words of known ids.
            var tokens = new[]
            {
                new byte[] { 0x00, 0x1F, 0x40, 0x00 }, new byte[] { 0x00, 0x1F, 0x40, 0x01 }, new byte[] { 0x00, 0x00, 0x00, 0x07 },
                new byte[] { 0x00, 0x00, 0x03, 0xE8 }, new byte[] { 0x00, 0x00, 0x27, 0x77 }, new byte[] { 0xFF, 0xFF, 0xFF, 0xFF },
            };
            var loop = new MutationFuzzLoop(seeds, tokens, RandomSeed);
            var handler = new DecodingHandler();
            var reader = new NetFrameReader();
            reader.GetSink().SetHandler(handler);
            loop.Run(MutationFuzzLoop.Inputs(20000), new Type[0], input =>
            {
                reader.Reset();
                // Cut where the input's own bytes say, as the socket cuts a stream.
                for (int at = 0; at < input.Length;)
                {
                    int piece = Math.Min(input.Length - at, 1 + input[at] % 48);
                    reader.Feed(input.Skip(at).Take(piece).ToArray(), piece);
                    at += piece;
                }
                Exception failure = handler.unexpected;
                handler.unexpected = null;
                if (failure != null)
                    throw new AssertionException("a frame body raised " + failure);
            });
        }

        [Test]
        public void MutatedWebRepliesAreReadCleanly()
        {
            var seeds = new[]
            {
                MutationFuzzLoop.Utf8("ok=1&ticket=abc&name=%E2%82%AC%20x"), MutationFuzzLoop.Utf8("status=ok\r\nresult=value\r\n"),
                MutationFuzzLoop.Utf8("a=1&junk&=x&a=3&c="), MutationFuzzLoop.Utf8("status=fail\nresult=refused"),
            };
            var tokens = new[] { "%", "%zz", "%C3", "%00", "=", "&", "\r\n", "\n", "\uFFFD" }.Select(MutationFuzzLoop.Utf8);
            var loop = new MutationFuzzLoop(seeds, tokens, RandomSeed);
            int accepted = loop.Run(MutationFuzzLoop.Inputs(10000), new Type[0],
                input => WebRequestQueue.ParseReply(Encoding.UTF8.GetString(input)),
                input => SignedWebRequests.ParseFields(Encoding.UTF8.GetString(input)),
                input => AccountService.Evaluate(AccountReply.Received(Encoding.UTF8.GetString(input))));
            Assert.Greater(accepted, 0);
        }

        [Test]
        public void MutatedSettingsTextsGiveValuesOrDefaults()
        {
            var seeds = new[]
            {
                MutationFuzzLoop.Utf8("\uFEFFsetting01 = 5\nsetting22=1,2,3\nsetting23 = 0.5,1.5\nfactor0 = 1.25\n# comment\n"),
                MutationFuzzLoop.Utf8("loginHost=127.0.0.1\r\nloginPort 8080\r\ntls=1\r\nresourceMode=2\r\nlineIndex=1\r\n"),
            };
            var tokens = new[] { "\n", "=", " ", ",", "#", "-", "2147483648", "1e39", "NaN", "\uFEFF" }.Select(MutationFuzzLoop.Utf8);
            var loop = new MutationFuzzLoop(seeds, tokens, RandomSeed);
            loop.Run(MutationFuzzLoop.Inputs(3000), new Type[0], input =>
            {
                var text = new KeyValueConfig { text = Encoding.UTF8.GetString(input) };
                text.Parse();
                new ClientConfig().Load(text);
                new ServerAddressConfig().Load(text);
                new ResourceModeConfig().Load(text);
                text.GetIntArray("setting22");
                text.GetFloatArray("setting23");
            });
        }
    }
}
