// Generates the table-driven request senders of MsgSender from the checked-in sender table
// (Managed/GameScripts/Net/Senders/MsgSenderTable.txt), checked against the message schema:
//     SenderGen <table> <schema.proto> <output .cs>
// Every contract row must name a schema message with one source per field, each of the field's
// type, and a contract with its own request role must list the row's client id. The output is
// rewritten only when its text changes, so an unchanged table rebuilds nothing.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;
using System.Text.RegularExpressions;
using ContractGen;
using GeneratorKit;

namespace SenderGen
{
    static class SenderGenMain
    {
        // The one-field contracts that serve many request ids: their role names no single id.
        static readonly HashSet<string> SharedContracts = new HashSet<string> { "SocketStruct083", "SocketStruct089", "SocketStruct091" };

        static readonly Dictionary<string, string> ContractArgumentTypes = new Dictionary<string, string>
        {
            { "int32", "int" }, { "int64", "long" }, { "string", "string" },
        };

        sealed class NumberRange
        {
            public int first, last, firstClientId;
        }

        sealed class Row
        {
            public string where;
            public string method;
            public int number;
            public int clientId;
            public string body;       // "empty", "caller", a contract name, or "raw:<structure>"
            public string[] arguments;
            public string[] sources;
        }

        static int Main(string[] args)
        {
            return GeneratorRun.Run(args, 2, "SenderGen <table> <schema.proto> <output .cs>", inputs =>
            {
                string schemaText = File.ReadAllText(inputs[1], Encoding.UTF8);
                ProtoSchema schema = ProtoSchemaReader.Read(schemaText);
                Dictionary<string, HashSet<int>> roles = RequestRoles(schemaText);
                List<Row> rows = Read(inputs[0]);
                var messages = new Dictionary<string, SchemaMessage>();
                foreach (SchemaMessage m in schema.Messages)
                    messages[m.Name] = m;
                return Write(rows, messages, roles);
            }, e => e is FormatException || e is SchemaException || e is IOException, "SenderGen: ");
        }

        // The request ids each message's comment names ("// request 10602, 11705; ..."), by message.
        static Dictionary<string, HashSet<int>> RequestRoles(string schemaText)
        {
            var roles = new Dictionary<string, HashSet<int>>();
            string[] lines = schemaText.Split('\n');
            var role = new Regex(@"^//\s*request\s+([0-9][0-9, ]*)");
            var message = new Regex(@"^message\s+(\w+)");
            for (int i = 1; i < lines.Length; i++)
            {
                Match m = message.Match(lines[i]);
                Match r = role.Match(lines[i - 1]);
                if (!m.Success || !r.Success)
                    continue;
                var ids = new HashSet<int>();
                foreach (string id in r.Groups[1].Value.Split(new[] { ',', ' ' }, StringSplitOptions.RemoveEmptyEntries))
                    ids.Add(int.Parse(id, CultureInfo.InvariantCulture));
                roles[m.Groups[1].Value] = ids;
            }
            return roles;
        }

        static int Number(string text, string where)
        {
            int value;
            if (!int.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out value))
                throw new FormatException(where + "'" + text + "' is no request number");
            return value;
        }

        static List<Row> Read(string path)
        {
            var ranges = new List<NumberRange>();
            var rows = new List<Row>();
            foreach (TableLine line in TableLines.Read(path))
            {
                string where = line.where;
                string[] words = line.words;
                if (words[0] == "map")
                {
                    if (words.Length != 4)
                        throw new FormatException(where + "expected 'map <first number> <last number> <first client id>'");
                    ranges.Add(new NumberRange { first = Number(words[1], where), last = Number(words[2], where), firstClientId = Number(words[3], where) });
                    continue;
                }
                if (words.Length < 4 || !words[3].StartsWith("(", StringComparison.Ordinal) || !words[3].EndsWith(")", StringComparison.Ordinal))
                    throw new FormatException(where + "expected '<method> <number> <body> (<argument types>) <sources>'");
                string types = words[3].Substring(1, words[3].Length - 2);
                var row = new Row
                {
                    where = where, method = words[0], number = Number(words[1], where), body = words[2],
                    arguments = types.Length == 0 ? new string[0] : types.Split(','),
                    sources = new string[words.Length - 4],
                };
                Array.Copy(words, 4, row.sources, 0, row.sources.Length);
                row.clientId = row.number;
                foreach (NumberRange r in ranges)
                    if (row.number >= r.first && row.number <= r.last)
                        row.clientId = r.firstClientId + row.number - r.first;
                rows.Add(row);
            }
            return rows;
        }

        static string Parameters(string[] types)
        {
            var parts = new List<string>();
            for (int i = 0; i < types.Length; i++)
                parts.Add(types[i] + " a" + (i + 1));
            return string.Join(", ", parts.ToArray());
        }

        static string Write(List<Row> rows, Dictionary<string, SchemaMessage> messages, Dictionary<string, HashSet<int>> roles)
        {
            var o = new StringBuilder();
            o.Append("// Generated by Tools/SenderGen from Net/Senders/MsgSenderTable.txt; edit the table, not this file.\n");
            o.Append("using GameScripts.Config;\nusing GameScripts.Messages;\nusing socket_struct;\nusing TarnuEngine;\n\n");
            o.Append("namespace GameScripts.Net\n{\n    public static partial class MsgSender\n    {\n");
            foreach (Row row in rows)
            {
                if (row.body == "caller")
                {
                    if (row.arguments.Length != 0 || row.sources.Length != 0)
                        throw new FormatException(row.where + "a caller's contract takes no argument types and no sources");
                    o.AppendFormat("        public static bool {0}<T>(T contract)\n        {{\n", row.method);
                    o.AppendFormat("            return Client.Send(ClientMsgIds.Req{0}, contract);\n        }}\n\n", row.clientId);
                    continue;
                }
                o.AppendFormat("        public static bool {0}({1})\n        {{\n            ", row.method, Parameters(row.arguments));
                if (row.body == "empty")
                {
                    if (row.sources.Length != 0)
                        throw new FormatException(row.where + "an empty request has no sources");
                    o.AppendFormat("return Client.SendEmpty(ClientMsgIds.Req{0});\n", row.clientId);
                }
                else if (row.body.StartsWith("raw:", StringComparison.Ordinal))
                    WriteRaw(o, row);
                else
                    WriteContract(o, row, messages, roles);
                o.Append("        }\n\n");
            }
            o.Length -= 1;
            o.Append("    }\n}\n");
            return o.ToString();
        }

        static void WriteRaw(StringBuilder o, Row row)
        {
            if (row.clientId != 11101)
                throw new FormatException(row.where + "battle events travel under request 11101");
            string structure = row.body.Substring(4);
            var fields = new List<string>();
            foreach (string source in row.sources)
            {
                int equals = source.IndexOf('=');
                if (equals <= 0)
                    throw new FormatException(row.where + "expected '<field>=<value>', not '" + source + "'");
                fields.Add(source.Substring(0, equals) + " = " + source.Substring(equals + 1));
            }
            o.AppendFormat("var value = new {0} {{ {1} }};\n", structure, string.Join(", ", fields.ToArray()));
            o.AppendFormat("            return Client.SendRaw(ClientMsgIds.Req11101, {0}.EventId, RawStructCodec.StructToBytes(value));\n", structure);
        }

        static void WriteContract(StringBuilder o, Row row, Dictionary<string, SchemaMessage> messages, Dictionary<string, HashSet<int>> roles)
        {
            SchemaMessage message;
            if (!messages.TryGetValue(row.body, out message))
                throw new FormatException(row.where + "the schema has no message " + row.body);
            HashSet<int> ids;
            if (!SharedContracts.Contains(row.body) && (!roles.TryGetValue(row.body, out ids) || !ids.Contains(row.clientId)))
                throw new FormatException(row.where + row.body + " is not the request contract of " + row.clientId);
            if (row.sources.Length != message.Fields.Count)
                throw new FormatException(row.where + row.body + " has " + message.Fields.Count + " fields, the row " + row.sources.Length + " sources");
            var stores = new List<string>();
            for (int i = 0; i < row.sources.Length; i++)
            {
                string value = SourceValue(row, message.Fields[i], row.sources[i]);
                if (value != null)
                    stores.Add(ContractWriter.PropertyName(message.Fields[i]) + " = " + value);
            }
            string initialiser = stores.Count == 0 ? "()" : " { " + string.Join(", ", stores.ToArray()) + " }";
            o.AppendFormat("return Client.Send(ClientMsgIds.Req{0}, new {1}{2});\n", row.clientId, row.body, initialiser);
        }

        // The C# value a source stores in the field, or null for a field left at its default.
        static string SourceValue(Row row, SchemaField field, string source)
        {
            if (source == "-")
                return null;
            string type;
            string where = row.where + "field " + field.Tag + " of " + row.body + ": ";
            if (field.Repeated || !ContractArgumentTypes.TryGetValue(field.Type, out type))
                throw new FormatException(where + "only int32, int64 and string fields take a source");
            Match argument = Regex.Match(source, @"^a([1-9][0-9]*)$");
            if (argument.Success)
            {
                int k = int.Parse(argument.Groups[1].Value, CultureInfo.InvariantCulture);
                if (k > row.arguments.Length || row.arguments[k - 1] != type)
                    throw new FormatException(where + "argument " + k + " is no " + type);
                return source;
            }
            if (source == "\"\"")
                return type == "string" ? source : Refuse(where, source);
            if (Regex.IsMatch(source, @"^-?[0-9]+$"))
                return type == "string" ? Refuse(where, source) : source;
            int colon = source.IndexOf(':');
            if (colon > 0 && source.Substring(0, colon) == type && colon + 1 < source.Length)
                return source.Substring(colon + 1);
            return Refuse(where, source);
        }

        static string Refuse(string where, string source)
        {
            throw new FormatException(where + "'" + source + "' does not fit the field");
        }
    }
}
