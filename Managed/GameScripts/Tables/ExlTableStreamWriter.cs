// Writes the stored form of a table (the format in ExlTableStream).
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Text;

namespace GameScripts.GameState
{
    sealed class ExlTableStreamWriter
    {
        static readonly Encoding Utf8 = new UTF8Encoding(false);

        readonly MemoryStream stream = new MemoryStream();

        public static byte[] Write(object root)
        {
            var writer = new ExlTableStreamWriter();
            writer.stream.Write(ExlTableStream.Magic, 0, ExlTableStream.Magic.Length);
            if (root == null)
                writer.stream.WriteByte(ExlTableStream.NoRoot);
            else
            {
                var table = root as ExlTable;
                if (table == null)
                    throw new SerializationException("A table stream holds a table, not a " + root.GetType().FullName);
                writer.stream.WriteByte(ExlTableStream.TableRoot);
                writer.WriteTable(table);
            }
            return writer.stream.ToArray();
        }

        void WriteTable(ExlTable table)
        {
            WriteVarint(table.columns == null ? 0u : (uint)table.columns.Count + 1);
            if (table.columns != null)
                foreach (KeyValuePair<string, int> column in table.columns)
                {
                    WriteText(column.Key);
                    WriteVarint(Zigzag(column.Value));
                }
            WriteVarint(table.rows == null ? 0u : (uint)table.rows.Length + 1);
            if (table.rows != null)
                foreach (ExlRow_kx row in table.rows)
                    WriteRow(row);
            WriteCell(table.tableExtra);
        }

        void WriteRow(ExlRow_kx row)
        {
            if (row == null)
            {
                WriteVarint(0);
                return;
            }
            WriteVarint(row.cells == null ? 1u : (uint)row.cells.Length + 2);
            if (row.cells != null)
                foreach (object cell in row.cells)
                    WriteCell(cell);
        }

        void WriteCell(object cell)
        {
            if (cell == null)
                stream.WriteByte(ExlTableStream.NullCell);
            else if (cell is int)
            {
                stream.WriteByte(ExlTableStream.IntCell);
                WriteVarint(Zigzag((int)cell));
            }
            else if (cell is float)
            {
                stream.WriteByte(ExlTableStream.FloatCell);
                stream.Write(BitConverter.GetBytes((float)cell), 0, 4);
            }
            else if (cell is string)
            {
                stream.WriteByte(ExlTableStream.TextCell);
                WriteText((string)cell);
            }
            else
                throw new SerializationException("A table's cell holds an int, a float, a text or nothing, not a " + cell.GetType().FullName);
        }

        void WriteText(string text)
        {
            if (text == null)
            {
                WriteVarint(0);
                return;
            }
            byte[] bytes = Utf8.GetBytes(text);
            WriteVarint((uint)bytes.Length + 1);
            stream.Write(bytes, 0, bytes.Length);
        }

        static uint Zigzag(int value) { return (uint)((value << 1) ^ (value >> 31)); }

        void WriteVarint(uint value)
        {
            while (value >= 0x80)
            {
                stream.WriteByte((byte)(value | 0x80));
                value >>= 7;
            }
            stream.WriteByte((byte)value);
        }
    }
}
