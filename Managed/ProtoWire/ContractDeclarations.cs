using System;
using System.Reflection;

namespace ProtoWire
{
    /// <summary>How a member's value is laid out on the wire.</summary>
    public enum MemberDataFormat
    {
        Default = 0,
        ZigZag = 1,
        TwosComplement = 2,
        FixedSize = 3,
        Group = 4,
    }

    /// <summary>Which members of a contract type are serialized without a member declaration.</summary>
    public enum ImplicitMemberMode
    {
        None = 0,
        AllPublic = 1,
        AllFields = 2,
    }

    [Flags]
    public enum MemberOptions
    {
        None = 0,
        Packed = 1,
        Required = 2,
        AsReference = 4,
        DynamicType = 8,
        OverwriteList = 16,
    }

    /// <summary>Marks a type as a serializable contract.</summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct | AttributeTargets.Enum | AttributeTargets.Interface,
        AllowMultiple = false, Inherited = false)]
    public sealed class ContractDeclaration : Attribute
    {
        const byte OwnMembersOnlyBit = 1, IgnoreListHandlingBit = 2, InferFromNamesBit = 4,
            SkipConstructorBit = 8, InferFromNamesHasValueBit = 16;

        int implicitFirstFieldNumber;
        byte options;

        public string Name { get; set; }

        public int ImplicitFirstFieldNumber
        {
            get { return implicitFirstFieldNumber; }
            set
            {
                if (value < 1)
                    throw new ArgumentOutOfRangeException("ImplicitFirstFieldNumber");
                implicitFirstFieldNumber = value;
            }
        }

        public ImplicitMemberMode ImplicitMembers { get; set; }

        public int DataMemberOffset { get; set; }

        public bool OwnMembersOnly { get { return Has(OwnMembersOnlyBit); } set { Set(OwnMembersOnlyBit, value); } }

        public bool IgnoreListHandling { get { return Has(IgnoreListHandlingBit); } set { Set(IgnoreListHandlingBit, value); } }

        public bool InferFieldNumbersFromNames
        {
            get { return Has(InferFromNamesBit); }
            set
            {
                Set(InferFromNamesBit, value);
                Set(InferFromNamesHasValueBit, true);
            }
        }

        public bool InferFieldNumbersFromNamesHasValue { get { return Has(InferFromNamesHasValueBit); } }

        public bool SkipConstructor { get { return Has(SkipConstructorBit); } set { Set(SkipConstructorBit, value); } }

        bool Has(byte bit) { return (options & bit) != 0; }

        void Set(byte bit, bool value)
        {
            if (value) options |= bit;
            else options &= (byte)~bit;
        }
    }

    /// <summary>
    /// Gives a field or property its field number; also the normalized member record of discovery,
    /// ordered by field number and then by name.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field | AttributeTargets.Property, AllowMultiple = false, Inherited = true)]
    public class MemberDeclaration : Attribute, IComparable, IComparable<MemberDeclaration>
    {
        public MemberDeclaration(int fieldNumber) : this(fieldNumber, false) { }

        public MemberDeclaration(int fieldNumber, bool forced)
        {
            if (fieldNumber <= 0 && !forced)
                throw new ArgumentOutOfRangeException("fieldNumber");
            FieldNumber = fieldNumber;
        }

        public MemberInfo Member { get; set; }

        public string Name { get; set; }

        /// <summary>True when the field number came from a member declaration rather than being inferred.</summary>
        public bool Pinned { get; set; }

        public MemberDataFormat DataFormat { get; set; }

        public int FieldNumber { get; set; }

        public MemberOptions Options { get; set; }

        public bool Packed { get { return Has(MemberOptions.Packed); } set { Set(MemberOptions.Packed, value); } }

        public bool Required { get { return Has(MemberOptions.Required); } set { Set(MemberOptions.Required, value); } }

        public bool AsReference { get { return Has(MemberOptions.AsReference); } set { Set(MemberOptions.AsReference, value); } }

        public bool DynamicType { get { return Has(MemberOptions.DynamicType); } set { Set(MemberOptions.DynamicType, value); } }

        public bool OverwriteList { get { return Has(MemberOptions.OverwriteList); } set { Set(MemberOptions.OverwriteList, value); } }

        public int CompareTo(object other) { return CompareTo(other as MemberDeclaration); }

        public int CompareTo(MemberDeclaration other)
        {
            if (other == null)
                return -1;
            if (ReferenceEquals(this, other))
                return 0;
            int result = FieldNumber.CompareTo(other.FieldNumber);
            return result != 0 ? result : string.CompareOrdinal(Name, other.Name);
        }

        bool Has(MemberOptions bit) { return (Options & bit) != 0; }

        void Set(MemberOptions bit, bool value)
        {
            if (value) Options |= bit;
            else Options &= ~bit;
        }
    }

    /// <summary>A member declaration placed on the type, naming a member that cannot be marked directly.</summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct, AllowMultiple = true, Inherited = false)]
    public sealed class PartialMemberDeclaration : MemberDeclaration
    {
        public PartialMemberDeclaration(int fieldNumber, string memberName) : base(fieldNumber)
        {
            if (string.IsNullOrEmpty(memberName))
                throw new ArgumentNullException("memberName");
            MemberName = memberName;
        }

        public string MemberName { get; private set; }
    }

    /// <summary>Excludes a member, named on the type, from serialization.</summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct, AllowMultiple = true, Inherited = false)]
    public sealed class PartialIgnoreDeclaration : Attribute
    {
        public PartialIgnoreDeclaration(string memberName)
        {
            if (string.IsNullOrEmpty(memberName))
                throw new ArgumentNullException("memberName");
            MemberName = memberName;
        }

        public string MemberName { get; private set; }
    }

    /// <summary>Excludes the marked field or property from serialization.</summary>
    [AttributeUsage(AttributeTargets.Field | AttributeTargets.Property, AllowMultiple = false, Inherited = true)]
    public sealed class IgnoreMarker : Attribute { }

    /// <summary>Declares a derived type that travels inside the base type's message under a field number.</summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct | AttributeTargets.Interface, AllowMultiple = true, Inherited = false)]
    public sealed class DerivedTypeDeclaration : Attribute
    {
        /// <summary>A null type is kept as an empty name, which resolves to none (discovery reports it).</summary>
        public DerivedTypeDeclaration(int fieldNumber, Type knownType)
        {
            CheckFieldNumber(fieldNumber);
            KnownTypeName = knownType == null ? "" : knownType.AssemblyQualifiedName;
            FieldNumber = fieldNumber;
        }

        public DerivedTypeDeclaration(int fieldNumber, string knownTypeName)
        {
            CheckFieldNumber(fieldNumber);
            if (string.IsNullOrEmpty(knownTypeName))
                throw new ArgumentNullException("knownTypeName", "A derived type needs a known type");
            KnownTypeName = knownTypeName;
            FieldNumber = fieldNumber;
        }

        static void CheckFieldNumber(int fieldNumber)
        {
            if (fieldNumber <= 0)
                throw new ArgumentOutOfRangeException("fieldNumber", "A derived type needs a positive field number");
        }

        public string KnownTypeName { get; private set; }

        public int FieldNumber { get; private set; }

        public MemberDataFormat DataFormat { get; set; }

        public Type KnownType { get { return ResolveKnownType(null); } }

        /// <summary>The known type, looked up by full name, else by its bare name in the hint (or this runtime's) assembly; none when not found.</summary>
        public Type ResolveKnownType(Assembly hintAssembly)
        {
            if (string.IsNullOrEmpty(KnownTypeName))
                return null;
            try
            {
                Type found = Type.GetType(KnownTypeName);
                if (found != null)
                    return found;
            }
            catch (Exception) { }
            try
            {
                string bareName = KnownTypeName;
                int comma = bareName.IndexOf(',');
                if (comma > 0)
                    bareName = bareName.Substring(0, comma);
                bareName = bareName.Trim();
                Assembly assembly = hintAssembly ?? typeof(DerivedTypeDeclaration).Assembly;
                Type found = assembly.GetType(bareName);
                if (found != null)
                    return found;
            }
            catch (Exception) { }
            return null;
        }
    }

    /// <summary>Gives an enumeration value its name and number on the wire.</summary>
    [AttributeUsage(AttributeTargets.Field, AllowMultiple = false, Inherited = false)]
    public sealed class EnumValueDeclaration : Attribute
    {
        int value;

        public string Name { get; set; }

        public bool HasValue { get; private set; }

        public int Value
        {
            get { return value; }
            set
            {
                this.value = value;
                HasValue = true;
            }
        }
    }
}
