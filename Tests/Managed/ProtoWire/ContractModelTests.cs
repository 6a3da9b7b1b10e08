using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class ContractModelTests
    {
        readonly PointModel model = new PointModel();

        byte[] Write(object value)
        {
            var stream = new MemoryStream();
            model.WriteMessage(stream, value);
            return stream.ToArray();
        }

        object Read(byte[] data, Type type) { return model.ReadMessage(new MemoryStream(data), null, type); }

        [Test]
        public void PlainValuesTravelAsFieldOne()
        {
            Assert.AreEqual("08 96 01", Bytes.ToHex(Write(150)));
            Assert.AreEqual("0A 02 68 69", Bytes.ToHex(Write("hi")));
            Assert.AreEqual("0D 00 00 80 3F", Bytes.ToHex(Write(1f)));
            Assert.AreEqual("08 01 08 02 08 03", Bytes.ToHex(Write(new List<int> { 1, 2, 3 })));
            Assert.AreEqual(150, Read(Bytes.Hex("08 96 01"), typeof(int)));
            Assert.AreEqual(new[] { 1, 2, 3 }, Read(Bytes.Hex("08 01 10 09 08 02 08 03"), typeof(int[])), "other fields skipped");
            Assert.AreEqual(new List<string> { "a", "b" }, Read(Write(new[] { "a", "b" }), typeof(IList<string>)));
            Assert.AreEqual(new Uri("rel/x", UriKind.Relative), Read(Write(new Uri("rel/x", UriKind.Relative)), typeof(Uri)));
            var when = new DateTime(2024, 2, 29, 13, 45, 0);
            Assert.AreEqual(when, Read(Write(when), typeof(DateTime)));
            Assert.AreEqual(-1.5m, Read(Write(-1.5m), typeof(decimal)));
        }

        [Test]
        public void EmptyStreamsGiveDefaultsButNoStrings()
        {
            Assert.IsNull(Read(new byte[0], typeof(string)));
            Assert.AreEqual(0, Read(new byte[0], typeof(int)));
            Assert.IsNull(Read(new byte[0], typeof(int?)), "a nullable target is not created");
            Assert.AreEqual(0, ((int[])Read(new byte[0], typeof(int[]))).Length);
            Assert.AreEqual(7, Read(Bytes.Hex("08 07"), typeof(int?)));
        }

        [Test]
        public void ContractTypesGoThroughTheConcreteModel()
        {
            var point = new Point { X = 1, Name = "p", Child = new Point { X = 2 } };
            byte[] data = Write(point);
            Assert.AreEqual("08 01 12 01 70 1A 02 08 02", Bytes.ToHex(data));
            var back = (Point)Read(data, typeof(Point));
            Assert.AreEqual(2, back.Child.X);

            var target = new Point { Name = "kept" };
            Assert.AreSame(target, model.ReadMessage(new MemoryStream(Bytes.Hex("08 05")), target, null), "merged into the given value");
            Assert.AreEqual("kept", target.Name);
            Assert.AreEqual(5, target.X);
            Assert.IsTrue(model.HasContract(typeof(Point)));
            Assert.IsTrue(model.IsContractOrListOfContracts(typeof(List<Point>)));
            Assert.IsFalse(model.IsContractOrListOfContracts(typeof(List<int>)));
        }

        [Test]
        public void UnknownFieldsAreWrittenBackAfterTheKnownOnes()
        {
            byte[] data = Bytes.Hex("08 01 28 05 12 01 70 43 08 01 44 31 01 02 03 04 05 06 07 08");
            var point = (Point)Read(data, typeof(Point));
            Assert.AreEqual(15, point.GetExtensionObject(false).GetLength());
            Assert.AreEqual("08 01 12 01 70 28 05 43 08 01 44 31 01 02 03 04 05 06 07 08", Bytes.ToHex(Write(point)));
        }

        [Test]
        public void FixedLengthReadsMustEndAtTheirLength()
        {
            byte[] data = Bytes.Hex("08 01 10 02");
            Assert.AreEqual(1, model.ReadMessageOfLength(new MemoryStream(data), null, typeof(int), 2));
            Assert.Throws<ContractException>(() => model.ReadMessageOfLength(new MemoryStream(data), null, typeof(int), 9));
            var point = (Point)model.ReadMessageOfLength(new MemoryStream(data.Concat(new byte[] { 0x08, 0x09 }).ToArray()),
                null, typeof(Point), 2);
            Assert.AreEqual(1, point.X, "the rest of the stream is left alone");
        }

        [Test]
        public void PrefixedMessagesInAStreamOfItems()
        {
            var stream = new MemoryStream();
            foreach (var item in new[] { Tuple.Create("a", 1), Tuple.Create("skipped", 2), Tuple.Create("b", 1), Tuple.Create("c", 1) })
                model.WritePrefixedMessage(stream, new Point { Name = item.Item1 }, null, LengthPrefixStyle.Varint, item.Item2);
            stream.Position = 0;
            var names = model.ReadPrefixedMessages<Point>(stream, LengthPrefixStyle.Varint, 1).Select(p => p.Name).ToArray();
            Assert.AreEqual(new[] { "a", "b", "c" }, names);

            foreach (var style in new[] { LengthPrefixStyle.Int32BigEndian, LengthPrefixStyle.Int32LittleEndian })
            {
                stream = new MemoryStream();
                model.WritePrefixedMessage(stream, new Point { X = 300 }, null, style, 0);
                model.WritePrefixedMessage(stream, new Point { X = 7 }, null, style, 0);
                stream.Position = 0;
                Assert.AreEqual(new[] { 300, 7 }, model.ReadPrefixedMessages<Point>(stream, style, 0).Select(p => p.X).ToArray());
            }

            stream = new MemoryStream();
            model.WritePrefixedMessage(stream, new Point { X = 1 }, null, LengthPrefixStyle.Varint, 3);
            model.WritePrefixedMessage(stream, "text", null, LengthPrefixStyle.Varint, 4);
            stream.Position = 0;
            FieldTypeResolver resolver = n => n == 3 ? typeof(Point) : n == 4 ? typeof(string) : null;
            var items = model.ReadPrefixedMessages(stream, null, LengthPrefixStyle.Varint, 0, resolver).Cast<object>().ToArray();
            Assert.AreEqual(2, items.Length);
            Assert.AreEqual(1, ((Point)items[0]).X);
            Assert.AreEqual("text", items[1]);

            Assert.Throws<InvalidOperationException>(() => model.ReadPrefixedMessage(new MemoryStream(), null, null,
                LengthPrefixStyle.Int32BigEndian, 0));
            Assert.Throws<ArgumentOutOfRangeException>(() => model.WritePrefixedMessage(new MemoryStream(), 1, null,
                (LengthPrefixStyle)7, 1));
        }

        [Test]
        public void CopyGraphCopiesThroughTheEncoding()
        {
            string text = "same";
            Assert.AreSame(text, model.CopyGraph(text));
            byte[] bytes = { 1, 2 };
            var copiedBytes = (byte[])model.CopyGraph(bytes);
            Assert.AreNotSame(bytes, copiedBytes);
            Assert.AreEqual(bytes, copiedBytes);
            var point = new Point { X = 4, Child = new Point { Name = "c" } };
            var copy = (Point)model.CopyGraph(point);
            Assert.AreNotSame(point.Child, copy.Child);
            Assert.AreEqual("c", copy.Child.Name);
            var list = new List<string> { "x", "y" };
            Assert.AreEqual(list, model.CopyGraph(list));
            Assert.IsNull(model.CopyGraph(null));
        }

        [Test]
        public void UnsupportedShapesAreRefused()
        {
            Assert.Throws<NotSupportedException>(() => Write(new List<List<int>> { new List<int> { 1 } }), "nested lists");
            Assert.Throws<InvalidOperationException>(() => Write(new object()), "no contract");
            Assert.Throws<NullReferenceException>(() => Write(new List<string> { "a", null }));
            Assert.Throws<ArgumentNullException>(() => model.WriteMessage(new MemoryStream(), null));
            Assert.Throws<ArgumentNullException>(() => model.ReadMessage(new MemoryStream(), null, null));
            Assert.Throws<InvalidOperationException>(() => Read(Bytes.Hex("08 01"), typeof(object)));
        }

        [Test]
        public void ListReflection()
        {
            Assert.AreEqual(typeof(KeyValuePair<string, int>), ContractModel.ElementTypeOf(typeof(Dictionary<string, int>)));
            Assert.AreEqual(typeof(int), ContractModel.ElementTypeOf(typeof(List<int>)));
            Assert.IsNull(ContractModel.ElementTypeOf(typeof(string)));
            Assert.IsNull(ContractModel.ElementTypeOf(typeof(int[])));
            Assert.IsNull(ContractModel.ElementTypeOf(typeof(Point)));
            Assert.IsInstanceOf<Dictionary<string, int>>(ContractModel.NewListInstance(typeof(IDictionary<string, int>), null));
            Assert.IsInstanceOf<Hashtable>(ContractModel.NewListInstance(typeof(IDictionary), typeof(object)));
            Assert.IsInstanceOf<List<int>>(ContractModel.NewListInstance(typeof(IEnumerable<int>), typeof(int)));
            Assert.IsInstanceOf<int[]>(ContractModel.NewListInstance(typeof(int[]), typeof(int)));
            bool isList;
            Assert.IsNotNull(ContractModel.FindAddMethod(typeof(ArrayList), typeof(int), out isList));
            Assert.IsTrue(isList);
            Assert.AreEqual(typeof(int), ContractModel.UnwrapProxyType(typeof(int?)));
            Assert.IsNull(ContractModel.UnwrapProxyType(typeof(Point)));
        }

        [Test]
        public void TypeNamesGoThroughTheFormatHandlers()
        {
            var named = new PointModel();
            Assert.AreEqual(typeof(Point).AssemblyQualifiedName, named.TypeToName(typeof(Point)));
            Assert.AreEqual(typeof(Point), named.NameToType(typeof(Point).AssemblyQualifiedName));
            named.FormatTypeName += (sender, args) =>
            {
                if (args.Type == typeof(Point)) args.FormattedName = "pt";
                else if (args.FormattedName == "pt") args.Type = typeof(Point);
            };
            Assert.AreEqual("pt", named.TypeToName(typeof(Point)));
            Assert.AreEqual(typeof(Point), named.NameToType("pt"));
            Assert.AreEqual(typeof(string).AssemblyQualifiedName, named.TypeToName(typeof(string)));
            Assert.Throws<InvalidOperationException>(() => new TypeFormatEventArgs(typeof(int)).Type = typeof(long));
            Assert.Throws<InvalidOperationException>(() => new TypeFormatEventArgs("x").FormattedName = "y");
        }
    }
}
