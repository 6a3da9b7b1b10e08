using System;

namespace JsonKit
{
    /// <summary>The library's one error type: raised by the reader, the writer and the mapper.</summary>
    public class JsonError : ApplicationException
    {
        public JsonError()
        {
        }

        public JsonError(string message) : base(message)
        {
        }

        public JsonError(string message, Exception inner) : base(message, inner)
        {
        }

        /// <summary>A character the scanner does not allow where it stands.</summary>
        public JsonError(char invalid) : base(CharacterMessage(invalid))
        {
        }

        public JsonError(char invalid, Exception inner) : base(CharacterMessage(invalid), inner)
        {
        }

        /// <summary>An input symbol that does not fit the grammar where it stands.</summary>
        public JsonError(int symbol) : base(SymbolMessage(symbol))
        {
        }

        public JsonError(int symbol, Exception inner) : base(SymbolMessage(symbol), inner)
        {
        }

        static string CharacterMessage(char invalid)
        {
            return string.Format("Invalid character '{0}' (0x{1:X4}) in input string", invalid, (int)invalid);
        }

        static string SymbolMessage(int symbol)
        {
            return string.Format("Invalid token '{0}' in input string", JsonSymbol.Name(symbol));
        }
    }
}
