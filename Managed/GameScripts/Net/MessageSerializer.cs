// Contracts to and from byte streams through the protocol-buffer runtime.
using System.IO;
using ProtoWire;

namespace GameScripts.Net
{
    public static class MessageSerializer
    {
        // A new stream holding the contract's encoding, its position at the end.
        public static MemoryStream Serialize<T>(T contract)
        {
            MemoryStream stream = ProtoStreamHelper.ToStream(contract);
            stream.Position = stream.Length;
            return stream;
        }

        // Only the stream's valid bytes are read, from its start; a buffer's spare capacity never is.
        public static T Deserialize<T>(MemoryStream stream)
        {
            stream.Position = 0;
            return ProtoApi.Read<T>(stream);
        }
    }
}
