// Generates the battle events' structs (event id, size, fields, Read and Write) from the checked-in
// table (Managed/GameScripts/Net/BattleEvents/BattleEventTable.txt):
//     BattleEventGen <table> <output .cs>
// An event whose fields do not add up to its size is refused. The output is rewritten only when its
// text changes, so an unchanged table rebuilds nothing.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;
using GeneratorKit;

namespace BattleEventGen
{
    static class BattleEventGenMain
    {
        const string TextKind = "text";

        sealed class Field
        {
            public string name;
            public string kind;
            public int textSize;
        }

        sealed class BattleEvent
        {
            public int id;
            public string name;
            public int size;
            public string description = "";
            public readonly List<Field> fields = new List<Field>();
        }

        // kind -> (C# type, bytes, reader and writer operation)
        static readonly Dictionary<string, string[]> Kinds = new Dictionary<string, string[]>
        {
            { "long", new[] { "long", "8", "Int64" } },
            { "int", new[] { "int", "4", "Int32" } },
            { "float", new[] { "float", "4", "Float32" } },
            { "bool", new[] { "bool", "4", "Bool32" } },
            { "vector", new[] { "UnSafeVector_kx", "12", "Vector" } },
            { "buffer", new[] { "UnSafeBuffer_kx", "24", "Buffer" } },
        };

        static int Main(string[] args)
        {
            return GeneratorRun.Run(args, 1, "BattleEventGen <table> <output .cs>", inputs => Write(Read(inputs[0])));
        }

        static List<BattleEvent> Read(string path)
        {
            var events = new List<BattleEvent>();
            var ids = new HashSet<int>();
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; ++i)
            {
                string line = lines[i];
                string where = path + ":" + (i + 1) + ": ";
                if (line.Trim().Length == 0 || line.TrimStart().StartsWith("#", StringComparison.Ordinal))
                    continue;
                if (char.IsWhiteSpace(line[0]))
                {
                    if (events.Count == 0)
                        throw new FormatException(where + "a description before any event");
                    events[events.Count - 1].description = line.Trim();
                    continue;
                }
                BattleEvent e = ReadEvent(line, where);
                if (!ids.Add(e.id))
                    throw new FormatException(where + "event " + e.id + " is listed twice");
                events.Add(e);
            }
            return events;
        }

        static BattleEvent ReadEvent(string line, string where)
        {
            string[] halves = line.Split('|');
            string[] head = Words(halves[0]);
            if (halves.Length != 2 || head.Length != 3)
                throw new FormatException(where + "expected \"<event id> <struct> <bytes> | <field>:<kind> ...\"");
            var e = new BattleEvent { name = head[1] };
            if (!int.TryParse(head[0], NumberStyles.None, CultureInfo.InvariantCulture, out e.id) ||
                !int.TryParse(head[2], NumberStyles.None, CultureInfo.InvariantCulture, out e.size))
                throw new FormatException(where + "the event id and the bytes are whole numbers");
            int bytes = 0;
            foreach (string word in Words(halves[1]))
            {
                string[] pair = word.Split(':');
                if (pair.Length != 2 || pair[0].Length == 0)
                    throw new FormatException(where + "a field is written <name>:<kind>, not \"" + word + "\"");
                var field = new Field { name = pair[0], kind = pair[1] };
                if (field.kind.StartsWith(TextKind, StringComparison.Ordinal))
                {
                    if (!int.TryParse(field.kind.Substring(TextKind.Length), NumberStyles.None, CultureInfo.InvariantCulture, out field.textSize) || field.textSize < 1)
                        throw new FormatException(where + "a text field names its bytes: text<N>");
                    field.kind = TextKind;
                    bytes += field.textSize;
                }
                else if (Kinds.ContainsKey(field.kind))
                    bytes += int.Parse(Kinds[field.kind][1], CultureInfo.InvariantCulture);
                else
                    throw new FormatException(where + "unknown field kind \"" + field.kind + "\"");
                e.fields.Add(field);
            }
            if (bytes != e.size)
                throw new FormatException(where + "event " + e.id + "'s fields take " + bytes + " bytes, not " + e.size);
            return e;
        }

        static string[] Words(string text) { return text.Split(new[] { ' ', '\t' }, StringSplitOptions.RemoveEmptyEntries); }

        static string Write(List<BattleEvent> events)
        {
            var o = new StringBuilder();
            o.Append("// Generated by Tools/BattleEventGen from Net/BattleEvents/BattleEventTable.txt; edit the table.\n");
            o.Append("namespace GameScripts.Net\n{\n");
            for (int i = 0; i < events.Count; ++i)
            {
                if (i > 0)
                    o.Append('\n');
                WriteEvent(o, events[i]);
            }
            o.Append("}\n");
            return o.ToString();
        }

        static void WriteEvent(StringBuilder o, BattleEvent e)
        {
            o.AppendFormat("    // Event {0}, {1} bytes: {2}\n", e.id, e.size, e.description);
            o.AppendFormat("    public partial struct {0} : IRawStruct\n    {{\n", e.name);
            o.AppendFormat("        public const int EventId = {0};\n        public const int Size = {1};\n\n", e.id, e.size);
            foreach (Field f in e.fields)
                o.AppendFormat("        public {0} {1};\n", f.kind == TextKind ? "string" : Kinds[f.kind][0], f.name);
            o.Append("\n        public int WireSize { get { return Size; } }\n\n");
            o.Append("        public void Read(ref RawReader reader)\n        {\n");
            foreach (Field f in e.fields)
                o.AppendFormat("            {0} = reader.{1}({2});\n", f.name, Operation(f), f.kind == TextKind ? f.textSize.ToString(CultureInfo.InvariantCulture) : "");
            o.Append("        }\n\n");
            o.Append("        public void Write(ref RawWriter writer)\n        {\n");
            foreach (Field f in e.fields)
                o.AppendFormat("            writer.{0}({1}{2});\n", Operation(f), f.name, f.kind == TextKind ? ", " + f.textSize.ToString(CultureInfo.InvariantCulture) : "");
            o.Append("        }\n    }\n");
        }

        static string Operation(Field f) { return f.kind == TextKind ? "Text" : Kinds[f.kind][2]; }
    }
}
