// Builds a table from the graph of its stored stream: the table class with its four members, the
// row array of the row class, each row's cell array of boxed 32-bit integers, floats, strings and
// nulls, and the two maps in the class library's stored form of a dictionary (its default comparer,
// its entries as key-value pairs). Any other shape is refused with SerializationException; shared
// references stay shared.
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace GameScripts.Tables
{
    sealed class ExlTableStreamReader
    {
        static readonly string Library = typeof(ExlTable).Assembly.GetName().Name;
        static readonly string TableClass = typeof(ExlTable).FullName, RowClass = typeof(ExlRow_kx).FullName;
        static readonly string[] TableMembers = { "idIndex", "rows", "tableExtra", "columns" };

        readonly ObjectStreamGraph graph;
        // The row class once its name, library and member were found right: rows share it.
        StreamClass rowClass;

        ExlTableStreamReader(ObjectStreamGraph graph) { this.graph = graph; }

        // The table, or null when the root is of another class.
        public static ExlTable Read(ObjectStreamGraph graph)
        {
            var root = graph.root as StreamObject;
            if (root == null || !IsOurs(root.type.name, root.type.library, TableClass))
                return null;
            return new ExlTableStreamReader(graph).Table(root);
        }

        SerializationException Refusal(string reason) { return graph.Refusal(reason); }

        static bool IsOurs(string className, string library, string expected)
        {
            return className == expected && library != null && AdmittedTypeBinder.SimpleName(library) == Library;
        }

        // The member values of the object in the order of the names, which must be all it has.
        object[] Members(StreamObject value, string[] names, string what)
        {
            if (value.type.memberNames.Length != names.Length)
                throw Refusal(what + " has " + value.type.memberNames.Length + " members, not " + names.Length);
            var found = new object[names.Length];
            for (int i = 0; i < names.Length; i++)
            {
                int at = value.type.MemberIndex(names[i]);
                if (at < 0)
                    throw Refusal(what + " has no member '" + names[i] + "'");
                found[i] = value.values[at];
            }
            return found;
        }

        ExlTable Table(StreamObject stored)
        {
            var table = new ExlTable();
            stored.made = table;
            object[] members = Members(stored, TableMembers, "the table");
            table.idIndex = Map<int>(members[0], "the id index");
            table.rows = Rows(members[1]);
            table.tableExtra = Cell(members[2], -1);
            table.columns = Map<string>(members[3], "the column map");
            return table;
        }

        ExlRow_kx[] Rows(object value)
        {
            if (value == null)
                return null;
            var array = value as StreamArray;
            if (array == null || array.rank != 1 || array.elementKind != ObjectStreamReader.KindClass ||
                !IsOurs(array.elementClass, array.elementLibrary, RowClass))
                throw Refusal("the table's rows are no array of rows");
            if (array.made != null)
                return (ExlRow_kx[])array.made;
            var rows = new ExlRow_kx[array.elements.Length];
            array.made = rows;
            for (int i = 0; i < rows.Length; i++)
                rows[i] = Row(array.elements[i], i);
            return rows;
        }

        static readonly string[] RowMembers = { "cells" };

        ExlRow_kx Row(object value, int position)
        {
            if (value == null)
                return null;
            var stored = value as StreamObject;
            if (stored == null)
                throw Refusal("the row at " + position + " is no row");
            if (stored.type != rowClass)
            {
                if (!IsOurs(stored.type.name, stored.type.library, RowClass))
                    throw Refusal("the row at " + position + " is no row");
                Members(stored, RowMembers, "the row at " + position);
                rowClass = stored.type;
            }
            if (stored.made != null)
                return (ExlRow_kx)stored.made;
            var row = new ExlRow_kx();
            stored.made = row;
            row.cells = Cells(stored.values[0], position);
            return row;
        }

        // The stored cell array itself, each cell of the table's own kinds.
        object[] Cells(object value, int position)
        {
            if (value == null)
                return null;
            var array = value as StreamArray;
            if (array == null || array.rank != 1 || array.elementKind != ObjectStreamReader.KindObject)
                throw Refusal("the cells of the row at " + position + " are no array of objects");
            if (array.made == null)
            {
                object[] cells = array.elements;
                for (int i = 0; i < cells.Length; i++)
                    cells[i] = Cell(cells[i], position);
                array.made = cells;
            }
            return (object[])array.made;
        }

        // A cell of the row at the position; -1 for the table's extra member.
        object Cell(object value, int position)
        {
            if (value == null || value is int || value is float || value is string)
                return value;
            string where = position < 0 ? "the table's extra member" : "the row at " + position;
            throw Refusal(where + " holds a cell of another kind than an int, a float or a text (" + Describe(value) + ")");
        }

        static string Describe(object value)
        {
            var stored = value as StreamObject;
            if (stored != null)
                return "an object of " + stored.type.name;
            var primitive = value as StreamPrimitive;
            if (primitive != null)
                return "a " + primitive.typeName;
            return "an array";
        }

        static readonly string[] MapMembers = { "Version", "Comparer", "HashSize" };
        static readonly string[] MapMembersWithEntries = { "Version", "Comparer", "HashSize", "KeyValuePairs" };
        static readonly string[] EntryMembers = { "key", "value" };

        // The stored class names of a map from TKey to int, its default comparer and its entries.
        static class MapNames<TKey>
        {
            public static readonly string Map = typeof(Dictionary<TKey, int>).FullName;
            public static readonly string Comparer = EqualityComparer<TKey>.Default.GetType().FullName;
            public static readonly string Entry = typeof(KeyValuePair<TKey, int>).FullName;
        }

        // A dictionary stored by the class library: the version, the comparer (its default one for the
        // key type), the bucket count, and the entries as key-value pairs (absent for an empty map).
        Dictionary<TKey, int> Map<TKey>(object value, string what)
        {
            if (value == null)
                return null;
            var stored = value as StreamObject;
            if (stored == null || stored.type.name != MapNames<TKey>.Map || stored.type.library != null)
                throw Refusal(what + " is no map of the class library");
            if (stored.made != null)
                return (Dictionary<TKey, int>)stored.made;
            bool withEntries = stored.type.memberNames.Length == MapMembersWithEntries.Length;
            object[] members = Members(stored, withEntries ? MapMembersWithEntries : MapMembers, what);
            var comparer = members[1] as StreamObject;
            if (members[1] != null && (comparer == null || comparer.type.name != MapNames<TKey>.Comparer))
                throw Refusal(what + " has a comparer of its own");
            var entries = withEntries ? members[3] as StreamArray : null;
            if (withEntries && (entries == null || entries.rank != 1 || entries.elementKind != ObjectStreamReader.KindSystemClass ||
                                entries.elementClass != MapNames<TKey>.Entry))
                throw Refusal(what + "'s entries are no array of key-value pairs");
            var map = new Dictionary<TKey, int>(withEntries ? entries.elements.Length : 0);
            stored.made = map;
            StreamClass entryClass = null;
            int keyAt = 0, valueAt = 0;
            if (withEntries)
                foreach (object element in entries.elements)
                {
                    var entry = element as StreamObject;
                    if (entry == null || entry.type.name != entries.elementClass)
                        throw Refusal(what + " holds an entry that is no key-value pair");
                    if (entry.type != entryClass)
                    {
                        Members(entry, EntryMembers, what + "'s entry");
                        entryClass = entry.type;
                        keyAt = entryClass.MemberIndex(EntryMembers[0]);
                        valueAt = entryClass.MemberIndex(EntryMembers[1]);
                    }
                    object key = entry.values[keyAt], position = entry.values[valueAt];
                    if (!(key is TKey) || !(position is int))
                        throw Refusal(what + " holds an entry of other types than its own");
                    if (map.ContainsKey((TKey)key))
                        throw Refusal(what + " holds the key '" + key + "' twice");
                    map.Add((TKey)key, (int)position);
                }
            return map;
        }
    }
}
