using System;
using System.IO;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [ContractDeclaration, DerivedTypeDeclaration(1, typeof(LowDerived))]
    public class LowBase : ExtensibleMessage
    {
        [MemberDeclaration(2)] public int Kept;
    }

    [ContractDeclaration]
    public class LowDerived : LowBase
    {
        [MemberDeclaration(1)] public int Extra;
    }

    [ContractDeclaration, DerivedTypeDeclaration(10, typeof(HighDerived))]
    public class HighBase : ExtensibleMessage
    {
        [MemberDeclaration(2)] public int Kept;
    }

    [ContractDeclaration]
    public class HighDerived : HighBase
    {
        [MemberDeclaration(1)] public int Extra;
    }

    [TestFixture]
    public class ExtensionDataTests
    {
        sealed class Message : ExtensibleMessage { }

        sealed class Closed : IExtensibleMessage
        {
            public IExtensionData GetExtensionObject(bool createIfMissing) { return null; }
        }

        static void Append(IExtensionData data, bool commit, params byte[] bytes)
        {
            Stream stream = data.BeginAppend();
            stream.Write(bytes, 0, bytes.Length);
            data.EndAppend(stream, commit);
            Assert.Throws<ObjectDisposedException>(() => stream.WriteByte(0), "the stream is disposed in every case");
        }

        static byte[] Query(IExtensionData data)
        {
            Stream stream = data.BeginQuery();
            var copy = new MemoryStream();
            stream.CopyTo(copy);
            data.EndQuery(stream);
            return copy.ToArray();
        }

        [Test]
        public void ExtensibleTypesWithDerivedTypesAreRefusedWhateverTheDerivedFieldNumber()
        {
            foreach (object message in new object[] { new LowBase(), new HighBase() })
            {
                var model = Meta.ContractModel.CreateRuntimeModel();
                var error = Assert.Catch(() => model.WriteMessage(new MemoryStream(), message), message.GetType().Name);
                StringAssert.Contains("Unknown fields are only kept for root classes without derived types", error.Message);
            }
        }

        [Test]
        public void AppendsConcatenateOnlyWhenCommitted()
        {
            IExtensibleMessage message = new Message();
            Assert.IsNull(message.GetExtensionObject(false));
            Assert.IsNull(message.GetExtensionObject(false), "asking without create keeps none");
            IExtensionData data = message.GetExtensionObject(true);
            Assert.AreSame(data, message.GetExtensionObject(true));
            Assert.AreEqual(0, Query(data).Length, "nothing received yet");

            Append(data, false, 9, 9);
            Append(data, true);
            Assert.AreEqual(0, data.GetLength());
            Append(data, true, 1, 2, 3);
            Append(data, true, 4, 5);
            Assert.AreEqual(5, data.GetLength());
            Assert.AreEqual(new byte[] { 1, 2, 3, 4, 5 }, Query(data));
            Assert.Throws<InvalidCastException>(() => data.EndAppend(new BufferedStream(new MemoryStream()), true));
        }

        [Test]
        public void TypedValuesAppendAsFields()
        {
            var model = new PointModel();
            var message = new Message();
            ProtoExtensionHelper.AppendExtensionValue(model, message, 5, MemberDataFormat.Default, 150);
            ProtoExtensionHelper.AppendExtensionValue(model, message, 6, MemberDataFormat.Default, "hi");
            Assert.AreEqual("28 96 01 32 02 68 69", Bytes.ToHex(Query(((IExtensibleMessage)message).GetExtensionObject(false))));

            Assert.Throws<InvalidOperationException>(() =>
                ProtoExtensionHelper.AppendExtensionValue(model, new Closed(), 1, MemberDataFormat.Default, 1));
            Assert.Throws<ArgumentNullException>(() =>
                ProtoExtensionHelper.AppendExtensionValue(model, message, 1, MemberDataFormat.Default, null));
            Assert.Throws<InvalidOperationException>(() =>
                ProtoExtensionHelper.AppendExtensionValue(model, message, 7, MemberDataFormat.Default, new object()));
            Assert.AreEqual(7, ((IExtensibleMessage)message).GetExtensionObject(false).GetLength(), "a failed append adds nothing");
        }
    }
}
