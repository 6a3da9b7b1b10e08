// Reads a stream of the class library's binary object format (the records its binary formatter
// writes) into an ObjectStreamGraph, making no object of any type the stream names. A member or
// element value is then null, a boxed 32-bit integer or float, a string, a StreamPrimitive (any
// other primitive), a StreamObject or a StreamArray; a reference is replaced by the object it names
// (references to objects later in the stream once the stream is read).
// Every string, member list and primitive array must fit in the bytes that remain before anything
// of its size is made; the elements of all other arrays together may number at most 16 per byte of
// the stream (runs of nulls take a few bytes for any count), so a forged length can never allocate
// far beyond the stream's own size, nor can a forged id (StreamObjectTable). Truncated or corrupted
// bytes raise SerializationException ("The <stream name> is unreadable: <reason>").
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;
using System.Text;

namespace GameScripts.Tables
{
    sealed class ObjectStreamReader
    {
        // Record kinds.
        const byte Header = 0, ClassWithId = 1, SystemClassWithMembers = 2, ClassWithMembers = 3,
                   SystemClassWithMembersAndTypes = 4, ClassWithMembersAndTypes = 5, ObjectString = 6, BinaryArray = 7,
                   MemberPrimitiveTyped = 8, MemberReference = 9, ObjectNull = 10, MessageEnd = 11, BinaryLibrary = 12,
                   ObjectNullMultiple256 = 13, ObjectNullMultiple = 14, ArraySinglePrimitive = 15, ArraySingleObject = 16,
                   ArraySingleString = 17;
        // Member and element kinds (BinaryType).
        public const byte KindPrimitive = 0, KindString = 1, KindObject = 2, KindSystemClass = 3, KindClass = 4,
                          KindObjectArray = 5, KindStringArray = 6, KindPrimitiveArray = 7;
        // Primitive types.
        public const byte PrimitiveInt32 = 8, PrimitiveSingle = 11, PrimitiveString = 18, LastPrimitiveType = 18;
        const int MaxDepth = 64;
        const int ElementsPerByte = 16;

        // The markers ReadValue returns for a run of nulls (its count in nullRun) and for a reference
        // to an object not read yet (its id in forwardId).
        static readonly object NullRun = new object(), Forward = new object();

        // A slot that a reference to an object later in the stream fills once the stream is read.
        struct ForwardReference
        {
            public object[] slots;
            public int index, id;
        }

        readonly byte[] bytes;
        readonly string refusalPrefix;
        int at;
        long elementBudget;
        int nullRun, forwardId;
        readonly List<ForwardReference> forwards = new List<ForwardReference>();
        readonly StreamObjectTable objects;
        readonly Dictionary<int, StreamClass> classes = new Dictionary<int, StreamClass>();
        readonly Dictionary<int, string> libraries = new Dictionary<int, string>();

        ObjectStreamReader(byte[] bytes, string streamName)
        {
            this.bytes = bytes;
            refusalPrefix = "The " + streamName + " is unreadable: ";
            elementBudget = ElementsPerByte * (long)bytes.Length + 1024;
            objects = new StreamObjectTable(bytes.Length);
        }

        // The graph of the whole stream, which must end with its end record.
        public static ObjectStreamGraph Read(byte[] bytes, string streamName)
        {
            var reader = new ObjectStreamReader(bytes, streamName);
            int rootId = reader.ReadHeader();
            while (reader.ReadTopLevel()) {}
            if (reader.at != bytes.Length)
                reader.Refuse((bytes.Length - reader.at) + " bytes follow its end");
            reader.ResolveForwards();
            return new ObjectStreamGraph(reader.objects, rootId, reader.refusalPrefix);
        }

        void ResolveForwards()
        {
            foreach (ForwardReference forward in forwards)
            {
                object target;
                if (!objects.TryGet(forward.id, out target))
                    Refuse("a reference names the object " + forward.id + ", which it does not hold");
                forward.slots[forward.index] = target;
            }
        }

        // The value read for a slot, a forward reference noted for it.
        object Slot(object value, object[] slots, int index)
        {
            if (value != Forward)
                return value;
            forwards.Add(new ForwardReference { slots = slots, index = index, id = forwardId });
            return null;
        }

        void Refuse(string reason) { throw new SerializationException(refusalPrefix + reason); }

        int Remaining { get { return bytes.Length - at; } }

        void Need(int count)
        {
            if (count > Remaining)
                Refuse("it ends inside a record");
        }

        byte ReadByte()
        {
            Need(1);
            return bytes[at++];
        }

        int ReadInt()
        {
            Need(4);
            at += 4;
            return bytes[at - 4] | bytes[at - 3] << 8 | bytes[at - 2] << 16 | bytes[at - 1] << 24;
        }

        // A count of items each at least minimumSize bytes long.
        int ReadCount(int minimumSize)
        {
            int count = ReadInt();
            if (count < 0 || count > Remaining / minimumSize)
                Refuse("a count of " + count + " exceeds the stream");
            return count;
        }

        string ReadString()
        {
            int length = ReadStringLength();
            at += length;
            return Encoding.UTF8.GetString(bytes, at - length, length);
        }

        // A name the reader does not keep (the declared types of members).
        void SkipString()
        {
            int length = ReadStringLength();
            at += length;
        }

        // The length of the string that follows, which must fit in the stream.
        int ReadStringLength()
        {
            int length = 0;
            for (int shift = 0; ; shift += 7)
            {
                if (shift > 28)
                    Refuse("a string's length is malformed");
                byte part = ReadByte();
                length |= (part & 0x7F) << shift;
                if ((part & 0x80) == 0)
                    break;
            }
            if (length < 0 || length > Remaining)
                Refuse("a string of " + length + " bytes exceeds the stream");
            return length;
        }

        int ReadHeader()
        {
            if (ReadByte() != Header)
                Refuse("it does not start with a stream header");
            int rootId = ReadInt();
            ReadInt(); // header id
            int major = ReadInt(), minor = ReadInt();
            if (major != 1 || minor != 0)
                Refuse("its version is " + major + "." + minor + ", not 1.0");
            return rootId;
        }

        // A record outside any object; false after the end record.
        bool ReadTopLevel()
        {
            object value = ReadValue(0, false);
            if (value == MessageEndMarker)
                return false;
            if (value == Forward || (value != null && !(value is string) && !(value is StreamObject) && !(value is StreamArray)))
                Refuse("a record outside any object holds no object");
            return true;
        }

        static readonly object MessageEndMarker = new object();

        void Register(int id, object made)
        {
            if (!objects.Add(id, made))
                Refuse("the object id " + id + " is given twice");
        }

        object ReadPrimitive(byte type)
        {
            switch (type)
            {
            case PrimitiveInt32: return ReadInt();
            case PrimitiveSingle:
                Need(4);
                at += 4;
                return BitConverter.ToSingle(bytes, at - 4);
            case 1: case 2: case 10: Need(1); at += 1; break;           // Boolean, Byte, SByte
            case 3:                                                     // Char: one UTF-8 character
                {
                    byte first = ReadByte();
                    int more = first < 0x80 ? 0 : first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
                    Need(more);
                    at += more;
                    break;
                }
            case 5: ReadString(); break;                                // Decimal, as text
            case 7: case 14: Need(2); at += 2; break;                   // Int16, UInt16
            case 15: Need(4); at += 4; break;                           // UInt32
            case 6: case 9: case 12: case 13: case 16: Need(8); at += 8; break; // Double, Int64, TimeSpan, DateTime, UInt64
            case PrimitiveString: return ReadString();
            default: Refuse("unknown primitive type " + type); break;
            }
            return StreamPrimitive.Of(type);
        }

        // A kind's additional information: the primitive type, or the class name and library (kept
        // when keepName is set).
        void ReadKindInfo(byte kind, bool keepName, out byte primitive, out string className, out string library)
        {
            primitive = 0;
            className = null;
            library = null;
            switch (kind)
            {
            case KindPrimitive:
            case KindPrimitiveArray:
                primitive = ReadByte();
                if (primitive > LastPrimitiveType)
                    Refuse("unknown primitive type " + primitive);
                break;
            case KindSystemClass:
            case KindClass:
                if (keepName)
                    className = ReadString();
                else
                    SkipString();
                if (kind == KindClass)
                    library = Library(ReadInt());
                break;
            case KindString: case KindObject: case KindObjectArray: case KindStringArray: break;
            default: Refuse("unknown member type " + kind); break;
            }
        }

        string Library(int id)
        {
            string name;
            if (!libraries.TryGetValue(id, out name))
                Refuse("a class names the library " + id + ", which it has not described");
            return name;
        }

        StreamClass ReadClass(bool withTypes, bool system, out int objectId)
        {
            objectId = ReadInt();
            var type = new StreamClass { name = ReadString() };
            int count = ReadCount(1);
            type.memberNames = new string[count];
            for (int i = 0; i < count; i++)
                type.memberNames[i] = ReadString();
            type.memberKinds = new byte[count];
            type.memberPrimitives = new byte[count];
            if (withTypes)
            {
                for (int i = 0; i < count; i++)
                    type.memberKinds[i] = ReadByte();
                for (int i = 0; i < count; i++)
                {
                    string ignoredName, ignoredLibrary;
                    ReadKindInfo(type.memberKinds[i], false, out type.memberPrimitives[i], out ignoredName, out ignoredLibrary);
                }
            }
            else
                for (int i = 0; i < count; i++)
                    type.memberKinds[i] = KindObject;
            if (!system)
                type.library = Library(ReadInt());
            classes[objectId] = type;
            return type;
        }

        // A class described in the record, then its members.
        StreamObject ReadClassRecord(bool withTypes, bool system, int depth)
        {
            int objectId;
            StreamClass type = ReadClass(withTypes, system, out objectId);
            return ReadMembers(objectId, type, depth);
        }

        StreamObject ReadMembers(int objectId, StreamClass type, int depth)
        {
            var made = new StreamObject { type = type, values = new object[type.memberNames.Length] };
            Register(objectId, made);
            for (int i = 0; i < made.values.Length; i++)
                made.values[i] = type.memberKinds[i] == KindPrimitive ? ReadPrimitive(type.memberPrimitives[i]) : Slot(ReadValue(depth + 1, false), made.values, i);
            return made;
        }

        StreamArray ReadArray(int objectId, long length, byte kind, byte primitive, string className, string library, int depth)
        {
            var array = new StreamArray { elementKind = kind, elementClass = className, elementLibrary = library, rank = 1 };
            Register(objectId, array);
            if (kind == KindPrimitive)
            {
                for (long i = 0; i < length; i++)
                    ReadPrimitive(primitive);
                return array;
            }
            elementBudget -= length;
            if (elementBudget < 0)
                Refuse("an array of " + length + " elements exceeds what the stream can hold");
            array.elements = new object[length];
            for (int filled = 0; filled < length;)
            {
                object value = ReadValue(depth + 1, true);
                if (value == NullRun)
                {
                    if (nullRun > length - filled)
                        Refuse("a run of " + nullRun + " nulls overfills an array");
                    filled += nullRun;
                }
                else
                {
                    array.elements[filled] = Slot(value, array.elements, filled);
                    filled++;
                }
            }
            return array;
        }

        long ReadBinaryArrayLength(int rank)
        {
            long length = 1;
            for (int i = 0; i < rank; i++)
            {
                length *= ReadInt();
                if (length < 0 || length > int.MaxValue)
                    Refuse("an array's length of " + length + " is out of range");
            }
            return length;
        }

        object ReadValue(int depth, bool inArray)
        {
            if (depth > MaxDepth)
                Refuse("its records nest too deeply");
            byte kind = ReadByte();
            int objectId;
            switch (kind)
            {
            case ClassWithId:
                {
                    objectId = ReadInt();
                    StreamClass type;
                    if (!classes.TryGetValue(ReadInt(), out type))
                        Refuse("an object names a class it has not described");
                    return ReadMembers(objectId, type, depth);
                }
            case SystemClassWithMembers: return ReadClassRecord(false, true, depth);
            case ClassWithMembers: return ReadClassRecord(false, false, depth);
            case SystemClassWithMembersAndTypes: return ReadClassRecord(true, true, depth);
            case ClassWithMembersAndTypes: return ReadClassRecord(true, false, depth);
            case ObjectString:
                {
                    objectId = ReadInt();
                    string text = ReadString();
                    Register(objectId, text);
                    return text;
                }
            case BinaryArray:
                {
                    objectId = ReadInt();
                    byte shape = ReadByte();
                    if (shape > 5)
                        Refuse("unknown array shape " + shape);
                    int rank = ReadInt();
                    if (rank < 1 || rank > 32)
                        Refuse("an array has " + rank + " dimensions");
                    long length = ReadBinaryArrayLength(rank);
                    if (shape >= 3)
                    {
                        Need(4 * rank); // lower bounds
                        at += 4 * rank;
                    }
                    byte elementKind = ReadByte();
                    byte primitive;
                    string className, library;
                    ReadKindInfo(elementKind, true, out primitive, out className, out library);
                    if (elementKind == KindPrimitive && length > Remaining)
                        Refuse("an array of " + length + " primitives exceeds the stream");
                    StreamArray array = ReadArray(objectId, length, elementKind, primitive, className, library, depth);
                    array.rank = rank;
                    return array;
                }
            case MemberPrimitiveTyped:
                {
                    byte type = ReadByte();
                    if (type == PrimitiveString)
                        Refuse("a typed primitive holds a string");
                    return ReadPrimitive(type);
                }
            case MemberReference:
                {
                    forwardId = ReadInt();
                    object target;
                    return objects.TryGet(forwardId, out target) ? target : Forward;
                }
            case ObjectNull: return null;
            case MessageEnd:
                if (depth > 0)
                    Refuse("it ends inside an object");
                return MessageEndMarker;
            case BinaryLibrary:
                {
                    int id = ReadInt();
                    if (libraries.ContainsKey(id))
                        Refuse("the library id " + id + " is given twice");
                    libraries.Add(id, ReadString());
                    return ReadValue(depth + 1, inArray);
                }
            case ObjectNullMultiple256:
            case ObjectNullMultiple:
                if (!inArray)
                    Refuse("a run of nulls stands outside an array");
                nullRun = kind == ObjectNullMultiple256 ? ReadByte() : ReadInt();
                if (nullRun < 1)
                    Refuse("a run of " + nullRun + " nulls");
                return NullRun;
            case ArraySinglePrimitive:
                {
                    objectId = ReadInt();
                    int length = ReadCount(1);
                    byte primitive = ReadByte();
                    return ReadArray(objectId, length, KindPrimitive, primitive, null, null, depth);
                }
            case ArraySingleObject:
            case ArraySingleString:
                {
                    objectId = ReadInt();
                    int length = ReadInt();
                    if (length < 0)
                        Refuse("an array's length of " + length + " is out of range");
                    return ReadArray(objectId, length, kind == ArraySingleObject ? KindObject : KindString, 0, null, null, depth);
                }
            default:
                Refuse("unknown record " + kind);
                return null;
            }
        }
    }
}
