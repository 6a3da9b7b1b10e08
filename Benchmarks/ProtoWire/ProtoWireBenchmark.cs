using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Benchmarks
{
    public sealed class RecordMessage
    {
        public int Id;
        public string Name;
        public long Score;
        public double Ratio;
        public List<int> Values = new List<int>();
    }

    /// <summary>bench.proto's Batch, written and read field by field through the wire writer and reader.</summary>
    public sealed class BatchMessage
    {
        public int Sequence;
        public string Title;
        public List<RecordMessage> Records = new List<RecordMessage>();
        public RecordMessage Leader;
        public List<string> Tags = new List<string>();

        // The same content as BuildBatch in ProtocEncodeBenchmark.cpp.
        public static BatchMessage Build()
        {
            var batch = new BatchMessage { Sequence = 7, Title = "battle-report" };
            for (int i = 0; i < 20; i++)
            {
                var record = new RecordMessage
                {
                    Id = i + 1,
                    Name = "record-" + i,
                    Score = (i % 2 == 0 ? 1 : -1) * (long)i * 1000003,
                    Ratio = i * 0.5,
                };
                for (int v = 0; v < 10; v++)
                    record.Values.Add(v * 37);
                batch.Records.Add(record);
            }
            batch.Leader = batch.Records[0];
            for (int t = 0; t < 5; t++)
                batch.Tags.Add("tag-" + t);
            return batch;
        }

        public void Write(WireWriter w)
        {
            WireWriter.BeginField(1, WireType.Varint, w);
            WireWriter.EncodeInt32(Sequence, w);
            WireWriter.BeginField(2, WireType.LengthDelimited, w);
            WireWriter.EncodeString(Title, w);
            for (int i = 0; i < Records.Count; i++)
                WriteRecord(3, Records[i], w);
            WriteRecord(4, Leader, w);
            for (int i = 0; i < Tags.Count; i++)
            {
                WireWriter.BeginField(5, WireType.LengthDelimited, w);
                WireWriter.EncodeString(Tags[i], w);
            }
        }

        static void WriteRecord(int field, RecordMessage r, WireWriter w)
        {
            WireWriter.BeginField(field, WireType.LengthDelimited, w);
            var token = WireWriter.EnterNested(r, w);
            WireWriter.BeginField(1, WireType.Varint, w);
            WireWriter.EncodeInt32(r.Id, w);
            WireWriter.BeginField(2, WireType.LengthDelimited, w);
            WireWriter.EncodeString(r.Name, w);
            WireWriter.BeginField(3, WireType.Varint, w);
            WireWriter.EncodeInt64(r.Score, w);
            WireWriter.BeginField(4, WireType.Fixed64, w);
            WireWriter.EncodeDouble(r.Ratio, w);
            WireWriter.BeginField(5, WireType.LengthDelimited, w);
            var packed = WireWriter.EnterNested(null, w);
            WireWriter.BeginPacked(5, w);
            List<int> values = r.Values;
            for (int i = 0; i < values.Count; i++)
            {
                WireWriter.BeginField(5, WireType.Varint, w);
                WireWriter.EncodeInt32(values[i], w);
            }
            WireWriter.LeaveNested(packed, w);
            WireWriter.LeaveNested(token, w);
        }

        public static BatchMessage Read(WireReader r)
        {
            var batch = new BatchMessage();
            batch.ReadInto(r);
            return batch;
        }

        // Records kept from the previous read, reused by the next as protoc's Clear and Parse reuse theirs.
        readonly List<RecordMessage> spareRecords = new List<RecordMessage>();

        /// <summary>Reads into this message, reusing its records and lists as protoc-generated code reuses a cleared message.</summary>
        public void ReadInto(WireReader r)
        {
            spareRecords.AddRange(Records);
            Records.Clear();
            Tags.Clear();
            if (Leader != null && !spareRecords.Contains(Leader))
                spareRecords.Add(Leader);
            Leader = null;
            Sequence = 0;
            Title = null;
            int field;
            while ((field = r.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: Sequence = r.DecodeInt32(); break;
                    case 2: Title = r.DecodeString(); break;
                    case 3: Records.Add(ReadRecord(r, TakeSpare())); break;
                    case 4: Leader = ReadRecord(r, TakeSpare()); break;
                    case 5: Tags.Add(r.DecodeString()); break;
                    default: r.SkipFieldValue(); break;
                }
            }
        }

        RecordMessage TakeSpare()
        {
            int last = spareRecords.Count - 1;
            if (last < 0)
                return new RecordMessage();
            RecordMessage record = spareRecords[last];
            spareRecords.RemoveAt(last);
            record.Id = 0;
            record.Name = null;
            record.Score = 0;
            record.Ratio = 0;
            record.Values.Clear();
            return record;
        }

        static RecordMessage ReadRecord(WireReader r, RecordMessage record)
        {
            var token = WireReader.EnterNested(r);
            int field;
            while ((field = r.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: record.Id = r.DecodeInt32(); break;
                    case 2: record.Name = r.DecodeString(); break;
                    case 3: record.Score = r.DecodeInt64(); break;
                    case 4: record.Ratio = r.DecodeDouble(); break;
                    case 5:
                        var packed = WireReader.EnterNested(r);
                        while (WireReader.HasNestedValue(WireType.Varint, r))
                            record.Values.Add(r.DecodeInt32());
                        WireReader.LeaveNested(packed, r);
                        break;
                    default: r.SkipFieldValue(); break;
                }
            }
            WireReader.LeaveNested(token, r);
            return record;
        }
    }

    /// <summary>The same message declared as contracts by hand, written and read through ProtoApi by the runtime's model.</summary>
    [ContractDeclaration]
    public class RecordContract
    {
        [MemberDeclaration(1)] public int Id;
        [MemberDeclaration(2)] public string Name;
        [MemberDeclaration(3)] public long Score;
        [MemberDeclaration(4)] public double Ratio;
        [MemberDeclaration(5, Packed = true)] public List<int> Values = new List<int>();

        public void Clear()
        {
            Id = 0;
            Name = null;
            Score = 0;
            Ratio = 0;
            Values.Clear();
        }
    }

    [ContractDeclaration]
    public class BatchContract
    {
        [MemberDeclaration(1)] public int Sequence;
        [MemberDeclaration(2)] public string Title;
        [MemberDeclaration(3)] public List<RecordContract> Records = new List<RecordContract>();
        [MemberDeclaration(4)] public RecordContract Leader;
        [MemberDeclaration(5)] public List<string> Tags = new List<string>();

        /// <summary>Empties the message for the next merge: numbers zero, texts none, lists emptied, the leader cleared in place.</summary>
        public void Clear()
        {
            Sequence = 0;
            Title = null;
            Records.Clear();
            if (Leader != null)
                Leader.Clear();
            Tags.Clear();
        }

        public static BatchContract From(BatchMessage message)
        {
            var batch = new BatchContract { Sequence = message.Sequence, Title = message.Title };
            foreach (var r in message.Records)
                batch.Records.Add(new RecordContract { Id = r.Id, Name = r.Name, Score = r.Score, Ratio = r.Ratio, Values = r.Values });
            batch.Leader = batch.Records[0];
            batch.Tags.AddRange(message.Tags);
            return batch;
        }

        /// <summary>The message as ContractGen's contracts from bench.proto, which carry a generated codec.</summary>
        public static bench.Batch Generated(BatchMessage message)
        {
            var batch = new bench.Batch { Sequence = message.Sequence, Title = message.Title };
            foreach (var r in message.Records)
            {
                var record = new bench.Record { Id = r.Id, Name = r.Name, Score = r.Score, Ratio = r.Ratio };
                record.Values.AddRange(r.Values);
                batch.Records.Add(record);
            }
            batch.Leader = batch.Records[0];
            batch.Tags.AddRange(message.Tags);
            return batch;
        }
    }

    /// <summary>
    /// Messages per second for encode and decode of the batch; compare with ProtocEncodeBenchmark.
    /// Given a row ("contracts/decode": the section's first word and the row) and
    /// TARNU_BENCHMARK_ITERATIONS=N, that row runs exactly N messages and every other row one, untimed
    /// and without the undeclared-fields frame, so that Benchmarks/run-table can count the row's
    /// instructions under callgrind as the difference of two such runs.
    /// </summary>
    static class Program
    {
        static readonly TimeSpan Duration = TimeSpan.FromSeconds(2);
        static string selectedRow;
        static int fixedCount;

        static void Encode(BatchMessage batch, MemoryStream stream)
        {
            stream.SetLength(0);
            var writer = WireWriter.Take(stream, null, null);
            batch.Write(writer);
            writer.Close();
            writer.Recycle();
        }

        static double Measure(string section, string name, Action once)
        {
            if (selectedRow != null)
            {
                int runs = selectedRow == section + "/" + name ? fixedCount : 1;
                for (int i = 0; i < runs; i++)
                    once();
                Console.WriteLine("{0,-16} {1,12:N0} messages", name, runs);
                return 0;
            }
            for (int i = 0; i < 2000; i++)
                once();
            long count = 0;
            var clock = Stopwatch.StartNew();
            while (clock.Elapsed < Duration)
            {
                for (int i = 0; i < 1000; i++)
                    once();
                count += 1000;
            }
            double perSecond = count / clock.Elapsed.TotalSeconds;
            Console.WriteLine("{0,-16} {1,12:N0} messages/s", name, perSecond);
            return perSecond;
        }

        // A hostile frame: the largest body the client's frame reader accepts (2,048,000 bytes less its
        // header words), all of it undeclared fields of two bytes each, against the same bytes as one
        // undeclared field; both kept in the message's extension data.
        static int MeasureUndeclaredFields()
        {
            const int bodyBytes = 2048000 - 8;
            byte[] manyFields = new byte[bodyBytes];
            for (int i = 0; i < bodyBytes; i += 2)
                manyFields[i] = 0x78; // field 15, varint 0
            byte[] oneField = new byte[bodyBytes];
            oneField[0] = 0x7A; // field 15, length-delimited, then a 4-byte varint length
            int length = bodyBytes - 5;
            for (int i = 1; i < 5; i++, length >>= 7)
                oneField[i] = (byte)((length & 0x7F) | (i < 4 ? 0x80 : 0));
            Console.WriteLine("A frame of {0:N0} bytes decoded as bench.FiveInts, every field undeclared", bodyBytes);
            foreach (var frame in new[] { Tuple.Create("1,023,996 fields", manyFields), Tuple.Create("one field", oneField) })
            {
                bench.FiveInts read = ProtoApi.Read<bench.FiveInts>(new MemoryStream(frame.Item2, false));
                if (((IExtensibleMessage)read).GetExtensionObject(false).GetLength() != bodyBytes)
                {
                    Console.Error.WriteLine("the undeclared fields were not all kept");
                    return 1;
                }
                const int rounds = 10;
                var clock = Stopwatch.StartNew();
                for (int r = 0; r < rounds; r++)
                    ProtoApi.Read<bench.FiveInts>(new MemoryStream(frame.Item2, false));
                double seconds = clock.Elapsed.TotalSeconds / rounds;
                Console.WriteLine("{0,-16} {1,12:F2} ms/frame {2,10:F1} MB/s", frame.Item1, seconds * 1e3, bodyBytes / seconds / 1e6);
            }
            return 0;
        }

        static int Main(string[] args)
        {
            if (args.Length > 0)
            {
                selectedRow = args[0];
                if (!int.TryParse(Environment.GetEnvironmentVariable("TARNU_BENCHMARK_ITERATIONS"), out fixedCount) || fixedCount <= 0)
                {
                    Console.Error.WriteLine("a row is measured by count only: set TARNU_BENCHMARK_ITERATIONS to a positive count");
                    return 2;
                }
            }
            var batch = BatchMessage.Build();
            var stream = new MemoryStream();
            Encode(batch, stream);
            byte[] wire = stream.ToArray();
            BatchMessage check;
            using (var reader = new WireReader(new MemoryStream(wire), null, null))
                check = BatchMessage.Read(reader);
            if (check.Records.Count != 20 || check.Leader.Score != 0 || check.Records[19].Values[9] != 333 || check.Tags[4] != "tag-4")
            {
                Console.Error.WriteLine("decoded batch differs from the encoded one");
                return 1;
            }
            Console.WriteLine("ProtoWire wire level, {0} bytes per message", wire.Length);
            Measure("wire", "encode", () => Encode(batch, stream));
            var input = new MemoryStream(wire, false);
            Measure("wire", "decode", () =>
            {
                input.Position = 0;
                var reader = WireReader.Take(input, null, null, -1);
                BatchMessage.Read(reader);
                reader.Recycle();
            });
            // As BM_ProtocDecode: into one message, cleared and refilled (its texts are still new strings).
            var reused = new BatchMessage();
            Measure("wire", "decode reused", () =>
            {
                input.Position = 0;
                var reader = WireReader.Take(input, null, null, -1);
                reused.ReadInto(reader);
                reader.Recycle();
            });
            if (reused.Records.Count != 20 || reused.Leader.Score != 0 || reused.Records[19].Values[9] != 333 || reused.Tags[4] != "tag-4")
            {
                Console.Error.WriteLine("message decoded into a reused one differs from the encoded one");
                return 1;
            }

            var contract = BatchContract.From(batch);
            var contractStream = new MemoryStream();
            ProtoApi.Write(contractStream, contract);
            byte[] contractWire = contractStream.ToArray();
            var decoded = ProtoApi.Read<BatchContract>(new MemoryStream(contractWire));
            if (decoded.Records.Count != 20 || decoded.Leader.Id != 1 || decoded.Records[19].Values[9] != 333 || decoded.Tags[4] != "tag-4")
            {
                Console.Error.WriteLine("decoded contract batch differs from the encoded one");
                return 1;
            }
            // Zero values are not written by contracts (implicit zero defaults), so the message is a little shorter.
            Console.WriteLine("ProtoWire contracts through ProtoApi, {0} bytes per message", contractWire.Length);
            input = new MemoryStream(contractWire, false);
            Measure("contracts", "encode", () =>
            {
                contractStream.SetLength(0);
                ProtoApi.Write(contractStream, contract);
            });
            Measure("contracts", "decode", () =>
            {
                input.Position = 0;
                ProtoApi.Read<BatchContract>(input);
            });
            // As BM_ProtocDecode: merged into one message cleared as protoc's Clear clears it (the
            // lists emptied, the leader kept and cleared in place); the records are new, lists
            // of messages being appended to.
            var merged = new BatchContract();
            Measure("contracts", "merge", () =>
            {
                merged.Clear();
                input.Position = 0;
                ProtoApi.Merge(input, merged);
            });
            if (merged.Records.Count != 20 || merged.Leader.Id != 1 || merged.Records[19].Values[9] != 333 || merged.Tags[4] != "tag-4")
            {
                Console.Error.WriteLine("contract batch merged into a cleared one differs from the encoded one");
                return 1;
            }

            bench.Batch generated = BatchContract.Generated(batch);
            var generatedStream = new MemoryStream();
            ProtoApi.Write(generatedStream, generated);
            byte[] generatedWire = generatedStream.ToArray();
            if (!((IStructuralEquatable)generatedWire).Equals(contractWire, StructuralComparisons.StructuralEqualityComparer))
            {
                Console.Error.WriteLine("the generated codec encodes the batch otherwise than the model");
                return 1;
            }
            var generatedBack = ProtoApi.Read<bench.Batch>(new MemoryStream(generatedWire));
            if (generatedBack.Records.Count != 20 || generatedBack.Leader.Id != 1 || generatedBack.Records[19].Values[9] != 333
                || generatedBack.Tags[4] != "tag-4")
            {
                Console.Error.WriteLine("decoded generated batch differs from the encoded one");
                return 1;
            }
            Console.WriteLine("ProtoWire generated codecs through ProtoApi, {0} bytes per message", generatedWire.Length);
            input = new MemoryStream(generatedWire, false);
            Measure("generated", "encode", () =>
            {
                generatedStream.SetLength(0);
                ProtoApi.Write(generatedStream, generated);
            });
            Measure("generated", "decode", () =>
            {
                input.Position = 0;
                ProtoApi.Read<bench.Batch>(input);
            });
            return selectedRow != null ? 0 : MeasureUndeclaredFields();
        }
    }
}
