// The cost of a request through its sender: MsgSender.Send70 (contract built, id checked against
// the name table, encoded, framed; the unconnected link then refuses the frame, so no socket is
// measured) beside the same contract encoded alone by ProtoWire. Compare with
// BM_ProtocEncodeFiveInts of Benchmarks/ProtoWire/ProtocEncodeBenchmark (protoc-generated C++
// building and encoding the same five integers). Run by hand:
//     MONO_PATH=build/Data/Managed mono build/Data/Managed/SenderEncodeBenchmark.exe
using System;
using System.Diagnostics;
using GameScripts.Net;
using socket_struct;

namespace GameNet.Benchmarks
{
    static class SenderEncodeBenchmark
    {
        static void Report(string name, int count, Stopwatch clock)
        {
            Console.WriteLine(string.Format("{0,-52} {1,8:F1} ns/op", name, clock.Elapsed.TotalMilliseconds * 1e6 / count));
        }

        static void Main()
        {
            const int count = 2000000;
            long sink = 0;
            for (int round = 0; round < 3; ++round)
            {
                var clock = Stopwatch.StartNew();
                for (int i = 0; i < count; ++i)
                    MsgSender.Send70(i + 1, i + 2, i + 3, i + 4, i + 5);
                Report("MsgSender.Send70 (build, check, encode, frame)", count, clock);

                clock = Stopwatch.StartNew();
                for (int i = 0; i < count; ++i)
                {
                    var body = new SocketStruct023 { Field1 = i + 3, Field2 = i + 4, Field3 = i + 1, Field4 = i + 2, Field5 = i + 5 };
                    sink += MessageSerializer.Serialize(body).Length;
                }
                Report("the same contract built and encoded alone", count, clock);
            }
            Console.WriteLine("(checksum " + sink + ")");
        }
    }
}
