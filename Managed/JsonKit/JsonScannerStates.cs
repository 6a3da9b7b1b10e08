using System;

namespace JsonKit
{
    // The 28 states of the scanner. Looping states (1, 3, 6, 8, 19, 22, 23, 26, 27, 28) read until
    // they finish or change state and accept the end of input; the others read exactly one
    // character, and the end of input (-1) is an invalid character for them.
    sealed partial class JsonScanner
    {
        static readonly Func<FsmContext, bool>[] Handlers =
        {
            State1, State2, State3, State4, State5, State6, State7, State8, State9, State10,
            State11, State12, State13, State14, State15, State16, State17, State18, State19, State20,
            State21, State22, State23, State24, State25, State26, State27, State28,
        };

        static readonly int[] ReturnTokens =
        {
            JsonSymbol.CharToken, JsonSymbol.NoSymbol, JsonSymbol.NumberToken, JsonSymbol.NumberToken,
            JsonSymbol.NoSymbol, JsonSymbol.NumberToken, JsonSymbol.NoSymbol, JsonSymbol.NumberToken,
            JsonSymbol.NoSymbol, JsonSymbol.NoSymbol, JsonSymbol.TrueToken, JsonSymbol.NoSymbol,
            JsonSymbol.NoSymbol, JsonSymbol.NoSymbol, JsonSymbol.FalseToken, JsonSymbol.NoSymbol,
            JsonSymbol.NoSymbol, JsonSymbol.NullToken, JsonSymbol.StringChars, JsonSymbol.CharToken,
            JsonSymbol.NoSymbol, JsonSymbol.NoSymbol, JsonSymbol.StringChars, JsonSymbol.CharToken,
            JsonSymbol.NoSymbol, JsonSymbol.NoSymbol, JsonSymbol.NoSymbol, JsonSymbol.NoSymbol,
        };

        static bool IsWhiteSpace(int c)
        {
            return c == ' ' || (c >= 9 && c <= 13);
        }

        static bool IsDigit(int c)
        {
            return c >= '0' && c <= '9';
        }

        static bool Goto(FsmContext ctx, int next)
        {
            ctx.NextState = next;
            return true;
        }

        static bool Finish(FsmContext ctx)
        {
            ctx.ReturnNow = true;
            ctx.NextState = 1;
            return true;
        }

        static bool FinishAndPushBack(FsmContext ctx)
        {
            ctx.Scanner.PushBack();
            return Finish(ctx);
        }

        static bool AppendAndGoto(FsmContext ctx, int next)
        {
            ctx.Scanner.Append();
            return Goto(ctx, next);
        }

        /// <summary>The end of a number: white space ends it, a closing character also starts the next token.</summary>
        static bool NumberEnd(FsmContext ctx, int c)
        {
            if (IsWhiteSpace(c))
                return Finish(ctx);
            if (c == ',' || c == ']' || c == '}')
                return FinishAndPushBack(ctx);
            return false;
        }

        static bool Keyword(FsmContext ctx, char expected, int next)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            return s.currentChar == expected && Goto(ctx, next);
        }

        static bool KeywordEnd(FsmContext ctx, char expected)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            return s.currentChar == expected && Finish(ctx);
        }

        // start
        static bool State1(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
            {
                int c = s.currentChar;
                if (IsWhiteSpace(c))
                    continue;
                if (c >= '1' && c <= '9')
                    return AppendAndGoto(ctx, 3);
                switch (c)
                {
                    case '-':
                        return AppendAndGoto(ctx, 2);
                    case '0':
                        return AppendAndGoto(ctx, 4);
                    case ',':
                    case ':':
                    case '[':
                    case ']':
                    case '{':
                    case '}':
                        return Finish(ctx);
                    case '"':
                        ctx.ReturnNow = true;
                        return Goto(ctx, 19);
                    case '\'':
                        if (!s.SingleQuotesAllowed)
                            return false;
                        s.currentChar = '"';
                        ctx.ReturnNow = true;
                        return Goto(ctx, 23);
                    case '/':
                        return s.CommentsAllowed && Goto(ctx, 25);
                    case 't':
                        return Goto(ctx, 9);
                    case 'f':
                        return Goto(ctx, 12);
                    case 'n':
                        return Goto(ctx, 16);
                    default:
                        return false;
                }
            }
            return true;
        }

        // after a minus sign
        static bool State2(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            int c = s.currentChar;
            if (c >= '1' && c <= '9')
                return AppendAndGoto(ctx, 3);
            return c == '0' && AppendAndGoto(ctx, 4);
        }

        // integer digits
        static bool State3(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
            {
                int c = s.currentChar;
                if (IsDigit(c))
                {
                    s.Append();
                    continue;
                }
                if (c == '.')
                    return AppendAndGoto(ctx, 5);
                if (c == 'e' || c == 'E')
                    return AppendAndGoto(ctx, 7);
                return NumberEnd(ctx, c);
            }
            return true;
        }

        // after a leading zero
        static bool State4(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            int c = s.currentChar;
            if (c == '.')
                return AppendAndGoto(ctx, 5);
            if (c == 'e' || c == 'E')
                return AppendAndGoto(ctx, 7);
            return NumberEnd(ctx, c);
        }

        // after the decimal point
        static bool State5(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            return IsDigit(s.currentChar) && AppendAndGoto(ctx, 6);
        }

        // fraction digits
        static bool State6(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
            {
                int c = s.currentChar;
                if (IsDigit(c))
                {
                    s.Append();
                    continue;
                }
                if (c == 'e' || c == 'E')
                    return AppendAndGoto(ctx, 7);
                return NumberEnd(ctx, c);
            }
            return true;
        }

        // after the exponent mark
        static bool State7(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            int c = s.currentChar;
            return (IsDigit(c) || c == '+' || c == '-') && AppendAndGoto(ctx, 8);
        }

        // exponent digits
        static bool State8(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
            {
                int c = s.currentChar;
                if (IsDigit(c))
                {
                    s.Append();
                    continue;
                }
                return NumberEnd(ctx, c);
            }
            return true;
        }

        static bool State9(FsmContext ctx) { return Keyword(ctx, 'r', 10); }
        static bool State10(FsmContext ctx) { return Keyword(ctx, 'u', 11); }
        static bool State11(FsmContext ctx) { return KeywordEnd(ctx, 'e'); }
        static bool State12(FsmContext ctx) { return Keyword(ctx, 'a', 13); }
        static bool State13(FsmContext ctx) { return Keyword(ctx, 'l', 14); }
        static bool State14(FsmContext ctx) { return Keyword(ctx, 's', 15); }
        static bool State15(FsmContext ctx) { return KeywordEnd(ctx, 'e'); }
        static bool State16(FsmContext ctx) { return Keyword(ctx, 'u', 17); }
        static bool State17(FsmContext ctx) { return Keyword(ctx, 'l', 18); }
        static bool State18(FsmContext ctx) { return KeywordEnd(ctx, 'l'); }

        /// <summary>A string body up to its closing quote, which is pushed back for the closing state.</summary>
        static bool StringBody(FsmContext ctx, int quote, int ownState)
        {
            JsonScanner s = ctx.Scanner;
            s.AppendPlainRun(quote);
            while (s.GetChar())
            {
                int c = s.currentChar;
                if (c == quote)
                {
                    s.PushBack();
                    ctx.ReturnNow = true;
                    return Goto(ctx, ownState + 1);
                }
                if (c == '\\')
                {
                    ctx.ResumeState = ownState;
                    return Goto(ctx, 21);
                }
                s.Append();
            }
            return true;
        }

        // double-quoted body
        static bool State19(FsmContext ctx)
        {
            return StringBody(ctx, '"', 19);
        }

        // closing quote
        static bool State20(FsmContext ctx)
        {
            return KeywordEnd(ctx, '"');
        }

        // escape sequence
        static bool State21(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            switch (s.currentChar)
            {
                case '"':
                case '\'':
                case '/':
                case '\\':
                    break;
                case 'b': s.currentChar = '\b'; break;
                case 'f': s.currentChar = '\f'; break;
                case 'n': s.currentChar = '\n'; break;
                case 'r': s.currentChar = '\r'; break;
                case 't': s.currentChar = '\t'; break;
                case 'u':
                    return Goto(ctx, 22);
                default:
                    return false;
            }
            return AppendAndGoto(ctx, ctx.ResumeState);
        }

        // four hexadecimal digits of a \u escape, most significant first
        static bool State22(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            int digits = 0;
            s.unicodeValue = 0;
            while (s.GetChar())
            {
                int c = s.currentChar;
                int digit;
                if (IsDigit(c))
                    digit = c - '0';
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else
                    return false;
                s.unicodeValue = s.unicodeValue * 16 + digit;
                if (++digits == 4)
                {
                    s.buffer.Append((char)s.unicodeValue);
                    return Goto(ctx, ctx.ResumeState);
                }
            }
            return true;
        }

        // single-quoted body
        static bool State23(FsmContext ctx)
        {
            return StringBody(ctx, '\'', 23);
        }

        // closing apostrophe, handed on as a double quote
        static bool State24(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            if (s.currentChar != '\'')
                return false;
            s.currentChar = '"';
            return Finish(ctx);
        }

        // after a slash
        static bool State25(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            s.GetChar();
            if (s.currentChar == '*')
                return Goto(ctx, 27);
            return s.currentChar == '/' && Goto(ctx, 26);
        }

        // line comment
        static bool State26(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
                if (s.currentChar == '\n')
                    return Goto(ctx, 1);
            return true;
        }

        // block comment
        static bool State27(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
                if (s.currentChar == '*')
                    return Goto(ctx, 28);
            return true;
        }

        // star inside a block comment
        static bool State28(FsmContext ctx)
        {
            JsonScanner s = ctx.Scanner;
            while (s.GetChar())
            {
                if (s.currentChar == '/')
                    return Goto(ctx, 1);
                if (s.currentChar != '*')
                    return Goto(ctx, 27);
            }
            return true;
        }
    }
}
