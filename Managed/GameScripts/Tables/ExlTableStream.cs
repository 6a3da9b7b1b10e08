// The stored form of a table: a compact binary form of our own, written by ExlTableStreamWriter and
// read by ExlTableStreamReader (the class library's binary formatter read it at a few MB/s).
//
//   "EXLT" 1                      magic and version
//   root                          0: no table (a null root), 1: a table follows
//   columns                       count + 1 (0: no map), then each entry: name, position
//   rows                          count + 1 (0: no array), then each row: cell count + 2
//                                 (0: a null row, 1: a row without a cell array), then its cells
//   tableExtra                    one cell
// A count is an unsigned LEB128 varint (at most five bytes); a position a zigzag varint; a name a
// text. A cell is a tag: 0 null, 1 a 32-bit integer (zigzag varint), 2 a 32-bit float (its four
// bytes, little-endian), 3 a text (length + 1 as a varint, 0 for none, then UTF-8). The id index is
// not stored: Load builds it. The stream ends after tableExtra.
using System.Runtime.Serialization;

namespace GameScripts.GameState
{
    public static class ExlTableStream
    {
        internal static readonly byte[] Magic = { (byte)'E', (byte)'X', (byte)'L', (byte)'T', 1 };
        internal const byte NoRoot = 0, TableRoot = 1;
        internal const byte NullCell = 0, IntCell = 1, FloatCell = 2, TextCell = 3;

        // The stored form of a table or of null; any other object, or a cell of another kind than the
        // four, raises SerializationException.
        public static byte[] Store(object table) { return ExlTableStreamWriter.Write(table); }

        // The stored table; null for a null root. Unreadable bytes raise SerializationException.
        public static ExlTable Read(byte[] bytes)
        {
            if (bytes == null)
                throw new SerializationException("A table asset holds no bytes");
            return new ExlTableStreamReader(bytes).ReadRoot();
        }

        // The table of the stream with its id index built; null for a null root. Repeated ids and a
        // first cell that is no integer raise as BuildIdIndex does.
        public static ExlTable Load(byte[] bytes)
        {
            ExlTable table = Read(bytes);
            if (table != null)
                table.BuildIdIndex();
            return table;
        }
    }
}
