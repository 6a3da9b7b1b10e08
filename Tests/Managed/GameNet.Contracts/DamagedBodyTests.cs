using System;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace GameNet.Contracts.Tests
{
    // A damaged message body gives the caller ProtoWire's error or a contract, nothing else.
    [TestFixture]
    public class DamagedBodyTests
    {
        static void ExpectContractOrWireError(ContractSample sample, byte[] data, string what)
        {
            try
            {
                Assert.IsNotNull(sample.Read(data), what);
            }
            catch (AssertionException)
            {
                throw;
            }
            catch (Exception e)
            {
                // ProtoWire's errors: malformed data, data ended early, a number too wide for its field.
                if (!(e is ContractException || e is EndOfStreamException || e is OverflowException))
                    Assert.Fail(sample + " " + what + ": " + e);
                if (!(e is OverflowException))
                    Assert.IsTrue(e.Data.Contains(WireReader.ReaderStateKey), sample + " " + what + ": no reader state on " + e);
            }
        }

        [TestCaseSource(typeof(ContractSample), "All")]
        public void EveryTruncationAndByteFlipFailsCleanly(ContractSample sample)
        {
            byte[] full = SchemaPeer.Encode(sample.Message, sample.Text);
            for (int length = 0; length < full.Length; length++)
                ExpectContractOrWireError(sample, full.Take(length).ToArray(), "cut to " + length);
            foreach (byte mask in new byte[] { 0xFF, 0x80, 0x01 })
                for (int i = 0; i < full.Length; i++)
                {
                    byte[] flipped = (byte[])full.Clone();
                    flipped[i] ^= mask;
                    ExpectContractOrWireError(sample, flipped, "byte " + i + " ^ " + mask);
                }
        }

        [Test]
        public void ACutNestedRecordIsAnErrorNotAHalfFilledContract()
        {
            byte[] full = SchemaPeer.Encode("SocketStruct204", ContractSample.All.Single(s => s.Message == "SocketStruct204").Text);
            var e = Assert.Throws<EndOfStreamException>(() => ProtoApi.Read<socket_struct.SocketStruct204>(new MemoryStream(full, 0, full.Length - 3)));
            Assert.IsTrue(e.Data.Contains(WireReader.ReaderStateKey));
        }
    }
}
