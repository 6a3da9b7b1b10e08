// Serialisation of message contracts for sending: into a new stream for the connection, or into a
// byte array that another contract carries in a bytes field (the relay envelope).
using System.IO;
using ProtoWire;

namespace GameScripts.Net
{
    public static class ProtoStreamHelper
    {
        // A new memory stream holding the contract's encoding, positioned at its start.
        public static MemoryStream ToStream<T>(T contract)
        {
            var stream = new MemoryStream();
            ProtoApi.Write(stream, contract);
            stream.Position = 0;
            return stream;
        }

        // The contract's encoding as a byte array (empty for a null contract).
        public static byte[] SerializeToBytes<T>(T contract)
        {
            using (var stream = new MemoryStream())
            {
                ProtoApi.Write(stream, contract);
                return stream.ToArray();
            }
        }
    }
}
