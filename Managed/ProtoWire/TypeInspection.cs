using System;
using System.Reflection;
using System.Runtime.ExceptionServices;

namespace ProtoWire
{
    /// <summary>Value-type codes: the platform's type codes plus the runtime's own for a few more types.</summary>
    public enum ValueTypeCode
    {
        Empty = 0,
        Unknown = 1,
        Boolean = 3,
        Char = 4,
        SByte = 5,
        Byte = 6,
        Int16 = 7,
        UInt16 = 8,
        Int32 = 9,
        UInt32 = 10,
        Int64 = 11,
        UInt64 = 12,
        Single = 13,
        Double = 14,
        Decimal = 15,
        DateTime = 16,
        String = 18,
        TimeSpan = 100,
        ByteArray = 101,
        Guid = 102,
        Uri = 103,
    }

    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false, Inherited = false)]
    public sealed class BeforeSerializeMarker : Attribute { }

    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false, Inherited = false)]
    public sealed class AfterSerializeMarker : Attribute { }

    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false, Inherited = false)]
    public sealed class BeforeDeserializeMarker : Attribute { }

    [AttributeUsage(AttributeTargets.Method, AllowMultiple = false, Inherited = false)]
    public sealed class AfterDeserializeMarker : Attribute { }

    /// <summary>Small reflection and byte helpers shared by the runtime.</summary>
    public static class TypeInspection
    {
        public static readonly Type[] EmptyTypes = new Type[0];

        const BindingFlags AnyInstance = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
        const BindingFlags AnyStatic = BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic;

        public static ValueTypeCode GetValueTypeCode(Type type)
        {
            TypeCode code = Type.GetTypeCode(type);
            switch (code)
            {
                case TypeCode.Empty:
                case TypeCode.Boolean:
                case TypeCode.Char:
                case TypeCode.SByte:
                case TypeCode.Byte:
                case TypeCode.Int16:
                case TypeCode.UInt16:
                case TypeCode.Int32:
                case TypeCode.UInt32:
                case TypeCode.Int64:
                case TypeCode.UInt64:
                case TypeCode.Single:
                case TypeCode.Double:
                case TypeCode.Decimal:
                case TypeCode.DateTime:
                case TypeCode.String:
                    return (ValueTypeCode)(int)code;
            }
            if (type == typeof(TimeSpan)) return ValueTypeCode.TimeSpan;
            if (type == typeof(Guid)) return ValueTypeCode.Guid;
            if (type == typeof(Uri)) return ValueTypeCode.Uri;
            if (type == typeof(byte[])) return ValueTypeCode.ByteArray;
            return ValueTypeCode.Unknown;
        }

        public static bool IsValueType(Type type) { return type.IsValueType; }

        public static bool IsNullOrEmpty(string value) { return value == null || value.Length == 0; }

        public static MethodInfo GetInstanceMethod(Type type, string name)
        {
            return FirstMethodNamed(type, name, AnyInstance);
        }

        public static MethodInfo GetStaticMethod(Type type, string name)
        {
            return FirstMethodNamed(type, name, AnyStatic);
        }

        // The first of possibly several overloads, where a plain lookup would raise on ambiguity.
        static MethodInfo FirstMethodNamed(Type type, string name, BindingFlags flags)
        {
            foreach (MethodInfo method in type.GetMethods(flags))
                if (method.Name == name)
                    return method;
            return null;
        }

        public static MethodInfo GetInstanceMethod(Type type, string name, Type[] parameterTypes)
        {
            return type.GetMethod(name, AnyInstance, null, parameterTypes ?? EmptyTypes, null);
        }

        public static MethodInfo GetGetMethod(PropertyInfo property, bool nonPublic)
        {
            return property.GetGetMethod(nonPublic);
        }

        public static MethodInfo GetSetMethod(PropertyInfo property, bool nonPublic)
        {
            return property.GetSetMethod(nonPublic);
        }

        public static ConstructorInfo GetConstructor(Type type, Type[] parameterTypes, bool nonPublic)
        {
            BindingFlags flags = nonPublic ? AnyInstance : BindingFlags.Instance | BindingFlags.Public;
            return type.GetConstructor(flags, null, parameterTypes ?? EmptyTypes, null);
        }

        public static ConstructorInfo[] GetConstructors(Type type, bool nonPublic)
        {
            BindingFlags flags = nonPublic ? AnyInstance : BindingFlags.Instance | BindingFlags.Public;
            return type.GetConstructors(flags);
        }

        /// <summary>Invokes a method of a script type; what the method throws propagates unchanged, not wrapped.</summary>
        public static object Invoke(MethodBase method, object target, object[] arguments)
        {
            try
            {
                ConstructorInfo constructor = method as ConstructorInfo;
                return constructor != null ? constructor.Invoke(arguments) : method.Invoke(target, arguments);
            }
            catch (TargetInvocationException e)
            {
                ExceptionDispatchInfo.Capture(e.InnerException).Throw();
                throw;
            }
        }

        /// <summary>A new instance through the parameterless constructor (non-public allowed); its errors propagate unchanged.</summary>
        public static object CreateInstance(Type type)
        {
            try
            {
                return Activator.CreateInstance(type, true);
            }
            catch (TargetInvocationException e)
            {
                ExceptionDispatchInfo.Capture(e.InnerException).Throw();
                throw;
            }
        }

        public static void BlockCopy(byte[] from, int fromIndex, byte[] to, int toIndex, int count)
        {
            Buffer.BlockCopy(from, fromIndex, to, toIndex, count);
        }

        public static bool IsInfinity(float value) { return float.IsInfinity(value); }

        public static bool IsInfinity(double value) { return double.IsInfinity(value); }

        /// <summary>Stable bubble sort of the keys, moving the parallel values along.</summary>
        public static void Sort(int[] keys, object[] values)
        {
            bool swapped;
            do
            {
                swapped = false;
                for (int i = 1; i < keys.Length; i++)
                {
                    if (keys[i - 1] > keys[i])
                    {
                        int k = keys[i]; keys[i] = keys[i - 1]; keys[i - 1] = k;
                        object v = values[i]; values[i] = values[i - 1]; values[i - 1] = v;
                        swapped = true;
                    }
                }
            } while (swapped);
        }
    }
}
