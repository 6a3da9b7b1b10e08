using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;

namespace JsonKit
{
    /// <summary>
    /// Writes JSON text one token per call, inserting separators itself. With Validation on (the
    /// default) a call that does not fit one well-formed JSON text raises JsonError before anything
    /// is written; PrettyPrinting puts every item on its own indented line.
    /// </summary>
    public class JsonWriter
    {
        enum Check
        {
            CloseArray,
            CloseObject,
            OpenContainer,
            AddName,
            AddValue,
        }

        const string PrettyNameSeparator = ": ";
        const string DoubleSuffix = ".0";
        static readonly NumberFormatInfo NumberFormat = NumberFormatInfo.InvariantInfo;
        [ThreadStatic] static FixedDoubleDigits fixedDigits;

        readonly TextWriter sink;
        readonly StringBuilder buffer;      // the sink's buffer when it writes into one: the fast path
        readonly StringBuilder ownBuffer;   // set only when the writer made its own buffer
        readonly Stack<WriterFrame> frames = new Stack<WriterFrame>();
        readonly char[] hexDigits = new char[4];
        readonly char[] digits = new char[20];
        WriterFrame current;
        bool complete;
        int indentation;
        int indentStep = 4;

        public JsonWriter()
        {
            ownBuffer = new StringBuilder();
            buffer = ownBuffer;
            sink = new StringWriter(ownBuffer, CultureInfo.InvariantCulture);
            PushRoot();
        }

        /// <summary>Writes into an outside buffer; ToString then returns the empty text.</summary>
        public JsonWriter(StringBuilder target)
        {
            if (target == null)
                throw new ArgumentNullException("target");
            buffer = target;
            sink = new StringWriter(target, CultureInfo.InvariantCulture);
            PushRoot();
        }

        public JsonWriter(TextWriter writer)
        {
            if (writer == null)
                throw new ArgumentNullException("writer");
            sink = writer;
            PushRoot();
        }

        public bool PrettyPrinting { get; set; }

        public bool Validation { get; set; } = true;

        public TextWriter Target
        {
            get { return sink; }
        }

        /// <summary>Spaces per nesting level; changing it rescales the current indentation.</summary>
        public int IndentStep
        {
            get { return indentStep; }
            set
            {
                if (value < 0)
                    throw new ArgumentOutOfRangeException("value", "The indent step cannot be negative");
                if (indentStep != 0)
                    indentation = indentation / indentStep * value;
                indentStep = value;
            }
        }

        /// <summary>Starts a new text: open containers are forgotten and the writer's own buffer is emptied.</summary>
        public void Reset()
        {
            complete = false;
            frames.Clear();
            PushRoot();
            if (ownBuffer != null)
                ownBuffer.Length = 0;
        }

        public override string ToString()
        {
            return ownBuffer == null ? string.Empty : ownBuffer.ToString();
        }

        public void BeginArray()
        {
            OpenContainer("[", true);
        }

        public void EndArray()
        {
            CloseContainer(Check.CloseArray, "]");
        }

        public void BeginObject()
        {
            OpenContainer("{", false);
        }

        public void EndObject()
        {
            CloseContainer(Check.CloseObject, "}");
        }

        public void WriteName(string name)
        {
            if (name == null)
                throw new ArgumentNullException("name");
            CheckCall(Check.AddName);
            EmitSeparator(true);
            EmitQuoted(name);
            if (PrettyPrinting)
            {
                current.NameWidth = Math.Max(current.NameWidth, name.Length);
                Raw(new string(' ', current.NameWidth - name.Length + 1));
                Raw(PrettyNameSeparator);
            }
            else
                Raw(':');
            current.AwaitingValue = true;
        }

        public void WriteBoolean(bool value)
        {
            WriteScalar(value ? "true" : "false");
        }

        public void WriteInt(int value)
        {
            WriteLong(value);
        }

        public void WriteLong(long value)
        {
            if (buffer == null || PrettyPrinting)
            {
                WriteScalar(value.ToString(NumberFormat));
                return;
            }
            // Into the buffer digit by digit, without a text per number.
            CheckCall(Check.AddValue);
            EmitSeparator(true);
            ulong magnitude = value < 0 ? (ulong)-(value + 1) + 1 : (ulong)value;
            int at = digits.Length;
            do
            {
                digits[--at] = (char)('0' + (int)(magnitude % 10));
                magnitude /= 10;
            } while (magnitude != 0);
            if (value < 0)
                digits[--at] = '-';
            buffer.Append(digits, at, digits.Length - at);
            current.AwaitingValue = false;
        }

        public void WriteUnsignedLong(ulong value)
        {
            WriteScalar(value.ToString(NumberFormat));
        }

        public void WriteDecimal(decimal value)
        {
            WriteScalar(value.ToString(NumberFormat));
        }

        /// <summary>The shortest text that reads back to the same double, always marked as a double.</summary>
        public void WriteDouble(double value)
        {
            WriteScalar(FormatDouble(value));
        }

        /// <summary>A JSON string, or the literal null for an absent text.</summary>
        public void WriteText(string value)
        {
            CheckCall(Check.AddValue);
            EmitSeparator(true);
            if (value == null)
                Emit("null");
            else
                EmitQuoted(value);
            current.AwaitingValue = false;
        }

        internal static string FormatDouble(double value)
        {
            if (double.IsNaN(value) || double.IsInfinity(value))
                return value.ToString(NumberFormat);
            if (value == 0.0)
                return 1.0 / value < 0 ? "-0.0" : "0.0";
            // A whole number below 10^15 prints as its integer digits at 15 digits, and reads back.
            if (value > -1e15 && value < 1e15 && value == Math.Floor(value))
                return ((long)value).ToString(NumberFormat) + DoubleSuffix;
            FixedDoubleDigits digits = fixedDigits ?? (fixedDigits = new FixedDoubleDigits());
            string text = digits.Load(value) ? ShortestFixedText(digits, value) : null;
            if (text != null)
                return text;
            text = value.ToString("G15", NumberFormat);
            if (!ReadsBack(text, value))
            {
                text = value.ToString("G16", NumberFormat);
                if (!ReadsBack(text, value))
                    text = value.ToString("G17", NumberFormat);
            }
            if (text.IndexOf('.') < 0 && text.IndexOf('E') < 0)
                text += DoubleSuffix;
            return text;
        }

        // The same search on digits computed here: the runtime's parser still judges every text that
        // could read back, and only those more than a few units away from the value are passed over.
        static string ShortestFixedText(FixedDoubleDigits digits, double value)
        {
            bool far;
            for (int precision = 15; precision <= 16; precision++)
            {
                string text = digits.Text(precision, out far);
                if (text == null)
                    return null;
                if (!far && ReadsBack(text, value))
                    return text;
            }
            return digits.Text(17, out far);
        }

        // 15 digits can round beyond the double range (the largest double), so parsing may fail. The
        // check is the runtime's own parser, the one readers of the text use, so what is written reads back.
        static bool ReadsBack(string text, double value)
        {
            double parsed;
            return double.TryParse(text, NumberStyles.Float, NumberFormat, out parsed) && parsed == value;
        }

        void PushRoot()
        {
            current = new WriterFrame();
            frames.Push(current);
        }

        void WriteScalar(string text)
        {
            CheckCall(Check.AddValue);
            EmitSeparator(true);
            Emit(text);
            current.AwaitingValue = false;
        }

        void OpenContainer(string bracket, bool isArray)
        {
            CheckCall(Check.OpenContainer);
            EmitSeparator(true);
            Emit(bracket);
            current = new WriterFrame { IsArray = isArray, IsObject = !isArray };
            frames.Push(current);
            if (PrettyPrinting)
                indentation += indentStep;
        }

        void CloseContainer(Check check, string bracket)
        {
            CheckCall(check);
            EmitSeparator(false);
            frames.Pop();
            if (frames.Count == 1)
                complete = true;   // the closed frame stays current
            else
            {
                current = frames.Peek();
                current.AwaitingValue = false;
            }
            if (PrettyPrinting)
                indentation -= indentStep;
            Emit(bracket);
        }

        void CheckCall(Check check)
        {
            if (!current.AwaitingValue)
                current.ItemCount++;
            if (!Validation)
                return;
            if (complete)
                throw new JsonError("A complete JSON text has already been written");
            switch (check)
            {
                case Check.CloseArray:
                    if (!current.IsArray)
                        throw new JsonError("Can't close an array here");
                    break;
                case Check.CloseObject:
                    if (!current.IsObject || current.AwaitingValue)
                        throw new JsonError("Can't close an object here");
                    break;
                case Check.OpenContainer:
                    if (current.IsObject && !current.AwaitingValue)
                        throw new JsonError("Expected a member name");
                    break;
                case Check.AddName:
                    if (!current.IsObject || current.AwaitingValue)
                        throw new JsonError("Can't add a member name here");
                    break;
                case Check.AddValue:
                    if (!current.IsArray && !(current.IsObject && current.AwaitingValue))
                        throw new JsonError("Can't add a value here");
                    break;
            }
        }

        void EmitSeparator(bool comma)
        {
            if (current.AwaitingValue)
                return;
            if (comma && current.ItemCount > 1)
                Raw(',');
            if (PrettyPrinting)
                Raw('\n');
        }

        void Emit(string text)
        {
            if (PrettyPrinting && !current.AwaitingValue && indentation > 0)
                Raw(new string(' ', indentation));
            Raw(text);
        }

        void EmitQuoted(string text)
        {
            Emit(string.Empty);
            Raw('"');
            int plainStart = 0;
            for (int i = 0; i < text.Length; i++)
            {
                char c = text[i];
                if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\')
                    continue;
                RawRange(text, plainStart, i - plainStart);
                plainStart = i + 1;
                switch (c)
                {
                    case '\n': Raw("\\n"); break;
                    case '\r': Raw("\\r"); break;
                    case '\t': Raw("\\t"); break;
                    case '\f': Raw("\\f"); break;
                    case '\b': Raw("\\b"); break;
                    case '"': Raw("\\\""); break;
                    case '\\': Raw("\\\\"); break;
                    default:
                        Raw("\\u");
                        ToHex4(c);
                        RawChars(hexDigits);
                        break;
                }
            }
            RawRange(text, plainStart, text.Length - plainStart);
            Raw('"');
        }

        void ToHex4(int code)
        {
            for (int i = 3; i >= 0; i--)
            {
                int digit = code & 0xF;
                hexDigits[i] = (char)(digit < 10 ? '0' + digit : 'A' + digit - 10);
                code >>= 4;
            }
        }

        void Raw(char c)
        {
            if (buffer != null)
                buffer.Append(c);
            else
                sink.Write(c);
        }

        void Raw(string text)
        {
            if (buffer != null)
                buffer.Append(text);
            else
                sink.Write(text);
        }

        void RawRange(string text, int start, int count)
        {
            if (count == 0)
                return;
            if (buffer != null)
                buffer.Append(text, start, count);
            else
                sink.Write(text.ToCharArray(start, count));
        }

        void RawChars(char[] chars)
        {
            if (buffer != null)
                buffer.Append(chars);
            else
                sink.Write(chars);
        }
    }
}
