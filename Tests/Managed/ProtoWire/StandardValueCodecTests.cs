using System;
using System.IO;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class StandardValueCodecTests
    {
        /// <summary>The body of the embedded message written for field 1.</summary>
        static string Body(Action<WireWriter> write)
        {
            byte[] data = Bytes.Written(w => { WireWriter.BeginField(1, WireType.LengthDelimited, w); write(w); });
            Assert.AreEqual(0x0A, data[0]);
            Assert.AreEqual(data.Length - 2, data[1]);
            byte[] body = new byte[data.Length - 2];
            Array.Copy(data, 2, body, 0, body.Length);
            return Bytes.ToHex(body);
        }

        static T ReadBody<T>(string body, Func<WireReader, T> read)
        {
            byte[] bytes = Bytes.Hex(body);
            byte[] data = new byte[bytes.Length + 2];
            data[0] = 0x0A;
            data[1] = (byte)bytes.Length;
            bytes.CopyTo(data, 2);
            return Bytes.ReadField(data, read);
        }

        public static readonly object[] TimeSpans =
        {
            new object[] { TimeSpan.FromDays(2), "08 04" },
            new object[] { TimeSpan.FromMinutes(90), "08 B4 01 10 02" },
            new object[] { TimeSpan.FromMilliseconds(1500), "08 B8 17 10 04" },
            new object[] { TimeSpan.FromTicks(1), "08 02 10 05" },
            new object[] { TimeSpan.FromHours(-3), "08 05 10 01" },
            new object[] { TimeSpan.Zero, "" },
            new object[] { TimeSpan.MaxValue, "08 02 10 0F" },
            new object[] { TimeSpan.MinValue, "08 01 10 0F" },
        };

        [TestCaseSource("TimeSpans")]
        public void TimeSpansWriteTheLargestExactUnit(TimeSpan value, string body)
        {
            Assert.AreEqual(body, Body(w => StandardValueCodec.WriteTimeSpan(value, w)));
            Assert.AreEqual(value, ReadBody(body, StandardValueCodec.ReadTimeSpan));
        }

        [Test]
        public void DateTimesCountFromTheEpoch()
        {
            var epoch = new DateTime(1970, 1, 1);
            Assert.AreEqual("", Body(w => StandardValueCodec.WriteDateTime(epoch, w)));
            Assert.AreEqual("08 02", Body(w => StandardValueCodec.WriteDateTime(epoch.AddDays(1), w)));
            Assert.AreEqual("08 02 10 0F", Body(w => StandardValueCodec.WriteDateTime(DateTime.MaxValue, w)));
            Assert.AreEqual(DateTime.MaxValue, ReadBody("08 02 10 0F", StandardValueCodec.ReadDateTime));
            Assert.AreEqual(DateTime.MinValue, ReadBody("08 01 10 0F", StandardValueCodec.ReadDateTime));
            var when = new DateTime(2001, 9, 9, 1, 46, 40, 123);
            Assert.AreEqual(when, ReadBody(Body(w => StandardValueCodec.WriteDateTime(when, w)), StandardValueCodec.ReadDateTime));

            byte[] ticks = Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.Fixed64, w);
                StandardValueCodec.WriteDateTime(epoch.AddTicks(5), w);
            });
            Assert.AreEqual("09 05 00 00 00 00 00 00 00", Bytes.ToHex(ticks));
            Assert.AreEqual(epoch.AddTicks(5), Bytes.ReadField(ticks, StandardValueCodec.ReadDateTime));
        }

        [Test]
        public void BadTimeMessagesAreContractErrors()
        {
            foreach (string body in new[] { "08 02 10 06", "10 0F", "08 06 10 0F", "08 FE FF FF FF FF FF FF FF FF 01" })
            {
                Assert.Throws(Is.InstanceOf<ContractException>().Or.InstanceOf<OverflowException>(),
                    () => ReadBody(body, StandardValueCodec.ReadDateTime), body);
            }
            Assert.Throws<ContractException>(() => ReadBody("10 06", StandardValueCodec.ReadTimeSpan), "unknown scale");
            Assert.Throws<ContractException>(() => ReadBody("10 0F", StandardValueCodec.ReadTimeSpan), "unknown min/max");
            Assert.Throws<ContractException>(() => Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.Varint, w);
                StandardValueCodec.WriteTimeSpan(TimeSpan.Zero, w);
            }));
        }

        [Test]
        public void DecimalsCarryIntegerHighPartAndSignScale()
        {
            Assert.AreEqual("08 0F 18 03", Body(w => StandardValueCodec.WriteDecimal(-1.5m, w)));
            Assert.AreEqual("", Body(w => StandardValueCodec.WriteDecimal(0m, w)));
            Assert.AreEqual("18 06", Body(w => StandardValueCodec.WriteDecimal(0.000m, w)), "a scale is written even for zero");
            Assert.AreEqual(0m, ReadBody("18 07", StandardValueCodec.ReadDecimal), "zero ignores sign and scale");
            Assert.AreEqual(-1.5m, ReadBody("08 0F 18 03", StandardValueCodec.ReadDecimal));
            foreach (decimal value in new[] { decimal.MaxValue, decimal.MinValue, 1e-28m, 123456789.987654321m })
                Assert.AreEqual(value, ReadBody(Body(w => StandardValueCodec.WriteDecimal(value, w)), StandardValueCodec.ReadDecimal));
            Assert.Throws<ContractException>(() => ReadBody("08 01 18 40", StandardValueCodec.ReadDecimal), "scale 32");
        }

        [Test]
        public void GuidsAreTwoFixedHalves()
        {
            Assert.AreEqual("", Body(w => StandardValueCodec.WriteGuid(Guid.Empty, w)));
            var guid = new Guid("00112233-4455-6677-8899-aabbccddeeff");
            string body = Body(w => StandardValueCodec.WriteGuid(guid, w));
            Assert.AreEqual("09 33 22 11 00 55 44 77 66 11 88 99 AA BB CC DD EE FF", body);
            Assert.AreEqual(guid, ReadBody(body, StandardValueCodec.ReadGuid));
            Assert.AreEqual(Guid.Empty, ReadBody("", StandardValueCodec.ReadGuid));
        }

        const ObjectRefOptions Shared = ObjectRefOptions.AsReference | ObjectRefOptions.UseConstructor;

        [Test]
        public void SharedReferencesAreWrittenOnceAndReadBackAsOneInstance()
        {
            var model = new PointModel();
            var shared = new Point { X = 9 };
            byte[] data = Bytes.Written(w =>
            {
                for (int i = 0; i < 2; i++)
                {
                    WireWriter.BeginField(1, WireType.LengthDelimited, w);
                    StandardValueCodec.WriteObjectReference(shared, w, 0, Shared);
                }
                WireWriter.BeginField(1, WireType.LengthDelimited, w);
                StandardValueCodec.WriteObjectReference("txt", w, -1, Shared);
            }, model);
            Assert.AreEqual("0A 06 10 01 52 02 08 09 0A 02 08 01 0A 07 10 02 52 03 74 78 74", Bytes.ToHex(data));

            Bytes.Read(data, r =>
            {
                r.NextField();
                var first = StandardValueCodec.ReadObjectReference(null, r, 0, typeof(Point), Shared);
                r.NextField();
                var second = StandardValueCodec.ReadObjectReference(null, r, 0, typeof(Point), Shared);
                Assert.AreSame(first, second);
                Assert.AreEqual(9, ((Point)first).X);
                r.NextField();
                Assert.AreEqual("txt", StandardValueCodec.ReadObjectReference(null, r, -1, typeof(string), Shared));
                return 0;
            }, model);
        }

        [Test]
        public void DynamicTypesMustBeRegisteredContracts()
        {
            var model = new PointModel();
            byte[] data = Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.LengthDelimited, w);
                StandardValueCodec.WriteObjectReference(new Point { X = 2 }, w, -1, ObjectRefOptions.DynamicType);
            }, model);
            var read = Bytes.ReadField(data, r => StandardValueCodec.ReadObjectReference(null, r, -1, null,
                ObjectRefOptions.DynamicType | ObjectRefOptions.UseConstructor), model);
            Assert.AreEqual(2, ((Point)read).X);

            foreach (string name in new[] { typeof(FileInfoLike).AssemblyQualifiedName, "No.Such.Type" })
            {
                byte[] crafted = Bytes.Written(w =>
                {
                    WireWriter.BeginField(1, WireType.LengthDelimited, w);
                    var token = WireWriter.EnterNested(null, w);
                    WireWriter.BeginField(4, WireType.Varint, w); WireWriter.EncodeInt32(1, w);
                    WireWriter.BeginField(8, WireType.LengthDelimited, w); WireWriter.EncodeString(name, w);
                    WireWriter.BeginField(10, WireType.LengthDelimited, w); WireWriter.EncodeBytes(new byte[0], w);
                    WireWriter.LeaveNested(token, w);
                });
                FileInfoLike.Created = 0;
                Assert.Throws<ContractException>(() => Bytes.ReadField(crafted, r => StandardValueCodec.ReadObjectReference(null, r, -1,
                    null, ObjectRefOptions.DynamicType | ObjectRefOptions.UseConstructor), model), name);
                Assert.AreEqual(0, FileInfoLike.Created, "nothing named by the data is created");
            }
        }

        public sealed class FileInfoLike
        {
            public static int Created;
            public FileInfoLike() { Created++; }
        }

        [Test]
        public void ObjectsAreNeverCreatedWithoutAConstructor()
        {
            var model = new PointModel();
            Assert.Throws<NotSupportedException>(() => ReadBody("52 00", r =>
                StandardValueCodec.ReadObjectReference(null, r, 0, typeof(Point), ObjectRefOptions.None)));
            Assert.AreEqual("late", ReadBody("52 04 6C 61 74 65", r =>
                StandardValueCodec.ReadObjectReference(null, r, -1, typeof(string), ObjectRefOptions.None)),
                "a text is read, not created");
            Assert.Throws<NotSupportedException>(() => StandardValueCodec.CreateWithoutConstructor(typeof(Point)));
            GC.KeepAlive(model);
        }
    }
}
