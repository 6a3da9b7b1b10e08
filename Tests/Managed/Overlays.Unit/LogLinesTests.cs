// The consoles' and the feeder's line lists: newest first, oldest first, capped, cleared.
using System.Linq;
using GameScripts.Debugging;
using NUnit.Framework;

namespace OverlaysUnitTests
{
    [TestFixture]
    public class LogLinesTests
    {
        [Test]
        public void TheNewestLineComesFirstAndThePastTheCapGo()
        {
            var lines = new LogLines(3);
            Assert.AreEqual("", lines.NewestFirst);
            lines.Add("one");
            lines.Add("two");
            Assert.AreEqual("two\none", lines.NewestFirst);
            lines.Add("three");
            lines.Add("four");
            Assert.AreEqual(3, lines.Count);
            Assert.AreEqual("four\nthree\ntwo", lines.NewestFirst, "the oldest went");
            CollectionAssert.AreEqual(new[] { "two", "three", "four" }, lines.OldestFirst.ToArray());
            lines.Add(null);
            Assert.AreEqual("\nfour\nthree", lines.NewestFirst, "a null line is an empty one");
            lines.Clear();
            Assert.AreEqual(0, lines.Count);
            Assert.AreEqual("", lines.NewestFirst);
        }

        [Test]
        public void TheDefaultCapHoldsThatManyLines()
        {
            var lines = new LogLines();
            for (int i = 0; i < LogLines.DefaultCap * 3; i++)
                lines.Add("line " + i);
            Assert.AreEqual(LogLines.DefaultCap, lines.Count);
            StringAssert.StartsWith("line " + (LogLines.DefaultCap * 3 - 1) + "\n", lines.NewestFirst);
        }
    }
}
