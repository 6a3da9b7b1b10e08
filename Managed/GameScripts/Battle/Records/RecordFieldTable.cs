// The fillable fields of each record class, built once from reflection and cached: the class's own
// public fields in declaration order, then those of each base class up to the record base. Order
// is the metadata-token order, which follows the source and not the runtime's field layout.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace GameScripts.Battle
{
    public static class RecordFieldTable
    {
        static readonly Dictionary<Type, RecordField[]> tables = new Dictionary<Type, RecordField[]>();

        public static RecordField[] For(Type type)
        {
            RecordField[] fields;
            if (!tables.TryGetValue(type, out fields))
            {
                fields = Build(type);
                tables.Add(type, fields);
            }
            return fields;
        }

        static RecordField[] Build(Type type)
        {
            var fields = new List<RecordField>();
            for (Type level = type; level != null && level != typeof(object); level = level.BaseType)
            {
                FieldInfo[] declared = level.GetFields(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly);
                Array.Sort(declared, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
                foreach (FieldInfo field in declared)
                {
                    if (field.IsInitOnly || field.IsDefined(typeof(RecordOwnedAttribute), false))
                        continue;
                    RecordField made = RecordField.For(field);
                    if (made != null)
                        fields.Add(made);
                }
            }
            return fields.ToArray();
        }
    }
}
