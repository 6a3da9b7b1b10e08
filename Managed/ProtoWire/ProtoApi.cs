using System;
using System.Collections.Generic;
using System.IO;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>The front door of the runtime: messages written and read through the default model.</summary>
    public static class ProtoApi
    {
        static RuntimeContractModel Model { get { return RuntimeContractModel.Default; } }

        /// <summary>Writes value as one message; a null value writes nothing.</summary>
        public static void Write<T>(Stream destination, T value)
        {
            if (value == null)
                return;
            // A contract with a generated codec goes straight to it; a derived type's value takes the model.
            ContractCodec<T> codec = CodecOf<T>.Codec;
            if (codec != null && value.GetType() == typeof(T))
                CodecMessages.Write(destination, value, codec);
            else
                Model.WriteMessage(destination, value);
        }

        public static T Read<T>(Stream source) { return Merge(source, default(T)); }

        /// <summary>Reads a message into instance (which may be none).</summary>
        public static T Merge<T>(Stream source, T instance)
        {
            ContractCodec<T> codec = CodecOf<T>.Codec;
            if (codec != null && (instance == null || instance.GetType() == typeof(T)))
                return CodecMessages.Read(source, instance, codec);
            return (T)Model.ReadMessage(source, instance, typeof(T));
        }

        public static T CopyGraph<T>(T value) { return value == null ? value : (T)Model.CopyGraph(value); }

        /// <summary>Writes value as TFrom and reads the bytes back as TTo.</summary>
        public static TTo ChangeType<TFrom, TTo>(TFrom value)
        {
            using (MemoryStream stream = new MemoryStream())
            {
                Write(stream, value);
                stream.Position = 0;
                return Read<TTo>(stream);
            }
        }

        public static void WritePrefixed<T>(Stream destination, T value, LengthPrefixStyle style)
        {
            WritePrefixed(destination, value, style, 0);
        }

        public static void WritePrefixed<T>(Stream destination, T value, LengthPrefixStyle style, int fieldNumber)
        {
            Model.WritePrefixedMessage(destination, value, typeof(T), style, fieldNumber);
        }

        public static T ReadPrefixed<T>(Stream source, LengthPrefixStyle style) { return ReadPrefixed<T>(source, style, 0); }

        public static T ReadPrefixed<T>(Stream source, LengthPrefixStyle style, int fieldNumber)
        {
            return (T)Model.ReadPrefixedMessage(source, null, typeof(T), style, fieldNumber);
        }

        public static T MergePrefixed<T>(Stream source, T instance, LengthPrefixStyle style)
        {
            return (T)Model.ReadPrefixedMessage(source, instance, typeof(T), style, 0);
        }

        /// <summary>The items of a stream of prefixed messages; nothing is read until the sequence is walked.</summary>
        public static IEnumerable<T> ReadPrefixedItems<T>(Stream source, LengthPrefixStyle style, int fieldNumber)
        {
            return Model.ReadPrefixedMessages<T>(source, style, fieldNumber);
        }

        public static bool TryGetLengthPrefix(Stream source, LengthPrefixStyle style, out int length)
        {
            int fieldNumber, bytesRead;
            length = WireReader.DecodeLengthPrefix(source, false, style, out fieldNumber, out bytesRead);
            return bytesRead > 0;
        }

        public static bool TryGetLengthPrefix(byte[] buffer, int index, int count, LengthPrefixStyle style, out int length)
        {
            using (Stream source = new MemoryStream(buffer, index, count))
                return TryGetLengthPrefix(source, style, out length);
        }

        /// <summary>Drops every pooled scratch buffer.</summary>
        public static void FlushBufferPool() { ScratchBufferPool.Flush(); }

        /// <summary>The same operations with the type given at run time.</summary>
        public static class UntypedProtoApi
        {
            public static void Write(Stream destination, object value)
            {
                if (value != null)
                    Model.WriteMessage(destination, value);
            }

            public static object Read(Type type, Stream source) { return Model.ReadMessage(source, null, type); }

            public static object Merge(Stream source, object instance)
            {
                if (instance == null)
                    throw new ArgumentNullException("instance");
                return Model.ReadMessage(source, instance, instance.GetType(), null);
            }

            public static object CopyGraph(object value) { return value == null ? null : Model.CopyGraph(value); }

            public static void WritePrefixed(Stream destination, object instance, LengthPrefixStyle style, int fieldNumber)
            {
                Model.WritePrefixedMessage(destination, instance, instance.GetType(), style, fieldNumber);
            }

            public static bool TryReadPrefixed(Stream source, LengthPrefixStyle style, FieldTypeResolver resolver, out object value)
            {
                value = Model.ReadPrefixedMessage(source, null, null, style, 0, resolver);
                return value != null;
            }

            public static bool HasContract(Type type) { return Model.HasContract(type); }
        }

        /// <summary>The one global option of the runtime.</summary>
        public static class ProtoApiOptions
        {
            public static bool InferFieldNumbersFromNames
            {
                get { return Model.InferFieldNumbersFromNames; }
                set { Model.InferFieldNumbersFromNames = value; }
            }
        }
    }
}
