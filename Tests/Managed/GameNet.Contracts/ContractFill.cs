using System;
using System.Collections;
using System.Linq;
using System.Reflection;
using ProtoWire;

namespace GameNet.Contracts.Tests
{
    // Reflection over the generated contracts: their declared protocol properties, and instances
    // with a value other than the default in every field.
    static class ContractFill
    {
        public static readonly Assembly Contracts = typeof(socket_struct.SocketStruct001).Assembly;

        public static Type ContractType(string name)
        {
            return Contracts.GetType(SchemaPeer.Package + "." + name, true);
        }

        public static PropertyInfo[] ProtocolProperties(Type type)
        {
            return type.GetProperties(BindingFlags.Public | BindingFlags.Instance)
                .Where(p => p.GetCustomAttribute<MemberDeclaration>() != null)
                .OrderBy(p => p.GetCustomAttribute<MemberDeclaration>().FieldNumber).ToArray();
        }

        // A contract with every field set (lists with two elements), nested contracts filled down to depth levels.
        public static object Filled(Type type, int seed, int depth)
        {
            object contract = Activator.CreateInstance(type);
            foreach (PropertyInfo p in ProtocolProperties(type))
            {
                int n = seed + p.GetCustomAttribute<MemberDeclaration>().FieldNumber;
                if (p.CanWrite)
                    p.SetValue(contract, Value(p.PropertyType, n, depth));
                else
                {
                    var list = (IList)p.GetValue(contract);
                    Type element = p.PropertyType.GetGenericArguments()[0];
                    list.Add(Value(element, n, depth));
                    list.Add(Value(element, n + 100, depth));
                }
            }
            return contract;
        }

        static object Value(Type type, int n, int depth)
        {
            if (type == typeof(int)) return n % 3 == 0 ? -n : n * 1000;
            if (type == typeof(long)) return (n % 2 == 0 ? -1L : 1L) * ((long)n << 36);
            if (type == typeof(bool)) return true;
            if (type == typeof(float)) return n + 0.5f;
            if (type == typeof(double)) return n - 0.25;
            if (type == typeof(string)) return "t\u00e9xt " + n;
            if (type == typeof(byte[])) return new byte[] { (byte)n, 0, 0xFF };
            return depth > 0 ? Filled(type, n * 10, depth - 1) : Activator.CreateInstance(type);
        }
    }
}
