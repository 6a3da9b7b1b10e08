// The settings text's format and the typed queries of well-formed values. Values that do not parse
// warn through the engine log and are tested in the engine.
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.Config;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class KeyValueConfigTests
    {
        public static KeyValueConfig Parsed(string text)
        {
            var config = new KeyValueConfig { text = text };
            Assert.IsTrue(config.Parse());
            return config;
        }

        static string Table(KeyValueConfig config)
        {
            return string.Join(" ", config.table.OrderBy(p => p.Key, StringComparer.Ordinal).Select(p => p.Key + ":" + p.Value).ToArray());
        }

        [TestCase("\uFEFFa=1\r\n\r\nb = 2", "a:1 b:2")]
        [TestCase("\uFEFFspeed = 5", "speed:5")]
        [TestCase("\uFEFFspeed=5", "speed:5")]
        [TestCase("\uFEFFspeed 5", "speed:5")]
        [TestCase("\uFEFFa = b c\nd=e=f\nlonely\nok=1", "ok:1")]
        [TestCase("\uFEFF# a comment = 1\n#x=2\ny=3", "y:3")]
        [TestCase("abc=1", "abc:1")]
        [TestCase("\uFEFFkey=1\nKey=2\nkey=3", "Key:2 key:3")]
        [TestCase("\uFEFF\r\r\n\n", "")]
        [TestCase("", "")]
        public void LinesGiveTheirKeyAndValue(string text, string table)
        {
            Assert.AreEqual(table, Table(Parsed(text)));
        }

        [Test]
        public void OnlyAByteOrderMarkIsDroppedAndTheTextKeepsTheRest()
        {
            KeyValueConfig config = Parsed("\uFEFFa=1");
            Assert.AreEqual("a=1", config.text);
            Assert.AreEqual("abc=1", Parsed("abc=1").text);
        }

        [Test]
        public void WithoutTextNothingParsesAndEveryGetterGivesItsDefault()
        {
            var config = new KeyValueConfig();
            Assert.IsFalse(config.Parse());
            Assert.AreEqual(-1, config.GetInt("a", -1));
            Assert.AreEqual(int.MaxValue, config.GetInt("a", int.MaxValue));
            Assert.AreEqual(2.5f, config.GetFloat("a", 2.5f));
            Assert.AreEqual("d", config.GetString("a", "d"));
            Assert.IsNull(config.GetIntArray("a"));
            Assert.IsNull(config.GetFloatArray("a"));
        }

        [Test]
        public void ValuesParseInTheInvariantCulture()
        {
            KeyValueConfig config = Parsed("\uFEFFi=-42\nf=1.5\nlist=3,4,5\none=7\ngap=1,,2\nfs=0.25,2\ns=Text");
            Assert.AreEqual(-42, config.GetInt("i", 0));
            Assert.AreEqual(1.5f, config.GetFloat("f", 0f));
            Assert.AreEqual(-42f, config.GetFloat("i", 0f));
            CollectionAssert.AreEqual(new[] { 3, 4, 5 }, config.GetIntArray("list"));
            CollectionAssert.AreEqual(new[] { 7 }, config.GetIntArray("one"));
            CollectionAssert.AreEqual(new[] { 1, 2 }, config.GetIntArray("gap"));
            CollectionAssert.AreEqual(new[] { 0.25f, 2f }, config.GetFloatArray("fs"));
            Assert.AreEqual("Text", config.GetString("s", null));
            Assert.AreEqual("d", config.GetString("S", "d"), "keys are case-sensitive");
        }

        [Test]
        public void ParsingAgainStartsFromAnEmptyTable()
        {
            KeyValueConfig config = Parsed("\uFEFFa=1");
            config.text = "\uFEFFb=2";
            Assert.IsTrue(config.Parse());
            Assert.AreEqual("b:2", Table(config));
        }
    }
}
