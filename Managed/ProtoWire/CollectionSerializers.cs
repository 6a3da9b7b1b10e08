using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>
    /// Repeated fields into a one-dimensional array. Writes one field per item or one packed block;
    /// reads either form when the item type can be packed.
    /// </summary>
    public sealed class ArrayFieldSerializer : SerializerDecorator
    {
        const byte WritePackedBit = 1, OverwriteBit = 2, ItemsMayBeNoneBit = 4;

        readonly Type arrayType;
        readonly Type itemType;
        readonly int fieldNumber;
        readonly byte options;
        readonly WireType packedWireType;

        public ArrayFieldSerializer(IValueSerializer inner, int fieldNumber, bool writePacked, WireType packedWireType,
            Type arrayType, bool overwrite, bool itemsMayBeNone) : base(inner)
        {
            this.packedWireType = ListFieldSerializer.CheckPacking(fieldNumber, writePacked, packedWireType);
            this.arrayType = arrayType;
            itemType = arrayType.GetElementType();
            this.fieldNumber = fieldNumber;
            options = (byte)((writePacked ? WritePackedBit : 0) | (overwrite ? OverwriteBit : 0)
                | (itemsMayBeNone ? ItemsMayBeNoneBit : 0));
        }

        public override Type HandledType { get { return arrayType; } }
        public override bool NeedsExistingValue { get { return (options & OverwriteBit) == 0; } }
        public override bool YieldsValue { get { return true; } }

        public override void Write(object value, WireWriter writer)
        {
            IList list = (IList)value;
            bool packed = (options & WritePackedBit) != 0;
            SubItemToken token = default(SubItemToken);
            if (packed)
            {
                WireWriter.BeginField(fieldNumber, WireType.LengthDelimited, writer);
                token = WireWriter.EnterNested(value, writer);
                WireWriter.BeginPacked(fieldNumber, writer);
            }
            bool mayBeNone = (options & ItemsMayBeNoneBit) != 0;
            for (int i = 0; i < list.Count; i++)
            {
                object item = list[i];
                if (!mayBeNone && item == null)
                    throw new NullReferenceException("An array item is null");
                inner.Write(item, writer);
            }
            if (packed)
                WireWriter.LeaveNested(token, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            int field = reader.FieldNumber;
            OrderedList items = new OrderedList();
            do
            {
                if (ListFieldSerializer.AtPackedBlock(packedWireType, reader))
                {
                    SubItemToken token = WireReader.EnterNested(reader);
                    while (WireReader.HasNestedValue(packedWireType, reader))
                        items.Add(inner.Read(null, reader));
                    WireReader.LeaveNested(token, reader);
                }
                else
                {
                    items.Add(inner.Read(null, reader));
                }
            } while (reader.NextFieldIs(field));
            Array old = (options & OverwriteBit) == 0 ? value as Array : null;
            int oldLength = old == null ? 0 : old.Length;
            Array result = Array.CreateInstance(itemType, oldLength + items.Count);
            if (oldLength > 0)
                Array.Copy(old, result, oldLength);
            items.CopyTo(result, oldLength);
            return result;
        }
    }

    /// <summary>Repeated fields into any other collection, filled through its list interface or its add method.</summary>
    public sealed class ListFieldSerializer : SerializerDecorator
    {
        // Collections of this family implement the list interface but must be filled through their own add method.
        const string AddMethodOnlyPrefix = "System.Collections.Immutable.";

        const byte IsListBit = 1, SuppressListBit = 2, WritePackedBit = 4, ReturnListBit = 8, OverwriteBit = 16,
            ItemsMayBeNoneBit = 32;

        readonly Type declaredType;
        readonly Type concreteType;
        // The concrete type is a List, whose indexer yields the items as its enumerator does.
        readonly bool walkByIndex;
        readonly MethodInfo addMethod;
        readonly byte options;
        readonly int fieldNumber;
        readonly WireType packedWireType;

        public ListFieldSerializer(Type declaredType, Type concreteType, IValueSerializer inner, int fieldNumber, bool writePacked,
            WireType packedWireType, bool returnCollection, bool overwrite, bool itemsMayBeNone) : base(inner)
        {
            this.packedWireType = CheckPacking(fieldNumber, writePacked, packedWireType);
            byte flags = (byte)((writePacked ? WritePackedBit : 0) | (returnCollection ? ReturnListBit : 0)
                | (overwrite ? OverwriteBit : 0) | (itemsMayBeNone ? ItemsMayBeNoneBit : 0));
            this.fieldNumber = fieldNumber;
            if (declaredType == null)
                throw new ArgumentNullException("declaredType");
            if (declaredType.IsArray)
                throw new ArgumentException("An array is not a list", "declaredType");
            this.declaredType = declaredType;
            this.concreteType = concreteType;
            bool isList;
            addMethod = ContractModel.FindAddMethod(declaredType, inner.HandledType, out isList);
            if (isList)
            {
                flags |= IsListBit;
                if (declaredType.FullName != null && declaredType.FullName.StartsWith(AddMethodOnlyPrefix, StringComparison.Ordinal))
                    flags |= SuppressListBit;
            }
            if (addMethod == null)
                throw new InvalidOperationException("No way to add items to " + declaredType.FullName);
            options = flags;
            walkByIndex = concreteType != null && concreteType.IsGenericType && concreteType.GetGenericTypeDefinition() == typeof(List<>);
        }

        /// <summary>True for the wire types a packed block can hold.</summary>
        public static bool CanPack(WireType wireType)
        {
            switch (wireType)
            {
                case WireType.Varint:
                case WireType.Fixed64:
                case WireType.Fixed32:
                case WireType.ZigZagVarint:
                    return true;
                default:
                    return false;
            }
        }

        /// <summary>
        /// True when the current field of a repeated member is a packed block rather than one item. Packed
        /// blocks and single items of one field may alternate on the wire; readers take each in turn.
        /// </summary>
        internal static bool AtPackedBlock(WireType packedWireType, WireReader reader)
        {
            return packedWireType != WireType.None && reader.CurrentWireType == WireType.LengthDelimited;
        }

        internal static WireType CheckPacking(int fieldNumber, bool writePacked, WireType packedWireType)
        {
            if ((writePacked || packedWireType != WireType.None) && fieldNumber <= 0)
                throw new ArgumentOutOfRangeException("fieldNumber");
            if (!CanPack(packedWireType))
            {
                if (writePacked)
                    throw new InvalidOperationException("Only numbers and booleans can be packed");
                return WireType.None;
            }
            return packedWireType;
        }

        public bool IsList { get { return (options & IsListBit) != 0; } }
        public bool SuppressList { get { return (options & SuppressListBit) != 0; } }
        public bool WritePacked { get { return (options & WritePackedBit) != 0; } }
        public bool ReturnList { get { return (options & ReturnListBit) != 0; } }
        public bool Overwrite { get { return (options & OverwriteBit) != 0; } }
        public bool ItemsMayBeNone { get { return (options & ItemsMayBeNoneBit) != 0; } }
        internal Type ConcreteType { get { return concreteType; } }
        internal int FieldNumber { get { return fieldNumber; } }
        internal WireType PackedWireType { get { return packedWireType; } }

        public override Type HandledType { get { return declaredType; } }
        public override bool NeedsExistingValue { get { return !Overwrite; } }
        public override bool YieldsValue { get { return ReturnList; } }

        public override void Write(object value, WireWriter writer)
        {
            bool packed = WritePacked;
            SubItemToken token = default(SubItemToken);
            if (packed)
            {
                WireWriter.BeginField(fieldNumber, WireType.LengthDelimited, writer);
                token = WireWriter.EnterNested(value, writer);
                WireWriter.BeginPacked(fieldNumber, writer);
            }
            // A List is walked by index: its items in the same order, without a boxed enumerator.
            IList list = walkByIndex && value.GetType() == concreteType ? (IList)value : null;
            if (list != null)
            {
                for (int i = 0; i < list.Count; i++)
                    WriteItem(list[i], writer);
            }
            else
            {
                IEnumerator items = ((IEnumerable)value).GetEnumerator();
                try
                {
                    while (items.MoveNext())
                        WriteItem(items.Current, writer);
                }
                finally
                {
                    IDisposable disposable = items as IDisposable;
                    if (disposable != null)
                        disposable.Dispose();
                }
            }
            if (packed)
                WireWriter.LeaveNested(token, writer);
        }

        void WriteItem(object item, WireWriter writer)
        {
            if (item == null && !ItemsMayBeNone)
                throw new NullReferenceException("A list item is null");
            inner.Write(item, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            int field = reader.FieldNumber;
            object given = value;
            if (value == null)
                value = TypeInspection.CreateInstance(concreteType);
            IList list = IsList && !SuppressList ? (IList)value : null;
            object[] argument = list == null ? new object[1] : null;
            do
            {
                if (AtPackedBlock(packedWireType, reader))
                {
                    SubItemToken token = WireReader.EnterNested(reader);
                    while (WireReader.HasNestedValue(packedWireType, reader))
                        Add(value, list, argument, inner.Read(null, reader));
                    WireReader.LeaveNested(token, reader);
                }
                else
                {
                    Add(value, list, argument, inner.Read(null, reader));
                }
            } while (reader.NextFieldIs(field));
            return ReferenceEquals(value, given) ? null : value;
        }

        void Add(object collection, IList list, object[] argument, object item)
        {
            if (list != null)
            {
                list.Add(item);
                return;
            }
            argument[0] = item;
            TypeInspection.Invoke(addMethod, collection, argument);
        }
    }
}
