// A type filter for the class library's binary object format: it admits only the listed types (by
// simple assembly name and full type name) and refuses every other type a stream names before any
// object of it is built, so stored bytes never choose which types are made.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace GameScripts.Tables
{
    public class AdmittedTypeBinder : SerializationBinder
    {
        readonly Dictionary<string, Type> admitted = new Dictionary<string, Type>();
        readonly string streamName;

        // Refusals read "A <stream name> may not hold the type ...".
        public AdmittedTypeBinder(string streamName, params Type[] types)
        {
            this.streamName = streamName;
            foreach (Type type in types)
                admitted[Key(type.Assembly.GetName().Name, type.FullName)] = type;
        }

        static string Key(string assemblySimpleName, string typeName) { return assemblySimpleName + "|" + typeName; }

        // "GameScripts" of "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
        internal static string SimpleName(string assemblyName)
        {
            int comma = assemblyName.IndexOf(',');
            return (comma < 0 ? assemblyName : assemblyName.Substring(0, comma)).Trim();
        }

        // Never null: a null answer would let the formatter load the named type itself.
        public override Type BindToType(string assemblyName, string typeName)
        {
            Type type;
            if (assemblyName != null && typeName != null && admitted.TryGetValue(Key(SimpleName(assemblyName), typeName), out type))
                return type;
            throw new SerializationException("A " + streamName + " may not hold the type '" + typeName + "' of '" + assemblyName + "'");
        }
    }
}
