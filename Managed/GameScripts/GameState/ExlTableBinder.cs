// The type filter of the table stream: it admits only the types of a table's object graph and
// refuses every other type the stream names before any object of it is built. Tables may come
// from downloaded bundles, so the bytes must never choose which types are made.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace GameScripts.GameState
{
    public sealed class ExlTableBinder : SerializationBinder
    {
        static readonly Dictionary<string, Type> Admitted = MakeAdmitted();

        static Dictionary<string, Type> MakeAdmitted()
        {
            Type[] types =
            {
                typeof(ExlTable), typeof(ExlRow_kx), typeof(ExlRow_kx[]), typeof(object[]),
                typeof(int), typeof(float), typeof(string),
                typeof(Dictionary<string, int>), typeof(Dictionary<int, int>),
                typeof(KeyValuePair<string, int>), typeof(KeyValuePair<int, int>),
                typeof(KeyValuePair<string, int>[]), typeof(KeyValuePair<int, int>[]),
                EqualityComparer<string>.Default.GetType(), EqualityComparer<int>.Default.GetType(),
            };
            var admitted = new Dictionary<string, Type>();
            foreach (Type type in types)
                admitted[Key(type.Assembly.GetName().Name, type.FullName)] = type;
            return admitted;
        }

        static string Key(string assemblySimpleName, string typeName) { return assemblySimpleName + "|" + typeName; }

        static string SimpleName(string assemblyName)
        {
            int comma = assemblyName.IndexOf(',');
            return (comma < 0 ? assemblyName : assemblyName.Substring(0, comma)).Trim();
        }

        // Never null: a null answer would let the formatter load the named type itself.
        public override Type BindToType(string assemblyName, string typeName)
        {
            Type type;
            if (assemblyName != null && typeName != null && Admitted.TryGetValue(Key(SimpleName(assemblyName), typeName), out type))
                return type;
            throw new SerializationException("A table stream may not hold the type '" + typeName + "' of '" + assemblyName + "'");
        }
    }
}
