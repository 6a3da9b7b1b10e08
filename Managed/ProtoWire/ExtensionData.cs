using System;
using System.IO;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>A message that keeps the fields its contract does not declare.</summary>
    public interface IExtensibleMessage
    {
        IExtensionData GetExtensionObject(bool createIfMissing);
    }

    /// <summary>Raw field data of a message's undeclared fields, appended and queried through streams.</summary>
    public interface IExtensionData
    {
        Stream BeginAppend();
        void EndAppend(Stream stream, bool commit);
        Stream BeginQuery();
        void EndQuery(Stream stream);
        int GetLength();
    }

    /// <summary>
    /// Keeps the extension fields as one byte buffer, in the order they were appended. The buffer grows
    /// by doubling, so a message of many undeclared fields costs time linear in their bytes.
    /// </summary>
    public sealed class BufferedExtensionData : IExtensionData
    {
        byte[] buffer;
        int length;

        public Stream BeginAppend() { return new MemoryStream(); }

        public void EndAppend(Stream stream, bool commit)
        {
            using (stream)
            {
                if (!commit)
                    return;
                MemoryStream memory = (MemoryStream)stream;
                Append(memory.GetBuffer(), 0, checked((int)memory.Length));
            }
        }

        /// <summary>Appends count bytes of source from offset: the stream-free form of an append.</summary>
        public void Append(byte[] source, int offset, int count)
        {
            if (count == 0)
                return;
            int needed = checked(length + count);
            if (buffer == null || needed > buffer.Length)
            {
                int capacity = buffer == null ? count : Math.Max(needed, (int)Math.Min(int.MaxValue, 2L * buffer.Length));
                byte[] grown = new byte[capacity];
                if (length > 0)
                    Buffer.BlockCopy(buffer, 0, grown, 0, length);
                buffer = grown;
            }
            Buffer.BlockCopy(source, offset, buffer, length, count);
            length = needed;
        }

        public Stream BeginQuery()
        {
            return buffer == null ? Stream.Null : new MemoryStream(buffer, 0, length, false);
        }

        public void EndQuery(Stream stream)
        {
            if (stream != null)
                stream.Dispose();
        }

        public int GetLength() { return length; }
    }

    /// <summary>Base class of extensible messages: holds the extension object, made on first request.</summary>
    public abstract class ExtensibleMessage : IExtensibleMessage
    {
        IExtensionData extensionObject;

        IExtensionData IExtensibleMessage.GetExtensionObject(bool createIfMissing)
        {
            return GetExtensionObject(createIfMissing);
        }

        protected virtual IExtensionData GetExtensionObject(bool createIfMissing)
        {
            return ProtoExtensionHelper.GetOrCreateExtension(ref extensionObject, createIfMissing);
        }
    }

    public static class ProtoExtensionHelper
    {
        /// <summary>The field's extension object, created into the field first when asked to.</summary>
        public static IExtensionData GetOrCreateExtension(ref IExtensionData field, bool createIfMissing)
        {
            if (createIfMissing && field == null)
                field = new BufferedExtensionData();
            return field;
        }

        /// <summary>Appends value as field fieldNumber to the message's extension data.</summary>
        public static void AppendExtensionValue(ContractModel model, IExtensibleMessage message, int fieldNumber,
            MemberDataFormat dataFormat, object value)
        {
            if (model == null)
                throw new ArgumentNullException("model");
            if (message == null)
                throw new ArgumentNullException("message");
            if (value == null)
                throw new ArgumentNullException("value");
            IExtensionData extension = message.GetExtensionObject(true);
            if (extension == null)
                throw new InvalidOperationException("The message has no extension object");
            Stream stream = null;
            WireWriter writer = null;
            bool commit = false;
            try
            {
                stream = extension.BeginAppend();
                writer = new WireWriter(stream, model, null);
                if (!model.TryWritePlainValue(writer, null, dataFormat, fieldNumber, value, false))
                    ContractModel.UnexpectedTypeError(value.GetType());
                writer.Close();
                commit = true;
            }
            finally
            {
                // The writer goes first: disposing it flushes into the stream that EndAppend disposes.
                if (writer != null)
                    writer.Dispose();
                if (stream != null)
                    extension.EndAppend(stream, commit);
            }
        }

        public static void AppendExtensionValue<TValue>(IExtensibleMessage message, int fieldNumber, TValue value)
        {
            AppendExtensionValue<TValue>(null, message, fieldNumber, MemberDataFormat.Default, value);
        }

        /// <summary>The typed form: the default model when none is given.</summary>
        public static void AppendExtensionValue<TValue>(ContractModel model, IExtensibleMessage message, int fieldNumber,
            MemberDataFormat dataFormat, TValue value)
        {
            AppendExtensionValue(model ?? RuntimeContractModel.Default, message, fieldNumber, dataFormat, (object)value);
        }
    }
}
