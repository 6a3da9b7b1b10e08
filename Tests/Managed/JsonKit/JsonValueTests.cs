using System;
using System.Collections;
using System.Collections.Generic;
using NUnit.Framework;
using JsonKit;

namespace JsonKit.Tests
{
    [TestFixture]
    public class JsonValueTests
    {
        static IEnumerable<TestCaseData> Constructions()
        {
            yield return new TestCaseData(new JsonValue(), JsonKind.None);
            yield return new TestCaseData(new JsonValue(true), JsonKind.Boolean);
            yield return new TestCaseData(new JsonValue(1.5), JsonKind.Double);
            yield return new TestCaseData(new JsonValue(7), JsonKind.Int);
            yield return new TestCaseData(new JsonValue(7L), JsonKind.Long);
            yield return new TestCaseData(new JsonValue("x"), JsonKind.String);
            yield return new TestCaseData(new JsonValue((string)null), JsonKind.String);
            yield return new TestCaseData(new JsonValue((object)false), JsonKind.Boolean);
            yield return new TestCaseData(new JsonValue((object)2.0), JsonKind.Double);
            yield return new TestCaseData(new JsonValue((object)3), JsonKind.Int);
            yield return new TestCaseData(new JsonValue((object)3L), JsonKind.Long);
            yield return new TestCaseData(new JsonValue((object)"t"), JsonKind.String);
        }

        [TestCaseSource("Constructions")]
        public void ConstructionYieldsItsKind(JsonValue value, JsonKind kind)
        {
            Assert.AreEqual(kind, value.GetKind());
            Assert.AreEqual(kind == JsonKind.Boolean, value.HoldsBoolean);
            Assert.AreEqual(kind == JsonKind.Double, value.HoldsDouble);
            Assert.AreEqual(kind == JsonKind.Int, value.HoldsInt);
            Assert.AreEqual(kind == JsonKind.Long, value.HoldsLong);
            Assert.AreEqual(kind == JsonKind.String, value.HoldsString);
            Assert.IsFalse(value.HoldsArray || value.HoldsObject);
        }

        [TestCase((short)5)]
        [TestCase(1.5f)]
        [TestCase('c')]
        [TestCase(null)]
        public void DynamicValuesOfOtherTypesAreRefused(object value)
        {
            Assert.Throws<ArgumentException>(() => new JsonValue(value));
        }

        [Test]
        public void AccessorsAndConversionsDoNotWiden()
        {
            JsonValue big = 5L;
            Assert.Throws<InvalidOperationException>(() => big.GetInt());
            Assert.Throws<InvalidCastException>(() => ((int)big).ToString());
            Assert.AreEqual(5L, (long)big);
            Assert.Throws<InvalidOperationException>(() => new JsonValue(1).GetDouble());
            Assert.Throws<InvalidCastException>(() => ((double)new JsonValue(1)).ToString());
            Assert.Throws<InvalidCastException>(() => ((string)new JsonValue(true)).ToString());
            Assert.IsTrue((bool)new JsonValue(true));
            Assert.AreEqual(JsonKind.Long, big.GetKind(), "a refused access leaves the node alone");
        }

        [Test]
        public void SetKindInitialisesOnlyANewKind()
        {
            JsonValue v = 42;
            v.SetKind(JsonKind.Int);
            Assert.AreEqual(42, v.GetInt());
            v.SetKind(JsonKind.Double);
            Assert.AreEqual(0.0, v.GetDouble());
            v.SetKind(JsonKind.String);
            Assert.AreEqual("", v.GetString());
            v.SetString("text");
            v.SetInt(3);
            Assert.AreEqual(JsonKind.Int, v.GetKind(), "scalar setters replace the kind");
        }

        [Test]
        public void UnknownKindCodeIsNothingAndWritesNothing()
        {
            JsonValue v = new JsonValue();
            v.SetKind((JsonKind)9);
            Assert.AreEqual(9, (int)v.GetKind());
            Assert.IsFalse(v.HoldsArray || v.HoldsObject || v.HoldsString || v.HoldsInt || v.HoldsLong || v.HoldsDouble || v.HoldsBoolean);
            Assert.AreEqual("", v.ToJsonText());
            Assert.Throws<InvalidOperationException>(() => v.Get("a"));
            Assert.Throws<InvalidOperationException>(() => v.Add(1));
            Assert.Throws<InvalidOperationException>(() => { int n = v.Count; });
        }

        [Test]
        public void FreshNodeBecomesContainerOnFirstUseButNotForCount()
        {
            JsonValue v = new JsonValue();
            Assert.Throws<InvalidOperationException>(() => { int n = v.Count; });
            Assert.AreEqual(JsonKind.None, v.GetKind());
            Assert.IsNull(v.Get("anything"));
            Assert.AreEqual(JsonKind.Object, v.GetKind());
            Assert.AreEqual(0, v.Count);
            Assert.Throws<InvalidOperationException>(() => v.Add(1), "an object is not an array");

            JsonValue a = new JsonValue();
            Assert.AreEqual(0, a.Add(1));
            Assert.AreEqual(1, a.Add(null));
            Assert.AreEqual(JsonKind.Array, a.GetKind());
            Assert.AreEqual("[1,null]", a.ToJsonText());
            Assert.Throws<InvalidOperationException>(() => a.Get("x"));
            Assert.Throws<InvalidOperationException>(() => new JsonValue(1).Add(1));
        }

        [Test]
        public void MembersKeepTheirFirstPositionAndTheirLastValue()
        {
            JsonValue o = new JsonValue();
            o.Set("b", "x");
            o.Set("a", "y");
            o.Set("b", "z");
            Assert.AreEqual("{\"b\":\"z\",\"a\":\"y\"}", o.ToJsonText());
            CollectionAssert.AreEqual(new[] { "b", "a" }, o.Keys);
            Assert.AreEqual("z", (string)o.At(0));
            o.Remove("b");
            Assert.AreEqual("y", (string)o.At(0));
            o.Remove("missing");
            Assert.AreEqual(1, o.Count);
            o.SetAt(0, 5);
            Assert.AreEqual(5, (int)o["a"]);
        }

        [Test]
        public void DictionaryStyleAddRefusesBadKeysAndDuplicates()
        {
            JsonValue o = new JsonValue();
            o.Add("k", 1);
            Assert.Throws<ArgumentException>(() => o.Add("k", 2));
            Assert.Throws<ArgumentException>(() => o.Add(3, 2));
            Assert.Throws<ArgumentException>(() => ((IDictionary)o)[4] = 1);
            Assert.AreEqual("{\"k\":1}", o.ToJsonText());
            Assert.IsTrue(o.Contains("k") && o.HasMember("k"));
            Assert.IsFalse(o.Contains(3));
            ((IDictionary)o)["n"] = null;
            Assert.AreEqual("{\"k\":1,\"n\":null}", o.ToJsonText());
        }

        [Test]
        public void KeysAndValuesAreSnapshots()
        {
            JsonValue o = new JsonValue();
            o["a"] = 1;
            ICollection keys = o.Keys;
            ICollection values = o.Values;
            o["b"] = 2;
            Assert.AreEqual(1, keys.Count);
            Assert.AreEqual(1, values.Count);
        }

        [Test]
        public void MemberEnumerationKeepsInsertionOrderAndStopsOnChange()
        {
            JsonValue o = new JsonValue();
            o["z"] = 1;
            o["a"] = 2;
            IDictionaryEnumerator e = ((IDictionary)o).GetEnumerator();
            Assert.IsTrue(e.MoveNext());
            Assert.AreEqual("z", e.Key);
            Assert.AreEqual(new DictionaryEntry("z", o["z"]), e.Current);
            Assert.IsTrue(e.MoveNext());
            Assert.AreEqual("a", e.Entry.Key);
            Assert.IsFalse(e.MoveNext());
            e.Reset();
            Assert.IsTrue(e.MoveNext());
            o["c"] = 3;
            Assert.Throws<InvalidOperationException>(() => e.MoveNext());
        }

        [Test]
        public void ArrayOperationsCompareByIdentity()
        {
            JsonValue a = new JsonValue();
            JsonValue one = 1;
            a.Add(one);
            a.Insert(0, "first");
            IList list = a;
            Assert.AreEqual(1, a.IndexOf(one));
            Assert.AreEqual(-1, a.IndexOf(new JsonValue(1)), "an equal but different node is not found");
            Assert.IsFalse(list.Contains(new JsonValue(1)));
            list.Remove(new JsonValue(1));
            Assert.AreEqual(2, a.Count);
            list.Remove(one);
            Assert.AreEqual("[\"first\"]", a.ToJsonText());
            Assert.Throws<ArgumentOutOfRangeException>(() => { object x = list[3]; });
            a.RemoveAt(0);
            Assert.AreEqual("[]", a.ToJsonText());
        }

        [Test]
        public void ContainersEnumerate()
        {
            JsonValue a = new JsonValue();
            a.Add(1);
            a.Add(2);
            var seen = new List<int>();
            foreach (JsonValue e in a)
                seen.Add((int)e);
            CollectionAssert.AreEqual(new[] { 1, 2 }, seen);

            JsonValue o = new JsonValue();
            o["x"] = true;
            foreach (DictionaryEntry entry in o)
                Assert.AreEqual("x", entry.Key);
            Assert.Throws<InvalidOperationException>(() => new JsonValue(1).GetEnumerator());
        }

        [Test]
        public void ClearEmptiesContainersAndIgnoresScalars()
        {
            JsonValue o = new JsonValue();
            o["a"] = 1;
            o.Clear();
            Assert.AreEqual("{}", o.ToJsonText());
            JsonValue s = "text";
            s.Clear();
            Assert.AreEqual("text", s.GetString());
            Assert.AreEqual("", new JsonValue().ToJsonText());
        }

        [Test]
        public void TextIsFreshAfterAChildChanges()
        {
            JsonValue child = new JsonValue();
            child["n"] = 1;
            JsonValue parent = new JsonValue();
            parent.Add(child);
            Assert.AreEqual("[{\"n\":1}]", parent.ToJsonText());
            child["n"] = 2;
            Assert.AreEqual("[{\"n\":2}]", parent.ToJsonText());
            child.SetKind(JsonKind.Int);
            Assert.AreEqual("[0]", parent.ToJsonText());
        }

        [Test]
        public void ValuelessNodesInsideContainersAreWrittenAsNull()
        {
            JsonValue o = new JsonValue();
            o["a"] = new JsonValue();
            o.Add("b", null);
            Assert.AreEqual("{\"a\":null,\"b\":null}", o.ToJsonText());
        }

        [Test]
        public void WriteToRestoresTheWritersValidation()
        {
            JsonWriter writer = new JsonWriter();
            new JsonValue(3).WriteTo(writer);
            Assert.AreEqual("3", writer.ToString());
            Assert.IsTrue(writer.Validation);
        }

        [Test]
        public void ToStringIsTheReadableForm()
        {
            Assert.AreEqual("True", new JsonValue(true).ToString());
            Assert.AreEqual("text", new JsonValue("text").ToString());
            Assert.AreEqual((12).ToString(), new JsonValue(12).ToString());
            JsonValue array = new JsonValue();
            array.Add(1);
            Assert.AreNotEqual(new JsonValue().ToString(), array.ToString());
        }

        [Test]
        public void EqualityIsIdentity()
        {
            JsonValue a = 1;
            Assert.IsFalse(a.Equals(new JsonValue(1)));
            Assert.IsTrue(a.Equals(a));
        }

        static IEnumerable<TestCaseData> Comparisons()
        {
            yield return new TestCaseData(new JsonValue(1), new JsonValue(2), -1);
            yield return new TestCaseData(new JsonValue(2L), new JsonValue(2L), 0);
            yield return new TestCaseData(new JsonValue(false), new JsonValue(true), -1);
            yield return new TestCaseData(new JsonValue(double.NaN), new JsonValue(-1e300), -1);
            yield return new TestCaseData(new JsonValue(double.NaN), new JsonValue(double.NaN), 0);
            yield return new TestCaseData(new JsonValue("a"), new JsonValue((string)null), 1);
            yield return new TestCaseData(new JsonValue(), new JsonValue(), 0);
            yield return new TestCaseData(new JsonValue(5), new JsonValue(1L), -1);
        }

        [TestCaseSource("Comparisons")]
        public void CompareToIsAntisymmetric(JsonValue a, JsonValue b, int expected)
        {
            Assert.AreEqual(expected, a.CompareTo(b));
            Assert.AreEqual(-expected, b.CompareTo(a));
        }

        [Test]
        public void ContainersHaveAConsistentOrder()
        {
            var nodes = new List<JsonValue>();
            for (int i = 0; i < 6; i++)
            {
                JsonValue n = new JsonValue();
                if (i % 2 == 0)
                    n.Add(i);
                else
                    n["k"] = i;
                nodes.Add(n);
            }
            nodes.Add(new JsonValue(1));
            foreach (JsonValue a in nodes)
            {
                Assert.AreEqual(0, a.CompareTo(a));
                foreach (JsonValue b in nodes)
                {
                    if (a == b)
                        continue;
                    Assert.AreEqual(-a.CompareTo(b), b.CompareTo(a));
                    Assert.AreNotEqual(0, a.CompareTo(b));
                    foreach (JsonValue c in nodes)
                        if (a.CompareTo(b) < 0 && b.CompareTo(c) < 0)
                            Assert.Less(a.CompareTo(c), 0, "transitive");
                }
            }
            Assert.AreEqual(-1, new JsonValue(1).CompareTo("not a node"));
        }
    }
}
