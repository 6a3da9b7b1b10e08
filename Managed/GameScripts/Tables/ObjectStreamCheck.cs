// A check of a stream of the class library's binary object format before its formatter reads it
// (the stored animation graphs): the stream must read whole with ObjectStreamReader, whose checked
// lengths keep a corrupted length from making the formatter allocate far beyond the stream's own
// size (it allocates an array of the declared length before reading its elements), and every map's
// declared bucket count, which its reader allocates before reading its entries, must be a 32-bit
// integer within the stream's size.
using System.Runtime.Serialization;

namespace GameScripts.Tables
{
    public static class ObjectStreamCheck
    {
        const string HashSizeName = "HashSize";

        // Refusals read "The <stream name> is unreadable: <reason>".
        public static void Check(byte[] bytes, string streamName)
        {
            ObjectStreamGraph graph = ObjectStreamReader.Read(bytes, streamName);
            foreach (object value in graph.Objects)
            {
                var stored = value as StreamObject;
                int at = stored != null ? stored.type.MemberIndex(HashSizeName) : -1;
                if (at < 0)
                    continue;
                object hashSize = stored.values[at];
                if (!(hashSize is int))
                    throw graph.Refusal("a map's bucket count is not a 32-bit integer");
                if ((int)hashSize < 0 || (int)hashSize > 2L * bytes.Length + 16)
                    throw graph.Refusal("a map declares " + hashSize + " buckets");
            }
        }
    }
}
