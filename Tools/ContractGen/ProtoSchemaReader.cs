using System;
using System.Collections.Generic;
using System.Globalization;

namespace ContractGen
{
    /// <summary>A schema file that the reader does not accept: the line and what was wrong.</summary>
    public sealed class SchemaException : Exception
    {
        public SchemaException(int line, string message) : base("line " + line + ": " + message) { }
    }

    /// <summary>
    /// Reads the proto2 subset the contract schema uses: syntax, package, and flat messages of
    /// optional and repeated fields with scalar or message types and an optional [default = ...].
    /// Every referenced message type must be declared in the same file.
    /// </summary>
    public static class ProtoSchemaReader
    {
        public static ProtoSchema Read(string text)
        {
            var tokens = Tokenize(text);
            var schema = new ProtoSchema();
            int i = 0;
            while (i < tokens.Count)
            {
                Token t = tokens[i];
                if (t.Text == "syntax")
                {
                    Expect(tokens, i + 1, "=");
                    if (At(tokens, i + 2).Text != "\"proto2\"")
                        throw new SchemaException(t.Line, "only proto2 is read");
                    Expect(tokens, i + 3, ";");
                    i += 4;
                }
                else if (t.Text == "package")
                {
                    schema.Package = Identifier(tokens, i + 1);
                    Expect(tokens, i + 2, ";");
                    i += 3;
                }
                else if (t.Text == "message")
                    i = ReadMessage(tokens, i + 1, schema);
                else
                    throw new SchemaException(t.Line, "unexpected '" + t.Text + "'");
            }
            Validate(schema, tokens.Count == 0 ? 1 : tokens[tokens.Count - 1].Line);
            return schema;
        }

        static int ReadMessage(List<Token> tokens, int i, ProtoSchema schema)
        {
            var message = new SchemaMessage { Name = Identifier(tokens, i) };
            Expect(tokens, i + 1, "{");
            i += 2;
            while (At(tokens, i).Text != "}")
            {
                Token label = At(tokens, i);
                if (label.Text != "optional" && label.Text != "repeated")
                    throw new SchemaException(label.Line, "a field starts with optional or repeated, not '" + label.Text + "'");
                var field = new SchemaField { Repeated = label.Text == "repeated" };
                field.Type = Identifier(tokens, i + 1);
                field.Name = Identifier(tokens, i + 2);
                Expect(tokens, i + 3, "=");
                Token tag = At(tokens, i + 4);
                if (!int.TryParse(tag.Text, NumberStyles.None, CultureInfo.InvariantCulture, out field.Tag) || field.Tag < 1)
                    throw new SchemaException(tag.Line, "bad field number '" + tag.Text + "'");
                i += 5;
                if (At(tokens, i).Text == "[")
                    i = ReadOptions(tokens, i + 1, field, tag.Line);
                Expect(tokens, i, ";");
                i++;
                message.Fields.Add(field);
            }
            schema.Messages.Add(message);
            return i + 1;
        }

        // The field options: [default = <value>], [packed = true|false] or both, comma-separated.
        static int ReadOptions(List<Token> tokens, int i, SchemaField field, int line)
        {
            while (true)
            {
                Token option = At(tokens, i);
                Expect(tokens, i + 1, "=");
                string value = At(tokens, i + 2).Text;
                if (option.Text == "default")
                {
                    if (field.Repeated)
                        throw new SchemaException(line, "a repeated field has no default");
                    field.Default = value;
                }
                else if (option.Text == "packed")
                {
                    if (value != "true" && value != "false")
                        throw new SchemaException(line, "packed is true or false, not '" + value + "'");
                    field.Packed = value == "true";
                }
                else
                    throw new SchemaException(option.Line, "unknown field option '" + option.Text + "'");
                i += 3;
                if (At(tokens, i).Text == "]")
                    return i + 1;
                Expect(tokens, i, ",");
                i++;
            }
        }

        static void Validate(ProtoSchema schema, int lastLine)
        {
            var names = new HashSet<string>();
            foreach (SchemaMessage m in schema.Messages)
                if (!names.Add(m.Name))
                    throw new SchemaException(lastLine, "message " + m.Name + " declared twice");
            foreach (SchemaMessage m in schema.Messages)
            {
                var tags = new HashSet<int>();
                var fieldNames = new HashSet<string>();
                foreach (SchemaField f in m.Fields)
                {
                    if (!tags.Add(f.Tag) || !fieldNames.Add(f.Name))
                        throw new SchemaException(lastLine, m.Name + "." + f.Name + ": field number or name used twice");
                    if (!ProtoSchema.ScalarTypes.Contains(f.Type) && !names.Contains(f.Type))
                        throw new SchemaException(lastLine, m.Name + "." + f.Name + ": unknown type " + f.Type);
                    if (f.Packed && (!f.Repeated || !ProtoSchema.ScalarTypes.Contains(f.Type) || f.Type == "string" || f.Type == "bytes"))
                        throw new SchemaException(lastLine, m.Name + "." + f.Name + ": only repeated numbers and booleans are packed");
                    if (f.Default != null && !DefaultFits(f))
                        throw new SchemaException(lastLine, m.Name + "." + f.Name + ": default " + f.Default + " does not fit " + f.Type);
                }
            }
        }

        static bool DefaultFits(SchemaField f)
        {
            long n;
            int n32;
            switch (f.Type)
            {
                case "string": return f.Default.Length >= 2 && f.Default[0] == '"' && f.Default[f.Default.Length - 1] == '"';
                case "int32": return int.TryParse(f.Default, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n32);
                case "int64": return long.TryParse(f.Default, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n);
                case "bool": return f.Default == "true" || f.Default == "false";
                default: return false;
            }
        }

        struct Token
        {
            public string Text;
            public int Line;
        }

        static Token At(List<Token> tokens, int i)
        {
            if (i >= tokens.Count)
                throw new SchemaException(tokens.Count == 0 ? 1 : tokens[tokens.Count - 1].Line, "unexpected end of file");
            return tokens[i];
        }

        static void Expect(List<Token> tokens, int i, string text)
        {
            Token t = At(tokens, i);
            if (t.Text != text)
                throw new SchemaException(t.Line, "expected '" + text + "', found '" + t.Text + "'");
        }

        static string Identifier(List<Token> tokens, int i)
        {
            Token t = At(tokens, i);
            if (t.Text.Length == 0 || !(char.IsLetter(t.Text[0]) || t.Text[0] == '_'))
                throw new SchemaException(t.Line, "expected a name, found '" + t.Text + "'");
            foreach (char c in t.Text)
                if (!(char.IsLetterOrDigit(c) || c == '_' || c == '.'))
                    throw new SchemaException(t.Line, "bad name '" + t.Text + "'");
            return t.Text;
        }

        static List<Token> Tokenize(string text)
        {
            var tokens = new List<Token>();
            int line = 1;
            for (int i = 0; i < text.Length;)
            {
                char c = text[i];
                if (c == '\n') { line++; i++; }
                else if (char.IsWhiteSpace(c)) i++;
                else if (c == '/' && i + 1 < text.Length && text[i + 1] == '/')
                {
                    while (i < text.Length && text[i] != '\n') i++;
                }
                else if (c == '"')
                {
                    int start = i++;
                    while (i < text.Length && text[i] != '"' && text[i] != '\n') i++;
                    if (i >= text.Length || text[i] != '"')
                        throw new SchemaException(line, "unterminated string");
                    i++;
                    tokens.Add(new Token { Text = text.Substring(start, i - start), Line = line });
                }
                else if ("{}=;[],".IndexOf(c) >= 0)
                {
                    tokens.Add(new Token { Text = c.ToString(), Line = line });
                    i++;
                }
                else if (char.IsLetterOrDigit(c) || c == '_' || c == '-' || c == '.')
                {
                    int start = i;
                    while (i < text.Length && (char.IsLetterOrDigit(text[i]) || text[i] == '_' || text[i] == '-' || text[i] == '.')) i++;
                    tokens.Add(new Token { Text = text.Substring(start, i - start), Line = line });
                }
                else
                    throw new SchemaException(line, "unexpected character '" + c + "'");
            }
            return tokens;
        }
    }
}
