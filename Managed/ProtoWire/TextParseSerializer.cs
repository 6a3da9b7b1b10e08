using System;
using System.Reflection;

namespace ProtoWire
{
    /// <summary>A type that travels as text: its static Parse (text) and a static text-form method of its own.</summary>
    public sealed class TextParseSerializer : IValueSerializer
    {
        const string ParseMethodName = "Parse";
        const string TextFormMethodName = "ToString";
        const BindingFlags DeclaredStatic = BindingFlags.Public | BindingFlags.Static | BindingFlags.DeclaredOnly;

        readonly MethodInfo parse;

        TextParseSerializer(MethodInfo parse) { this.parse = parse; }

        public static TextParseSerializer TryCreate(Type type)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            MethodInfo parse = type.GetMethod(ParseMethodName, DeclaredStatic, null, new[] { typeof(string) }, null);
            if (parse == null || parse.ReturnType != type)
                return null;
            if (type.IsValueType)
                return new TextParseSerializer(parse);
            MethodInfo textForm = type.GetMethod(TextFormMethodName, DeclaredStatic, null, Type.EmptyTypes, null);
            return textForm != null && textForm.ReturnType == typeof(string) ? new TextParseSerializer(parse) : null;
        }

        public Type HandledType { get { return parse.DeclaringType; } }
        public bool NeedsExistingValue { get { return false; } }
        public bool YieldsValue { get { return true; } }

        public void Write(object value, WireWriter writer) { WireWriter.EncodeString(value.ToString(), writer); }

        public object Read(object value, WireReader reader)
        {
            return TypeInspection.Invoke(parse, null, new object[] { reader.DecodeString() });
        }
    }
}
