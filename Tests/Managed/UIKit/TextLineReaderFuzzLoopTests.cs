// Mutated language texts through the key-value reader: every input is read without an exception,
// into trimmed keys that hold no line break.
using System.Collections.Generic;
using NUnit.Framework;
using Tarnu.Tests.Support;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class TextLineReaderFuzzLoopTests
    {
        const int RandomSeed = 66;
        const int MutatedInputs = 20000;

        static readonly string[] Seeds =
        {
            "# interface texts\ngreeting = Hello\nflag = green\n",
            "greeting = Hallo\r\nflag = blue\r\nc=d=e\r\n",
            "\n\n  \r\n名前 = 名字\ncafé=crème",
        };

        static readonly string[] Tokens = { "=", "\n", "\r", "\r\n", " ", "\t", "\u0000", "\u00e9", "\xff", "==" };

        static void Read(byte[] input)
        {
            foreach (KeyValuePair<string, string> pair in new TextLineReader(input).ReadDictionary())
            {
                if (pair.Key != pair.Key.Trim() || pair.Key.IndexOf('\n') >= 0 || pair.Value.IndexOf('\r') >= 0)
                    Assert.Fail("a pair read badly: [{0}] = [{1}]", pair.Key, pair.Value);
            }
        }

        [Test]
        public void MutatedTextsAreReadCleanly()
        {
            var loop = new MutationFuzzLoop(System.Array.ConvertAll(Seeds, MutationFuzzLoop.Utf8), System.Array.ConvertAll(Tokens, MutationFuzzLoop.Utf8), RandomSeed);
            Assert.AreEqual(Seeds.Length + MutatedInputs, loop.Run(MutatedInputs, new System.Type[0], Read));
        }
    }
}
