// The key-value text reader: lines split at the first equals sign and trimmed, every kind of line
// break, blank and control-character lines skipped, a duplicated key, and UTF-8 texts.
using System.Collections.Generic;
using System.Text;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class TextLineReaderTests
    {
        static Dictionary<string, string> Read(string text) { return new TextLineReader(Encoding.UTF8.GetBytes(text)).ReadDictionary(); }

        [Test]
        public void PairsOfEveryLayout()
        {
            var cases = new[]
            {
                new { text = "a = b\nc=d=e\nno pair here\n", pairs = new[] { "a", "b", "c", "d=e" } },
                new { text = "\n\n  \r\nfirst = 1\r\nsecond = 2\r\n", pairs = new[] { "first", "1", "second", "2" } },
                new { text = "x=1\n\n\n\ny=2", pairs = new[] { "x", "1", "y", "2" } },
                new { text = "\x01\x02k\t=\tv \n\x1f\x1fz=\r", pairs = new[] { "k", "v", "z", "" } },
                new { text = "dup = first\ndup = later", pairs = new[] { "dup", "later" } },
                new { text = "名前 = 名字\ncafé=crème", pairs = new[] { "名前", "名字", "café", "crème" } },
                new { text = "", pairs = new string[0] },
            };
            foreach (var c in cases)
            {
                Dictionary<string, string> read = Read(c.text);
                Assert.AreEqual(c.pairs.Length / 2, read.Count, c.text);
                for (int i = 0; i < c.pairs.Length; i += 2)
                    Assert.AreEqual(c.pairs[i + 1], read[c.pairs[i]], c.text);
            }
        }

        [Test]
        public void LinesComeWithoutBreaksUntilNone()
        {
            var reader = new TextLineReader(Encoding.UTF8.GetBytes("\r\n one\r\n\r\ntwo"));
            Assert.IsTrue(reader.CanRead);
            Assert.AreEqual(" one", reader.ReadLine());
            Assert.AreEqual("two", reader.ReadLine());
            Assert.IsFalse(reader.CanRead);
            Assert.IsNull(reader.ReadLine());
            Assert.IsNull(new TextLineReader((byte[])null).ReadLine());
            Assert.AreEqual(0, new TextLineReader((byte[])null).ReadDictionary().Count);
        }
    }
}
