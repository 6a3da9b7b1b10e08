using System.Collections.Generic;
using System.Text;

namespace ContractGen
{
    /// <summary>
    /// Writes per message of a schema its codec (namespace [package].WireCodecs): the message's fields
    /// written in ascending tag order by straight-line code (one room check per run of fixed-size
    /// fields), then its kept unknown fields, and read by one switch over the field headers with the
    /// values stored straight into the contract's properties. Zero values and declared defaults are
    /// not written; repeated numbers are read packed or not; a field of an undeclared number or an
    /// unexpected wire type is kept in the message's extension data.
    /// </summary>
    public static class CodecEmitter
    {
        sealed class Kind
        {
            public int WireType;
            public int MaxSize;
            public string Write;
            public string Read;
            public string Zero;
        }

        static readonly Dictionary<string, Kind> Kinds = new Dictionary<string, Kind> {
            { "int32", new Kind { WireType = 0, MaxSize = 10, Write = "Int32", Read = "ReadInt32", Zero = "0" } },
            { "int64", new Kind { WireType = 0, MaxSize = 10, Write = "Int64", Read = "ReadInt64", Zero = "0L" } },
            { "bool", new Kind { WireType = 0, MaxSize = 1, Write = "Bool", Read = "ReadBool", Zero = "false" } },
            { "float", new Kind { WireType = 5, MaxSize = 4, Write = "Float", Read = "ReadFloat", Zero = "0f" } },
            { "double", new Kind { WireType = 1, MaxSize = 8, Write = "Double", Read = "ReadDouble", Zero = "0d" } },
            { "string", new Kind { WireType = 2, Write = "String", Read = "ReadString" } },
            { "bytes", new Kind { WireType = 2, Write = "Bytes", Read = "ReadBytes" } } };

        static readonly Kind MessageKind = new Kind { WireType = 2 };

        public static string CodecName(string package, SchemaMessage m)
        {
            return "global::" + package + ".WireCodecs." + m.Name + "Codec";
        }

        /// <summary>The codecs' namespace block, for the file ContractWriter begins (its usings serve both).</summary>
        public static string Write(ProtoSchema schema)
        {
            var s = new StringBuilder();
            s.Append("\nnamespace ").Append(schema.Package).Append(".WireCodecs\n{\n");
            foreach (SchemaMessage m in schema.Messages)
                WriteCodec(s, schema.Package, m);
            s.Append("}\n");
            return s.ToString();
        }

        static Kind KindOf(SchemaField f)
        {
            Kind kind;
            return Kinds.TryGetValue(f.Type, out kind) ? kind : MessageKind;
        }

        static bool IsFixedSize(SchemaField f) { return !f.Repeated && KindOf(f).MaxSize > 0; }

        static uint Header(SchemaField f, int wireType) { return (uint)f.Tag << 3 | (uint)wireType; }

        static List<SchemaField> ByTag(SchemaMessage m)
        {
            var fields = new List<SchemaField>(m.Fields);
            fields.Sort((a, b) => a.Tag.CompareTo(b.Tag));
            return fields;
        }

        static void WriteCodec(StringBuilder s, string package, SchemaMessage m)
        {
            string type = "global::" + package + "." + m.Name;
            s.Append("\n    sealed class ").Append(m.Name).Append("Codec : ContractCodec<").Append(type).Append(">\n    {\n");
            s.Append("        public override void Write(").Append(type).Append(" message, CodecWriter w) { WriteFields(message, w); }\n\n");
            s.Append("        public override ").Append(type).Append(" Read(CodecReader r, ").Append(type)
             .Append(" message) { return ReadFields(r, message ?? new ").Append(type).Append("()); }\n\n");

            s.Append("        internal static void WriteFields(").Append(type).Append(" m, CodecWriter w)\n        {\n");
            List<SchemaField> fields = ByTag(m);
            for (int i = 0; i < fields.Count; i++)
            {
                // One room check for a run of fixed-size fields: header and longest value of each.
                if (IsFixedSize(fields[i]) && (i == 0 || !IsFixedSize(fields[i - 1])))
                {
                    int room = 0;
                    for (int k = i; k < fields.Count && IsFixedSize(fields[k]); k++)
                        room += VarintSize(Header(fields[k], 0)) + KindOf(fields[k]).MaxSize;
                    s.Append("            w.Reserve(").Append(room).Append(");\n");
                }
                WriteField(s, package, m, fields[i]);
            }
            s.Append("            w.Extension(m);\n        }\n\n");

            s.Append("        internal static ").Append(type).Append(" ReadFields(CodecReader r, ").Append(type).Append(" m)\n        {\n");
            s.Append("            uint header;\n            while ((header = r.ReadHeader()) != 0)\n            {\n");
            s.Append("                switch (header)\n                {\n");
            foreach (SchemaField f in fields)
                ReadField(s, package, f);
            s.Append("                    default: r.Unknown(header, m); break;\n");
            s.Append("                }\n            }\n            return m;\n        }\n    }\n");
        }

        static void WriteField(StringBuilder s, string package, SchemaMessage m, SchemaField f)
        {
            Kind kind = KindOf(f);
            string property = "m." + ContractWriter.PropertyName(f);
            uint header = Header(f, kind.WireType);
            string element = kind == MessageKind ? "global::" + package + "." + f.Type : ContractWriter.ElementType(f.Type);
            const string Indent = "            ";
            if (!f.Repeated)
            {
                s.Append(Indent).Append("{\n").Append(Indent).Append("    ").Append(element).Append(" v = ").Append(property).Append(";\n");
                s.Append(Indent).Append("    if (").Append(Presence(f, kind)).Append(")\n");
                WriteValue(s, Indent + "    ", package, f, kind, header, "v");
                s.Append(Indent).Append("}\n");
                return;
            }
            s.Append(Indent).Append("{\n");
            s.Append(Indent).Append("    List<").Append(element).Append("> list = ").Append(property).Append(";\n");
            s.Append(Indent).Append("    int count = list.Count;\n");
            string body = Indent + "    ";
            if (f.Packed && f.Type == "int32")
                s.Append(body).Append("w.Packed(").Append(Header(f, 2)).Append(", list);\n");
            else if (kind.MaxSize > 0 && f.Packed)
            {
                s.Append(body).Append("if (count > 0)\n").Append(body).Append("{\n");
                s.Append(body).Append("    int at = w.BeginNested(").Append(Header(f, 2)).Append(");\n");
                s.Append(body).Append("    w.Reserve(count * ").Append(kind.MaxSize).Append(");\n");
                s.Append(body).Append("    for (int i = 0; i < count; i++)\n");
                s.Append(body).Append("        w.").Append(kind.Write).Append("(list[i]);\n");
                s.Append(body).Append("    w.EndNested(at);\n").Append(body).Append("}\n");
            }
            else if (kind.MaxSize > 0)
            {
                s.Append(body).Append("w.Reserve(count * ").Append(VarintSize(header) + kind.MaxSize).Append(");\n");
                s.Append(body).Append("for (int i = 0; i < count; i++)\n");
                WriteValue(s, body, package, f, kind, header, "list[i]");
            }
            else
            {
                s.Append(body).Append("for (int i = 0; i < count; i++)\n").Append(body).Append("{\n");
                s.Append(body).Append("    ").Append(element).Append(" v = list[i];\n");
                s.Append(body).Append("    if (v == null)\n");
                s.Append(body).Append("        throw CodecWriter.NullItemError(\"").Append(m.Name).Append('.').Append(f.Name).Append("\");\n");
                WriteValue(s, body + "    ", package, f, kind, header, "v");
                s.Append(body).Append("}\n");
            }
            s.Append(Indent).Append("}\n");
        }

        // The condition under which a single field is written: not null, not zero, not its declared default.
        static string Presence(SchemaField f, Kind kind)
        {
            string literal = ContractWriter.DefaultLiteral(f);
            if (kind.MaxSize > 0)
                return "v != " + (literal ?? kind.Zero);
            return literal == null ? "v != null" : "v != null && v != " + literal;
        }

        // The statement writing one value v (a block when it takes more than one).
        static void WriteValue(StringBuilder s, string indent, string package, SchemaField f, Kind kind, uint header,
            string value)
        {
            if (kind == MessageKind)
            {
                s.Append(indent).Append("{\n");
                s.Append(indent).Append("    int at = w.BeginNested(").Append(header).Append(");\n");
                s.Append(indent).Append("    global::").Append(package).Append(".WireCodecs.").Append(f.Type).Append("Codec.WriteFields(")
                 .Append(value).Append(", w);\n");
                s.Append(indent).Append("    w.EndNested(at);\n");
                s.Append(indent).Append("}\n");
            }
            else if (kind.MaxSize == 0)
                s.Append(indent).Append("    w.").Append(kind.Write).Append('(').Append(header).Append(", ").Append(value).Append(");\n");
            else
            {
                s.Append(indent).Append("{\n");
                s.Append(indent).Append("    ").Append(HeaderWrite(header)).Append('\n');
                s.Append(indent).Append("    w.").Append(kind.Write).Append('(').Append(value).Append(");\n");
                s.Append(indent).Append("}\n");
            }
        }

        // A header of one or two bytes is written as its bytes.
        static string HeaderWrite(uint header)
        {
            if (header < 0x80)
                return "w.Byte(" + header + ");";
            if (header < 0x4000)
                return "w.Bytes2(" + ((header & 0x7F) | 0x80) + ", " + (header >> 7) + ");";
            return "w.Varint32(" + header + ");";
        }

        static void ReadField(StringBuilder s, string package, SchemaField f)
        {
            Kind kind = KindOf(f);
            string property = "m." + ContractWriter.PropertyName(f);
            uint header = Header(f, kind.WireType);
            const string Case = "                    ";
            if (kind == MessageKind)
            {
                string type = "global::" + package + "." + f.Type;
                string read = "global::" + package + ".WireCodecs." + f.Type + "Codec.ReadFields(r, "
                    + (f.Repeated ? "new " + type + "()" : property + " ?? new " + type + "()") + ")";
                s.Append(Case).Append("case ").Append(header).Append(":\n").Append(Case).Append("{\n");
                s.Append(Case).Append("    int outer = r.BeginNested();\n");
                if (f.Repeated)
                    s.Append(Case).Append("    ").Append(property).Append(".Add(").Append(read).Append(");\n");
                else
                    s.Append(Case).Append("    ").Append(property).Append(" = ").Append(read).Append(";\n");
                s.Append(Case).Append("    r.EndNested(outer);\n").Append(Case).Append("    break;\n").Append(Case).Append("}\n");
                return;
            }
            string value = "r." + kind.Read + "()";
            if (!f.Repeated)
            {
                s.Append(Case).Append("case ").Append(header).Append(": ").Append(property).Append(" = ").Append(value).Append("; break;\n");
                return;
            }
            s.Append(Case).Append("case ").Append(header).Append(": ").Append(property).Append(".Add(").Append(value).Append("); break;\n");
            if (kind.MaxSize == 0)
                return;
            // Repeated numbers are read in the packed form too, whichever form the contract writes.
            if (f.Type == "int32")
            {
                s.Append(Case).Append("case ").Append(Header(f, 2)).Append(": r.ReadPacked(").Append(property).Append("); break;\n");
                return;
            }
            s.Append(Case).Append("case ").Append(Header(f, 2)).Append(":\n").Append(Case).Append("{\n");
            s.Append(Case).Append("    int outer = r.BeginBlock();\n");
            s.Append(Case).Append("    List<").Append(ContractWriter.ElementType(f.Type)).Append("> list = ").Append(property).Append(";\n");
            // Room for the block's values at once.
            s.Append(Case).Append("    int values = r.BlockValues(").Append(kind.WireType == 0 ? 0 : kind.MaxSize).Append(");\n");
            s.Append(Case).Append("    if (list.Capacity - list.Count < values)\n");
            s.Append(Case).Append("        list.Capacity = list.Count + values;\n");
            s.Append(Case).Append("    while (r.InBlock)\n");
            s.Append(Case).Append("        list.Add(").Append(value).Append(");\n");
            s.Append(Case).Append("    r.EndBlock(outer);\n").Append(Case).Append("    break;\n").Append(Case).Append("}\n");
        }

        static int VarintSize(uint value)
        {
            return value < 1u << 7 ? 1 : value < 1u << 14 ? 2 : value < 1u << 21 ? 3 : value < 1u << 28 ? 4 : 5;
        }
    }
}
