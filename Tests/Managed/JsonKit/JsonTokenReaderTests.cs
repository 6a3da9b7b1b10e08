using System;
using System.IO;
using NUnit.Framework;
using JsonKit;

namespace JsonKit.Tests
{
    [TestFixture]
    public class JsonTokenReaderTests
    {
        [TestCase("{\"a\":1}", "BeginObject MemberName:a IntNumber:1 EndObject")]
        [TestCase("[1][2]", "BeginArray IntNumber:1 EndArray BeginArray IntNumber:2 EndArray")]
        [TestCase("[2147483648]", "BeginArray LongNumber:2147483648 EndArray")]
        [TestCase("[-9223372036854775808]", "BeginArray LongNumber:-9223372036854775808 EndArray")]
        [TestCase("[12345678901234567890]", "BeginArray DoubleNumber:1.23456789012346E+19 EndArray")]
        [TestCase("[1.5,1e3,2E-2,-0.25e+1]", "BeginArray DoubleNumber:1.5 DoubleNumber:1000 DoubleNumber:0.02 DoubleNumber:-2.5 EndArray")]
        [TestCase("[-0]", "BeginArray IntNumber:0 EndArray")]
        [TestCase("[0 ]", "BeginArray IntNumber:0 EndArray")]
        [TestCase("[true,false,null]", "BeginArray BooleanLiteral:True BooleanLiteral:False NullLiteral EndArray")]
        [TestCase("[[],{}]", "BeginArray BeginArray EndArray BeginObject EndObject EndArray")]
        [TestCase("[\"\",\"x\"]", "BeginArray TextValue: TextValue:x EndArray")]
        [TestCase("{'k':'say \"hi\"'}", "BeginObject MemberName:k TextValue:say \"hi\" EndObject")]
        [TestCase("[\"\\u00e9\\n\\t\\/\\\\\\\"\\'\"]", "BeginArray TextValue:\u00e9\n\t/\\\"' EndArray")]
        [TestCase("[\"\\ud83d\\ude00\"]", "BeginArray TextValue:\ud83d\ude00 EndArray")]
        [TestCase("[\"raw\u0001\ttab\"]", "BeginArray TextValue:raw\u0001\ttab EndArray")]
        [TestCase("\v\f[1 /* note */ ,2 // line\n]", "BeginArray IntNumber:1 IntNumber:2 EndArray")]
        [TestCase("[1]/* a ** b */[2]", "BeginArray IntNumber:1 EndArray BeginArray IntNumber:2 EndArray")]
        [TestCase("{\"a\":{\"b\":[1,{\"c\":null}]},\"d\":\"e\"}",
            "BeginObject MemberName:a BeginObject MemberName:b BeginArray IntNumber:1 BeginObject MemberName:c NullLiteral EndObject EndArray EndObject MemberName:d TextValue:e EndObject")]
        [TestCase("", "")]
        [TestCase("  \n ", "")]
        public void TokensOfValidInput(string json, string expected)
        {
            Assert.AreEqual(expected, Tokens.Of(json));
        }

        // The sign of a zero survives the read, and a written double reads back as itself.
        [TestCase("[-0.0]", true)]
        [TestCase("[-0e5]", true)]
        [TestCase("[ -0.0E-3]", true)]
        [TestCase("[0.0]", false)]
        [TestCase("[0e5]", false)]
        public void ZeroDoublesKeepTheirSign(string json, bool negative)
        {
            JsonTokenReader reader = new JsonTokenReader(json);
            reader.Next();
            Assert.IsTrue(reader.Next());
            Assert.AreEqual(JsonTokenKind.DoubleNumber, reader.Token);
            double value = (double)reader.Value;
            Assert.AreEqual(0.0, value);
            Assert.AreEqual(negative, double.IsNegativeInfinity(1.0 / value), json);
        }

        [Test]
        public void NegativeZeroRoundTripsThroughTheMapper()
        {
            // Made at run time: the compiler's array initializers drop the sign of a zero constant.
            double negativeZero = BitConverter.Int64BitsToDouble(long.MinValue);
            double[] back = (double[])JsonTypeMapper.ImportTyped(typeof(double[]),
                new JsonTokenReader(JsonTypeMapper.ExportToText(new[] { negativeZero, 0.0 })));
            Assert.IsTrue(double.IsNegativeInfinity(1.0 / back[0]));
            Assert.IsTrue(double.IsPositiveInfinity(1.0 / back[1]));
            float[] single = (float[])JsonTypeMapper.ImportTyped(typeof(float[]),
                new JsonTokenReader(JsonTypeMapper.ExportToText(new[] { (float)negativeZero })));
            Assert.IsTrue(float.IsNegativeInfinity(1.0f / single[0]));
        }

        [Test]
        public void EndOfTextMarksEachCompleteText()
        {
            JsonTokenReader reader = new JsonTokenReader("{\"a\":1} [2]");
            Assert.IsTrue(reader.Next());
            Assert.IsFalse(reader.EndOfText);
            reader.Next();
            reader.Next();
            Assert.IsTrue(reader.Next());
            Assert.AreEqual(JsonTokenKind.EndObject, reader.Token);
            Assert.IsTrue(reader.EndOfText);
            Assert.IsTrue(reader.Next());
            Assert.AreEqual(JsonTokenKind.BeginArray, reader.Token);
            Assert.IsFalse(reader.EndOfText);
            reader.Next();
            reader.Next();
            Assert.IsTrue(reader.EndOfText && reader.EndOfInput);
            Assert.IsFalse(reader.Next());
            Assert.AreEqual(JsonTokenKind.NoToken, reader.Token);
            Assert.IsNull(reader.Value);
        }

        [Test]
        public void ReadsACharacterSourceWithoutClosingIt()
        {
            StringReader source = new StringReader("[1, \"two\"]");
            Assert.AreEqual("BeginArray IntNumber:1 TextValue:two EndArray", Tokens.Of(new JsonTokenReader(source)));
            Assert.AreEqual(-1, source.Peek(), "the caller's source stays open");
        }

        [Test]
        public void AbsentSourcesAreRefused()
        {
            Assert.AreEqual("json", Assert.Throws<ArgumentNullException>(() => new JsonTokenReader((string)null)).ParamName);
            Assert.AreEqual("reader", Assert.Throws<ArgumentNullException>(() => new JsonTokenReader((TextReader)null)).ParamName);
        }

        [Test]
        public void CloseEndsReading()
        {
            JsonTokenReader reader = new JsonTokenReader("[1,2]");
            reader.Next();
            reader.Close();
            Assert.IsFalse(reader.Next());
        }

        // Each malformed input raises JsonError at some Next call; none crashes, loops or passes.
        [TestCase("1 ")]                  // the top level must be an object or an array
        [TestCase("\"text\"")]
        [TestCase("true ")]
        [TestCase("[01]")]                // leading zero
        [TestCase("[+1]")]
        [TestCase("[.5]")]
        [TestCase("[1.]")]
        [TestCase("[1.e5]")]
        [TestCase("[1e]")]
        [TestCase("[1e+,2]")]             // an exponent without digits
        [TestCase("[1e400]")]             // beyond the double range
        [TestCase("[1:2]")]               // a number ends only at white space , ] }
        [TestCase("[1,]")]
        [TestCase("[,1]")]
        [TestCase("{\"a\"}")]
        [TestCase("{\"a\":1,}")]
        [TestCase("{\"a\" 1}")]
        [TestCase("{1:2}")]
        [TestCase("{\"a\":1]")]
        [TestCase("[1}")]
        [TestCase("]")]
        [TestCase("[tru]")]
        [TestCase("[nul ]")]
        [TestCase("[True]")]
        [TestCase("[\"\\x\"]")]           // unknown escape
        [TestCase("[\"\\u12g4\"]")]
        [TestCase("['it's']")]            // the apostrophe ends a single-quoted string
        [TestCase("[\"abc")]              // input ends inside a string
        [TestCase("[12")]                 // ... inside a number
        [TestCase("[-")]                  // ... after a minus sign
        [TestCase("[tr")]                 // ... inside a keyword
        [TestCase("{\"a\":[1,2")]
        [TestCase("[1] x")]
        [TestCase("[/x]")]
        [TestCase("[1]\u0000")]
        public void MalformedInputRaisesJsonError(string json)
        {
            Assert.Throws<JsonError>(() => Tokens.Of(json));
        }

        [Test]
        public void ExtensionsCanBeSwitchedOff()
        {
            Assert.Throws<JsonError>(() => Tokens.Of("[1 /* c */]", comments: false));
            Assert.Throws<JsonError>(() => Tokens.Of("['x']", singleQuotes: false));
            Assert.AreEqual("BeginArray TextValue:x EndArray", Tokens.Of("[\"x\"]", comments: false, singleQuotes: false));
        }

        [Test]
        public void ScannerErrorNamesTheCharacter()
        {
            JsonError error = Assert.Throws<JsonError>(() => Tokens.Of("[#]"));
            StringAssert.Contains("#", error.Message);
        }

        [Test]
        public void EveryTruncationAndCorruptionFailsCleanly()
        {
            string valid = "{\"name\":\"caf\\u00e9\",'list':[1,-2.5e3,true,null,{\"x\":[]}], /*c*/ \"n\":123456789012}";
            Assert.DoesNotThrow(() => Tokens.Of(valid));
            for (int length = 0; length < valid.Length; length++)
                ReadsOrRefuses(valid.Substring(0, length));

            Random random = new Random(1234);
            const string noise = "{}[]\",:'/\\*-+.eE0123456789 \ntrufalsn\u00e9\u0000x";
            for (int round = 0; round < 3000; round++)
            {
                char[] text = valid.ToCharArray();
                int edits = 1 + random.Next(3);
                for (int e = 0; e < edits; e++)
                    text[random.Next(text.Length)] = noise[random.Next(noise.Length)];
                ReadsOrRefuses(new string(text));
            }
        }

        static void ReadsOrRefuses(string json)
        {
            try
            {
                JsonTokenReader reader = new JsonTokenReader(json);
                for (int tokens = 0; reader.Next(); tokens++)
                    Assert.Less(tokens, json.Length + 2, "the reader must not loop: " + json);
            }
            catch (JsonError)
            {
            }
        }
    }
}
