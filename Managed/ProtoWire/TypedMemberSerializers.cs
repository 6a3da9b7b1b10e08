using System;
using System.Collections.Generic;
using System.Reflection;

namespace ProtoWire
{
    /// <summary>
    /// Chooses, once per member, a typed serializer in place of the general access decorator when the
    /// member holds a basic value or a list of basic values: the value then goes from the field or
    /// property to the wire through compiled accessors and a typed codec, never boxed. The members of
    /// the general chain it replaces decide every byte; this only removes the object-typed hops.
    /// </summary>
    static class TypedMemberSerializers
    {
        /// <summary>The typed form of access (a field or property decorator over valueChain), or access itself.</summary>
        public static IValueSerializer Choose(IValueSerializer access, MemberInfo member, IValueSerializer valueChain)
        {
            FieldInfo field = member as FieldInfo;
            PropertyInfo property = member as PropertyInfo;
            MethodInfo setMethod = null;
            bool store = true;
            if (property != null)
            {
                PropertyAccessDecorator decorator = (PropertyAccessDecorator)access;
                store = decorator.StoresValue;
                if (store)
                    setMethod = PropertyAccessDecorator.FindShadowSetter(property) ?? property.GetSetMethod(true);
            }
            else if (field == null)
            {
                return access;
            }
            Type memberType = field != null ? field.FieldType : property.PropertyType;
            object typed = null;
            FieldTagDecorator tag;
            object defaultValue;
            ListFieldSerializer list = valueChain as ListFieldSerializer;
            if (list != null)
            {
                tag = list.Inner as FieldTagDecorator;
                if (tag != null && memberType.IsGenericType && memberType.GetGenericTypeDefinition() == typeof(List<>)
                    && list.ConcreteType == memberType && list.IsList && !list.SuppressList && !list.ItemsMayBeNone
                    && IsCodecOf(tag.Inner, memberType.GetGenericArguments()[0]))
                    typed = Create(typeof(TypedListMember<>), memberType.GetGenericArguments()[0], access, list);
            }
            else if (UnwrapValueChain(valueChain, out tag, out defaultValue) && IsCodecOf(tag.Inner, memberType))
            {
                typed = Create(typeof(TypedFieldMember<>), memberType, access, valueChain);
            }
            ITypedMember compiled = typed as ITypedMember;
            if (compiled == null || !compiled.Compile(member, field, setMethod, store))
                return access;
            return (IValueSerializer)typed;
        }

        // A basic value: its tag, possibly under the decorator that skips the default value.
        internal static bool UnwrapValueChain(IValueSerializer chain, out FieldTagDecorator tag, out object defaultValue)
        {
            defaultValue = null;
            SkipDefaultDecorator skip = chain as SkipDefaultDecorator;
            if (skip != null)
            {
                defaultValue = skip.DefaultValue;
                chain = skip.Inner;
            }
            tag = chain as FieldTagDecorator;
            return tag != null;
        }

        static bool IsCodecOf(IValueSerializer codec, Type type)
        {
            return typeof(IValueCodec<>).MakeGenericType(type).IsInstanceOfType(codec);
        }

        static object Create(Type generic, Type valueType, IValueSerializer access, IValueSerializer valueChain)
        {
            return Activator.CreateInstance(generic.MakeGenericType(valueType), access.HandledType, valueChain);
        }
    }

    interface ITypedMember
    {
        /// <summary>Compiles the accessors; false when they cannot be compiled.</summary>
        bool Compile(MemberInfo member, FieldInfo field, MethodInfo setMethod, bool store);
    }

    /// <summary>A basic value in a field or property: tag, optional default skip and typed codec.</summary>
    sealed class TypedFieldMember<T> : SerializerDecorator, ITypedMember
    {
        static readonly EqualityComparer<T> comparer = EqualityComparer<T>.Default;

        readonly Type containingType;
        readonly IValueCodec<T> codec;
        readonly int fieldNumber;
        readonly WireType wireType;
        readonly bool strict;
        readonly bool skipDefault;
        readonly T defaultValue;
        Func<object, T> get;
        Action<object, T> set;
        // The whole write, and the decode and store, compiled for this member where they can be.
        Action<object, WireWriter> compiledWrite;
        Action<object, WireReader> compiledRead;

        public TypedFieldMember(Type containingType, IValueSerializer valueChain) : base(valueChain)
        {
            this.containingType = containingType;
            FieldTagDecorator tag;
            object given;
            TypedMemberSerializers.UnwrapValueChain(valueChain, out tag, out given);
            codec = (IValueCodec<T>)tag.Inner;
            fieldNumber = tag.FieldNumber;
            wireType = tag.WireType;
            strict = tag.Strict;
            skipDefault = given != null;
            if (skipDefault)
                defaultValue = (T)given;
        }

        public bool Compile(MemberInfo member, FieldInfo field, MethodInfo setMethod, bool store)
        {
            get = CompiledAccess.Getter<T>(member);
            if (store)
                set = CompiledAccess.Setter<T>(field, setMethod);
            if (get == null || (store && set == null))
                return false;
            compiledWrite = CompiledAccess.MemberWriter(member, codec, fieldNumber, wireType, skipDefault, defaultValue);
            if (store)
                compiledRead = CompiledAccess.MemberReader(field, setMethod, codec);
            return true;
        }

        public override Type HandledType { get { return containingType; } }
        public override bool NeedsExistingValue { get { return true; } }
        public override bool YieldsValue { get { return false; } }

        public override void Write(object value, WireWriter writer)
        {
            if (compiledWrite != null)
            {
                compiledWrite(value, writer);
                return;
            }
            T member = get(value);
            if (member == null || (skipDefault && comparer.Equals(member, defaultValue)))
                return;
            WireWriter.BeginField(fieldNumber, wireType, writer);
            codec.Encode(member, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            if (strict)
                reader.RequireWireType(wireType);
            else if (((int)wireType & ~7) != 0)
                reader.RefineWireType(wireType);
            if (compiledRead != null)
            {
                compiledRead(value, reader);
                return null;
            }
            T read = codec.Decode(reader);
            if (set != null && read != null)
                set(value, read);
            return null;
        }
    }

    /// <summary>A List of basic values in a field or property: fields of single items and packed blocks, in any mix.</summary>
    sealed class TypedListMember<T> : SerializerDecorator, ITypedMember
    {
        readonly Type containingType;
        readonly IValueCodec<T> codec;
        readonly int fieldNumber;
        readonly WireType wireType;
        readonly WireType packedWireType;
        readonly bool strict;
        readonly bool writePacked;
        readonly bool overwrite;
        // Set for plain varint items in packed blocks: a whole block goes through it at once.
        readonly IPackedVarintCodec<T> packedCodec;
        Func<object, List<T>> get;
        Action<object, List<T>> set;

        public TypedListMember(Type containingType, IValueSerializer valueChain) : base(valueChain)
        {
            this.containingType = containingType;
            ListFieldSerializer list = (ListFieldSerializer)valueChain;
            FieldTagDecorator tag = (FieldTagDecorator)list.Inner;
            codec = (IValueCodec<T>)tag.Inner;
            fieldNumber = list.FieldNumber;
            wireType = tag.WireType;
            strict = tag.Strict;
            packedWireType = list.PackedWireType;
            writePacked = list.WritePacked;
            overwrite = list.Overwrite;
            if (wireType == WireType.Varint && packedWireType == WireType.Varint)
                packedCodec = codec as IPackedVarintCodec<T>;
        }

        public bool Compile(MemberInfo member, FieldInfo field, MethodInfo setMethod, bool store)
        {
            get = CompiledAccess.Getter<List<T>>(member);
            if (store)
                set = CompiledAccess.Setter<List<T>>(field, setMethod);
            return get != null && (!store || set != null);
        }

        public override Type HandledType { get { return containingType; } }
        public override bool NeedsExistingValue { get { return true; } }
        public override bool YieldsValue { get { return false; } }

        public override void Write(object value, WireWriter writer)
        {
            List<T> list = get(value);
            if (list == null)
                return;
            SubItemToken token = default(SubItemToken);
            if (writePacked)
            {
                WireWriter.BeginField(fieldNumber, WireType.LengthDelimited, writer);
                token = WireWriter.EnterNested(list, writer);
                WireWriter.BeginPacked(fieldNumber, writer);
                if (packedCodec != null)
                {
                    packedCodec.EncodeItems(list, writer);
                    WireWriter.LeaveNested(token, writer);
                    return;
                }
            }
            int count = list.Count;
            for (int i = 0; i < count; i++)
            {
                T item = list[i];
                if (item == null)
                    throw new NullReferenceException("A list item is null");
                WireWriter.BeginField(fieldNumber, wireType, writer);
                codec.Encode(item, writer);
            }
            if (writePacked)
                WireWriter.LeaveNested(token, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            int field = reader.FieldNumber;
            List<T> given = overwrite ? null : get(value);
            List<T> list = given ?? new List<T>();
            do
            {
                if (ListFieldSerializer.AtPackedBlock(packedWireType, reader))
                {
                    SubItemToken token = WireReader.EnterNested(reader);
                    if (packedCodec != null)
                        packedCodec.DecodeItems(list, reader);
                    while (WireReader.HasNestedValue(packedWireType, reader))
                        list.Add(ReadItem(reader));
                    WireReader.LeaveNested(token, reader);
                }
                else
                {
                    list.Add(ReadItem(reader));
                }
            } while (reader.NextFieldIs(field));
            if (set != null && !ReferenceEquals(list, given))
                set(value, list);
            return null;
        }

        T ReadItem(WireReader reader)
        {
            if (strict)
                reader.RequireWireType(wireType);
            else if (((int)wireType & ~7) != 0)
                reader.RefineWireType(wireType);
            return codec.Decode(reader);
        }
    }
}
