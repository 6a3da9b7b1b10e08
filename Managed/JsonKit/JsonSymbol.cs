using System.Globalization;

namespace JsonKit
{
    /// <summary>
    /// Scanner tokens and grammar symbols share one code space: a structural character is its own
    /// UTF-16 code, the symbols start at 65536, above every character.
    /// </summary>
    static class JsonSymbol
    {
        public const int NoSymbol = 65536;
        public const int NumberToken = 65537;
        public const int TrueToken = 65538;
        public const int FalseToken = 65539;
        public const int NullToken = 65540;
        public const int StringChars = 65541;
        public const int CharToken = 65542;
        public const int JsonText = 65543;
        public const int ObjectRule = 65544;
        public const int ObjectRest = 65545;
        public const int MemberRule = 65546;
        public const int MemberTail = 65547;
        public const int ArrayRule = 65548;
        public const int ArrayRest = 65549;
        public const int ValueRule = 65550;
        public const int ValueTail = 65551;
        public const int StringRule = 65552;
        public const int EndMark = 65553;
        public const int EmptyRule = 65554;

        static readonly string[] Names =
        {
            "NoSymbol", "NumberToken", "TrueToken", "FalseToken", "NullToken", "StringChars", "CharToken",
            "JsonText", "ObjectRule", "ObjectRest", "MemberRule", "MemberTail", "ArrayRule", "ArrayRest",
            "ValueRule", "ValueTail", "StringRule", "EndMark", "EmptyRule",
        };

        /// <summary>A symbol's name; a character code is named by its number.</summary>
        public static string Name(int symbol)
        {
            int index = symbol - NoSymbol;
            if (index >= 0 && index < Names.Length)
                return Names[index];
            return symbol.ToString(CultureInfo.InvariantCulture);
        }
    }
}
