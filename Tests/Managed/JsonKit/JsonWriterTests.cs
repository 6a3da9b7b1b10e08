using System;
using System.Globalization;
using System.IO;
using System.Text;
using NUnit.Framework;
using JsonKit;

namespace JsonKit.Tests
{
    [TestFixture]
    public class JsonWriterTests
    {
        static string Written(Action<JsonWriter> steps)
        {
            JsonWriter writer = new JsonWriter();
            steps(writer);
            return writer.ToString();
        }

        static string InArray(Action<JsonWriter> value)
        {
            return Written(w => { w.BeginArray(); value(w); w.EndArray(); });
        }

        [Test]
        public void CompleteTextRefusesFurtherCallsUntilReset()
        {
            JsonWriter w = new JsonWriter();
            w.BeginArray();
            w.WriteInt(1);
            w.WriteInt(2);
            w.EndArray();
            Assert.AreEqual("[1,2]", w.ToString());
            Assert.Throws<JsonError>(() => w.WriteInt(3));
            Assert.AreEqual("[1,2]", w.ToString(), "a refused call writes nothing");
            w.Reset();
            w.BeginObject();
            w.WriteName("a");
            w.WriteDouble(1);
            w.EndObject();
            Assert.AreEqual("{\"a\":1.0}", w.ToString());
        }

        [TestCase(0.5, "0.5")]
        [TestCase(1e20, "1E+20")]
        [TestCase(1e-7, "1E-07")]
        [TestCase(-3.0, "-3.0")]
        [TestCase(0.1, "0.1")]
        [TestCase(0.30000000000000004, "0.30000000000000004")]
        [TestCase(1.0 / 3.0, "0.3333333333333333")]
        [TestCase(double.MaxValue, "1.7976931348623157E+308")]
        [TestCase(4.9406564584124654E-324, "4.94065645841247E-324")]
        [TestCase(-0.0, "-0.0")]
        [TestCase(123456789012345680.0, "1.2345678901234568E+17")]
        public void DoublesAreShortestAndMarked(double value, string expected)
        {
            Assert.AreEqual("[" + expected + "]", InArray(w => w.WriteDouble(value)));
        }

        [Test]
        public void DoublesReadBackEqual()
        {
            Random random = new Random(99);
            byte[] bits = new byte[8];
            for (int i = 0; i < 20000; i++)
            {
                random.NextBytes(bits);
                double value = BitConverter.ToDouble(bits, 0);
                if (double.IsNaN(value) || double.IsInfinity(value))
                    continue;
                string text = JsonWriter.FormatDouble(value);
                JsonTokenReader reader = new JsonTokenReader("[" + text + "]");
                reader.Next();
                reader.Next();
                Assert.AreEqual(JsonTokenKind.DoubleNumber, reader.Token, text);
                Assert.AreEqual(BitConverter.DoubleToInt64Bits(value), BitConverter.DoubleToInt64Bits((double)reader.Value), text);
            }
        }

        // The formatter as it was before its fast paths: 15, 16 then 17 digits, each checked by the parser.
        static string PreviousFormat(double value)
        {
            NumberFormatInfo invariant = NumberFormatInfo.InvariantInfo;
            if (double.IsNaN(value) || double.IsInfinity(value))
                return value.ToString(invariant);
            if (value == 0.0)
                return 1.0 / value < 0 ? "-0.0" : "0.0";
            foreach (string format in new[] { "G15", "G16" })
            {
                string text = value.ToString(format, invariant);
                double parsed;
                if (double.TryParse(text, NumberStyles.Float, invariant, out parsed) && parsed == value)
                    return text.IndexOf('.') < 0 && text.IndexOf('E') < 0 ? text + ".0" : text;
            }
            string widest = value.ToString("G17", invariant);
            return widest.IndexOf('.') < 0 && widest.IndexOf('E') < 0 ? widest + ".0" : widest;
        }

        static System.Collections.Generic.IEnumerable<double> DoubleTable()
        {
            foreach (double v in new[]
                     {
                         double.NaN, double.PositiveInfinity, double.NegativeInfinity, 0.0, -0.0, double.Epsilon, -double.Epsilon,
                         double.MaxValue, double.MinValue, 1e15, 1e15 - 1, -1e15 + 1, 999999999999999.5, 1e16, 1e22, 1e23, 1e-22, 1e-23,
                         9007199254740992.0, 9007199254740993.0, 4503599627370495.5, 0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0, 1e-5, 1e-6,
                         123456789012345.6, 0.000123456789012345678, 5e-324, 2.2250738585072014E-308, 1.7976931348623157E+308,
                         1e-4, 0.00010000000000000002, 0.000099999999999999991, 999999999999999.9, 99999999999999.99,
                         0.1 + 0.2, 9.9999999999999995, 0.99999999999999989, 8539281556633.8975, -94.360770841297125,
                     })
                yield return v;
            Random random = new Random(2025);
            byte[] bits = new byte[8];
            for (int i = 0; i < 20000; i++)
            {
                random.NextBytes(bits);
                yield return BitConverter.ToDouble(bits, 0);
                double unit = random.NextDouble();
                yield return unit;
                yield return -unit * 10;
                yield return unit * Math.Pow(10, random.Next(-30, 30));
                yield return random.Next(-100000, 100000) / 1000.0;
                yield return Math.Round(unit * 1e6, random.Next(0, 8));
                yield return (double)random.Next() * random.Next();
                yield return Math.Pow(10, random.Next(-25, 25));
            }
        }

        [Test]
        public void DoublesAreFormattedAsThePreviousFormatterDidAndReadBack()
        {
            foreach (double value in DoubleTable())
            {
                string text = JsonWriter.FormatDouble(value);
                Assert.AreEqual(PreviousFormat(value), text, "bits " + BitConverter.DoubleToInt64Bits(value).ToString("X16"));
                if (double.IsNaN(value) || double.IsInfinity(value))
                    continue;
                JsonTokenReader reader = new JsonTokenReader("[" + text + "]");
                reader.Next();
                reader.Next();
                Assert.AreEqual(BitConverter.DoubleToInt64Bits(value), BitConverter.DoubleToInt64Bits((double)reader.Value), text);
            }
        }

        [Test]
        public void ScalarsAreWrittenInTheInvariantCulture()
        {
            CultureInfo saved = System.Threading.Thread.CurrentThread.CurrentCulture;
            System.Threading.Thread.CurrentThread.CurrentCulture = new CultureInfo("de-DE");
            try
            {
                Assert.AreEqual("[1.5,-1234567,1.25,18446744073709551615,-9223372036854775808,true,false]", InArray(w =>
                {
                    w.WriteDouble(1.5);
                    w.WriteInt(-1234567);
                    w.WriteDecimal(1.25m);
                    w.WriteUnsignedLong(ulong.MaxValue);
                    w.WriteLong(long.MinValue);
                    w.WriteBoolean(true);
                    w.WriteBoolean(false);
                }));
            }
            finally
            {
                System.Threading.Thread.CurrentThread.CurrentCulture = saved;
            }
        }

        [TestCase(null, "null")]
        [TestCase("\u00e9", "\"\\u00E9\"")]
        [TestCase("a\tb", "\"a\\tb\"")]
        [TestCase("/", "\"/\"")]
        [TestCase("\"\\\n\r\f\b", "\"\\\"\\\\\\n\\r\\f\\b\"")]
        [TestCase("\u0001\u007f\ud83d\ude00", "\"\\u0001\\u007F\\uD83D\\uDE00\"")]
        [TestCase("plain text ~", "\"plain text ~\"")]
        public void TextsAreEscaped(string text, string expected)
        {
            Assert.AreEqual("[" + expected + "]", InArray(w => w.WriteText(text)));
        }

        [Test]
        public void LoneSurrogatesAreEscapedOneByOne()
        {
            string lone = "x" + (char)0xDC00;
            Assert.AreEqual("[\"x\\uDC00\"]", InArray(w => w.WriteText(lone)));
        }

        static readonly Action<JsonWriter>[] RefusedCalls =
        {
            w => w.WriteInt(1),                                                  // a value at the root
            w => w.WriteName("a"),
            w => w.EndArray(),
            w => { w.BeginArray(); w.WriteName("a"); },                          // a name in an array
            w => { w.BeginObject(); w.WriteName("a"); w.WriteName("b"); },       // two names in a row
            w => { w.BeginObject(); w.WriteName("a"); w.EndObject(); },          // a name without value
            w => { w.BeginObject(); w.EndArray(); },
            w => { w.BeginArray(); w.EndObject(); },
            w => { w.BeginObject(); w.WriteInt(1); },                            // a value without a name
            w => { w.BeginObject(); w.BeginArray(); },
        };

        [Test]
        public void MisplacedCallsAreRefused([Range(0, 9)] int index)
        {
            Assert.Throws<JsonError>(() => RefusedCalls[index](new JsonWriter()));
        }

        [Test]
        public void WithoutValidationNothingIsRefused()
        {
            JsonWriter w = new JsonWriter { Validation = false };
            w.WriteInt(1);
            Assert.AreEqual("1", w.ToString());
            w.Reset();
            w.BeginArray();
            w.EndArray();
            w.WriteInt(2);
            Assert.AreEqual("[],2", w.ToString(), "a call after the text counts into the closed frame");
        }

        static string PrettyObject(string first, int a, string second, int b)
        {
            JsonWriter w = new JsonWriter { PrettyPrinting = true };
            w.BeginObject();
            w.WriteName(first);
            w.WriteInt(a);
            w.WriteName(second);
            w.WriteInt(b);
            w.EndObject();
            return w.ToString();
        }

        [Test]
        public void PrettyPrintingPadsNamesToTheLongestSoFar()
        {
            Assert.AreEqual("\n{\n    \"abc\" : 1,\n    \"d\"   : 2\n}", PrettyObject("abc", 1, "d", 2));
            Assert.AreEqual("\n{\n    \"d\" : 2,\n    \"abc\" : 1\n}", PrettyObject("d", 2, "abc", 1));
        }

        [Test]
        public void PrettyPrintingIndentsNestedContainers()
        {
            JsonWriter w = new JsonWriter { PrettyPrinting = true, IndentStep = 2 };
            w.BeginArray();
            w.WriteInt(1);
            w.BeginObject();
            w.WriteName("k");
            w.BeginArray();
            w.EndArray();
            w.EndObject();
            w.EndArray();
            Assert.AreEqual("\n[\n  1,\n  {\n    \"k\" : [\n    ]\n  }\n]", w.ToString());
        }

        [Test]
        public void IndentStepRescalesTheIndentation()
        {
            JsonWriter w = new JsonWriter { PrettyPrinting = true };
            w.BeginArray();
            w.IndentStep = 1;
            w.WriteInt(1);
            w.IndentStep = 0;
            w.IndentStep = 3;
            w.WriteInt(2);
            Assert.AreEqual("\n[\n 1,\n2", w.ToString(), "leaving a zero step does not divide by zero");
            Assert.Throws<ArgumentOutOfRangeException>(() => w.IndentStep = -1);
        }

        [Test]
        public void OutsideTargetsAreWrittenButNotOwned()
        {
            StringBuilder buffer = new StringBuilder("x");
            JsonWriter w = new JsonWriter(buffer);
            w.BeginArray();
            w.WriteText("\u00e9");
            w.EndArray();
            Assert.AreEqual("", w.ToString());
            w.Reset();
            Assert.AreEqual("x[\"\\u00E9\"]", buffer.ToString());

            StringWriter sink = new StringWriter();
            JsonWriter ws = new JsonWriter(sink);
            Assert.AreSame(sink, ws.Target);
            ws.BeginObject();
            ws.WriteName("long \u00e9 name");
            ws.WriteText("v");
            ws.EndObject();
            Assert.AreEqual("{\"long \\u00E9 name\":\"v\"}", sink.ToString());
            Assert.AreEqual("writer", Assert.Throws<ArgumentNullException>(() => new JsonWriter((TextWriter)null)).ParamName);
        }
    }
}
