namespace JsonKit
{
    /// <summary>
    /// The LL(1) table of the reader: for a grammar rule on top of the stack and the current input
    /// token, the sequence that replaces the rule (its first element ends on top of the stack).
    /// </summary>
    static class JsonParseTable
    {
        const int FirstRule = JsonSymbol.JsonText;
        const int RuleCount = JsonSymbol.StringRule - JsonSymbol.JsonText + 1;
        const int ColumnCount = 11;

        static readonly int[][][] Entries = Build();

        /// <summary>The replacement, or null where the table has no entry.</summary>
        public static int[] Lookup(int rule, int token)
        {
            int row = rule - FirstRule;
            int column = Column(token);
            if (row < 0 || row >= RuleCount || column < 0)
                return null;
            return Entries[row][column];
        }

        static int Column(int token)
        {
            switch (token)
            {
                case '"': return 0;
                case ',': return 1;
                case ':': return 2;
                case '[': return 3;
                case ']': return 4;
                case '{': return 5;
                case '}': return 6;
                case JsonSymbol.NumberToken: return 7;
                case JsonSymbol.TrueToken: return 8;
                case JsonSymbol.FalseToken: return 9;
                case JsonSymbol.NullToken: return 10;
                default: return -1;
            }
        }

        static int[][][] Build()
        {
            int[][][] table = new int[RuleCount][][];
            for (int i = 0; i < RuleCount; i++)
                table[i] = new int[ColumnCount][];

            Add(table, JsonSymbol.JsonText, '[', JsonSymbol.ArrayRule);
            Add(table, JsonSymbol.JsonText, '{', JsonSymbol.ObjectRule);

            Add(table, JsonSymbol.ArrayRule, '[', '[', JsonSymbol.ArrayRest);
            foreach (int first in new[] { '"', '[', '{', JsonSymbol.NumberToken, JsonSymbol.TrueToken, JsonSymbol.FalseToken, JsonSymbol.NullToken })
                Add(table, JsonSymbol.ArrayRest, first, JsonSymbol.ValueRule, JsonSymbol.ValueTail, ']');
            Add(table, JsonSymbol.ArrayRest, ']', ']');

            Add(table, JsonSymbol.ObjectRule, '{', '{', JsonSymbol.ObjectRest);
            Add(table, JsonSymbol.ObjectRest, '"', JsonSymbol.MemberRule, JsonSymbol.MemberTail, '}');
            Add(table, JsonSymbol.ObjectRest, '}', '}');

            Add(table, JsonSymbol.MemberRule, '"', JsonSymbol.StringRule, ':', JsonSymbol.ValueRule);
            Add(table, JsonSymbol.MemberTail, ',', ',', JsonSymbol.MemberRule, JsonSymbol.MemberTail);
            Add(table, JsonSymbol.MemberTail, '}', JsonSymbol.EmptyRule);

            Add(table, JsonSymbol.StringRule, '"', '"', JsonSymbol.StringChars, '"');

            Add(table, JsonSymbol.ValueRule, '"', JsonSymbol.StringRule);
            Add(table, JsonSymbol.ValueRule, '[', JsonSymbol.ArrayRule);
            Add(table, JsonSymbol.ValueRule, '{', JsonSymbol.ObjectRule);
            foreach (int literal in new[] { JsonSymbol.NumberToken, JsonSymbol.TrueToken, JsonSymbol.FalseToken, JsonSymbol.NullToken })
                Add(table, JsonSymbol.ValueRule, literal, literal);

            Add(table, JsonSymbol.ValueTail, ',', ',', JsonSymbol.ValueRule, JsonSymbol.ValueTail);
            Add(table, JsonSymbol.ValueTail, ']', JsonSymbol.EmptyRule);
            return table;
        }

        static void Add(int[][][] table, int rule, int token, params int[] replacement)
        {
            table[rule - FirstRule][Column(token)] = replacement;
        }
    }
}
