using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;

namespace JsonKit
{
    /// <summary>
    /// A pull parser: runs an LL(1) table parser over the scanner's tokens and hands out one token
    /// at a time with its value. The top level of each text must be an object or an array; several
    /// texts may follow each other in one input.
    /// </summary>
    public class JsonTokenReader
    {
        const NumberStyles DoubleStyles = NumberStyles.Float | NumberStyles.AllowThousands;
        static readonly NumberFormatInfo NumberFormat = NumberFormatInfo.InvariantInfo;

        TextReader source;
        readonly bool ownsSource;
        readonly JsonScanner scanner;
        readonly Stack<int> stack = new Stack<int>();
        int inputToken;
        int currentSymbol;
        bool inString;
        bool returnNow;
        bool readStarted;

        /// <summary>Reads a text.</summary>
        public JsonTokenReader(string json)
        {
            if (json == null)
                throw new ArgumentNullException("json");
            scanner = new JsonScanner(json);
            ownsSource = true;
            ResetStack();
        }

        /// <summary>Reads a character source; the caller keeps ownership of it.</summary>
        public JsonTokenReader(TextReader reader)
        {
            if (reader == null)
                throw new ArgumentNullException("reader");
            source = reader;
            scanner = new JsonScanner(reader);
            ResetStack();
        }

        public bool CommentsAllowed
        {
            get { return scanner.CommentsAllowed; }
            set { scanner.CommentsAllowed = value; }
        }

        public bool SingleQuotesAllowed
        {
            get { return scanner.SingleQuotesAllowed; }
            set { scanner.SingleQuotesAllowed = value; }
        }

        public JsonTokenKind Token { get; private set; }

        /// <summary>The token's value: a text, int, long, double or bool; null for structure and null tokens.</summary>
        public object Value { get; private set; }

        /// <summary>A complete JSON text has just ended.</summary>
        public bool EndOfText { get; private set; }

        public bool EndOfInput { get; private set; }

        /// <summary>Advances to the next token; false at the end of input.</summary>
        public bool Next()
        {
            if (EndOfInput)
            {
                Token = JsonTokenKind.NoToken;
                Value = null;
                return false;
            }
            if (EndOfText)
            {
                EndOfText = false;
                ResetStack();
            }
            inString = false;
            returnNow = false;
            Token = JsonTokenKind.NoToken;
            Value = null;

            if (!readStarted)
            {
                readStarted = true;
                if (!ReadToken())
                    return false;
            }

            while (true)
            {
                if (returnNow)
                {
                    if (stack.Peek() == JsonSymbol.EndMark)
                        EndOfText = true;
                    return true;
                }
                currentSymbol = stack.Pop();
                ProcessSymbol();
                if (currentSymbol == inputToken)
                {
                    if (!ReadToken())
                    {
                        if (stack.Peek() != JsonSymbol.EndMark)
                            throw new JsonError("Input doesn't evaluate to proper JSON text");
                        return returnNow;
                    }
                    continue;
                }
                int[] replacement = JsonParseTable.Lookup(currentSymbol, inputToken);
                if (replacement == null)
                    throw new JsonError(inputToken);
                if (replacement[0] == JsonSymbol.EmptyRule)
                    continue;
                for (int i = replacement.Length - 1; i >= 0; i--)
                    stack.Push(replacement[i]);
            }
        }

        /// <summary>Ends reading; a source made by the reader is closed. Next then returns false.</summary>
        public void Close()
        {
            if (EndOfInput)
                return;
            EndOfInput = true;
            EndOfText = true;
            if (ownsSource && source != null)
                source.Close();
            source = null;
        }

        void ResetStack()
        {
            stack.Clear();
            stack.Push(JsonSymbol.EndMark);
            stack.Push(JsonSymbol.JsonText);
        }

        bool ReadToken()
        {
            if (EndOfInput)
                return false;
            scanner.Advance();
            if (scanner.EndOfInput)
            {
                Close();
                return false;
            }
            inputToken = scanner.Token;
            return true;
        }

        void ProcessSymbol()
        {
            switch (currentSymbol)
            {
                case '[':
                    Structure(JsonTokenKind.BeginArray);
                    break;
                case ']':
                    Structure(JsonTokenKind.EndArray);
                    break;
                case '{':
                    Structure(JsonTokenKind.BeginObject);
                    break;
                case '}':
                    Structure(JsonTokenKind.EndObject);
                    break;
                case '"':
                    if (inString)
                    {
                        inString = false;
                        returnNow = true;
                    }
                    else
                    {
                        if (Token == JsonTokenKind.NoToken)
                            Token = JsonTokenKind.TextValue;
                        inString = true;
                    }
                    break;
                case JsonSymbol.StringChars:
                    Value = scanner.StringValue;
                    break;
                case JsonSymbol.MemberRule:
                    Token = JsonTokenKind.MemberName;
                    break;
                case JsonSymbol.TrueToken:
                    Literal(JsonTokenKind.BooleanLiteral, true);
                    break;
                case JsonSymbol.FalseToken:
                    Literal(JsonTokenKind.BooleanLiteral, false);
                    break;
                case JsonSymbol.NullToken:
                    Literal(JsonTokenKind.NullLiteral, null);
                    break;
                case JsonSymbol.NumberToken:
                    ProcessNumber(scanner.StringValue);
                    returnNow = true;
                    break;
            }
        }

        void Structure(JsonTokenKind kind)
        {
            Token = kind;
            returnNow = true;
        }

        void Literal(JsonTokenKind kind, object value)
        {
            Token = kind;
            Value = value;
            returnNow = true;
        }

        /// <summary>
        /// A number with a point or an exponent is a double; otherwise the narrowest of int and long
        /// that holds it, and a double beyond those. A number that no parse accepts (an exponent
        /// without digits, a magnitude beyond the double range) is an error, never a silent 0.
        /// </summary>
        void ProcessNumber(string text)
        {
            double d;
            bool fractional = text.IndexOf('.') >= 0 || text.IndexOf('e') >= 0 || text.IndexOf('E') >= 0;
            if (!fractional)
            {
                int i;
                if (int.TryParse(text, NumberStyles.Integer, NumberFormat, out i))
                {
                    Token = JsonTokenKind.IntNumber;
                    Value = i;
                    return;
                }
                long l;
                if (long.TryParse(text, NumberStyles.Integer, NumberFormat, out l))
                {
                    Token = JsonTokenKind.LongNumber;
                    Value = l;
                    return;
                }
            }
            if (!JsonNumberText.TryParseDouble(text, DoubleStyles, NumberFormat, out d) || double.IsInfinity(d))
                throw new JsonError("Invalid number '" + text + "' in input string");
            Token = JsonTokenKind.DoubleNumber;
            Value = d;
        }
    }
}
