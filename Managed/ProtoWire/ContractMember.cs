using System;
using System.Globalization;
using System.Reflection;

namespace ProtoWire.Meta
{
    /// <summary>
    /// One serialized value of a contract type: a field or property (or an enumeration value) with
    /// its field number, types, format, default and options. Composes its serializer chain on first
    /// request; from then on it is frozen.
    /// </summary>
    public sealed class ContractMember
    {
        const byte StrictTagBit = 1, PackedBit = 2, RequiredBit = 4, ReplaceListBit = 8, NullItemsBit = 16;

        readonly MemberInfo member;
        readonly Type ownerType;
        readonly Type elementType;
        readonly Type containerType;
        readonly Type declaredType;
        object defaultValue;
        readonly RuntimeContractModel model;
        volatile IValueSerializer serializer;
        MethodInfo presenceGetter;
        MethodInfo presenceSetter;
        string name;
        readonly int fieldNumber;
        MemberDataFormat dataFormat;
        bool byReference;
        bool withTypeInfo;
        byte options;

        public ContractMember(RuntimeContractModel model, Type ownerType, int fieldNumber, MemberInfo member, Type declaredType,
            Type elementType, Type containerType, MemberDataFormat dataFormat, object defaultValue)
            : this(model, fieldNumber, declaredType, elementType, containerType, dataFormat)
        {
            if (member == null)
                throw new ArgumentNullException("member");
            if (ownerType == null)
                throw new ArgumentNullException("parentType");
            if (fieldNumber < 1 && !ownerType.IsEnum)
                throw new ArgumentOutOfRangeException("fieldNumber");
            this.member = member;
            this.ownerType = ownerType;
            if (defaultValue != null && !declaredType.IsInstanceOfType(defaultValue))
                defaultValue = ParseDefaultText(declaredType, defaultValue);
            this.defaultValue = defaultValue;
            ContractType known = model.FindWithoutAdding(declaredType);
            if (known != null)
                byReference = known.AsReferenceDefault;
        }

        /// <summary>A member for a bare value: list items, or a contract that is itself a list.</summary>
        public ContractMember(RuntimeContractModel model, int fieldNumber, Type declaredType, Type elementType, Type containerType,
            MemberDataFormat dataFormat)
        {
            if (declaredType == null)
                throw new ArgumentNullException("memberType");
            if (model == null)
                throw new ArgumentNullException("model");
            this.model = model;
            this.fieldNumber = fieldNumber;
            this.declaredType = declaredType;
            this.elementType = elementType;
            this.containerType = containerType;
            this.dataFormat = dataFormat;
        }

        public int FieldNumber { get { return fieldNumber; } }
        public MemberInfo DescribedMember { get { return member; } }
        public Type ElementType { get { return elementType; } }
        public Type ContainerType { get { return containerType; } }
        public Type DeclaredType { get { return declaredType; } }
        public Type OwnerType { get { return ownerType; } }

        public object ImplicitDefault
        {
            get { return defaultValue; }
            set { RequireNotFrozen(); defaultValue = value; }
        }

        public MemberDataFormat Format
        {
            get { return dataFormat; }
            set { RequireNotFrozen(); dataFormat = value; }
        }

        public bool StrictTag { get { return HasOption(StrictTagBit); } set { SetOption(StrictTagBit, value, true); } }
        public bool Packed { get { return HasOption(PackedBit); } set { SetOption(PackedBit, value, true); } }
        public bool Required { get { return HasOption(RequiredBit); } set { SetOption(RequiredBit, value, true); } }
        public bool ReplaceList { get { return HasOption(ReplaceListBit); } set { SetOption(ReplaceListBit, value, true); } }
        public bool NullItems { get { return HasOption(NullItemsBit); } set { SetOption(NullItemsBit, value, true); } }

        public bool ByReference
        {
            get { return byReference; }
            set { RequireNotFrozen(); byReference = value; }
        }

        public bool WithTypeInfo
        {
            get { return withTypeInfo; }
            set { RequireNotFrozen(); withTypeInfo = value; }
        }

        public string Label
        {
            get { return string.IsNullOrEmpty(name) ? (member == null ? null : member.Name) : name; }
            set { RequireNotFrozen(); name = value; }
        }

        /// <summary>The member's serializer chain, composed on first request.</summary>
        public IValueSerializer ComposedSerializer
        {
            get
            {
                if (serializer == null)
                    serializer = ComposeSerializer();
                return serializer;
            }
        }

        /// <summary>The value of an enumeration member (a static field of the enumeration).</summary>
        public object EnumValue { get { return ((FieldInfo)member).GetValue(null); } }

        void SetOption(byte bit, bool value, bool checkFrozen)
        {
            if (checkFrozen && HasOption(bit) != value)
                RequireNotFrozen();
            if (value)
                options |= bit;
            else
                options &= (byte)~bit;
        }

        bool HasOption(byte mask) { return (options & mask) == mask; }

        public void SetPresenceAccessors(MethodInfo getter, MethodInfo setter)
        {
            if (getter != null && (getter.ReturnType != typeof(bool) || getter.IsStatic || getter.GetParameters().Length != 0))
                throw new ArgumentException("A presence getter must be an instance method without parameters returning a boolean", "getter");
            if (setter != null)
            {
                ParameterInfo[] parameters = setter.GetParameters();
                if (setter.ReturnType != typeof(void) || setter.IsStatic || parameters.Length != 1
                    || parameters[0].ParameterType != typeof(bool))
                    throw new ArgumentException("A presence setter must be an instance method taking one boolean and returning nothing", "setter");
            }
            RequireNotFrozen();
            presenceGetter = getter;
            presenceSetter = setter;
        }

        void RequireNotFrozen()
        {
            if (serializer != null)
                throw new InvalidOperationException("The member is in use and cannot be changed");
        }

        IValueSerializer ComposeSerializer()
        {
            int token = 0;
            try
            {
                model.AcquireModelLock(out token);
                Type valueType = elementType ?? declaredType;
                WireType wire;
                IValueSerializer chain = FindCoreSerializer(model, dataFormat, valueType, out wire, byReference, withTypeInfo);
                if (chain == null)
                    throw new InvalidOperationException("Nothing can serialize values of " + valueType.FullName);
                if (elementType != null && NullItems)
                {
                    if (Packed)
                        throw new NotSupportedException("Packed items cannot be null");
                    chain = new FieldTagDecorator(1, wire, StrictTag, chain);
                    chain = new NullWrapperDecorator(chain);
                    chain = new FieldTagDecorator(fieldNumber, WireType.GroupStart, false, chain);
                }
                else
                {
                    chain = new FieldTagDecorator(fieldNumber, wire, StrictTag, chain);
                }
                if (elementType != null)
                {
                    if (declaredType.IsArray)
                        chain = new ArrayFieldSerializer(chain, fieldNumber, Packed, wire, declaredType, ReplaceList, NullItems);
                    else
                        chain = new ListFieldSerializer(declaredType, containerType, chain, fieldNumber, Packed, wire,
                            member == null || PropertyAccessDecorator.CanWrite(member), ReplaceList, NullItems);
                }
                else if (defaultValue != null && !Required)
                {
                    chain = new SkipDefaultDecorator(defaultValue, chain);
                }
                if (declaredType == typeof(Uri))
                    chain = new UriTextDecorator(chain);
                if (member != null)
                {
                    FieldInfo field = member as FieldInfo;
                    PropertyInfo property = member as PropertyInfo;
                    IValueSerializer valueChain = chain;
                    if (field != null)
                        chain = new FieldAccessDecorator(ownerType, field, chain);
                    else if (property != null)
                        chain = new PropertyAccessDecorator(ownerType, property, chain);
                    else
                        throw new InvalidOperationException("A member must be a field or a property: " + member.Name);
                    chain = TypedMemberSerializers.Choose(chain, member, valueChain);
                    if (presenceGetter != null || presenceSetter != null)
                        chain = new PresenceFlagDecorator(presenceGetter, presenceSetter, chain);
                }
                return chain;
            }
            finally
            {
                model.ReleaseModelLock(token);
            }
        }

        /// <summary>Which basic codec or object serializer carries values of type, and with which wire type.</summary>
        public static IValueSerializer FindCoreSerializer(RuntimeContractModel model, MemberDataFormat dataFormat, Type type,
            out WireType wireType, bool byReference, bool withTypeInfo)
        {
            Type underlying = Nullable.GetUnderlyingType(type);
            if (underlying != null)
                type = underlying;
            if (type.IsEnum)
            {
                if (model == null)
                {
                    wireType = WireType.None;
                    return null;
                }
                wireType = WireType.Varint;
                return new EnumValueSerializer(type, model.EnumValueMap(type));
            }
            switch (TypeInspection.GetValueTypeCode(type))
            {
                case ValueTypeCode.Int32: wireType = IntegerWireType(dataFormat, 32); return new Int32Codec();
                case ValueTypeCode.UInt32: wireType = IntegerWireType(dataFormat, 32); return new UInt32Codec();
                case ValueTypeCode.Int64: wireType = IntegerWireType(dataFormat, 64); return new Int64Codec();
                case ValueTypeCode.UInt64: wireType = IntegerWireType(dataFormat, 64); return new UInt64Codec();
                case ValueTypeCode.Int16: wireType = IntegerWireType(dataFormat, 32); return new Int16Codec();
                case ValueTypeCode.UInt16: wireType = IntegerWireType(dataFormat, 32); return new UInt16Codec();
                case ValueTypeCode.SByte: wireType = IntegerWireType(dataFormat, 32); return new SByteCodec();
                case ValueTypeCode.Byte: wireType = IntegerWireType(dataFormat, 32); return new ByteCodec();
                case ValueTypeCode.Boolean: wireType = WireType.Varint; return new BooleanCodec();
                case ValueTypeCode.Char: wireType = WireType.Varint; return new CharCodec();
                case ValueTypeCode.Single: wireType = WireType.Fixed32; return new SingleCodec();
                case ValueTypeCode.Double: wireType = WireType.Fixed64; return new DoubleCodec();
                case ValueTypeCode.Decimal: wireType = WireType.LengthDelimited; return new DecimalCodec();
                case ValueTypeCode.DateTime: wireType = DateTimeWireType(dataFormat); return new DateTimeCodec();
                case ValueTypeCode.TimeSpan: wireType = DateTimeWireType(dataFormat); return new TimeSpanCodec();
                case ValueTypeCode.String:
                    wireType = WireType.LengthDelimited;
                    return byReference
                        ? (IValueSerializer)new ObjectRefSerializer(typeof(string), 0, ObjectRefOptions.AsReference)
                        : new StringCodec();
                case ValueTypeCode.ByteArray: wireType = WireType.LengthDelimited; return new BytesCodec();
                case ValueTypeCode.Guid: wireType = WireType.LengthDelimited; return new GuidCodec();
                case ValueTypeCode.Uri: wireType = WireType.LengthDelimited; return new StringCodec();
            }
            IValueSerializer parsed = TextParseSerializer.TryCreate(type);
            if (parsed != null)
            {
                wireType = WireType.LengthDelimited;
                return parsed;
            }
            if (model != null)
            {
                int key = model.KeyOf(type, false, true);
                if (byReference || withTypeInfo)
                {
                    ObjectRefOptions refOptions = ObjectRefOptions.None;
                    if (byReference)
                        refOptions |= ObjectRefOptions.AsReference;
                    if (withTypeInfo)
                        refOptions |= ObjectRefOptions.DynamicType;
                    if (key >= 0 && model.ContractAt(key).UseConstructor)
                        refOptions |= ObjectRefOptions.UseConstructor;
                    wireType = WireType.LengthDelimited;
                    return new ObjectRefSerializer(type, key, refOptions);
                }
                if (key >= 0)
                {
                    wireType = WireType.LengthDelimited;
                    return new NestedObjectSerializer(type, key, model.ContractOf(type), true);
                }
            }
            wireType = WireType.None;
            return null;
        }

        public static WireType IntegerWireType(MemberDataFormat format, int width)
        {
            switch (format)
            {
                case MemberDataFormat.Default:
                case MemberDataFormat.TwosComplement:
                    return WireType.Varint;
                case MemberDataFormat.ZigZag:
                    return WireType.ZigZagVarint;
                case MemberDataFormat.FixedSize:
                    return width == 32 ? WireType.Fixed32 : WireType.Fixed64;
                default:
                    throw new InvalidOperationException("Invalid data format for an integer: " + format);
            }
        }

        public static WireType DateTimeWireType(MemberDataFormat format)
        {
            switch (format)
            {
                case MemberDataFormat.Default: return WireType.LengthDelimited;
                case MemberDataFormat.FixedSize: return WireType.Fixed64;
                case MemberDataFormat.Group: return WireType.GroupStart;
                default: throw new InvalidOperationException("Invalid data format for a date-time or time span: " + format);
            }
        }

        /// <summary>A default value given as text (or another type), converted to the member's type in the invariant culture.</summary>
        public static object ParseDefaultText(Type type, object value)
        {
            CultureInfo invariant = CultureInfo.InvariantCulture;
            string s = value as string;
            if (s != null)
            {
                if (type.IsEnum)
                    return Enum.Parse(type, s, true);
                switch (TypeInspection.GetValueTypeCode(type))
                {
                    case ValueTypeCode.Boolean: return bool.Parse(s);
                    case ValueTypeCode.Byte: return byte.Parse(s, NumberStyles.Integer, invariant);
                    case ValueTypeCode.SByte: return sbyte.Parse(s, NumberStyles.Integer, invariant);
                    case ValueTypeCode.Char:
                        if (s.Length != 1)
                            throw new FormatException("Single character expected: \"" + s + "\"");
                        return s[0];
                    case ValueTypeCode.DateTime: return DateTime.Parse(s, invariant);
                    case ValueTypeCode.Decimal: return decimal.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.Double: return double.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.Single: return float.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.Int16: return short.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.Int32: return int.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.Int64: return long.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.UInt16: return ushort.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.UInt32: return uint.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.UInt64: return ulong.Parse(s, NumberStyles.Any, invariant);
                    case ValueTypeCode.String: return s;
                    case ValueTypeCode.TimeSpan: return TimeSpan.Parse(s, invariant);
                    case ValueTypeCode.Guid: return new Guid(s);
                    case ValueTypeCode.Uri: return s;
                }
            }
            if (type.IsEnum)
                return Enum.ToObject(type, value);
            return Convert.ChangeType(value, type, invariant);
        }
    }
}
