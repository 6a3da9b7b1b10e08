using System.Collections.Generic;

namespace ContractGen
{
    /// <summary>One field of a schema message: label, type, name, tag, the default, if declared, and packing.</summary>
    public sealed class SchemaField
    {
        public bool Repeated;
        public bool Packed;
        public string Type;
        public string Name;
        public int Tag;
        public string Default;
    }

    /// <summary>One schema message, its fields in declaration order.</summary>
    public sealed class SchemaMessage
    {
        public string Name;
        public readonly List<SchemaField> Fields = new List<SchemaField>();
    }

    /// <summary>A parsed schema file: its package and its messages in file order.</summary>
    public sealed class ProtoSchema
    {
        public string Package;
        public readonly List<SchemaMessage> Messages = new List<SchemaMessage>();

        public static readonly HashSet<string> ScalarTypes = new HashSet<string> {
            "int32", "int64", "bool", "float", "double", "string", "bytes" };
    }
}
