using System;

namespace ProtoWire
{
    /// <summary>A member written as a shared object reference (and with its run-time type when dynamic).</summary>
    public sealed class ObjectRefSerializer : IValueSerializer
    {
        readonly Type handledType;
        readonly int key;
        readonly ObjectRefOptions options;

        public ObjectRefSerializer(Type type, int key, ObjectRefOptions options)
        {
            if ((options & ObjectRefOptions.DynamicType) != 0)
            {
                key = -1;
                type = typeof(object);
            }
            handledType = type;
            this.key = key;
            this.options = options;
        }

        public Type HandledType { get { return handledType; } }
        public int Key { get { return key; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return true; } }

        public void Write(object value, WireWriter writer)
        {
            StandardValueCodec.WriteObjectReference(value, writer, key, options);
        }

        public object Read(object value, WireReader reader)
        {
            return StandardValueCodec.ReadObjectReference(value, reader, key,
                handledType == typeof(object) ? null : handledType, options);
        }
    }
}
