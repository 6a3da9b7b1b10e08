using System;
using System.IO;
using System.Text;
using NUnit.Framework;
using JsonKit;
using Tarnu.Tests.Support;

namespace JsonKit.Tests
{
    /// <summary>Mutated JSON text through the token reader, the value import and the typed import:
    /// every input is read or refused with a JsonError, or, in the typed import, with the error of a
    /// conversion (overflow, format) or of a dictionary given one key twice.</summary>
    [TestFixture]
    public class JsonKitFuzzLoopTests
    {
        const int RandomSeed = 24;
        const int MutatedInputs = 50000;

        static readonly string[] Seeds =
        {
            "{\"Name\":\"box\",\"Colour\":3,\"Origin\":{\"X\":1,\"Y\":-2},\"Corners\":[{\"X\":0,\"Y\":0},{\"X\":4,\"Y\":5}]," +
                "\"Weights\":[1,2,3],\"Tags\":{\"a\":1.5,\"b\":-2e10},\"Values\":[0.1,1E+3],\"Big\":9223372036854775807," +
                "\"Ratio\":0.25,\"Small\":255,\"Letter\":\"x\",\"Price\":12.50}",
            "[1, -0, 3.5e-7, true, false, null, \"esc \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u00e9 \\ud83d\\ude00\", [], {}]",
            "{\"deep\":[[[[{\"x\":[1,[2,[3]]]}]]]], \"text\": \"caf\u00e9 \u4e2d\"}",
            "  \"just a string\"  ",
            "-12345678901234567890",
        };

        static readonly string[] Tokens =
        {
            "{", "}", "[", "]", ":", ",", "\"", "\\", "\\u", "\\ud800", "true", "false", "null", "-", "1e999", "0.", "9999999999999999999999",
            "\"Corners\":", "\"Tags\":{", "\"Weights\":[", "\u0000", "/*", "//",
        };

        static string Text(byte[] input) { return Encoding.UTF8.GetString(input); }

        static void ReadTokens(byte[] input)
        {
            var reader = new JsonTokenReader(Text(input));
            while (reader.Next())
            {
            }
        }

        [Test]
        public void MutatedTextIsReadOrRefusedCleanly()
        {
            var loop = new MutationFuzzLoop(Array.ConvertAll(Seeds, MutationFuzzLoop.Utf8), Array.ConvertAll(Tokens, MutationFuzzLoop.Utf8), RandomSeed);
            int accepted = loop.Run(MutatedInputs, new[] { typeof(JsonError), typeof(OverflowException), typeof(FormatException), typeof(ArgumentException) }, ReadTokens,
                input => JsonTypeMapper.ImportValue(Text(input)),
                input => JsonTypeMapper.ImportTyped(typeof(Shape), new JsonTokenReader(new StringReader(Text(input)))));
            Assert.Greater(accepted, Seeds.Length, "the mutations should keep some inputs valid");
        }
    }
}
