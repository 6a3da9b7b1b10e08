// A walk over the records of a stream of the class library's binary object format before the
// formatter reads it (the stored animation graphs): every declared string and array length must fit
// in the bytes that remain, so a corrupted length can never make the formatter allocate more than
// the stream's own size (the formatter allocates an array of the declared length before reading its
// elements), nor a map's declared bucket count, nor an id (the formatter's tables are indexed by id).
// Records such a graph never holds are refused.
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace GameScripts.GameState
{
    public sealed class ExlTableStreamCheck
    {
        // The record kinds of the binary object format.
        const byte Header = 0, ClassWithId = 1, SystemClassWithMembers = 2, ClassWithMembers = 3,
                   SystemClassWithMembersAndTypes = 4, ClassWithMembersAndTypes = 5, ObjectString = 6, BinaryArray = 7,
                   PrimitiveTyped = 8, Reference = 9, Null = 10, End = 11, Library = 12, NullMultiple256 = 13,
                   NullMultiple = 14, ArraySinglePrimitive = 15, ArraySingleObject = 16, ArraySingleString = 17;
        // Member type kinds.
        const byte TypePrimitive = 0, TypeObject = 2, TypeSystemClass = 3, TypeClass = 4, TypePrimitiveArray = 7;
        // Nested records deeper than this are refused.
        const int MaxDepth = 64;

        sealed class ClassLayout
        {
            public byte[] kinds;      // member type kinds; null for a class stored without types
            public byte[] primitives; // the primitive type of primitive members
            public int hashSizeMember = -1; // the position of a map's "HashSize" member
        }

        // A map's stored bucket count, which its reader allocates before reading its entries.
        const string HashSizeName = "HashSize";
        const byte PrimitiveInt32 = 8;

        readonly byte[] bytes;
        readonly string streamName;
        int at;
        readonly Dictionary<int, ClassLayout> layouts = new Dictionary<int, ClassLayout>();
        // The count of the null run record read last.
        int lastNullRun;

        ExlTableStreamCheck(byte[] bytes, string streamName)
        {
            this.bytes = bytes;
            this.streamName = streamName;
        }

        // Refusals read "The <stream name> is unreadable: <reason>".
        public static void Check(byte[] bytes, string streamName)
        {
            var check = new ExlTableStreamCheck(bytes, streamName);
            if (check.ReadByte() != Header)
                check.Refuse("it does not start with a stream header");
            check.Skip(16);
            while (check.ReadRecord(0) != End) {}
        }

        void Refuse(string reason) { throw new SerializationException("The " + streamName + " is unreadable: " + reason); }

        int Remaining { get { return bytes.Length - at; } }

        void Skip(int count)
        {
            if (count < 0 || count > Remaining)
                Refuse("it ends inside a record");
            at += count;
        }

        byte ReadByte()
        {
            Skip(1);
            return bytes[at - 1];
        }

        int ReadInt()
        {
            Skip(4);
            return bytes[at - 4] | bytes[at - 3] << 8 | bytes[at - 2] << 16 | bytes[at - 1] << 24;
        }

        // An object, class or library id: the formatter keeps tables indexed by id, so an id may not
        // exceed the stream's size in either direction.
        int ReadId()
        {
            int id = ReadInt();
            if (id > bytes.Length || id < -bytes.Length)
                Refuse("an id of " + id + " exceeds the stream");
            return id;
        }

        int ReadLength()
        {
            int length = ReadInt();
            if (length < 0 || length > Remaining)
                Refuse("a length of " + length + " exceeds the stream");
            return length;
        }

        void SkipString() { ReadStringBytes(); }

        // Skips a string and answers whether it was the ASCII text.
        bool SkipStringEquals(string text)
        {
            int start = ReadStringBytes();
            if (at - start != text.Length)
                return false;
            for (int i = 0; i < text.Length; i++)
                if (bytes[start + i] != text[i])
                    return false;
            return true;
        }

        // Skips a string; returns where its bytes start.
        int ReadStringBytes()
        {
            int length = 0;
            for (int shift = 0; ; shift += 7)
            {
                if (shift > 28)
                    Refuse("a string length is malformed");
                byte part = ReadByte();
                length |= (part & 0x7F) << shift;
                if ((part & 0x80) == 0)
                    break;
            }
            if (length < 0 || length > Remaining)
                Refuse("a string length of " + length + " exceeds the stream");
            at += length;
            return at - length;
        }

        void SkipPrimitive(byte type)
        {
            switch (type)
            {
            case 1: case 2: case 10: Skip(1); break;           // Boolean, Byte, SByte
            case 3: SkipChar(); break;                         // Char: one UTF-8 character
            case 5: case 18: SkipString(); break;              // Decimal, String
            case 7: case 14: Skip(2); break;                   // Int16, UInt16
            case 8: case 11: case 15: Skip(4); break;          // Int32, Single, UInt32
            case 6: case 9: case 12: case 13: case 16: Skip(8); break; // Double, Int64, TimeSpan, DateTime, UInt64
            default: Refuse("unknown primitive type " + type); break;
            }
        }

        void SkipChar()
        {
            byte first = ReadByte();
            Skip(first < 0x80 ? 0 : first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3);
        }

        ClassLayout ReadClassInfo(bool withTypes, bool withLibrary)
        {
            int objectId = ReadId();
            SkipString();
            int memberCount = ReadLength();
            var layout = new ClassLayout();
            for (int i = 0; i < memberCount; i++)
                if (SkipStringEquals(HashSizeName))
                    layout.hashSizeMember = i;
            if (withTypes)
            {
                layout.kinds = new byte[memberCount];
                layout.primitives = new byte[memberCount];
                for (int i = 0; i < memberCount; i++)
                    layout.kinds[i] = ReadByte();
                for (int i = 0; i < memberCount; i++)
                    layout.primitives[i] = ReadAdditionalInfo(layout.kinds[i]);
            }
            else
            {
                // Members stored without types are records.
                layout.kinds = new byte[memberCount];
                for (int i = 0; i < memberCount; i++)
                    layout.kinds[i] = TypeObject;
            }
            if (withLibrary)
                ReadId();
            layouts[objectId] = layout;
            return layout;
        }

        byte ReadAdditionalInfo(byte kind)
        {
            if (kind == TypePrimitive || kind == TypePrimitiveArray)
                return ReadByte();
            if (kind == TypeSystemClass)
                SkipString();
            else if (kind == TypeClass)
            {
                SkipString();
                ReadId();
            }
            else if (kind > TypePrimitiveArray)
                Refuse("unknown member type " + kind);
            return 0;
        }

        void ReadMembers(ClassLayout layout, int depth)
        {
            for (int i = 0; i < layout.kinds.Length; i++)
            {
                if (i == layout.hashSizeMember)
                    CheckHashSize(layout.kinds[i], layout.primitives != null ? layout.primitives[i] : (byte)0);
                else if (layout.kinds[i] == TypePrimitive)
                    SkipPrimitive(layout.primitives[i]);
                else
                    ReadRecord(depth + 1);
            }
        }

        // Buckets beyond the stream's size cannot belong to entries in it; the count must be stored as
        // a plain 32-bit integer.
        void CheckHashSize(byte kind, byte primitive)
        {
            if (kind != TypePrimitive || primitive != PrimitiveInt32)
                Refuse("a map's bucket count is not a 32-bit integer");
            int hashSize = ReadInt();
            if (hashSize < 0 || hashSize > 2 * bytes.Length + 16)
                Refuse("a map declares " + hashSize + " buckets");
        }

        // Reads an array's elements: records, where runs of nulls count for several.
        void ReadElements(int length, int depth)
        {
            for (int filled = 0; filled < length;)
            {
                byte kind = ReadRecord(depth + 1);
                if (kind == NullMultiple256 || kind == NullMultiple)
                    filled += lastNullRun;
                else
                    filled++;
            }
        }

        byte ReadRecord(int depth)
        {
            if (depth > MaxDepth)
                Refuse("its records nest too deeply");
            byte kind = ReadByte();
            switch (kind)
            {
            case ClassWithId:
                {
                    ReadId();
                    ClassLayout layout;
                    if (!layouts.TryGetValue(ReadId(), out layout))
                        Refuse("an object names a class the stream has not described");
                    ReadMembers(layout, depth);
                    break;
                }
            case SystemClassWithMembers: ReadMembers(ReadClassInfo(false, false), depth); break;
            case ClassWithMembers: ReadMembers(ReadClassInfo(false, true), depth); break;
            case SystemClassWithMembersAndTypes: ReadMembers(ReadClassInfo(true, false), depth); break;
            case ClassWithMembersAndTypes: ReadMembers(ReadClassInfo(true, true), depth); break;
            case ObjectString: ReadId(); SkipString(); break;
            case BinaryArray:
                {
                    ReadId();
                    byte shape = ReadByte();
                    int rank = ReadInt();
                    if (rank < 1 || rank > 32)
                        Refuse("an array has " + rank + " dimensions");
                    // Checked after every dimension, so the product can never overflow past the test.
                    long count = 1;
                    for (int i = 0; i < rank; i++)
                    {
                        count *= ReadLength();
                        if (count > bytes.Length)
                            Refuse("an array of more than " + count + " elements exceeds the stream");
                    }
                    if (shape >= 3)
                        Skip(4 * rank); // lower bounds
                    byte elementKind = ReadByte();
                    byte primitive = ReadAdditionalInfo(elementKind);
                    if (count > Remaining)
                        Refuse("an array of " + count + " elements exceeds the stream");
                    if (elementKind == TypePrimitive)
                        for (long i = 0; i < count; i++)
                            SkipPrimitive(primitive);
                    else
                        ReadElements((int)count, depth);
                    break;
                }
            case PrimitiveTyped: SkipPrimitive(ReadByte()); break;
            case Reference: ReadId(); break;
            case Null: break;
            case End: break;
            case Library: ReadId(); SkipString(); return ReadRecord(depth + 1);
            case NullMultiple256: lastNullRun = ReadByte(); break;
            case NullMultiple: lastNullRun = ReadLength(); break;
            case ArraySinglePrimitive:
                {
                    ReadId();
                    int length = ReadLength();
                    byte primitive = ReadByte();
                    for (int i = 0; i < length; i++)
                        SkipPrimitive(primitive);
                    break;
                }
            case ArraySingleObject:
            case ArraySingleString:
                ReadId();
                ReadElements(ReadLength(), depth);
                break;
            default:
                Refuse("unknown record " + kind);
                break;
            }
            return kind;
        }
    }
}
