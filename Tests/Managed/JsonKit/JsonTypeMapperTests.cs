using System;
using System.Collections;
using System.Collections.Generic;
using NUnit.Framework;
using JsonKit;

namespace JsonKit.Tests
{
    public enum Colour { Red, Green, Blue = 3 }
    public enum Huge : ulong { Top = ulong.MaxValue }
    public enum Signed64 : long { Low = -5 }

    public class Point
    {
        public int X;
        public int Y;
    }

    public class Shape
    {
        public string Name { get; set; }
        public Colour Colour { get; set; }
        public int ReadOnly { get { return 7; } }
        public Point Origin;
        public Point[] Corners;
        public List<int> Weights;
        public Dictionary<string, double> Tags;
        public double[] Values;
        public long Big;
        public float Ratio;
        public byte Small;
        public char Letter;
        public decimal Price;
        public static int Shared = 1;
        public static string SharedProperty { get; set; } = "kept";
    }

    public class Chain
    {
        public Chain Next;
    }

    public class Guarded
    {
        public int Hidden { get; private set; }
        public int Secret { private get; set; }
        public int this[int index] { get { return index; } }
    }

    public class NestedList : List<NestedList>
    {
    }

    [TestFixture]
    public class JsonTypeMapperTests
    {
        [Test]
        public void ListsOfScalarsAndBaseTypes()
        {
            ArrayList list = new ArrayList { 1, "text", true, 2.5, (short)5, 4000000000u, 'c', (byte)200, ulong.MaxValue, 1.5m, null, 9L };
            Assert.AreEqual("[1,\"text\",true,2.5,5,4000000000,\"c\",200,18446744073709551615,1.5,null,9]",
                JsonTypeMapper.ExportToText(list));
            Assert.AreEqual("[\"01/02/2003 16:05:06\"]", JsonTypeMapper.ExportToText(new[] { new DateTime(2003, 1, 2, 16, 5, 6) }));
        }

        [Test]
        public void EnumerationsAreNumbers()
        {
            Assert.AreEqual("[3,18446744073709551615,-5]",
                JsonTypeMapper.ExportToText(new object[] { Colour.Blue, Huge.Top, Signed64.Low }));
        }

        [Test]
        public void PlainObjectsWriteReadableInstancePropertiesThenFields()
        {
            Shape shape = new Shape { Name = "s", Colour = Colour.Green, Origin = new Point { X = 1, Y = 2 } };
            Assert.AreEqual(
                "{\"Name\":\"s\",\"Colour\":1,\"ReadOnly\":7,\"Origin\":{\"X\":1,\"Y\":2},\"Corners\":null,\"Weights\":null," +
                "\"Tags\":null,\"Values\":null,\"Big\":0,\"Ratio\":0.0,\"Small\":0,\"Letter\":\"\\u0000\",\"Price\":0}",
                JsonTypeMapper.ExportToText(shape));
        }

        [Test]
        public void JsonNodesInsideListsAreWrittenInPlace()
        {
            JsonValue node = JsonTypeMapper.ImportValue("{\"a\":[1,2]}");
            Assert.AreEqual("[0,{\"a\":[1,2]},[]]", JsonTypeMapper.ExportToText(new ArrayList { 0, node, new JsonValue[0] }));
        }

        [Test]
        public void DictionariesNeedTextKeys()
        {
            Assert.AreEqual("{\"k\":1}", JsonTypeMapper.ExportToText(new Dictionary<string, int> { { "k", 1 } }));
            Assert.Throws<InvalidCastException>(() => JsonTypeMapper.ExportToText(new Hashtable { { 1, 2 } }));
        }

        static object Nested(int depth)
        {
            object value = 1;
            for (int i = 0; i < depth; i++)
                value = new ArrayList { value };
            return value;
        }

        [Test]
        public void ExportDepthIsLimited()
        {
            Assert.DoesNotThrow(() => JsonTypeMapper.ExportToText(Nested(100)));
            Assert.Throws<JsonError>(() => JsonTypeMapper.ExportToText(Nested(101)));
            Chain loop = new Chain();
            loop.Next = loop;
            Assert.Throws<JsonError>(() => JsonTypeMapper.ExportToText(loop), "a cycle ends at the depth limit");
            Assert.AreEqual("[1]", JsonTypeMapper.ExportToText(new[] { 1 }), "the shared writer recovers");
        }

        [Test]
        public void ImportDepthIsLimited()
        {
            string deep = new string('[', 101) + new string(']', 101);
            Assert.DoesNotThrow(() => JsonTypeMapper.ImportValue(deep));
            Assert.Throws<JsonError>(() => JsonTypeMapper.ImportValue("[" + deep + "]"));
            string hostile = new string('[', 200000);
            Assert.Throws<JsonError>(() => JsonTypeMapper.ImportValue(hostile));
            Assert.AreEqual(1, ImportTyped<NestedList>(deep).Count);
            Assert.Throws<JsonError>(() => ImportTyped<NestedList>(hostile));
        }

        [Test]
        public void CustomExportersReplaceEachOther()
        {
            JsonTypeMapper.AddExporter(typeof(Point), (v, w) => w.WriteText("first"));
            JsonTypeMapper.AddExporter(typeof(Point), (v, w) => w.WriteText("p" + ((Point)v).X));
            try
            {
                Assert.AreEqual("[\"p4\"]", JsonTypeMapper.ExportToText(new[] { new Point { X = 4 } }));
            }
            finally
            {
                JsonTypeMapper.ClearExporters();
            }
            Assert.AreEqual("{\"X\":4,\"Y\":0}", JsonTypeMapper.ExportToText(new Point { X = 4 }));
        }

        [Test]
        public void ImportValueBuildsNodes()
        {
            JsonValue v = JsonTypeMapper.ImportValue("[[1,2],null,3]");
            Assert.AreEqual(3, v.Count);
            Assert.AreEqual(2, v[0].Count);
            Assert.IsNull(v[1]);
            Assert.AreEqual(3, (int)v[2]);
            Assert.AreEqual("[[1,2],null,3]", v.ToJsonText());

            JsonValue o = JsonTypeMapper.ImportValue("{\"a\":1,\"b\":2,\"a\":3}");
            Assert.AreEqual("{\"a\":3,\"b\":2}", o.ToJsonText());
            Assert.AreEqual(JsonKind.None, JsonTypeMapper.ImportValue("").GetKind());
            Assert.AreEqual(JsonKind.Long, JsonTypeMapper.ImportValue("[5000000000]")[0].GetKind());
            Assert.AreEqual(JsonKind.Double, JsonTypeMapper.ImportValue("[5e0]")[0].GetKind());
        }

        [Test]
        public void ImportReadsOneTextAtATime()
        {
            JsonTokenReader reader = new JsonTokenReader("{\"a\":1} [true]");
            Assert.AreEqual("{\"a\":1}", JsonTypeMapper.ImportValue(reader).ToJsonText());
            Assert.AreEqual("[true]", JsonTypeMapper.ImportValue(reader).ToJsonText());
            Assert.AreEqual(JsonKind.None, JsonTypeMapper.ImportValue(reader).GetKind());
        }

        static T ImportTyped<T>(string json)
        {
            return (T)JsonTypeMapper.ImportTyped(typeof(T), new JsonTokenReader(json));
        }

        [Test]
        public void TypedRoundTripOfNestedClasses()
        {
            Shape shape = new Shape
            {
                Name = "tri",
                Colour = Colour.Blue,
                Origin = new Point { X = -1, Y = 2 },
                Corners = new[] { new Point { X = 1 }, null, new Point { Y = 3 } },
                Weights = new List<int> { 5, 6 },
                Tags = new Dictionary<string, double> { { "w", 0.25 }, { "h", 3 } },
                Values = new[] { 1.0, 1e-300, -2.5 },
                Big = 1L << 40,
                Ratio = 0.5f,
                Small = 255,
                Letter = 'q',
                Price = 9.99m,
            };
            string text = JsonTypeMapper.ExportToText(shape);
            Shape back = ImportTyped<Shape>(text);
            Assert.AreEqual("tri", back.Name);
            Assert.AreEqual(Colour.Blue, back.Colour);
            Assert.AreEqual(-1, back.Origin.X);
            Assert.AreEqual(3, back.Corners.Length);
            Assert.IsNull(back.Corners[1], "an empty slot stays empty");
            Assert.AreEqual(3, back.Corners[2].Y);
            CollectionAssert.AreEqual(new[] { 5, 6 }, back.Weights);
            Assert.AreEqual(3.0, back.Tags["h"]);
            CollectionAssert.AreEqual(shape.Values, back.Values);
            Assert.AreEqual(1L << 40, back.Big);
            Assert.AreEqual(0.5f, back.Ratio);
            Assert.AreEqual("[0.1]", JsonTypeMapper.ExportToText(new[] { 0.1f }));
            Assert.AreEqual(255, back.Small);
            Assert.AreEqual('q', back.Letter);
            Assert.AreEqual(9.99m, back.Price);
            Assert.AreEqual(text, JsonTypeMapper.ExportToText(back));
        }

        [Test]
        public void TypedImportLeavesStaticMembersAlone()
        {
            Assert.Throws<JsonError>(() => ImportTyped<Shape>("{\"Shared\":99}"));
            Assert.Throws<JsonError>(() => ImportTyped<Shape>("{\"SharedProperty\":\"changed\"}"));
            Assert.AreEqual(1, Shape.Shared);
            Assert.AreEqual("kept", Shape.SharedProperty);
        }

        [Test]
        public void ReadOnlyPropertiesAreReadAndDropped()
        {
            Shape shape = ImportTyped<Shape>("{\"ReadOnly\":99,\"Name\":\"n\"}");
            Assert.AreEqual("n", shape.Name);
            Assert.AreEqual(7, shape.ReadOnly);
            Assert.Throws<JsonError>(() => ImportTyped<Shape>("{\"ReadOnly\":\"text\"}"), "the dropped value is still read as its type");
        }

        [Test]
        public void NonPublicAccessorsAreNeitherReadNorWritten()
        {
            Guarded guarded = ImportTyped<Guarded>("{\"Hidden\":5,\"Secret\":6}");
            Assert.AreEqual(0, guarded.Hidden);
            Assert.AreEqual("{\"Hidden\":0}", JsonTypeMapper.ExportToText(guarded), "no private getter, no indexer");
        }

        [Test]
        public void SmallNumbersFitWideTargets()
        {
            Shape shape = ImportTyped<Shape>("{\"Big\":5,\"Ratio\":2.5,\"Price\":3,\"Values\":[1,5000000000]}");
            Assert.AreEqual(5L, shape.Big);
            Assert.AreEqual(2.5f, shape.Ratio);
            Assert.AreEqual(3m, shape.Price);
            CollectionAssert.AreEqual(new[] { 1.0, 5e9 }, shape.Values);
            Assert.AreEqual(5000000000UL, ImportTyped<ulong[]>("[5000000000]")[0]);
        }

        [Test]
        public void TypedImportRefusals()
        {
            Assert.Throws<OverflowException>(() => ImportTyped<byte[]>("[300]"));
            Assert.Throws<OverflowException>(() => ImportTyped<float[]>("[1e300]"));
            Assert.Throws<FormatException>(() => ImportTyped<char[]>("[\"ab\"]"));
            Assert.AreEqual('z', ImportTyped<char[]>("['z']")[0]);
            Assert.Throws<JsonError>(() => ImportTyped<Point>("{\"x\":1}"), "member names match case-sensitively");
            Assert.Throws<JsonError>(() => ImportTyped<int[]>("[null]"));
            Assert.Throws<JsonError>(() => ImportTyped<Point>("[1]"), "not an array type");
            Assert.Throws<JsonError>(() => ImportTyped<string[]>("[{}]"), "a text cannot act as an object");
            Assert.Throws<JsonError>(() => ImportTyped<int[]>("[\"1\"]"), "no conversion from text to int");
            Assert.Throws<JsonError>(() => ImportTyped<int[]>("[1.5]"), "a double does not narrow to an int");
        }

        [Test]
        public void CustomImportersAndImplicitConversions()
        {
            JsonTypeMapper.AddImporter(typeof(string), typeof(Point), v => new Point { X = ((string)v).Length });
            try
            {
                Assert.AreEqual(3, ImportTyped<Point[]>("[\"abc\"]")[0].X);
            }
            finally
            {
                JsonTypeMapper.ClearImporters();
            }
            Assert.Throws<JsonError>(() => ImportTyped<Point[]>("[\"abc\"]"));
            Assert.AreEqual(7, ImportTyped<JsonValue[]>("[7]")[0].GetInt(), "through JsonValue's implicit conversion");
            Assert.AreEqual(Colour.Green, ImportTyped<Colour[]>("[1]")[0]);
        }

        [Test]
        public void ImportWithAnotherFactory()
        {
            int made = 0;
            IJsonWrapper node = JsonTypeMapper.ImportWithFactory(() => { made++; return new JsonValue(); }, "{\"a\":[1,{}]}");
            Assert.AreEqual(4, made);
            Assert.AreEqual("{\"a\":[1,{}]}", node.ToJsonText());
        }
    }
}
