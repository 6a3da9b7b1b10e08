using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

namespace JsonKit
{
    // What the mapper learns about a type, built once per type and cached. Only public instance
    // members are mapped: outside text must not reach static state.
    public partial class JsonTypeMapper
    {
        const BindingFlags InstanceMembers = BindingFlags.Public | BindingFlags.Instance;
        const string IndexerName = "Item";

        /// <summary>The members written for a plain object: its properties, then its fields.</summary>
        static List<MemberRecord> MemberList(Type type)
        {
            List<MemberRecord> list = (List<MemberRecord>)memberLists[type];
            if (list != null)
                return list;
            list = new List<MemberRecord>();
            foreach (PropertyInfo property in type.GetProperties(InstanceMembers))
                if (property.GetIndexParameters().Length == 0)
                    list.Add(new MemberRecord { Member = property });
            foreach (FieldInfo field in type.GetFields(InstanceMembers))
                list.Add(new MemberRecord { Member = field, IsField = true });
            return (List<MemberRecord>)Store(memberLists, memberListLock, type, list);
        }

        static ArrayTypeInfo ArrayInfo(Type type)
        {
            ArrayTypeInfo info = (ArrayTypeInfo)arrayInfos[type];
            if (info != null)
                return info;
            info = new ArrayTypeInfo { IsArray = type.IsArray, IsList = typeof(IList).IsAssignableFrom(type) };
            foreach (PropertyInfo property in type.GetProperties(InstanceMembers))
                if (property.Name == IndexerName && HasSingleIndex(property, typeof(int)))
                    info.ElementType = property.PropertyType;
            return (ArrayTypeInfo)Store(arrayInfos, arrayInfoLock, type, info);
        }

        static ObjectTypeInfo ObjectInfo(Type type)
        {
            ObjectTypeInfo info = (ObjectTypeInfo)objectInfos[type];
            if (info != null)
                return info;
            info = new ObjectTypeInfo { IsDictionary = typeof(IDictionary).IsAssignableFrom(type) };
            foreach (PropertyInfo property in type.GetProperties(InstanceMembers))
            {
                if (HasSingleIndex(property, typeof(string)))
                    info.ElementType = property.PropertyType;
                else if (property.GetIndexParameters().Length == 0)
                    info.Members.Add(property.Name, new MemberRecord { Member = property, MemberType = property.PropertyType });
            }
            foreach (FieldInfo field in type.GetFields(InstanceMembers))
                info.Members.Add(field.Name, new MemberRecord { Member = field, IsField = true, MemberType = field.FieldType });
            return (ObjectTypeInfo)Store(objectInfos, objectInfoLock, type, info);
        }

        static bool HasSingleIndex(PropertyInfo property, Type indexType)
        {
            ParameterInfo[] parameters = property.GetIndexParameters();
            return parameters.Length == 1 && parameters[0].ParameterType == indexType;
        }

        /// <summary>The target type's public implicit conversion from the source type, or null.</summary>
        static MethodInfo ConversionOperator(Type target, Type source)
        {
            Hashtable fromSource = (Hashtable)conversionOperators[target];
            if (fromSource == null)
                fromSource = (Hashtable)Store(conversionOperators, conversionLock, target, new Hashtable());
            if (fromSource.ContainsKey(source))
                return (MethodInfo)fromSource[source];
            MethodInfo conversion = target.GetMethod("op_Implicit", BindingFlags.Public | BindingFlags.Static, null,
                new[] { source }, null);
            if (conversion != null && conversion.ReturnType != target)
                conversion = null;
            return (MethodInfo)Store(fromSource, conversionLock, source, conversion);
        }

        /// <summary>Stores a cache entry under its lock; the entry another thread stored first wins.</summary>
        static object Store(Hashtable cache, object cacheLock, object key, object value)
        {
            lock (cacheLock)
            {
                if (cache.ContainsKey(key))
                    return cache[key];
                cache[key] = value;
                return value;
            }
        }
    }
}
