// The stored form of a table: the class library's binary object format, written by the standard
// formatter and read back through ExlTableBinder.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

namespace GameScripts.GameState
{
    public static class ExlTableStream
    {
        public static byte[] Store(object table)
        {
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, table);
                return stream.ToArray();
            }
        }

        // The stored root object; null for a null root. Unreadable bytes and refused types raise
        // SerializationException, whatever failed inside the formatter.
        public static object Read(byte[] bytes)
        {
            if (bytes == null)
                throw new SerializationException("A table asset holds no bytes");
            ExlTableStreamCheck.Check(bytes);
            var formatter = new BinaryFormatter
            {
                Binder = new ExlTableBinder(),
                FilterLevel = TypeFilterLevel.Low,
                AssemblyFormat = FormatterAssemblyStyle.Simple,
            };
            try
            {
                using (var stream = new MemoryStream(bytes, false))
                    return formatter.Deserialize(stream);
            }
            catch (SerializationException)
            {
                throw;
            }
            catch (Exception e)
            {
                throw new SerializationException("The table stream is unreadable: " + e.Message, e);
            }
        }

        // The table of the stream with its id index built; null when the root is no table.
        public static ExlTable Load(byte[] bytes)
        {
            ExlTable table = Read(bytes) as ExlTable;
            if (table == null)
                return null;
            CheckFieldTypes(table);
            table.BuildIdIndex();
            return table;
        }

        // The formatter fills a field with whatever admitted object the stream names, so a changed
        // type code can put an array of another element type in a typed field, and reading it then
        // faults in the runtime: every typed reference is checked before the table is used.
        static void CheckFieldTypes(ExlTable table)
        {
            Expect(table.rows, typeof(ExlRow_kx[]), "rows");
            Expect(table.columns, typeof(Dictionary<string, int>), "columns");
            Expect(table.idIndex, typeof(Dictionary<int, int>), "idIndex");
            if (table.rows == null)
                return;
            foreach (object row in (object[])table.rows)
            {
                Expect(row, typeof(ExlRow_kx), "a row");
                if (row != null)
                    Expect(((ExlRow_kx)row).cells, typeof(object[]), "a row's cells");
            }
        }

        static void Expect(object value, Type type, string what)
        {
            if (value != null && value.GetType() != type)
                throw new SerializationException("The table stream's " + what + " is a " + value.GetType().Name + " where a " + type.Name + " belongs");
        }
    }
}
