using System;
using System.Collections.Generic;
using System.Reflection;

namespace JsonKit
{
    /// <summary>One mapped member of a type: a public instance property or field.</summary>
    sealed class MemberRecord
    {
        public MemberInfo Member;
        public bool IsField;
        public Type MemberType;     // set for reading; not needed for export
    }

    /// <summary>How a type takes the elements of a JSON array.</summary>
    sealed class ArrayTypeInfo
    {
        Type elementType;

        public Type ElementType
        {
            get { return elementType ?? typeof(JsonValue); }
            set { elementType = value; }
        }

        public bool IsArray;
        public bool IsList;
    }

    /// <summary>How a type takes the members of a JSON object.</summary>
    sealed class ObjectTypeInfo
    {
        Type elementType;

        public Type ElementType
        {
            get { return elementType ?? typeof(JsonValue); }
            set { elementType = value; }
        }

        public bool IsDictionary;
        public readonly Dictionary<string, MemberRecord> Members = new Dictionary<string, MemberRecord>();
    }
}
