// The text form of parameter trees: "{"key":"value","list":["a",{"k":"v"}]}". Keys and values are
// quoted texts; unquoted ones are tolerated (quotes are inserted before they are read), layout
// characters outside quotes are ignored and full-width colons and commas act as separators.
//
// Reading works from the inside out: quoted parts first hide the format's characters they hold
// behind escapes, then each container, as it closes, is read into a node and replaced in the text
// by a placeholder token, until the whole text is one token. Each parse has its own placeholder
// table and each container its own token, so no node is shared between two places or two parses.
// Text that is not one well-formed container gives null and an error in the log.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using TarnuEngine;

namespace UIKit
{
    public static class ParamText
    {
        public const char ListOpener = '[';
        public const char ListCloser = ']';
        public const char MapOpener = '{';
        public const char MapCloser = '}';
        public const char ItemSeparator = ',';
        public const char PairSeparator = ':';
        public const char Quote = '"';
        public const string LayoutCharacters = " \t\r\n";
        const char FullWidthColon = '\uFF1A';
        const char FullWidthComma = '\uFF0C';

        // Control characters that no stored text holds: escapes and placeholder tokens are made of
        // them, and a text that holds one is refused.
        const char EscapeMark = '\u0001';
        public const string PlaceholderPrefix = "\u0002";
        public const string PlaceholderSuffix = "\u0003";
        static readonly char[] ReservedCharacters = { EscapeMark, '\u0002', '\u0003' };

        // What a quoted part holds as escapes while it is parsed: the separators, the openers and
        // closers, the layout characters and the full-width separators, so that a quoted text comes
        // back exactly as it was written.
        const string EscapedCharacters = ",:{}[] \t\r\n\uFF0C\uFF1A";
        public static readonly string ItemSeparatorEscape = EscapeOf(0);
        public static readonly string PairSeparatorEscape = EscapeOf(1);

        // Containers nested deeper than this are refused.
        public const int MaxDepth = 128;

        // The engine log, or a sink that tests install.
        public static Action<string> errorSink = message => Debug.LogErrorMessage(message);

        // The map the text holds; null when it holds a list, nothing or no well-formed container.
        public static ParamMap ParseMap(string text) { return ParseNode(text) as ParamMap; }

        // The list the text holds; null as for ParseMap.
        public static ParamList ParseList(string text) { return ParseNode(text) as ParamList; }

        static object ParseNode(string text)
        {
            if (text == null)
                return null;
            var placeholders = new ParamMap();
            string reduced = Parse(text, placeholders);
            if (reduced == null)
                return null;
            object node = placeholders.GetValue(reduced);
            if (node == null)
                Fail(text, "is not one well-formed map or list");
            return node;
        }

        // Replaces the text's containers, innermost first, by tokens whose nodes go into
        // placeholders; returns what is left (one token for a text that was one container), or
        // null when the text was refused (logged).
        public static string Parse(string text, ParamMap placeholders)
        {
            if (text.IndexOfAny(ReservedCharacters) >= 0)
            {
                Fail(text, "holds a reserved control character");
                return null;
            }
            string working = Normalize(EscapeQuoted(text));
            var reduced = new StringBuilder(working.Length);
            var openers = new Stack<int>();
            int counter = 0;
            foreach (char c in working)
            {
                if (c == MapOpener || c == ListOpener)
                {
                    if (openers.Count == MaxDepth)
                    {
                        Fail(text, "nests containers deeper than " + MaxDepth.ToString(CultureInfo.InvariantCulture));
                        return null;
                    }
                    openers.Push(reduced.Length);
                    reduced.Append(c);
                    continue;
                }
                if (c != MapCloser && c != ListCloser)
                {
                    reduced.Append(c);
                    continue;
                }
                char opener = c == MapCloser ? MapOpener : ListOpener;
                if (openers.Count == 0 || reduced[openers.Peek()] != opener)
                {
                    Fail(text, "closes a container it did not open");
                    return null;
                }
                int start = openers.Pop();
                string container = reduced.ToString(start, reduced.Length - start) + c;
                string refused = null;
                object node = opener == MapOpener ? (object)ReadMap(container, placeholders, ref refused)
                                                  : ReadList(container, placeholders, ref refused);
                if (node == null)
                {
                    Fail(text, "holds a malformed entry \"" + Unescape(refused) + "\"");
                    return null;
                }
                string token = PlaceholderPrefix + counter.ToString(CultureInfo.InvariantCulture) + PlaceholderSuffix;
                counter++;
                placeholders.SetValue(token, node);
                reduced.Length = start;
                reduced.Append(token);
            }
            return reduced.ToString();
        }

        // One innermost map text (nested containers already tokens). A later pair with the same key
        // replaces an earlier one; a pair with an empty key is dropped; a container as a key is refused.
        static ParamMap ReadMap(string container, ParamMap placeholders, ref string refused)
        {
            string text = Normalize(container);
            var map = new ParamMap();
            if (text.Length == 2)
                return map;
            foreach (string piece in text.Substring(1, text.Length - 2).Split(ItemSeparator))
            {
                string key, raw;
                int at = ReadText(piece, 0, out key);
                object value = null;
                if (at < piece.Length && piece[at] == PairSeparator && ReadText(piece, at + 1, out raw) == piece.Length)
                    value = Resolve(raw, placeholders);
                if (value == null || key.Contains(PlaceholderPrefix))
                {
                    refused = piece;
                    return null;
                }
                map.SetValue(Unescape(key), value);
            }
            return map;
        }

        // One innermost list text (nested containers already tokens).
        static ParamList ReadList(string container, ParamMap placeholders, ref string refused)
        {
            var list = new ParamList();
            if (container.Length == 2)
                return list;
            foreach (string piece in container.Substring(1, container.Length - 2).Split(ItemSeparator))
            {
                string raw;
                object value = ReadText(piece, 0, out raw) == piece.Length ? Resolve(raw, placeholders) : null;
                if (value == null)
                {
                    refused = piece;
                    return null;
                }
                list.SetAt(list.Count, value);
            }
            return list;
        }

        // A key, value or item from at: its characters up to a quote or a pair separator, without
        // the quotes around them; returns where it ends.
        static int ReadText(string piece, int at, out string text)
        {
            if (at < piece.Length && piece[at] == Quote)
                at++;
            int end = at;
            while (end < piece.Length && piece[end] != Quote && piece[end] != PairSeparator)
                end++;
            text = piece.Substring(at, end - at);
            return end < piece.Length && piece[end] == Quote ? end + 1 : end;
        }

        // The node of a token, else the text; null for a text that runs into a nested container
        // ("1[2]").
        static object Resolve(string raw, ParamMap placeholders)
        {
            object node = placeholders.GetValue(raw);
            if (node != null)
                return node;
            return raw.Contains(PlaceholderPrefix) ? null : Unescape(raw);
        }

        // Full-width separators become the format's; layout characters go; a quote is inserted before
        // a separator that does not follow one, and before a key or value that starts without one
        // after a map opener or a pair separator (but not before a nested map or a closer).
        public static string Normalize(string text)
        {
            if (text == null)
                return null;
            var result = new StringBuilder(text.Length + 8);
            bool hasPrevious = false;
            char previous = '\0';
            foreach (char original in text)
            {
                char c = original == FullWidthColon ? PairSeparator : original == FullWidthComma ? ItemSeparator : original;
                if (LayoutCharacters.IndexOf(c) >= 0)
                    continue;
                if (c == ItemSeparator && !(hasPrevious && previous == Quote))
                    result.Append(Quote);
                if (hasPrevious && (previous == MapOpener || previous == PairSeparator)
                    && c != Quote && c != MapOpener && c != MapCloser && c != ListCloser)
                    result.Append(Quote);
                result.Append(c);
                previous = c;
                hasPrevious = true;
            }
            return result.ToString();
        }

        // Hides the format's characters inside every quoted part (a quote to the next quote; an
        // unclosed quote starts none) behind escapes.
        public static string EscapeQuoted(string text)
        {
            int open = text.IndexOf(Quote);
            if (open < 0)
                return text;
            var result = new StringBuilder(text.Length + 16);
            int copied = 0;
            while (open >= 0)
            {
                int close = text.IndexOf(Quote, open + 1);
                if (close < 0)
                    break;
                result.Append(text, copied, open - copied);
                for (int i = open; i <= close; i++)
                {
                    int k = EscapedCharacters.IndexOf(text[i]);
                    if (k >= 0)
                        result.Append(EscapeMark).Append((char)('A' + k)).Append(EscapeMark);
                    else
                        result.Append(text[i]);
                }
                copied = close + 1;
                open = text.IndexOf(Quote, copied);
            }
            result.Append(text, copied, text.Length - copied);
            return result.ToString();
        }

        // Puts back the characters that EscapeQuoted hid.
        public static string Unescape(string text)
        {
            if (text.IndexOf(EscapeMark) < 0)
                return text;
            var result = new StringBuilder(text.Length);
            for (int i = 0; i < text.Length; i++)
            {
                int k = i + 2 < text.Length && text[i] == EscapeMark && text[i + 2] == EscapeMark ? text[i + 1] - 'A' : -1;
                if (k >= 0 && k < EscapedCharacters.Length)
                {
                    result.Append(EscapedCharacters[k]);
                    i += 2;
                }
                else
                    result.Append(text[i]);
            }
            return result.ToString();
        }

        static string EscapeOf(int k) { return new string(new[] { EscapeMark, (char)('A' + k), EscapeMark }); }

        // The text form with the static writers: a map's value that is neither a container nor a
        // text is written with its invariant text form (a list's such element as an empty text).
        public static string ListToText(ParamList list) { return ParamTextWriter.WriteList(list.Values, true); }

        public static string ListToText(List<object> values)
        {
            var node = values as ParamList;
            return ParamTextWriter.WriteList(node != null ? node.Values : values, true);
        }

        public static string MapToText(ParamMap map) { return ParamTextWriter.WriteMap(map.Entries, true); }

        public static string MapToText(Dictionary<string, object> entries)
        {
            var node = entries as ParamMap;
            return ParamTextWriter.WriteMap(node != null ? node.Entries : entries, true);
        }

        static void Fail(string text, string reason)
        {
            errorSink(string.Format(CultureInfo.InvariantCulture, "A parameter text of {0} characters {1}", text.Length, reason));
        }
    }
}
