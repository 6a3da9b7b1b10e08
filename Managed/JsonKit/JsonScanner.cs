using System.IO;
using System.Text;

namespace JsonKit
{
    /// <summary>
    /// Turns characters into scanner tokens with a table-driven state machine of 28 states (the
    /// handlers are in JsonScannerStates.cs). A structural character is its own token; numbers,
    /// literals and string bodies are the symbols of <see cref="JsonSymbol"/>.
    /// </summary>
    sealed partial class JsonScanner
    {
        readonly TextReader source;
        readonly string sourceText;     // read directly when the input is a text
        int sourcePosition;
        int pushedBack;                 // 0: empty
        int currentChar;
        bool endOfInput;
        readonly StringBuilder buffer = new StringBuilder(128);
        int state = 1;
        int token;
        int unicodeValue;
        readonly FsmContext context = new FsmContext();

        public JsonScanner(TextReader source)
        {
            this.source = source;
            Init();
        }

        public JsonScanner(string text)
        {
            sourceText = text;
            Init();
        }

        void Init()
        {
            context.Scanner = this;
            CommentsAllowed = true;
            SingleQuotesAllowed = true;
        }

        public bool CommentsAllowed { get; set; }
        public bool SingleQuotesAllowed { get; set; }
        public bool EndOfInput { get { return endOfInput; } }
        public int Token { get { return token; } }

        /// <summary>The text of the last completed token.</summary>
        public string StringValue { get; private set; }

        /// <summary>Reads the next token; false at the end of input (a token in progress is dropped).</summary>
        public bool Advance()
        {
            context.ReturnNow = false;
            while (true)
            {
                if (!Handlers[state - 1](context))
                    throw new JsonError((char)currentChar);
                if (endOfInput)
                    return false;
                if (context.ReturnNow)
                {
                    StringValue = buffer.Length == 0 ? string.Empty : buffer.ToString();
                    buffer.Length = 0;
                    token = ReturnTokens[state - 1];
                    if (token == JsonSymbol.CharToken)
                        token = currentChar;
                    state = context.NextState;
                    return true;
                }
                state = context.NextState;
            }
        }

        /// <summary>Takes the next character into currentChar; false (and -1) at the end of input.</summary>
        bool GetChar()
        {
            if (pushedBack != 0)
            {
                currentChar = pushedBack;
                pushedBack = 0;
                return true;
            }
            if (sourceText != null)
                currentChar = sourcePosition < sourceText.Length ? sourceText[sourcePosition++] : -1;
            else
                currentChar = source.Read();
            if (currentChar == -1)
            {
                endOfInput = true;
                return false;
            }
            return true;
        }

        void PushBack()
        {
            pushedBack = currentChar;
        }

        /// <summary>
        /// Appends, in one step, the characters of a text source up to the next quote or backslash:
        /// the same characters the string state would append one at a time.
        /// </summary>
        void AppendPlainRun(int quote)
        {
            if (sourceText == null || pushedBack != 0)
                return;
            int end = sourcePosition;
            while (end < sourceText.Length && sourceText[end] != quote && sourceText[end] != '\\')
                end++;
            buffer.Append(sourceText, sourcePosition, end - sourcePosition);
            sourcePosition = end;
        }

        void Append()
        {
            buffer.Append((char)currentChar);
        }
    }
}
