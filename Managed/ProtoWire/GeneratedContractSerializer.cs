using System;
using System.IO;

namespace ProtoWire
{
    /// <summary>
    /// A contract with a generated codec as the model sees it (prefixed messages, graph copies, the
    /// contract inside a contract without a codec): its fields are encoded and decoded by the codec
    /// alone, passed to and from the model's reader and writer as the raw fields.
    /// </summary>
    sealed class GeneratedContractSerializer : IValueSerializer, ICallbackSerializer
    {
        readonly ContractCodec codec;

        public GeneratedContractSerializer(ContractCodec codec) { this.codec = codec; }

        public Type HandledType { get { return codec.ContractType; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return true; } }

        public void Write(object value, WireWriter writer)
        {
            CodecWriter encoded = CodecWriter.Take();
            try
            {
                codec.WriteObject(value, encoded);
                using (var fields = new MemoryStream(encoded.Buffer, 0, encoded.Length, false))
                    WireWriter.CopyRawFrom(fields, writer);
            }
            finally
            {
                encoded.Recycle();
            }
        }

        public object Read(object value, WireReader reader)
        {
            // The fields of the current item (to its end, or its group's end marker), copied as read.
            var fields = new MemoryStream();
            using (var copy = new WireWriter(fields, null, null))
            {
                while (reader.NextField() > 0)
                    reader.CopyFieldTo(copy);
                copy.Close();
            }
            CodecReader decoder = CodecReader.Take(fields.GetBuffer(), 0, (int)fields.Length);
            try
            {
                return codec.ReadObject(decoder, value);
            }
            finally
            {
                decoder.Recycle();
            }
        }

        public bool HandlesCallback(CallbackKind kind) { return false; }

        public void RunCallback(object value, CallbackKind kind, CallerContext context) { }
    }
}
