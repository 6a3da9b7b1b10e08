using System;
using System.Reflection;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>A member of a contract type: written as a nested item through the model by the contract's key.</summary>
    public sealed class NestedObjectSerializer : IValueSerializer, ICallbackSerializer
    {
        readonly Type handledType;
        readonly ISerializerSource source;
        readonly int key;
        readonly bool recursionCheck;

        public NestedObjectSerializer(Type type, int key, ISerializerSource source, bool recursionCheck)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            if (source == null)
                throw new ArgumentNullException("source");
            handledType = type;
            this.source = source;
            this.key = key;
            this.recursionCheck = recursionCheck;
        }

        public Type HandledType { get { return handledType; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return true; } }

        public void Write(object value, WireWriter writer)
        {
            ResolvedContract target = Resolve(writer.Model);
            if (target != null)
                WireWriter.WriteNested(value, target.Serializer, recursionCheck, writer);
            else if (recursionCheck)
                WireWriter.WriteObjectByKey(value, key, writer);
            else
                WireWriter.WriteObjectByKeyUnchecked(value, key, writer);
        }

        public object Read(object value, WireReader reader)
        {
            ResolvedContract target = Resolve(reader.Model);
            if (target == null)
                return WireReader.ReadObjectByKey(value, key, reader);
            // As the model's read by key: a value type's instance exists before its fields are read.
            if (value == null && target.IsValueType)
                value = Activator.CreateInstance(target.Serializer.HandledType);
            return WireReader.ReadNested(value, target.Serializer, reader);
        }

        // The contract at key as the model of the last call found it: later calls of that model skip
        // the look-up by key (a contract is frozen once its serializer is composed). One reference, so
        // threads see the model and its serializer together.
        sealed class ResolvedContract
        {
            public readonly ContractModel Model;
            public readonly IValueSerializer Serializer;
            public readonly bool IsValueType;

            public ResolvedContract(RuntimeContractModel model, ContractType contract)
            {
                Model = model;
                Serializer = contract.Serializer;
                IsValueType = contract.IsValueType;
            }
        }

        ResolvedContract resolved;

        // None for a model other than the runtime one (its own look-up by key then serves).
        ResolvedContract Resolve(ContractModel model)
        {
            ResolvedContract target = resolved;
            if (target != null && target.Model == model)
                return target;
            RuntimeContractModel runtime = model as RuntimeContractModel;
            if (runtime == null || key < 0)
                return null;
            target = new ResolvedContract(runtime, runtime.ContractAt(key));
            resolved = target;
            return target;
        }

        public bool HandlesCallback(CallbackKind kind) { return ((ICallbackSerializer)source.TargetSerializer).HandlesCallback(kind); }

        public void RunCallback(object value, CallbackKind kind, CallerContext context)
        {
            ((ICallbackSerializer)source.TargetSerializer).RunCallback(value, kind, context);
        }
    }

    /// <summary>A contract type that travels as its surrogate, converted with conversion operators both ways.</summary>
    public sealed class SurrogateTypeSerializer : IValueSerializer, ICallbackSerializer
    {
        readonly Type forType;
        readonly Type surrogateType;
        readonly MethodInfo toSurrogate;
        readonly MethodInfo fromSurrogate;
        readonly IValueSerializer surrogateSerializer;

        public SurrogateTypeSerializer(Type forType, Type surrogateType, IValueSerializer surrogateSerializer)
        {
            this.forType = forType;
            this.surrogateType = surrogateType;
            this.surrogateSerializer = surrogateSerializer;
            toSurrogate = FindConversion(true);
            fromSurrogate = FindConversion(false);
        }

        public Type HandledType { get { return forType; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return false; } }

        MethodInfo FindConversion(bool toSurrogateType)
        {
            Type from = toSurrogateType ? forType : surrogateType;
            Type to = toSurrogateType ? surrogateType : forType;
            MethodInfo method;
            if (FindConversionOperator(surrogateType, from, to, out method) || FindConversionOperator(forType, from, to, out method))
                return method;
            throw new InvalidOperationException("Conversion operators between " + forType.FullName
                + " and " + surrogateType.FullName + " are missing");
        }

        public static bool FindConversionOperator(Type type, Type from, Type to, out MethodInfo method)
        {
            foreach (MethodInfo candidate in type.GetMethods(BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic))
            {
                if ((candidate.Name != "op_Implicit" && candidate.Name != "op_Explicit") || candidate.ReturnType != to)
                    continue;
                ParameterInfo[] parameters = candidate.GetParameters();
                if (parameters.Length == 1 && parameters[0].ParameterType == from)
                {
                    method = candidate;
                    return true;
                }
            }
            method = null;
            return false;
        }

        public void Write(object value, WireWriter writer)
        {
            surrogateSerializer.Write(TypeInspection.Invoke(toSurrogate, null, new[] { value }), writer);
        }

        public object Read(object value, WireReader reader)
        {
            object surrogate = TypeInspection.Invoke(toSurrogate, null, new[] { value });
            object read = surrogateSerializer.Read(surrogate, reader);
            return TypeInspection.Invoke(fromSurrogate, null, new[] { read });
        }

        public bool HandlesCallback(CallbackKind kind) { return false; }

        public void RunCallback(object value, CallbackKind kind, CallerContext context) { }
    }

    /// <summary>An immutable record built through its one constructor; the members travel as fields 1 to n in parameter order.</summary>
    public sealed class ConstructorTupleSerializer : IValueSerializer, ICallbackSerializer
    {
        readonly MemberInfo[] members;
        readonly ConstructorInfo constructor;
        readonly IValueSerializer[] itemSerializers;

        public ConstructorTupleSerializer(RuntimeContractModel model, ConstructorInfo constructor, MemberInfo[] members)
        {
            if (constructor == null)
                throw new ArgumentNullException("constructor");
            if (members == null)
                throw new ArgumentNullException("members");
            this.constructor = constructor;
            this.members = members;
            itemSerializers = new IValueSerializer[members.Length];
            ParameterInfo[] parameters = constructor.GetParameters();
            for (int i = 0; i < members.Length; i++)
            {
                Type p = parameters[i].ParameterType;
                Type itemType = null, defaultType = null;
                ContractType.ResolveRepeatedTypes(p, ref itemType, ref defaultType);
                Type t = itemType ?? p;
                WireType wire;
                IValueSerializer core = ContractMember.FindCoreSerializer(model, MemberDataFormat.Default, t, out wire, false, false);
                if (core == null)
                    throw new InvalidOperationException("Nothing can serialize values of " + t.FullName);
                IValueSerializer tag = new FieldTagDecorator(i + 1, wire, false, core);
                if (itemType == null)
                    itemSerializers[i] = tag;
                else if (p.IsArray)
                    itemSerializers[i] = new ArrayFieldSerializer(tag, i + 1, false, wire, p, false, false);
                else
                    itemSerializers[i] = new ListFieldSerializer(p, defaultType, tag, i + 1, false, wire, true, false, false);
            }
        }

        public Type HandledType { get { return constructor.DeclaringType; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return false; } }

        object ValueOf(object obj, int index)
        {
            MemberInfo member = members[index];
            PropertyInfo property = member as PropertyInfo;
            FieldInfo field = member as FieldInfo;
            Type type;
            if (property != null)
                type = property.PropertyType;
            else if (field != null)
                type = field.FieldType;
            else
                throw new InvalidOperationException("A tuple member must be a field or a property");
            if (obj == null)
                return type.IsValueType ? Activator.CreateInstance(type) : null;
            return property != null ? property.GetValue(obj, null) : field.GetValue(obj);
        }

        public void Write(object value, WireWriter writer)
        {
            for (int i = 0; i < members.Length; i++)
            {
                object v = ValueOf(value, i);
                if (v != null)
                    itemSerializers[i].Write(v, writer);
            }
        }

        public object Read(object value, WireReader reader)
        {
            object[] values = new object[members.Length];
            bool construct = value == null;
            for (int i = 0; i < values.Length; i++)
                values[i] = ValueOf(value, i);
            int field;
            while ((field = reader.NextField()) > 0)
            {
                construct = true;
                if (field <= members.Length)
                {
                    IValueSerializer serializer = itemSerializers[field - 1];
                    object read = serializer.Read(serializer.NeedsExistingValue ? values[field - 1] : null, reader);
                    // A list filled in place comes back as none: the slot keeps it.
                    if (read != null)
                        values[field - 1] = read;
                }
                else
                {
                    reader.SkipFieldValue();
                }
            }
            return construct ? TypeInspection.Invoke(constructor, null, values) : value;
        }

        public bool HandlesCallback(CallbackKind kind) { return false; }

        public void RunCallback(object value, CallbackKind kind, CallerContext context) { }
    }
}
