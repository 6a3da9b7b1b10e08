using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

namespace ProtoWire.Meta
{
    /// <summary>Declaration families a type may use to describe its contract.</summary>
    [Flags]
    public enum ContractFamily
    {
        None = 0,
        Own = 1,
        DataContract = 2,
        XmlSerializer = 4,
        AutoTuple = 8,
    }

    // Member discovery from declarations: which declarations make a type a contract, which members
    // travel under which field numbers, which types are repeated, and which are constructor tuples.
    public sealed partial class ContractType
    {
        // Declarations of other serialization families, matched by full name.
        const string DataContractName = "System.Runtime.Serialization.DataContractAttribute";
        const string DataMemberName = "System.Runtime.Serialization.DataMemberAttribute";
        const string XmlTypeName = "System.Xml.Serialization.XmlTypeAttribute";
        const string XmlElementName = "System.Xml.Serialization.XmlElementAttribute";
        const string XmlArrayName = "System.Xml.Serialization.XmlArrayAttribute";
        const string XmlIgnoreName = "System.Xml.Serialization.XmlIgnoreAttribute";
        const string NonSerializedName = "System.NonSerializedAttribute";
        const string DefaultValueName = "System.ComponentModel.DefaultValueAttribute";
        static readonly string[] EventMarkerNames =
        {
            "System.Runtime.Serialization.OnSerializingAttribute",
            "System.Runtime.Serialization.OnSerializedAttribute",
            "System.Runtime.Serialization.OnDeserializingAttribute",
            "System.Runtime.Serialization.OnDeserializedAttribute",
        };
        static readonly Type[] OwnMarkerTypes =
        {
            typeof(BeforeSerializeMarker), typeof(AfterSerializeMarker), typeof(BeforeDeserializeMarker), typeof(AfterDeserializeMarker),
        };

        // Members of these types (events' delegates) are never serialized.
        static readonly Type excludedMemberBase = typeof(Delegate);

        const string PresencePropertySuffix = "Specified";
        const string PresenceMethodPrefix = "ShouldSerialize";

        // ---- reading declarations ----

        static object[] DeclarationsOf(MemberInfo target, bool inherit) { return target.GetCustomAttributes(inherit); }

        static object FindDeclaration(object[] declarations, string fullName)
        {
            foreach (object declaration in declarations)
                if (declaration.GetType().FullName == fullName)
                    return declaration;
            return null;
        }

        /// <summary>A declaration's public property, field or parameterless method by name; false when absent or ambiguous.</summary>
        static bool TryReadProperty(object declaration, string name, out object value)
        {
            value = null;
            if (declaration == null)
                return false;
            MemberInfo[] found = declaration.GetType().GetMember(name, BindingFlags.Public | BindingFlags.Instance);
            if (found.Length != 1)
                return false;
            switch (found[0].MemberType)
            {
                case MemberTypes.Field: value = ((FieldInfo)found[0]).GetValue(declaration); return true;
                case MemberTypes.Property: value = ((PropertyInfo)found[0]).GetValue(declaration, null); return true;
                case MemberTypes.Method: value = ((MethodInfo)found[0]).Invoke(declaration, null); return true;
                default: return false;
            }
        }

        static void ReadFieldNumber(object declaration, string name, ref int fieldNumber)
        {
            object value;
            if (fieldNumber <= 0 && TryReadProperty(declaration, name, out value) && value is int)
                fieldNumber = (int)value;
        }

        static void ReadName(object declaration, string property, ref string name)
        {
            object value;
            if (string.IsNullOrEmpty(name) && TryReadProperty(declaration, property, out value))
                name = value as string;
        }

        static bool ReadFlag(object declaration, string property, bool current)
        {
            object value;
            if (current)
                return true;
            return TryReadProperty(declaration, property, out value) && value is bool && (bool)value;
        }

        static void ReadFormat(object declaration, ref MemberDataFormat format)
        {
            object value;
            if (format == MemberDataFormat.Default && TryReadProperty(declaration, "DataFormat", out value) && value is MemberDataFormat)
                format = (MemberDataFormat)value;
        }

        // ---- classification ----

        public static ContractFamily ClassifyContract(Type type)
        {
            return ClassifyContract(type, DeclarationsOf(type, false));
        }

        public static ContractFamily ClassifyContract(Type type, object[] declarations)
        {
            ContractFamily family = ContractFamily.None;
            foreach (object declaration in declarations)
            {
                ContractDeclaration own = declaration as ContractDeclaration;
                if (own != null)
                {
                    if (own.OwnMembersOnly)
                        return ContractFamily.Own;
                    family |= ContractFamily.Own;
                    continue;
                }
                string name = declaration.GetType().FullName;
                if (name == XmlTypeName)
                    family |= ContractFamily.XmlSerializer;
                else if (name == DataContractName)
                    family |= ContractFamily.DataContract;
            }
            if (family == ContractFamily.None)
            {
                MemberInfo[] mapped;
                if (FindTupleConstructor(type, out mapped) != null)
                    return ContractFamily.AutoTuple;
            }
            return family;
        }

        // ---- discovery ----

        /// <summary>Registers the described type's base first when it is a contract, so that a base has the lower key.</summary>
        internal void RegisterBaseContract()
        {
            Type baseType = type.BaseType;
            if (baseType != null && baseType != typeof(object) && model.FindWithoutAdding(baseType) == null
                && ClassifyContract(baseType) != ContractFamily.None)
                model.FindOrRegister(baseType, true, false, false);
        }

        internal void DiscoverMembers()
        {
            RegisterBaseContract();

            object[] typeDeclarations = DeclarationsOf(type, true);
            ContractFamily family = ClassifyContract(type, typeDeclarations);
            if (family == ContractFamily.AutoTuple)
                IsAutoTuple = true;
            bool isEnum = type.IsEnum;
            if (family == ContractFamily.None && !isEnum)
                return;

            List<string> partialIgnores = null;
            List<PartialMemberDeclaration> partialMembers = null;
            int dataMemberOffset = 0, implicitFirst = 1;
            bool inferFromName = model.InferFieldNumbersFromNames;
            ImplicitMemberMode implicitMode = ImplicitMemberMode.None;
            foreach (object declaration in typeDeclarations)
            {
                DerivedTypeDeclaration derived = declaration as DerivedTypeDeclaration;
                if (derived != null && !isEnum)
                {
                    Type known = derived.ResolveKnownType(type.Assembly);
                    if (known == null)
                        throw new InvalidOperationException("The derived type cannot be found: " + derived.KnownTypeName);
                    AddDerivedType(derived.FieldNumber, known);
                    continue;
                }
                PartialIgnoreDeclaration ignore = declaration as PartialIgnoreDeclaration;
                if (ignore != null)
                {
                    (partialIgnores = partialIgnores ?? new List<string>()).Add(ignore.MemberName);
                    continue;
                }
                PartialMemberDeclaration partial = declaration as PartialMemberDeclaration;
                if (partial != null && !isEnum)
                {
                    (partialMembers = partialMembers ?? new List<PartialMemberDeclaration>()).Add(partial);
                    continue;
                }
                ContractDeclaration contract = declaration as ContractDeclaration;
                if (contract != null && !isEnum)
                {
                    dataMemberOffset = contract.DataMemberOffset;
                    if (contract.InferFieldNumbersFromNamesHasValue)
                        inferFromName = contract.InferFieldNumbersFromNames;
                    implicitMode = contract.ImplicitMembers;
                    UseConstructor = !contract.SkipConstructor;
                    IgnoreListHandling = contract.IgnoreListHandling;
                    if (contract.ImplicitFirstFieldNumber >= 1)
                        implicitFirst = contract.ImplicitFirstFieldNumber;
                }
            }
            if (implicitMode != ImplicitMemberMode.None)
                family &= ContractFamily.Own;

            BindingFlags flags = isEnum ? BindingFlags.Public | BindingFlags.Static
                : BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance;
            List<MemberDeclaration> records = new List<MemberDeclaration>();
            MethodInfo[] callbackSlots = null;
            foreach (MemberInfo member in type.GetMembers(flags))
            {
                if (member.DeclaringType != type || member.IsDefined(typeof(IgnoreMarker), true)
                    || (partialIgnores != null && partialIgnores.Contains(member.Name)))
                    continue;
                Type effectiveType;
                bool isPublic, isField;
                switch (member.MemberType)
                {
                    case MemberTypes.Field:
                        FieldInfo field = (FieldInfo)member;
                        effectiveType = field.FieldType;
                        isPublic = field.IsPublic;
                        isField = true;
                        break;
                    case MemberTypes.Property:
                        PropertyInfo property = (PropertyInfo)member;
                        effectiveType = property.PropertyType;
                        isPublic = property.GetGetMethod(false) != null;
                        isField = false;
                        break;
                    case MemberTypes.Method:
                        if (!isEnum)
                            NoteCallback((MethodInfo)member, ref callbackSlots);
                        continue;
                    default:
                        continue;
                }
                bool forced = (implicitMode == ImplicitMemberMode.AllPublic && isPublic)
                    || (implicitMode == ImplicitMemberMode.AllFields && isField);
                if (excludedMemberBase.IsAssignableFrom(effectiveType))
                    continue;
                MemberDeclaration record = NormalizeMemberDeclaration(member, family, forced, isEnum, partialMembers,
                    dataMemberOffset, inferFromName);
                if (record != null)
                    records.Add(record);
            }

            if (inferFromName || implicitMode != ImplicitMemberMode.None)
            {
                MemberDeclaration[] sorted = records.ToArray();
                Array.Sort(sorted);
                int next = implicitFirst;
                foreach (MemberDeclaration record in sorted)
                    if (!record.Pinned)
                        record.FieldNumber = next++;
                records = new List<MemberDeclaration>(sorted);
            }
            foreach (MemberDeclaration record in records)
            {
                ContractMember member = CreateMember(record, isEnum);
                if (member != null)
                    Add(member);
            }
            if (callbackSlots != null)
            {
                AssignCallbacks(callbackSlots[0] ?? callbackSlots[4], callbackSlots[1] ?? callbackSlots[5],
                    callbackSlots[2] ?? callbackSlots[6], callbackSlots[3] ?? callbackSlots[7]);
            }
        }

        void NoteCallback(MethodInfo method, ref MethodInfo[] slots)
        {
            object[] declarations = DeclarationsOf(method, false);
            for (int kind = 0; kind < 8; kind++)
            {
                bool marked = kind < 4 ? method.IsDefined(OwnMarkerTypes[kind], false)
                    : FindDeclaration(declarations, EventMarkerNames[kind - 4]) != null;
                if (!marked)
                    continue;
                if (slots == null)
                    slots = new MethodInfo[8];
                if (slots[kind] != null)
                    throw new ContractException("Two methods of " + type.FullName + " are marked "
                        + (kind < 4 ? OwnMarkerTypes[kind].Name : EventMarkerNames[kind - 4]));
                slots[kind] = method;
            }
        }

        static MemberDeclaration NormalizeMemberDeclaration(MemberInfo member, ContractFamily family, bool forced, bool isEnum,
            List<PartialMemberDeclaration> partialMembers, int dataMemberOffset, bool inferFromName)
        {
            if (member == null || (family == ContractFamily.None && !isEnum))
                return null;
            int fieldNumber = int.MinValue;
            int minimum = inferFromName ? -1 : 1;
            string name = null;
            bool required = false, packed = false, overwriteList = false, asReference = false, dynamicType = false;
            bool ignored = false, done = false, pinned = false;
            MemberDataFormat format = MemberDataFormat.Default;
            object[] declarations = DeclarationsOf(member, true);
            if (isEnum)
            {
                forced = true;
                if (member.IsDefined(typeof(IgnoreMarker), true))
                    return null;
                fieldNumber = Convert.ToInt32(((FieldInfo)member).GetRawConstantValue());
                EnumValueDeclaration enumValue = (EnumValueDeclaration)Attribute.GetCustomAttribute(member,
                    typeof(EnumValueDeclaration));
                if (enumValue != null)
                {
                    name = enumValue.Name;
                    if (enumValue.HasValue)
                        fieldNumber = enumValue.Value;
                }
                done = true;
            }
            else
            {
                MemberDeclaration own = null;
                foreach (object declaration in declarations)
                    if (declaration.GetType() == typeof(MemberDeclaration))
                        own = (MemberDeclaration)declaration;
                if (own != null)
                {
                    ignored = member.IsDefined(typeof(IgnoreMarker), true);
                    if (!ignored)
                    {
                        ReadOwnDeclaration(own, ref fieldNumber, ref name, ref required, ref packed, ref overwriteList,
                            ref format, ref asReference, ref dynamicType);
                        done = pinned = fieldNumber > 0;
                    }
                }
                if (!done && partialMembers != null)
                {
                    foreach (PartialMemberDeclaration partial in partialMembers)
                    {
                        if (partial.MemberName != member.Name)
                            continue;
                        ReadOwnDeclaration(partial, ref fieldNumber, ref name, ref required, ref packed, ref overwriteList,
                            ref format, ref asReference, ref dynamicType);
                        if (fieldNumber > 0)
                        {
                            done = pinned = true;
                            break;
                        }
                    }
                }
                if (!done && !ignored && (family & ContractFamily.DataContract) != 0)
                {
                    object dataMember = FindDeclaration(declarations, DataMemberName);
                    if (dataMember != null)
                    {
                        ReadFieldNumber(dataMember, "Order", ref fieldNumber);
                        ReadName(dataMember, "Name", ref name);
                        required = ReadFlag(dataMember, "IsRequired", required);
                        done = fieldNumber >= minimum;
                        if (done)
                            fieldNumber += dataMemberOffset;
                    }
                }
                if (!done && !ignored && (family & ContractFamily.XmlSerializer) != 0)
                {
                    object xml = FindDeclaration(declarations, XmlElementName) ?? FindDeclaration(declarations, XmlArrayName);
                    if (xml != null)
                    {
                        if (FindDeclaration(declarations, XmlIgnoreName) != null)
                        {
                            ignored = true;
                        }
                        else
                        {
                            ReadFieldNumber(xml, "Order", ref fieldNumber);
                            ReadName(xml, "ElementName", ref name);
                            done = fieldNumber >= minimum;
                        }
                    }
                }
                if (!done && !ignored && FindDeclaration(declarations, NonSerializedName) != null)
                    ignored = true;
            }
            if (ignored || (fieldNumber < minimum && !forced))
                return null;
            MemberDeclaration record = new MemberDeclaration(fieldNumber, forced || inferFromName);
            record.AsReference = asReference;
            record.DataFormat = format;
            record.DynamicType = dynamicType;
            record.Packed = packed;
            record.OverwriteList = overwriteList;
            record.Required = required;
            record.Name = string.IsNullOrEmpty(name) ? member.Name : name;
            record.Member = member;
            record.Pinned = pinned;
            return record;
        }

        static void ReadOwnDeclaration(MemberDeclaration declaration, ref int fieldNumber, ref string name, ref bool required,
            ref bool packed, ref bool overwriteList, ref MemberDataFormat format, ref bool asReference, ref bool dynamicType)
        {
            ReadFieldNumber(declaration, "FieldNumber", ref fieldNumber);
            ReadName(declaration, "Name", ref name);
            required = ReadFlag(declaration, "Required", required);
            packed = ReadFlag(declaration, "Packed", packed);
            overwriteList = ReadFlag(declaration, "OverwriteList", overwriteList);
            ReadFormat(declaration, ref format);
            asReference = ReadFlag(declaration, "AsReference", asReference);
            dynamicType = ReadFlag(declaration, "DynamicType", dynamicType);
        }

        ContractMember CreateMember(MemberDeclaration record, bool isEnum)
        {
            MemberInfo member = record.Member;
            Type effectiveType;
            if (member is FieldInfo)
                effectiveType = ((FieldInfo)member).FieldType;
            else if (member is PropertyInfo)
                effectiveType = ((PropertyInfo)member).PropertyType;
            else
                return null;
            Type itemType = null, defaultType = null;
            ResolveRepeatedTypes(effectiveType, ref itemType, ref defaultType);
            object defaultValue = model.ImplicitZeroDefaults ? ZeroDefault(effectiveType) : null;
            object defaultDeclaration = FindDeclaration(DeclarationsOf(member, true), DefaultValueName);
            object declared;
            if (TryReadProperty(defaultDeclaration, "Value", out declared) && declared != null)
                defaultValue = declared;
            if (!isEnum && record.FieldNumber < 1)
                return null;
            ContractMember created = new ContractMember(model, type, record.FieldNumber, member, effectiveType, itemType,
                defaultType, record.DataFormat, defaultValue);
            SetPresenceAccessors(created, member);
            if (!string.IsNullOrEmpty(record.Name))
                created.Label = record.Name;
            created.Packed = record.Packed;
            created.Required = record.Required;
            created.ReplaceList = record.OverwriteList;
            created.ByReference = record.AsReference;
            created.WithTypeInfo = record.DynamicType;
            return created;
        }

        void SetPresenceAccessors(ContractMember created, MemberInfo member)
        {
            const BindingFlags anyInstance = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
            PropertyInfo specified = type.GetProperty(member.Name + PresencePropertySuffix, anyInstance);
            if (specified != null)
            {
                created.SetPresenceAccessors(specified.GetGetMethod(true), specified.GetSetMethod(true));
                return;
            }
            MethodInfo should = type.GetMethod(PresenceMethodPrefix + member.Name, anyInstance, null, Type.EmptyTypes, null);
            if (should != null && should.ReturnType == typeof(bool))
                created.SetPresenceAccessors(should, null);
        }

        static object ZeroDefault(Type type)
        {
            switch (TypeInspection.GetValueTypeCode(type))
            {
                case ValueTypeCode.Boolean: return false;
                case ValueTypeCode.Char: return '\0';
                case ValueTypeCode.SByte: return (sbyte)0;
                case ValueTypeCode.Byte: return (byte)0;
                case ValueTypeCode.Int16: return (short)0;
                case ValueTypeCode.UInt16: return (ushort)0;
                case ValueTypeCode.Int32: return 0;
                case ValueTypeCode.UInt32: return 0u;
                case ValueTypeCode.Int64: return 0L;
                case ValueTypeCode.UInt64: return 0UL;
                case ValueTypeCode.Single: return 0f;
                case ValueTypeCode.Double: return 0d;
                case ValueTypeCode.Decimal: return 0m;
                case ValueTypeCode.TimeSpan: return TimeSpan.Zero;
                case ValueTypeCode.Guid: return Guid.Empty;
                default: return null;
            }
        }

        // ---- repeated types and tuples ----

        /// <summary>The item type of a repeated type and the concrete container to create for it (both stay none otherwise).</summary>
        public static void ResolveRepeatedTypes(Type type, ref Type itemType, ref Type defaultType)
        {
            if (type == null)
                return;
            if (type.IsArray)
            {
                if (type.GetArrayRank() != 1)
                    throw new NotSupportedException("Arrays of more than one dimension cannot be serialized");
                itemType = type.GetElementType();
                if (itemType == typeof(byte))
                {
                    itemType = defaultType = null;
                    return;
                }
                defaultType = type;
            }
            if (itemType == null)
                itemType = ContractModel.ElementTypeOf(type);
            if (itemType == null)
                return;
            Type nestedItem = null, nestedDefault = null;
            ResolveRepeatedTypes(itemType, ref nestedItem, ref nestedDefault);
            if (nestedItem != null)
                throw ContractModel.NestedListsError();
            if (defaultType != null)
                return;
            if (type.IsClass && !type.IsAbstract && TypeInspection.GetConstructor(type, null, true) != null)
            {
                defaultType = type;
            }
            else if (type.IsInterface)
            {
                Type[] arguments;
                if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(IDictionary<,>)
                    && itemType == typeof(KeyValuePair<,>).MakeGenericType(arguments = type.GetGenericArguments()))
                    defaultType = typeof(Dictionary<,>).MakeGenericType(arguments);
                else
                    defaultType = typeof(List<>).MakeGenericType(itemType);
            }
            if (defaultType != null && !type.IsAssignableFrom(defaultType))
                defaultType = null;
        }

        /// <summary>The one public constructor that takes every read-only public member by name and type; none otherwise.</summary>
        public static ConstructorInfo FindTupleConstructor(Type type, out MemberInfo[] mappedMembers)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            mappedMembers = null;
            if (type.IsAbstract)
                return null;
            ConstructorInfo[] constructors = type.GetConstructors();
            if (constructors.Length == 0 || (constructors.Length == 1 && constructors[0].GetParameters().Length == 0))
                return null;
            List<MemberInfo> members = new List<MemberInfo>();
            foreach (MemberInfo member in type.GetMembers(BindingFlags.Public | BindingFlags.Instance))
            {
                FieldInfo field = member as FieldInfo;
                PropertyInfo property = member as PropertyInfo;
                if (field != null)
                {
                    if (!field.IsInitOnly)
                        return null;
                    members.Add(field);
                }
                else if (property != null)
                {
                    if (!property.CanRead || property.GetSetMethod(false) != null)
                        return null;
                    members.Add(property);
                }
            }
            if (members.Count == 0)
                return null;
            ConstructorInfo found = null;
            foreach (ConstructorInfo constructor in constructors)
            {
                ParameterInfo[] parameters = constructor.GetParameters();
                if (parameters.Length != members.Count)
                    continue;
                MemberInfo[] mapped = new MemberInfo[parameters.Length];
                bool all = true;
                for (int i = 0; i < parameters.Length && all; i++)
                {
                    foreach (MemberInfo member in members)
                    {
                        Type memberType = member is FieldInfo ? ((FieldInfo)member).FieldType : ((PropertyInfo)member).PropertyType;
                        if (string.Equals(member.Name, parameters[i].Name, StringComparison.OrdinalIgnoreCase)
                            && memberType == parameters[i].ParameterType)
                        {
                            mapped[i] = member;
                            break;
                        }
                    }
                    all = mapped[i] != null;
                }
                if (!all)
                    continue;
                if (found != null)
                    return null;
                found = constructor;
                mappedMembers = mapped;
            }
            if (found == null)
                mappedMembers = null;
            return found;
        }
    }
}
