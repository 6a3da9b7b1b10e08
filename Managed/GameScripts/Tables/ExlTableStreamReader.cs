// Reads the stored form of a table (the format in ExlTableStream). Every count and length is checked
// against the bytes that remain before anything of that size is made, so truncated or corrupted
// bytes are refused with SerializationException ("The table stream is unreadable: <reason>") and
// never allocate beyond the stream's own size.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;
using System.Text;

namespace GameScripts.GameState
{
    sealed class ExlTableStreamReader
    {
        static readonly Encoding Utf8 = new UTF8Encoding(false, true);

        readonly byte[] bytes;
        int at;

        public ExlTableStreamReader(byte[] bytes) { this.bytes = bytes; }

        static void Refuse(string reason) { throw new SerializationException("The table stream is unreadable: " + reason); }

        public ExlTable ReadRoot()
        {
            byte[] magic = ExlTableStream.Magic;
            if (bytes.Length < magic.Length + 1)
                Refuse("it is shorter than its header");
            for (int i = 0; i < magic.Length; i++)
                if (bytes[i] != magic[i])
                    Refuse("it does not start with the table stream's header");
            at = magic.Length;
            byte root = bytes[at++];
            ExlTable table = null;
            if (root == ExlTableStream.TableRoot)
                table = ReadTable();
            else if (root != ExlTableStream.NoRoot)
                Refuse("unknown root " + root);
            if (at != bytes.Length)
                Refuse((bytes.Length - at) + " bytes follow the table");
            return table;
        }

        ExlTable ReadTable()
        {
            var table = new ExlTable();
            // Each entry takes at least two bytes, each row and cell one.
            int columnCount = ReadCount(2);
            if (columnCount >= 0)
            {
                table.columns = new Dictionary<string, int>(columnCount);
                for (int i = 0; i < columnCount; i++)
                {
                    string name = ReadText();
                    if (name == null)
                        Refuse("a column has no name");
                    if (table.columns.ContainsKey(name))
                        Refuse("the column name '" + name + "' is repeated");
                    table.columns.Add(name, Unzigzag(ReadVarint()));
                }
            }
            int rowCount = ReadCount(1);
            if (rowCount >= 0)
            {
                table.rows = new ExlRow_kx[rowCount];
                for (int i = 0; i < rowCount; i++)
                    table.rows[i] = ReadRow();
            }
            table.tableExtra = ReadCell();
            return table;
        }

        ExlRow_kx ReadRow()
        {
            uint marker = ReadVarint();
            if (marker == 0)
                return null;
            var row = new ExlRow_kx();
            if (marker == 1)
                return row;
            uint count = marker - 2;
            if (count > Remaining)
                Refuse("a row of " + count + " cells exceeds the stream");
            object[] cells = new object[count];
            for (int i = 0; i < cells.Length; i++)
                cells[i] = ReadCell();
            row.cells = cells;
            return row;
        }

        object ReadCell()
        {
            if (at >= bytes.Length)
                Refuse("it ends inside a row");
            byte tag = bytes[at++];
            switch (tag)
            {
            case ExlTableStream.NullCell: return null;
            case ExlTableStream.IntCell: return Unzigzag(ReadVarint());
            case ExlTableStream.FloatCell:
                if (Remaining < 4)
                    Refuse("it ends inside a float");
                at += 4;
                return BitConverter.ToSingle(bytes, at - 4);
            case ExlTableStream.TextCell:
                {
                    string text = ReadText();
                    if (text == null)
                        Refuse("a text cell holds no text");
                    return text;
                }
            default:
                Refuse("unknown cell kind " + tag);
                return null;
            }
        }

        int Remaining { get { return bytes.Length - at; } }

        // A stored count + 1, checked against the bytes left at the least size of each item; -1 for none.
        int ReadCount(int itemSize)
        {
            uint stored = ReadVarint();
            if (stored == 0)
                return -1;
            uint count = stored - 1;
            if (count > Remaining / itemSize)
                Refuse("a count of " + count + " exceeds the stream");
            return (int)count;
        }

        string ReadText()
        {
            uint stored = ReadVarint();
            if (stored == 0)
                return null;
            uint length = stored - 1;
            if (length > Remaining)
                Refuse("a text of " + length + " bytes exceeds the stream");
            string text;
            try
            {
                text = Utf8.GetString(bytes, at, (int)length);
            }
            catch (DecoderFallbackException)
            {
                Refuse("a text is no UTF-8");
                return null;
            }
            at += (int)length;
            return text;
        }

        uint ReadVarint()
        {
            uint value = 0;
            for (int shift = 0; ; shift += 7)
            {
                if (at >= bytes.Length)
                    Refuse("it ends inside a number");
                byte part = bytes[at++];
                if (shift == 28 && part > 0x0F)
                    Refuse("a number exceeds 32 bits");
                value |= (uint)(part & 0x7F) << shift;
                if ((part & 0x80) == 0)
                    return value;
            }
        }

        static int Unzigzag(uint value) { return (int)(value >> 1) ^ -(int)(value & 1); }
    }
}
