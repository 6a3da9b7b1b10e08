using System;
using System.Reflection;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>
    /// The serializer of one contract type: fields in ascending number order with the derived part
    /// first, unknown fields skipped or kept for extensible messages, instances created on the first
    /// field that needs one, callbacks around the whole message of a root type.
    /// </summary>
    public sealed class WholeTypeSerializer : IValueSerializer, ICallbackSerializer
    {
        static readonly Type extensibleInterface = typeof(IExtensibleMessage);

        readonly Type forType;
        readonly Type constructType;
        readonly IValueSerializer[] serializers;
        readonly int[] fieldNumbers;
        readonly ContractCallbacks callbacks;
        readonly MethodInfo[] baseConstructorCallbacks;
        readonly MethodInfo factory;
        readonly bool isRoot;
        readonly bool useConstructor;
        readonly bool isExtensible;
        readonly bool hasConstructor;
        readonly bool canHaveSubtypes;
        readonly bool hasSubtypes;
        // Per member: true when it is one of this type's own members, false for a derived type's part.
        readonly bool[] ownMembers;
        // This type's own members' serializers, in field order (the derived parts left out).
        readonly IValueSerializer[] ownSerializers;
        // Per member: its serializer's YieldsValue, asked once.
        readonly bool[] yieldsValue;
        // Member index by field number for the numbers below MaxIndexedField, -1 where none.
        readonly int[] indexByField;
        const int MaxIndexedField = 256;
        readonly Func<object> construct;

        public WholeTypeSerializer(Type forType, int[] fieldNumbers, IValueSerializer[] serializers,
            MethodInfo[] baseConstructorCallbacks, bool isRoot, bool useConstructor, ContractCallbacks callbacks,
            Type constructType, MethodInfo factory)
        {
            TypeInspection.Sort(fieldNumbers, serializers);
            for (int i = 1; i < fieldNumbers.Length; i++)
            {
                if (fieldNumbers[i] == fieldNumbers[i - 1])
                    throw new InvalidOperationException("Field number " + fieldNumbers[i] + " is used twice in "
                        + forType.FullName);
            }
            ownMembers = new bool[serializers.Length];
            yieldsValue = new bool[serializers.Length];
            for (int i = 0; i < serializers.Length; i++)
            {
                ownMembers[i] = serializers[i].HandledType == forType;
                yieldsValue[i] = serializers[i].YieldsValue;
            }
            hasSubtypes = Array.IndexOf(ownMembers, false) >= 0;
            ownSerializers = Array.FindAll(serializers, serializer => serializer.HandledType == forType);
            int largest = fieldNumbers.Length == 0 ? 0 : fieldNumbers[fieldNumbers.Length - 1];
            indexByField = new int[Math.Min(Math.Max(largest, 0), MaxIndexedField) + 1];
            for (int i = 0; i < indexByField.Length; i++)
                indexByField[i] = -1;
            for (int i = 0; i < fieldNumbers.Length; i++)
            {
                if (fieldNumbers[i] >= 0 && fieldNumbers[i] < indexByField.Length)
                    indexByField[fieldNumbers[i]] = i;
            }
            if (constructType == null)
                constructType = forType;
            else if (!forType.IsAssignableFrom(constructType))
                throw new InvalidOperationException(forType.FullName + " cannot be assigned from " + constructType.FullName);
            this.forType = forType;
            this.fieldNumbers = fieldNumbers;
            this.serializers = serializers;
            this.callbacks = callbacks;
            this.isRoot = isRoot;
            this.useConstructor = useConstructor;
            this.baseConstructorCallbacks = baseConstructorCallbacks != null && baseConstructorCallbacks.Length == 0
                ? null : baseConstructorCallbacks;
            this.constructType = constructType;
            this.factory = factory;
            if (Nullable.GetUnderlyingType(forType) != null)
                throw new ArgumentException("A nullable type is not a contract", "forType");
            if (extensibleInterface.IsAssignableFrom(forType))
            {
                if (forType.IsValueType || !isRoot || hasSubtypes)
                    throw new NotSupportedException("Unknown fields are only kept for root classes without derived types");
                isExtensible = true;
            }
            hasConstructor = !constructType.IsAbstract && TypeInspection.GetConstructor(constructType, null, true) != null;
            if (useConstructor && hasConstructor && factory == null)
                construct = CompiledAccess.Constructor(constructType);
            // CanHaveSubtypes, worked out once.
            canHaveSubtypes = (forType.IsClass || forType.IsInterface) && !forType.IsSealed;
            if (constructType != forType && useConstructor && !hasConstructor)
                throw new ArgumentException("The construct type cannot be created: " + constructType.FullName,
                    "constructType");
        }

        public Type HandledType { get { return forType; } }
        public bool NeedsExistingValue { get { return true; } }
        public bool YieldsValue { get { return false; } }

        IValueSerializer MoreSpecificSerializer(object value)
        {
            if (!canHaveSubtypes)
                return null;
            Type actual = value.GetType();
            if (actual == forType)
                return null;
            for (int i = 0; i < serializers.Length; i++)
            {
                Type handled = serializers[i].HandledType;
                if (handled != forType && handled.IsAssignableFrom(actual))
                    return serializers[i];
            }
            if (actual == constructType)
                return null;
            ContractModel.RequireExactSubtype(forType, actual);
            return null;
        }

        public void Write(object value, WireWriter writer)
        {
            // Without callbacks or derived types the callback walk does nothing (Write checks the type below).
            bool runCallbacks = isRoot && (callbacks != null || hasSubtypes);
            if (runCallbacks)
                RunCallback(value, CallbackKind.BeforeSerialize, writer.Context);
            // A value of exactly this type has no derived part to write.
            if (canHaveSubtypes && value.GetType() != forType)
            {
                IValueSerializer derived = MoreSpecificSerializer(value);
                if (derived != null)
                    derived.Write(value, writer);
            }
            IValueSerializer[] own = ownSerializers;
            for (int i = 0; i < own.Length; i++)
                own[i].Write(value, writer);
            if (isExtensible)
                WireWriter.CopyExtensionData((IExtensibleMessage)value, writer);
            if (runCallbacks)
                RunCallback(value, CallbackKind.AfterSerialize, writer.Context);
        }

        public object Read(object value, WireReader reader)
        {
            if (isRoot && value != null && RunsCallbacks(value))
                RunCallback(value, CallbackKind.BeforeDeserialize, reader.Context);
            // Whether value is exactly of this type: then any own member's data fits it.
            bool exact = value != null && value.GetType() == forType;
            int field;
            while ((field = reader.NextField()) > 0)
            {
                int found = field < indexByField.Length ? indexByField[field] : IndexOfField(field);
                if (found >= 0)
                {
                    IValueSerializer serializer = serializers[found];
                    bool own = ownMembers[found];
                    if (value == null && own)
                    {
                        value = CreateInstance(reader);
                        exact = value.GetType() == forType;
                    }
                    else if (value != null && !(own && exact) && !serializer.HandledType.IsInstanceOfType(value))
                    {
                        // A derived type's data after the base type's fields made a base instance.
                        throw WireReader.FormatError(serializer.HandledType.FullName + " data cannot fill the "
                            + value.GetType().FullName + " already read", reader);
                    }
                    object read = serializer.Read(value, reader);
                    // A collection filled in place answers none: the instance stays.
                    if (yieldsValue[found] && read != null && read != value)
                    {
                        value = read;
                        exact = value.GetType() == forType;
                    }
                }
                else
                {
                    if (value == null)
                        value = CreateInstance(reader);
                    if (isExtensible)
                        reader.CopyFieldToExtension((IExtensibleMessage)value);
                    else
                        reader.SkipFieldValue();
                }
            }
            if (value == null)
                value = CreateInstance(reader);
            if (isRoot && RunsCallbacks(value))
                RunCallback(value, CallbackKind.AfterDeserialize, reader.Context);
            return value;
        }

        // Whether RunCallback has anything to do for value: callbacks, a derived part, or a value of
        // another type to check.
        bool RunsCallbacks(object value)
        {
            return callbacks != null || hasSubtypes || (canHaveSubtypes && value.GetType() != forType);
        }

        // The member of a field number: through the table for small numbers, else by search (the numbers are sorted).
        int IndexOfField(int field)
        {
            if (field < indexByField.Length)
                return indexByField[field];
            int at = Array.BinarySearch(fieldNumbers, field);
            return at >= 0 ? at : -1;
        }

        public bool HandlesCallback(CallbackKind kind)
        {
            if (callbacks != null && callbacks[kind] != null)
                return true;
            for (int i = 0; i < serializers.Length; i++)
            {
                if (serializers[i].HandledType != forType && ((ICallbackSerializer)serializers[i]).HandlesCallback(kind))
                    return true;
            }
            return false;
        }

        public void RunCallback(object value, CallbackKind kind, CallerContext context)
        {
            if (callbacks != null)
                InvokeCallback(callbacks[kind], value, context);
            IValueSerializer derived = MoreSpecificSerializer(value);
            if (derived != null)
                ((ICallbackSerializer)derived).RunCallback(value, kind, context);
        }

        static object InvokeCallback(MethodInfo method, object obj, CallerContext context)
        {
            if (method == null)
                return null;
            ParameterInfo[] parameters = method.GetParameters();
            if (parameters.Length == 0)
                return TypeInspection.Invoke(method, obj, null);
            if (parameters.Length == 1 && parameters[0].ParameterType == typeof(CallerContext))
                return TypeInspection.Invoke(method, obj, new object[] { context });
            throw ContractCallbacks.InvalidSignatureError(method);
        }

        object CreateInstance(WireReader reader)
        {
            object obj;
            if (factory != null)
                obj = InvokeCallback(factory, null, reader.Context);
            else if (useConstructor)
            {
                if (!hasConstructor)
                    ContractModel.NoInstanceError(constructType);
                obj = construct != null ? construct() : TypeInspection.CreateInstance(constructType);
            }
            else
                obj = StandardValueCodec.CreateWithoutConstructor(constructType);
            WireReader.NoteNewObject(obj, reader);
            if (baseConstructorCallbacks != null)
            {
                foreach (MethodInfo callback in baseConstructorCallbacks)
                    InvokeCallback(callback, obj, reader.Context);
            }
            if (callbacks != null)
                InvokeCallback(callbacks.BeforeDeserialize, obj, reader.Context);
            return obj;
        }
    }
}
