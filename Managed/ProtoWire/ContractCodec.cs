using System;
using System.Collections.Generic;

namespace ProtoWire
{
    /// <summary>Names the codec generated for a contract class; the runtime then encodes the contract only through it.</summary>
    [AttributeUsage(AttributeTargets.Class, Inherited = false)]
    public sealed class GeneratedCodecAttribute : Attribute
    {
        readonly Type codecType;

        public GeneratedCodecAttribute(Type codecType) { this.codecType = codecType; }

        public Type CodecType { get { return codecType; } }
    }

    /// <summary>The untyped face of a generated codec, for the runtime's model.</summary>
    public abstract class ContractCodec
    {
        public abstract Type ContractType { get; }

        public abstract void WriteObject(object message, CodecWriter writer);

        /// <summary>Reads the fields of one message into message (a new one when null) and answers it.</summary>
        public abstract object ReadObject(CodecReader reader, object message);

        static readonly Dictionary<Type, ContractCodec> found = new Dictionary<Type, ContractCodec>();

        /// <summary>The codec generated for exactly this type, or null.</summary>
        public static ContractCodec Find(Type type)
        {
            lock (found)
            {
                ContractCodec codec;
                if (!found.TryGetValue(type, out codec))
                {
                    codec = Create(type);
                    found.Add(type, codec);
                }
                return codec;
            }
        }

        static ContractCodec Create(Type type)
        {
            object[] declared = type.GetCustomAttributes(typeof(GeneratedCodecAttribute), false);
            if (declared.Length == 0)
                return null;
            Type codecType = ((GeneratedCodecAttribute)declared[0]).CodecType;
            var codec = Activator.CreateInstance(codecType, true) as ContractCodec;
            if (codec == null || codec.ContractType != type)
                throw new ContractException(codecType.FullName + " is not the codec of " + type.FullName);
            return codec;
        }
    }

    /// <summary>A generated codec: the contract's fields written and read by straight-line code.</summary>
    public abstract class ContractCodec<T> : ContractCodec
    {
        public override Type ContractType { get { return typeof(T); } }

        public abstract void Write(T message, CodecWriter writer);

        public abstract T Read(CodecReader reader, T message);

        public override void WriteObject(object message, CodecWriter writer) { Write((T)message, writer); }

        public override object ReadObject(CodecReader reader, object message) { return Read(reader, (T)message); }
    }

    /// <summary>The codec of T, looked up once per type.</summary>
    static class CodecOf<T>
    {
        internal static readonly ContractCodec<T> Codec = typeof(T).IsClass ? Lookup() : null;

        static ContractCodec<T> Lookup() { return (ContractCodec<T>)ContractCodec.Find(typeof(T)); }
    }
}
