using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;
using GameScripts.Net;
using socket_struct;

namespace GameNet.Contracts.Tests
{
    // protoc and ProtoWire, two encoders of one schema, on the contracts the game sends and reads.
    [TestFixture]
    public class ProtocPeerContractTests
    {
        [TestCaseSource(typeof(ContractSample), "All")]
        public void ProtocsEncodingReadsFieldForFieldAndWritesBackTheSame(ContractSample sample)
        {
            byte[] theirs = SchemaPeer.Encode(sample.Message, sample.Text);
            object contract = sample.Read(theirs);
            sample.Check(contract);
            byte[] ours = ProtoStreamHelper.SerializeToBytes(contract);
            Assert.AreEqual(ProtocProcess.Hex(theirs), ProtocProcess.Hex(ours));
            Assert.AreEqual(SchemaPeer.Decode(sample.Message, theirs), SchemaPeer.Decode(sample.Message, ours));
        }

        [Test]
        public void ANullReferenceAndAnEmptyListAreNotWritten()
        {
            var request = new SocketStruct011 { Field1 = "user", Field6 = 2, Field8 = null };
            Assert.AreEqual("field1: \"user\"\nfield6: 2\n", SchemaPeer.Decode("SocketStruct011", ProtoStreamHelper.SerializeToBytes(request)),
                "field 8 null and the empty texts at their default are left out");

            Assert.AreEqual(0, ProtoStreamHelper.SerializeToBytes(new SocketStruct081()).Length);
            var command = new SocketStruct006 { Field1 = "help" };
            Assert.AreEqual("field1: \"help\"\n", SchemaPeer.Decode("SocketStruct006", ProtoStreamHelper.SerializeToBytes(command)));
        }

        [Test]
        public void ANegativeInt32IsATenByteVarint()
        {
            byte[] data = ProtoStreamHelper.SerializeToBytes(new SocketStruct001 { Field1 = -1 });
            Assert.AreEqual("08 FF FF FF FF FF FF FF FF FF 01", ProtocProcess.Hex(data));
            Assert.AreEqual(ProtocProcess.Hex(SchemaPeer.Encode("SocketStruct001", "field1: -1")), ProtocProcess.Hex(data));
        }

        [Test]
        public void TheRelayEnvelopeCarriesASerialisedBody()
        {
            var body = new SocketStruct245 { Field1 = 9000000001, Field2 = new SocketStruct087 { Field1 = 3f, Field2 = 2f, Field3 = 1f } };
            var envelope = new SocketStruct010 { Field1 = 5, Field2 = 10406, Field3 = ProtoStreamHelper.SerializeToBytes(body) };
            MemoryStream sent = ProtoStreamHelper.ToStream(envelope);
            Assert.AreEqual(0, sent.Position, "the stream is handed on from its start");
            byte[] wire = sent.ToArray();

            string text = SchemaPeer.Decode("SocketStruct010", wire);
            StringAssert.StartsWith("field1: 5\nfield2: 10406\nfield3: ", text);
            byte[] field3 = ProtoApi.Read<SocketStruct010>(new MemoryStream(wire)).Field3;
            Assert.AreEqual("field1: 9000000001\nfield2 {\n  field1: 3\n  field2: 2\n  field3: 1\n}\n",
                SchemaPeer.Decode("SocketStruct245", field3), "protoc reads the body the envelope carries");
            SocketStruct245 back = ProtoApi.Read<SocketStruct245>(new MemoryStream(field3));
            Assert.AreEqual(9000000001L, back.Field1);
            Assert.AreEqual(new[] { 3f, 2f, 1f }, new[] { back.Field2.Field1, back.Field2.Field2, back.Field2.Field3 });
        }

        [Test]
        public void TwoListsKeepTheirElementsApartInOrder()
        {
            // Interleaved on the wire, and field 1 of 216 also once in packed form.
            SocketStruct216 ints = ProtoApi.Read<SocketStruct216>(new MemoryStream(new byte[] {
                0x08, 0x01, 0x10, 0x0A, 0x0A, 0x02, 0x02, 0x03, 0x10, 0x14, 0x08, 0x04 }));
            Assert.AreEqual(new[] { 1, 2, 3, 4 }, ints.Field1.ToArray());
            Assert.AreEqual(new[] { 10, 20 }, ints.Field2.ToArray());

            byte[] mixed = { 0x0A, 0x02, 0x08, 0x01, 0x12, 0x02, 0x08, 0x05, 0x0A, 0x02, 0x08, 0x02, 0x12, 0x02, 0x10, 0x06 };
            SocketStruct295 apart = ProtoApi.Read<SocketStruct295>(new MemoryStream(mixed));
            Assert.AreEqual(new[] { 1, 2 }, apart.Field1.Select(e => e.Field1).ToArray());
            Assert.AreEqual(new[] { 5L, 0L }, apart.Field2.Select(e => e.Field1).ToArray());
            Assert.AreEqual(6L, apart.Field2[1].Field2);

            SocketStruct327 same = ProtoApi.Read<SocketStruct327>(new MemoryStream(mixed));
            Assert.AreEqual(new[] { 1L, 2L }, same.Field1.Select(e => e.Field1).ToArray());
            Assert.AreEqual(new[] { 5L, 0L }, same.Field2.Select(e => e.Field1).ToArray());
            Assert.AreEqual("field1 {\n  field1: 1\n}\nfield1 {\n  field1: 2\n}\nfield2 {\n  field1: 5\n}\nfield2 {\n  field2: 6\n}\n",
                SchemaPeer.Decode("SocketStruct327", ProtoStreamHelper.SerializeToBytes(same)));
        }

        [Test]
        public void FieldsTheContractLacksSurviveAReadWriteRoundTrip()
        {
            // The account result read with a contract that knows only its first field.
            byte[] full = SchemaPeer.Encode("SocketStruct285", ContractSample.All.Single(s => s.Message == "SocketStruct285").Text);
            SocketStruct274 partial = ProtoApi.Read<SocketStruct274>(new MemoryStream(full));
            Assert.AreEqual(5L, partial.Field1);
            Assert.Greater(partial.FetchExtension(false).GetLength(), 0, "the unknown fields are kept");
            byte[] written = ProtoStreamHelper.SerializeToBytes(partial);
            Assert.AreEqual(SchemaPeer.Decode("SocketStruct285", full), SchemaPeer.Decode("SocketStruct285", written));
            Assert.AreEqual(full.Length, written.Length);
        }
    }
}
