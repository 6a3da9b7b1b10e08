using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.InteropServices;
using GameScripts.Net;

namespace GameNet.Benchmarks
{
    // The wire layout of UnSafeBeAttacked_kx as runtime marshalling sees it.
    [StructLayout(LayoutKind.Sequential, Pack = 1)]
    struct MarshalledBeAttacked
    {
        public long actorId;
        public long attackerId;
        public int hitParam1;
        public int hitParam2;
        public int amount;
        public float hitFactor;
        public float x, y, z;
        [MarshalAs(UnmanagedType.Bool)] public bool hitFlag;
    }

    sealed class CountingHandler : IMessageHandler
    {
        public long bytes;
        public void Handle(Message_kx message) { bytes += message.body.Length; }
    }

    static class NetCodecBenchmark
    {
        static void Report(string name, int count, Stopwatch clock, double megabytes = 0)
        {
            double ns = clock.Elapsed.TotalMilliseconds * 1e6 / count;
            Console.WriteLine(megabytes > 0 ? string.Format("{0,-48} {1,10:F1} MB/s", name, megabytes / clock.Elapsed.TotalSeconds)
                                            : string.Format("{0,-48} {1,10:F1} ns/op", name, ns));
        }

        static void Main()
        {
            const int count = 2000000;
            var hit = new UnSafeBeAttacked_kx { actorId = 900001, attackerId = 5000001, amount = 120, hitFactor = 1.5f, hitFlag = true,
                                                hitPosition = new UnSafeVector_kx(1, 2, 3) };
            byte[] bytes = RawStructCodec.StructToBytes(hit);
            long sink = 0;

            var clock = Stopwatch.StartNew();
            for (int i = 0; i < count; ++i)
                sink += RawStructCodec.BytesToStruct<UnSafeBeAttacked_kx>(bytes).Value.actorId;
            Report("RawStructCodec.BytesToStruct (48 bytes)", count, clock);

            IntPtr native = Marshal.AllocHGlobal(48);
            clock = Stopwatch.StartNew();
            for (int i = 0; i < count; ++i)
            {
                Marshal.Copy(bytes, 0, native, 48);
                sink += ((MarshalledBeAttacked)Marshal.PtrToStructure(native, typeof(MarshalledBeAttacked))).actorId;
            }
            Report("Marshal.PtrToStructure (48 bytes)", count, clock);

            clock = Stopwatch.StartNew();
            for (int i = 0; i < count; ++i)
                sink += RawStructCodec.StructToBytes(hit).Length;
            Report("RawStructCodec.StructToBytes (48 bytes)", count, clock);

            var marshalled = new MarshalledBeAttacked { actorId = 900001, attackerId = 5000001, amount = 120, hitFactor = 1.5f, hitFlag = true };
            clock = Stopwatch.StartNew();
            for (int i = 0; i < count; ++i)
            {
                var output = new byte[48];
                Marshal.StructureToPtr(marshalled, native, false);
                Marshal.Copy(native, output, 0, 48);
                sink += output.Length;
            }
            Report("Marshal.StructureToPtr (48 bytes)", count, clock);
            Marshal.FreeHGlobal(native);

            // 64 MB of 56-byte event frames, fed in 4096-byte receives.
            var writer = new NetFrameWriter();
            var body = new MemoryStream();
            body.Write(bytes, 0, bytes.Length);
            byte[] frame = writer.BuildFrame(11101, body);
            var stream = new MemoryStream();
            while (stream.Length < 1 << 20)
                stream.Write(frame, 0, frame.Length);
            byte[] megabyte = stream.ToArray();
            var reader = new NetFrameReader();
            var handler = new CountingHandler();
            reader.GetSink().SetHandler(handler);
            var chunk = new byte[4096];
            const int rounds = 64;
            clock = Stopwatch.StartNew();
            for (int r = 0; r < rounds; ++r)
                for (int at = 0; at < megabyte.Length; at += chunk.Length)
                {
                    int n = Math.Min(chunk.Length, megabyte.Length - at);
                    Buffer.BlockCopy(megabyte, at, chunk, 0, n);
                    reader.Feed(chunk, n);
                }
            Report("NetFrameReader.Feed, 56-byte frames", 1, clock, rounds * megabyte.Length / 1e6);

            var copy = new MemoryStream();
            clock = Stopwatch.StartNew();
            for (int r = 0; r < rounds; ++r)
            {
                copy.SetLength(0);
                for (int at = 0; at < megabyte.Length; at += chunk.Length)
                {
                    int n = Math.Min(chunk.Length, megabyte.Length - at);
                    Buffer.BlockCopy(megabyte, at, chunk, 0, n);
                    copy.Write(chunk, 0, n);
                }
            }
            Report("plain copy of the same bytes", 1, clock, rounds * megabyte.Length / 1e6);
            Console.WriteLine("(checksum " + (sink + handler.bytes + copy.Length) + ")");
        }
    }
}
