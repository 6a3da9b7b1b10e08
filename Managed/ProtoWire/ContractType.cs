using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

namespace ProtoWire.Meta
{
    /// <summary>
    /// The run-time description of one class or enumeration the runtime serializes: its members,
    /// derived types, base contract, callbacks, creation and surrogate. Composes its serializer on
    /// first use and is frozen from then on.
    /// </summary>
    public sealed partial class ContractType : ISerializerSource
    {
        const byte PendingFlag = 1, EnumPassThroughFlag = 2, FrozenFlag = 4, ReservedFlag = 8, SkipConstructorFlag = 16,
            AsReferenceDefaultFlag = 32, AutoTupleFlag = 64, IgnoreListHandlingFlag = 128;

        static readonly Type collectionInterface = typeof(IEnumerable);

        ContractType baseContract;
        OrderedList derivedTypes;
        ContractCallbacks callbacks;
        MethodInfo factory;
        readonly RuntimeContractModel model;
        readonly Type type;
        // Asked on every nested read; the runtime's answer walks the type's ancestry.
        readonly bool isValueType;
        volatile IValueSerializer serializer;
        Type constructType;
        Type surrogate;
        readonly OrderedList members;
        byte flags;
        Exception registrationFailure;

        public ContractType(RuntimeContractModel model, Type type)
        {
            members = new OrderedList();
            if (model == null)
                throw new ArgumentNullException("model");
            if (type == null)
                throw new ArgumentNullException("type");
            WireType wire;
            if (ContractMember.FindCoreSerializer(null, MemberDataFormat.Default, type, out wire, false, false) != null)
                throw new ArgumentException("A basic value type cannot be described as a contract: "
                    + type.FullName);
            this.type = type;
            isValueType = type.IsValueType;
            this.model = model;
            if (type.IsEnum && type.IsDefined(typeof(FlagsAttribute), false))
                SetFlag(EnumPassThroughFlag, true, false);
        }

        public override string ToString() { return type.ToString(); }

        public ContractType BaseContract { get { return baseContract; } }
        public Type Type { get { return type; } }
        public bool IsValueType { get { return isValueType; } }
        internal RuntimeContractModel Model { get { return model; } }

        public bool HasCallbacks { get { return callbacks != null && callbacks.NonTrivial; } }

        public ContractCallbacks Callbacks
        {
            get
            {
                if (callbacks == null)
                    callbacks = new ContractCallbacks(this);
                return callbacks;
            }
        }

        public bool HasDerivedTypes { get { return derivedTypes != null && derivedTypes.Count > 0; } }

        public DerivedTypeEntry[] DerivedTypes
        {
            get
            {
                DerivedTypeEntry[] copy = new DerivedTypeEntry[derivedTypes == null ? 0 : derivedTypes.Count];
                if (derivedTypes != null)
                    derivedTypes.CopyTo(copy, 0);
                return copy;
            }
        }

        public bool UseConstructor
        {
            get { return !HasFlag(SkipConstructorFlag); }
            set { SetFlag(SkipConstructorFlag, !value, true); }
        }

        public bool EnumPassThrough
        {
            get { return HasFlag(EnumPassThroughFlag); }
            set { SetFlag(EnumPassThroughFlag, value, true); }
        }

        public bool IgnoreListHandling
        {
            get { return HasFlag(IgnoreListHandlingFlag); }
            set { SetFlag(IgnoreListHandlingFlag, value, true); }
        }

        /// <summary>Members of this type's type are written as shared references unless they say otherwise.</summary>
        public bool AsReferenceDefault
        {
            get { return HasFlag(AsReferenceDefaultFlag); }
            set { SetFlag(AsReferenceDefaultFlag, value, true); }
        }

        internal bool IsAutoTuple
        {
            get { return HasFlag(AutoTupleFlag); }
            set { SetFlag(AutoTupleFlag, value, true); }
        }

        internal bool Pending
        {
            get { return HasFlag(PendingFlag); }
            set { SetFlag(PendingFlag, value, false); }
        }

        public bool IsFrozen { get { return HasFlag(FrozenFlag); } }

        public Type ConstructType
        {
            get { return constructType; }
            set { ThrowIfFrozen(); constructType = value; }
        }

        /// <summary>Set when member discovery failed: every later use of the contract fails with it.</summary>
        internal Exception RegistrationFailure
        {
            get { return registrationFailure; }
            set { registrationFailure = value; }
        }

        internal void RequireRegistered()
        {
            if (registrationFailure != null)
                throw new ContractException("The contract of " + type.FullName + " could not be registered: "
                    + registrationFailure.Message, registrationFailure);
        }

        public ContractMember this[int fieldNumber]
        {
            get
            {
                foreach (ContractMember member in members)
                    if (member.FieldNumber == fieldNumber)
                        return member;
                return null;
            }
        }

        public ContractMember this[MemberInfo member]
        {
            get
            {
                if (member == null)
                    return null;
                foreach (ContractMember candidate in members)
                    if (candidate.DescribedMember == member)
                        return candidate;
                return null;
            }
        }

        public ContractMember[] Members
        {
            get
            {
                ContractMember[] copy = new ContractMember[members.Count];
                members.CopyTo(copy, 0);
                return copy;
            }
        }

        public bool HasFieldNumber(int fieldNumber) { return this[fieldNumber] != null; }

        public int NextFreeFieldNumber
        {
            get
            {
                int highest = 0;
                foreach (ContractMember member in members)
                    highest = Math.Max(highest, member.FieldNumber);
                if (derivedTypes != null)
                    foreach (DerivedTypeEntry entry in derivedTypes)
                        highest = Math.Max(highest, entry.FieldNumber);
                return highest + 1;
            }
        }

        /// <summary>The enumeration's values with their field numbers, or none for a pass-through enumeration.</summary>
        public EnumWireMapping[] EnumValueMap
        {
            get
            {
                if (EnumPassThrough)
                    return null;
                EnumWireMapping[] map = new EnumWireMapping[members.Count];
                for (int i = 0; i < map.Length; i++)
                {
                    ContractMember member = (ContractMember)members[i];
                    map[i] = new EnumWireMapping(member.FieldNumber, member.EnumValue);
                }
                return map;
            }
        }

        public int KeyOf(bool demand, bool baseKey) { return model.KeyOf(type, demand, baseKey); }

        // ---- flags ----

        bool HasFlag(byte flag) { return (flags & flag) == flag; }

        void SetFlag(byte flag, bool value, bool checkFrozen)
        {
            if (checkFrozen && HasFlag(flag) != value)
                ThrowIfFrozen();
            if (value)
                flags |= flag;
            else
                flags &= (byte)~flag;
        }

        internal void ThrowIfFrozen()
        {
            if (HasFlag(FrozenFlag))
                throw new InvalidOperationException("The contract is in use and cannot be changed: "
                    + type.FullName);
        }

        // ---- members ----

        public ContractType AddMemberByName(int fieldNumber, string memberName)
        {
            AddMember(fieldNumber, memberName, null, null, null);
            return this;
        }

        public ContractMember AddMemberReturningMember(int fieldNumber, string memberName)
        {
            return AddMember(fieldNumber, memberName, null, null, null);
        }

        public ContractType AddMemberByName(int fieldNumber, string memberName, object defaultValue)
        {
            AddMember(fieldNumber, memberName, null, null, defaultValue);
            return this;
        }

        public ContractType AddMemberByName(int fieldNumber, string memberName, Type itemType, Type defaultType)
        {
            AddMember(fieldNumber, memberName, itemType, defaultType, null);
            return this;
        }

        public ContractMember AddMemberReturningMember(int fieldNumber, string memberName, Type itemType, Type defaultType)
        {
            return AddMember(fieldNumber, memberName, itemType, defaultType, null);
        }

        public ContractType AddMemberByName(string memberName)
        {
            AddMember(NextFreeFieldNumber, memberName, null, null, null);
            return this;
        }

        public ContractType AddMembersByName(params string[] memberNames)
        {
            int next = NextFreeFieldNumber;
            foreach (string memberName in memberNames)
                AddMember(next++, memberName, null, null, null);
            return this;
        }

        ContractMember AddMember(int fieldNumber, string memberName, Type itemType, Type defaultType, object defaultValue)
        {
            MemberInfo[] found = type.GetMember(memberName, BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
            if (found.Length != 1)
                throw new ArgumentException("No single member is named " + memberName, "memberName");
            MemberInfo member = found[0];
            Type memberType;
            switch (member.MemberType)
            {
                case MemberTypes.Field: memberType = ((FieldInfo)member).FieldType; break;
                case MemberTypes.Property: memberType = ((PropertyInfo)member).PropertyType; break;
                default: throw new NotSupportedException(member.MemberType.ToString());
            }
            ResolveRepeatedTypes(memberType, ref itemType, ref defaultType);
            ContractMember added = new ContractMember(model, type, fieldNumber, member, memberType, itemType, defaultType,
                MemberDataFormat.Default, defaultValue);
            Add(added);
            return added;
        }

        public void Add(ContractMember member)
        {
            int token = 0;
            try
            {
                model.AcquireModelLock(out token);
                ThrowIfFrozen();
                members.Add(member);
            }
            finally
            {
                model.ReleaseModelLock(token);
            }
        }

        // ---- derived types and base ----

        public ContractType AddDerivedType(int fieldNumber, Type derivedType)
        {
            if (derivedType == null)
                throw new ArgumentNullException("derivedType");
            if (fieldNumber < 1)
                throw new ArgumentOutOfRangeException("fieldNumber");
            if (!(type.IsClass || type.IsInterface) || type.IsSealed)
                throw new InvalidOperationException("Derived types need a base class that is not sealed");
            if (collectionInterface.IsAssignableFrom(type))
                throw new ArgumentException("A collection cannot have derived types");
            if (collectionInterface.IsAssignableFrom(derivedType))
                throw new ArgumentException("A collection cannot be a derived type");
            ThrowIfFrozen();
            ContractType derived = model.ContractAt(model.FindOrRegister(derivedType, true, false, false));
            derived.ThrowIfFrozen();
            DerivedTypeEntry entry = new DerivedTypeEntry(fieldNumber, derived);
            ThrowIfFrozen();
            derived.SetBaseContract(this);
            if (derivedTypes == null)
                derivedTypes = new OrderedList();
            derivedTypes.Add(entry);
            return this;
        }

        void SetBaseContract(ContractType newBase)
        {
            if (newBase == null)
                throw new ArgumentNullException("newBase");
            if (baseContract == newBase)
                return;
            if (baseContract != null)
                throw new InvalidOperationException(type.FullName + " already has a different base contract");
            for (ContractType walk = newBase; walk != null; walk = walk.baseContract)
                if (walk == this)
                    throw new InvalidOperationException("The base contracts of " + type.FullName + " would form a cycle");
            baseContract = newBase;
        }

        /// <summary>The contract at the top of the base chain.</summary>
        public static ContractType RootOf(ContractType contract)
        {
            if (contract.serializer != null)
                return WalkToRoot(contract);
            int token = 0;
            try
            {
                contract.model.AcquireModelLock(out token);
                return WalkToRoot(contract);
            }
            finally
            {
                contract.model.ReleaseModelLock(token);
            }
        }

        static ContractType WalkToRoot(ContractType contract)
        {
            while (contract.baseContract != null)
                contract = contract.baseContract;
            return contract;
        }

        // ---- callbacks, factory, surrogate ----

        public ContractType AssignCallbacks(MethodInfo beforeSerialize, MethodInfo afterSerialize, MethodInfo beforeDeserialize,
            MethodInfo afterDeserialize)
        {
            ContractCallbacks target = Callbacks;
            target.BeforeSerialize = beforeSerialize;
            target.AfterSerialize = afterSerialize;
            target.BeforeDeserialize = beforeDeserialize;
            target.AfterDeserialize = afterDeserialize;
            return this;
        }

        public ContractType AssignCallbacks(string beforeSerialize, string afterSerialize, string beforeDeserialize,
            string afterDeserialize)
        {
            return AssignCallbacks(InstanceMethod(beforeSerialize), InstanceMethod(afterSerialize),
                InstanceMethod(beforeDeserialize), InstanceMethod(afterDeserialize));
        }

        MethodInfo InstanceMethod(string name)
        {
            return string.IsNullOrEmpty(name) ? null : TypeInspection.GetInstanceMethod(type, name);
        }

        public ContractType AssignFactory(MethodInfo method)
        {
            if (method != null)
            {
                if (type.IsValueType)
                    throw new InvalidOperationException("A value type cannot have a factory: " + type.FullName);
                if (!method.IsStatic || method.ReturnType != type)
                    throw new ArgumentException("A factory must be static and return " + type.FullName, "method");
                ContractCallbacks.CheckParameters(method);
            }
            ThrowIfFrozen();
            factory = method;
            return this;
        }

        public ContractType AssignFactory(string name)
        {
            return AssignFactory(string.IsNullOrEmpty(name) ? null : TypeInspection.GetStaticMethod(type, name));
        }

        public ContractType AssignSurrogate(Type surrogateType)
        {
            if (surrogateType == type)
                surrogateType = null;
            if (surrogateType != null)
            {
                if (collectionInterface.IsAssignableFrom(type))
                    throw new ArgumentException("A collection cannot have a surrogate");
                if (collectionInterface.IsAssignableFrom(surrogateType))
                    throw new ArgumentException("A collection cannot be a surrogate");
            }
            ThrowIfFrozen();
            surrogate = surrogateType;
            return this;
        }

        // ---- serializer ----

        public IValueSerializer TargetSerializer { get { return Serializer; } }

        /// <summary>The composed serializer of the type; composing freezes the type.</summary>
        public IValueSerializer Serializer
        {
            get
            {
                RequireRegistered();
                if (serializer != null)
                    return serializer;
                int token = 0;
                try
                {
                    model.AcquireModelLock(out token);
                    if (serializer == null)
                    {
                        SetFlag(FrozenFlag, true, false);
                        serializer = ComposeSerializer();
                    }
                    return serializer;
                }
                finally
                {
                    model.ReleaseModelLock(token);
                }
            }
        }

        IValueSerializer ComposeSerializer()
        {
            ContractCodec codec = ContractCodec.Find(type);
            if (codec != null)
                return new GeneratedContractSerializer(codec);
            if (type.IsEnum)
            {
                IValueSerializer tag = new FieldTagDecorator(1, WireType.Varint, false, new EnumValueSerializer(type, EnumValueMap));
                return new WholeTypeSerializer(type, new[] { 1 }, new[] { tag }, null, true, true, null, constructType, null);
            }
            if (surrogate != null)
            {
                ContractType surrogateContract = RootOf(model.ContractOf(surrogate));
                return new SurrogateTypeSerializer(type, surrogate, surrogateContract.Serializer);
            }
            if (!IgnoreListHandling)
            {
                Type itemType = ContractModel.ElementTypeOf(type);
                if (itemType != null)
                {
                    ContractMember self = new ContractMember(model, 1, type, itemType, type, MemberDataFormat.Default);
                    return new WholeTypeSerializer(type, new[] { 1 }, new[] { self.ComposedSerializer }, null, true, true, null,
                        constructType, factory);
                }
            }
            if (IsAutoTuple)
            {
                MemberInfo[] mapped;
                ConstructorInfo constructor = FindTupleConstructor(type, out mapped);
                if (constructor == null)
                    throw new InvalidOperationException("No tuple constructor found for " + type.FullName);
                return new ConstructorTupleSerializer(model, constructor, mapped);
            }
            members.Trim();
            int derivedCount = derivedTypes == null ? 0 : derivedTypes.Count;
            int count = members.Count + derivedCount;
            int[] fieldNumbers = new int[count];
            IValueSerializer[] serializers = new IValueSerializer[count];
            int index = 0;
            for (int i = 0; i < derivedCount; i++, index++)
            {
                DerivedTypeEntry entry = (DerivedTypeEntry)derivedTypes[i];
                fieldNumbers[index] = entry.FieldNumber;
                serializers[index] = entry.Serializer;
            }
            for (int i = 0; i < members.Count; i++, index++)
            {
                ContractMember member = (ContractMember)members[i];
                fieldNumbers[index] = member.FieldNumber;
                serializers[index] = member.ComposedSerializer;
            }
            List<MethodInfo> baseCallbacks = null;
            for (ContractType walk = baseContract; walk != null; walk = walk.baseContract)
            {
                if (walk.HasCallbacks && walk.callbacks.BeforeDeserialize != null)
                {
                    if (baseCallbacks == null)
                        baseCallbacks = new List<MethodInfo>();
                    baseCallbacks.Add(walk.callbacks.BeforeDeserialize);
                }
            }
            MethodInfo[] baseCtorCallbacks = null;
            if (baseCallbacks != null)
            {
                baseCallbacks.Reverse();
                baseCtorCallbacks = baseCallbacks.ToArray();
            }
            return new WholeTypeSerializer(type, fieldNumbers, serializers, baseCtorCallbacks, baseContract == null,
                UseConstructor, callbacks, constructType, factory);
        }
    }

    /// <summary>The four serialization callbacks of one contract type.</summary>
    public sealed class ContractCallbacks
    {
        readonly ContractType owner;
        MethodInfo beforeSerialize, afterSerialize, beforeDeserialize, afterDeserialize;

        internal ContractCallbacks(ContractType owner) { this.owner = owner; }

        public MethodInfo BeforeSerialize { get { return beforeSerialize; } set { beforeSerialize = Checked(value); } }
        public MethodInfo AfterSerialize { get { return afterSerialize; } set { afterSerialize = Checked(value); } }
        public MethodInfo BeforeDeserialize { get { return beforeDeserialize; } set { beforeDeserialize = Checked(value); } }
        public MethodInfo AfterDeserialize { get { return afterDeserialize; } set { afterDeserialize = Checked(value); } }

        public bool NonTrivial
        {
            get { return beforeSerialize != null || afterSerialize != null || beforeDeserialize != null || afterDeserialize != null; }
        }

        public MethodInfo this[CallbackKind kind]
        {
            get
            {
                switch (kind)
                {
                    case CallbackKind.BeforeSerialize: return beforeSerialize;
                    case CallbackKind.AfterSerialize: return afterSerialize;
                    case CallbackKind.BeforeDeserialize: return beforeDeserialize;
                    case CallbackKind.AfterDeserialize: return afterDeserialize;
                    default: throw new ArgumentException("Invalid callback kind", "kind");
                }
            }
        }

        MethodInfo Checked(MethodInfo method)
        {
            owner.ThrowIfFrozen();
            if (method == null)
                return null;
            if (method.IsStatic)
                throw new ArgumentException("Callbacks cannot be static", "method");
            if (method.ReturnType != typeof(void))
                throw InvalidSignatureError(method);
            CheckParameters(method);
            return method;
        }

        /// <summary>Callbacks and factories take no parameter or one caller context.</summary>
        internal static void CheckParameters(MethodInfo method)
        {
            ParameterInfo[] parameters = method.GetParameters();
            if (parameters.Length > 1 || (parameters.Length == 1 && parameters[0].ParameterType != typeof(CallerContext)))
                throw InvalidSignatureError(method);
        }

        internal static InvalidOperationException InvalidSignatureError(MethodInfo method)
        {
            return new InvalidOperationException("A callback must take nothing or one caller context: "
                + method.DeclaringType.FullName + "." + method.Name);
        }
    }

    /// <summary>A derived type written inside its base's message under a field number.</summary>
    public sealed class DerivedTypeEntry
    {
        readonly ContractType derived;
        readonly int fieldNumber;
        IValueSerializer serializer;

        public DerivedTypeEntry(int fieldNumber, ContractType derived)
        {
            if (derived == null)
                throw new ArgumentNullException("derived");
            if (fieldNumber <= 0)
                throw new ArgumentOutOfRangeException("fieldNumber");
            this.derived = derived;
            this.fieldNumber = fieldNumber;
        }

        public ContractType DerivedType { get { return derived; } }
        public int FieldNumber { get { return fieldNumber; } }

        public IValueSerializer Serializer
        {
            get
            {
                if (serializer == null)
                {
                    IValueSerializer nested = new NestedObjectSerializer(derived.Type, derived.KeyOf(false, false), derived, false);
                    serializer = new FieldTagDecorator(fieldNumber, WireType.LengthDelimited, false, nested);
                }
                return serializer;
            }
        }
    }
}
