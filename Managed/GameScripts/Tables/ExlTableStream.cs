// The stored form of a table: the class library's binary object format, as its binary formatter
// writes it (Store). Load reads it with ExlTableStreamReader, which knows the records a table's graph
// is made of and builds the table itself, so the bytes never choose which types are made.
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace GameScripts.Tables
{
    public static class ExlTableStream
    {
        // The formatter's stream of the object (whatever it is: a root of another class loads as no
        // table). A null root or an object that cannot be serialised raises as the formatter does.
        public static byte[] Store(object table)
        {
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, table);
                return stream.ToArray();
            }
        }

        // The stored table; null when the stream's root is of another class. Unreadable bytes raise
        // SerializationException naming the table ("The table '<name>' is unreadable: <reason>").
        public static ExlTable Read(byte[] bytes, string tableName = null)
        {
            string streamName = tableName == null ? "table stream" : "table '" + tableName + "'";
            if (bytes == null)
                throw new SerializationException("The " + streamName + " holds no bytes");
            return ExlTableStreamReader.Read(ObjectStreamReader.Read(bytes, streamName));
        }

        // The table of the stream with its id index built; null when the root is of another class.
        // Repeated ids and a first cell that is no integer raise as BuildIdIndex does.
        public static ExlTable Load(byte[] bytes, string tableName = null)
        {
            ExlTable table = Read(bytes, tableName);
            if (table != null)
                table.BuildIdIndex();
            return table;
        }
    }
}
