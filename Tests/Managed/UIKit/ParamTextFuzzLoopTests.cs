// Mutated parameter texts: every input is read without an exception, and what is read writes out
// and reads back as the same tree.
using NUnit.Framework;
using Tarnu.Tests.Support;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class ParamTextFuzzLoopTests
    {
        const int RandomSeed = 236;
        const int MutatedInputs = 5000;

        static readonly string[] Seeds =
        {
            "{\"groups\":[{\"entries\":[{\"kind\":\"single\",\"item\":\"3\",\"nested\":\"1\"},{\"item\":\"1#2#3\",\"picks\":\"7\"}]}]}",
            "[\"a,b\",{\"k:1\":\"v w\"},[],{}]",
            "{a\uFF1A1\uFF0Cb\uFF1A[x,y]}",
        };

        static readonly string[] Tokens = { "{", "}", "[", "]", ",", ":", "\"", " ", "\uFF0C", "\u0002", "{}", "[[" };

        static void Read(byte[] input)
        {
            string text = System.Text.Encoding.UTF8.GetString(input);
            ParamMap map = ParamText.ParseMap(text);
            if (map != null)
                ParamTextTests.AssertSameTree(map, ParamText.ParseMap(ParamText.MapToText(map)), "map");
            ParamList list = ParamText.ParseList(text);
            if (list != null)
                ParamTextTests.AssertSameTree(list, ParamText.ParseList(ParamText.ListToText(list)), "list");
        }

        [Test]
        public void MutatedTextsAreReadCleanly()
        {
            System.Action<string> previous = ParamText.errorSink;
            ParamText.errorSink = message => {};
            try
            {
                var loop = new MutationFuzzLoop(System.Array.ConvertAll(Seeds, MutationFuzzLoop.Utf8), System.Array.ConvertAll(Tokens, MutationFuzzLoop.Utf8), RandomSeed);
                Assert.AreEqual(Seeds.Length + MutatedInputs, loop.Run(MutatedInputs, new System.Type[0], Read));
            }
            finally
            {
                ParamText.errorSink = previous;
            }
        }
    }
}
