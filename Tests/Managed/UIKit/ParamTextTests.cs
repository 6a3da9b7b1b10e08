// The parameter tree and its text form on plain mono: random trees written and read back, the
// placeholder faults (one node per container, one table per parse), quoted separators, full-width
// separators, the two writers' scalar forms, the nodes' edge cases and refused texts.
using System;
using System.Collections.Generic;
using System.Text;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class ParamTextTests
    {
        readonly List<string> logged = new List<string>();
        Action<string> previousSink;

        [SetUp]
        public void RecordErrors()
        {
            logged.Clear();
            previousSink = ParamText.errorSink;
            ParamText.errorSink = logged.Add;
        }

        [TearDown]
        public void RestoreErrors() { ParamText.errorSink = previousSink; }

        // Texts of letters, digits, the format's separators and brackets, spaces and full-width
        // characters; never a quote (the format has no escape for it).
        const string Alphabet = "abcXYZ019 ,:{}[]\t\uFF0C\uFF1A\u00e9\u540d-_.#";

        static string RandomText(Random random, int minimum)
        {
            var text = new StringBuilder();
            for (int n = random.Next(minimum, 8); n > 0; n--)
                text.Append(Alphabet[random.Next(Alphabet.Length)]);
            return text.ToString();
        }

        static object RandomTree(Random random, int depth)
        {
            int kind = depth > 3 ? 0 : random.Next(3);
            if (kind == 0)
                return RandomText(random, 0);
            if (kind == 1)
            {
                var list = new ParamList();
                for (int n = random.Next(5); n > 0; n--)
                    list.SetAt(list.Count, RandomTree(random, depth + 1));
                return list;
            }
            var map = new ParamMap();
            for (int n = random.Next(5); n > 0; n--)
                map.SetValue(RandomText(random, 1), RandomTree(random, depth + 1));
            return map;
        }

        // Equal texts, or containers of the same kind with equal values in the same order.
        public static void AssertSameTree(object expected, object actual, string path)
        {
            var expectedList = expected as ParamList;
            var expectedMap = expected as ParamMap;
            if (expectedList != null)
            {
                var list = actual as ParamList;
                Assert.IsNotNull(list, path + " is a list");
                Assert.AreEqual(expectedList.Count, list.Count, path + " count");
                for (int i = 0; i < list.Count; i++)
                    AssertSameTree(expectedList.GetAt(i), list.GetAt(i), path + "[" + i + "]");
            }
            else if (expectedMap != null)
            {
                var map = actual as ParamMap;
                Assert.IsNotNull(map, path + " is a map");
                CollectionAssert.AreEqual(expectedMap.Entries.Keys, map.Entries.Keys, path + " keys");
                foreach (KeyValuePair<string, object> entry in expectedMap.Entries)
                    AssertSameTree(entry.Value, map.GetValue(entry.Key), path + "." + entry.Key);
            }
            else
                Assert.AreEqual(expected, actual, path);
        }

        [Test]
        public void RandomTreesWrittenByTheStaticWriterParseBackEqual()
        {
            var random = new Random(236);
            for (int i = 0; i < 400; i++)
            {
                object tree = random.Next(2) == 0 ? (object)new ParamMap() : new ParamList();
                object filled = RandomTree(random, 1);
                if (filled is ParamMap || filled is ParamList)
                    tree = filled;
                var map = tree as ParamMap;
                string text = map != null ? ParamText.MapToText(map) : ParamText.ListToText((ParamList)tree);
                object back = map != null ? (object)ParamText.ParseMap(text) : ParamText.ParseList(text);
                AssertSameTree(tree, back, "tree " + i + " " + text);
                Assert.AreEqual(text, map != null ? ParamText.MapToText((ParamMap)back) : ParamText.ListToText((ParamList)back));
            }
            Assert.IsEmpty(logged);
        }

        [Test]
        public void IdenticalContainersBecomeSeparateNodes()
        {
            ParamList list = ParamText.ParseList("[{\"a\":\"1\"},{\"a\":\"1\"},[\"x\"],[\"x\"]]");
            Assert.AreEqual(4, list.Count);
            Assert.AreNotSame(list.GetAt(0), list.GetAt(1));
            Assert.AreNotSame(list.GetAt(2), list.GetAt(3));
            ((ParamMap)list.GetAt(0)).SetValue("a", "changed");
            Assert.AreEqual("1", ((ParamMap)list.GetAt(1)).GetValue("a"), "changing one leaves the other");
        }

        [Test]
        public void EachParseHasItsOwnPlaceholders()
        {
            ParamMap first = ParamText.ParseMap("{\"inner\":{\"v\":\"1\"}}");
            ParamMap second = ParamText.ParseMap("{\"inner\":{\"v\":\"2\"}}");
            Assert.AreEqual("1", ((ParamMap)first.GetValue("inner")).GetValue("v"), "a later parse does not overwrite an earlier node");
            Assert.AreEqual("2", ((ParamMap)second.GetValue("inner")).GetValue("v"));

            string token = ParamText.PlaceholderPrefix + "0" + ParamText.PlaceholderSuffix;
            Assert.IsNull(ParamText.ParseMap("{\"k\":\"" + token + "\"}"), "a token in the text is never an earlier node");
            Assert.AreEqual(1, logged.Count);
            var placeholders = new ParamMap();
            Assert.AreEqual(token, ParamText.Parse("{\"k\":\"v\"}", placeholders));
            Assert.AreEqual(1, placeholders.Count);
        }

        [Test]
        public void QuotedKeysAndValuesKeepTheFormatsCharacters()
        {
            ParamMap map = ParamText.ParseMap("{ \"a,b\" : \"c:d\", \"k{1}\":\"x, y [z]\", \"w\"：\"\uFF0C\uFF1A\" }");
            CollectionAssert.AreEqual(new[] { "a,b", "k{1}", "w" }, map.Entries.Keys);
            Assert.AreEqual("c:d", map.GetValue("a,b"));
            Assert.AreEqual("x, y [z]", map.GetValue("k{1}"), "spaces inside quotes stay");
            Assert.AreEqual("\uFF0C\uFF1A", map.GetValue("w"), "full-width characters inside quotes stay");
        }

        [Test]
        public void FullWidthSeparatorsAndUnquotedTextsAreRead()
        {
            ParamMap map = ParamText.ParseMap("{\"a\"\uFF1A\"1\"\uFF0C\"b\"\uFF1A[\"x\"\uFF0C\"y\"]}");
            Assert.AreEqual("1", map.GetValue("a"));
            AssertSameTree(ParamText.ParseList("[\"x\",\"y\"]"), map.GetValue("b"), "b");

            ParamMap bare = ParamText.ParseMap("{a: 1, b: [x, y], c: {d: 2}, e:}");
            Assert.AreEqual("1", bare.GetValue("a"));
            Assert.AreEqual("y", ((ParamList)bare.GetValue("b")).GetAt(1));
            Assert.AreEqual("2", ((ParamMap)bare.GetValue("c")).GetValue("d"));
            Assert.AreEqual("", bare.GetValue("e"));
            Assert.IsEmpty(logged);
        }

        [Test]
        public void TheTwoWritersDifferOnlyInAMapsScalarValues()
        {
            var map = new ParamMap();
            map.SetValue("n", 5);
            map.SetValue("f", 0.5f);
            map.SetValue("t", "x");
            Assert.AreEqual("{\"n\":\"\",\"f\":\"\",\"t\":\"x\"}", map.ToString());
            Assert.AreEqual("{\"n\":\"5\",\"f\":\"0.5\",\"t\":\"x\"}", ParamText.MapToText(map));
            Assert.AreEqual(ParamText.MapToText(map), ParamText.MapToText(map.Entries));

            var list = new ParamList();
            list.SetAt(0, 5);
            list.SetAt(1, map);
            Assert.AreEqual("[\"\",{\"n\":\"\",\"f\":\"\",\"t\":\"x\"}]", list.ToString());
            Assert.AreEqual("[\"\",{\"n\":\"5\",\"f\":\"0.5\",\"t\":\"x\"}]", ParamText.ListToText(list));
            Assert.AreEqual(ParamText.ListToText(list), ParamText.ListToText(list.Values));
            Assert.AreEqual("{}", new ParamMap().ToString());
            Assert.AreEqual("[]", ParamText.ListToText(new ParamList()));
            Assert.AreEqual(0, ((List<object>)list).Count, "the base list stays empty");
        }

        [Test]
        public void NodesAnswerMissingEntriesWithNull()
        {
            var map = new ParamMap();
            map.SetValue("a", "1");
            map.SetValue("missing", null);
            map.SetValue("", "x");
            map.SetValue(null, "x");
            Assert.AreEqual(1, map.Count);
            map.SetValue("a", null);
            Assert.IsFalse(map.ContainsKey("a"));
            Assert.IsNull(map.GetValue("a"));

            var list = new ParamList();
            list.SetAt(0, "a");
            list.SetAt(5, "b");
            Assert.AreEqual("b", list.GetAt(1), "an index past the end appends");
            Assert.IsNull(list.GetAt(2));
            list.SetAt(0, "c");
            Assert.AreEqual("c", list.GetAt(0));
            Assert.Throws<ArgumentOutOfRangeException>(() => list.GetAt(-1));
        }

        public static readonly string[] Refused =
        {
            "", "plain text", "{\"a\":\"1\"", "{\"a\":\"1\"}}", "[\"a\"]]", "{\"a\":\"1\",\"b\"}", "{\"a\" \"b\":\"c\"}",
            "{\"a\":\"1\"} {\"b\":\"2\"}", "[\"a\",\"b:c\"x]", "{\"a\":\"\u0001\"}",
        };

        [TestCaseSource("Refused")]
        public void MalformedTextsGiveNullAndAnError(string text)
        {
            Assert.IsNull(ParamText.ParseMap(text));
            Assert.IsNull(ParamText.ParseList(text));
            Assert.AreEqual(2, logged.Count, string.Join("\n", logged.ToArray()));
        }

        [Test]
        public void AContainerOfTheOtherKindAndANullTextGiveNull()
        {
            Assert.IsNull(ParamText.ParseMap("[\"a\"]"));
            Assert.IsNull(ParamText.ParseList("{\"a\":\"b\"}"));
            Assert.IsNull(ParamText.ParseMap(null));
            Assert.IsEmpty(logged);
        }

        [Test]
        public void DeepNestingIsRefusedAndEveryTruncationIsClean()
        {
            string deep = new string('[', ParamText.MaxDepth + 1) + new string(']', ParamText.MaxDepth + 1);
            Assert.IsNull(ParamText.ParseList(deep));
            Assert.AreEqual(1, logged.Count);
            string whole = "{\"groups\":[{\"entries\":[{\"kind\":\"single\",\"item\":\"3\"},{\"item\":\"1#2\",\"picks\":\"7\"}]}]}";
            Assert.IsNotNull(ParamText.ParseMap(whole));
            for (int length = 0; length < whole.Length; length++)
                Assert.IsNull(ParamText.ParseMap(whole.Substring(0, length)), "cut at " + length);
        }
    }
}
