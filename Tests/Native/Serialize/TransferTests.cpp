// The four transfers over the kitchen-sink structure: golden stream bytes, golden type tree,
// round trips through every writer and reader, reference remapping, hostile input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Serialize/KitchenSink.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// Streams a value into memory. The root name stays "KitchenSink" for other types too; ReadFrom
// passes the same one.
template<class T>
dynamic_array<uint8_t> WriteToArray(T& value, TransferInstructionFlags options = 0)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(options);
    transfer.SetWriter(writer);
    transfer.TransferRoot(value, "KitchenSink");
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// Returns the absolute position where reading ended, so a full read of 132 bytes from 252 gives
// 384.
template<class T>
size_t ReadFrom(CacheReaderBase& reader, size_t position, size_t count, T& value, TransferInstructionFlags options = 0)
{
    ReadStreamTransfer transfer;
    transfer.SetFlags(options);
    transfer.SetReader(reader, position, count);
    transfer.TransferRoot(value, "KitchenSink");
    return transfer.Finish();
}

std::vector<uint8_t> ToVector(const dynamic_array<uint8_t>& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Logs the calls and answers with a shifted id, so a replaced reference is easy to tell from an
// untouched one.
struct RecordingFunctor : GenerateIDFunctor
{
    std::vector<std::pair<int32_t, TransferMetaFlags>> calls;
    int32_t GenerateInstanceID(int32_t id, TransferMetaFlags flags) override
    {
        calls.push_back({ id, flags });
        return id + 1000;
    }
};
}

TEST(WriteStreamTransfer, KitchenSinkGoldenBytes)
{
    KitchenSink sink = MakeKitchenSink();
    // Checks the writer against fixed bytes. The round trips below could not notice a mistake made
    // the same way by writer and reader.
    EXPECT_EQ(KitchenSinkGoldenBytes(), ToVector(WriteToArray(sink)));
}

TEST(TypeTreeBuildTransfer, KitchenSinkGoldenTypeTree)
{
    KitchenSink sink = MakeKitchenSink();
    TypeTree tree;
    // The address and size of the object let the builder turn field addresses into byte offsets.
    TypeTreeBuildTransfer transfer(tree, 0, &sink, sizeof(sink));
    transfer.TransferRoot(sink, "KitchenSink");
    // The lines follow the DumpTypeTree format, with the index counting nodes depth first. A size
    // of -1 marks nodes of variable length. 0x4000 marks a node that is aligned itself and 0x8000
    // one with an aligned node beneath it, which is why m_Map and the root carry it. The 0x40 of
    // m_StrongRefs passes down to its children, where the ids combine it with their own 0x1 into
    // 0x41.
    const char* expected =
        "Base KitchenSink -1 0 0x8000 v3\n"
        "  m_Flag bool 1 1 0x4000\n"
        "  m_Byte UInt8 1 2 0x0\n"
        "  m_Bool2 bool 1 3 0x4000\n"
        "  m_Int int 4 4 0x0\n"
        "  m_Float float 4 5 0x0\n"
        "  m_Count UInt32 4 6 0x0\n"
        "  m_Short UInt16 2 7 0x4000\n"
        "  m_Name string -1 8 0x8000\n"
        "    Array Array -1 9 0x4001 array\n"
        "      size SInt32 4 10 0x1\n"
        "      data char 1 11 0x1\n"
        "  m_Ints vector -1 12 0x0\n"
        "    Array Array -1 13 0x0 array\n"
        "      size SInt32 4 14 0x0\n"
        "      data int 4 15 0x0\n"
        "  m_Bytes vector -1 16 0x4000\n"
        "    Array Array -1 17 0x0 array\n"
        "      size SInt32 4 18 0x0\n"
        "      data UInt8 1 19 0x0\n"
        "  m_Map map -1 20 0x8000\n"
        "    Array Array -1 21 0x8000 array\n"
        "      size SInt32 4 22 0x0\n"
        "      data pair -1 23 0x8000\n"
        "        first string -1 24 0x8000\n"
        "          Array Array -1 25 0x4001 array\n"
        "            size SInt32 4 26 0x1\n"
        "            data char 1 27 0x1\n"
        "        second int 4 28 0x0\n"
        "  m_Pair pair 8 29 0x0\n"
        "    first int 4 30 0x0\n"
        "    second float 4 31 0x0\n"
        "  m_Ref PPtr<Object> 8 32 0x0\n"
        "    m_FileID SInt32 4 33 0x1\n"
        "    m_PathID SInt32 4 34 0x1\n"
        "  m_StrongRefs vector -1 35 0x40\n"
        "    Array Array -1 36 0x40 array\n"
        "      size SInt32 4 37 0x40\n"
        "      data PPtr<Object> 8 38 0x40\n"
        "        m_FileID SInt32 4 39 0x41\n"
        "        m_PathID SInt32 4 40 0x41\n"
        "  m_Blob TypelessData -1 41 0x4000 array\n"
        "    size SInt32 4 42 0x0\n"
        "    data UInt8 1 43 0x0\n";
    EXPECT_EQ(expected, DumpTypeTree(tree));
    const TypeTree* flag = FindTypeTreeChildByPath(tree, "m_Flag");
    ASSERT_NE(nullptr, flag);
    const uint8_t* start = reinterpret_cast<const uint8_t*>(&sink);
    // Measured from the real object, because padding between members depends on the compiler.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&sink.m_Flag) - start, flag->m_ByteOffset);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&sink.m_Ref) - start, FindTypeTreeChildByPath(tree, "m_Ref")->m_ByteOffset);
    // Array elements are described by a value outside the object.
    EXPECT_EQ(-1, FindTypeTreeChildByPath(tree, "m_Ints.Array.data")->m_ByteOffset);
}

// Write through both memory writers, read through the three readers, also at an offset that
// puts the object across block edges; every read gives the original back.
TEST(ReadStreamTransfer, RoundTripThroughEveryWriterAndReader)
{
    KitchenSink original = MakeKitchenSink();
    std::vector<uint8_t> golden = KitchenSinkGoldenBytes();

    // Filled first, since the block reader below works directly on its blocks; it must outlive
    // that reader.
    BlockMemoryCacheWriter blockWriter(kMemSerializationTemp);
    {
        WriteStreamTransfer transfer(0);
        transfer.SetWriter(blockWriter);
        transfer.TransferRoot(original, "KitchenSink");
        ASSERT_TRUE(transfer.Finish());
    }
    ASSERT_EQ(golden.size(), blockWriter.GetTotalLength());

    // The stream placed at position 252 of a larger source (objects start 4-aligned, as
    // alignment is absolute), so it straddles the 256-byte edge.
    const size_t kOffset = 252;
    // The filler is 0xEE rather than zero, so a read that strays outside the object is likely to
    // show as a wrong value.
    dynamic_array<uint8_t> padded(kOffset, 0xEE);
    padded.insert(padded.end(), golden.data(), golden.data() + golden.size());
    for (int i = 0; i < 20; ++i)
        padded.push_back(0xEE);

    TempFile file("kitchen_sink.bin", std::vector<uint8_t>(padded.begin(), padded.end()));

    MemoryCacheReader memoryReader(padded);
    MemoryCacherReadBlocks blockReader(blockWriter.GetBlocks(), blockWriter.GetTotalLength(), BlockMemoryCacheWriter::kBlockSize);
    FileCacherRead fileReader(file.Path(), 16, 2); // small blocks: many edges inside the object
    FileCacherRead serializedFileReader(file.Path(), 7168, 2);
    // The block source holds the bare stream and starts at 0; the others read the padded bytes
    // from 252. With 16-byte blocks the object, 252 to 384, spans nine of them.
    struct Case { const char* name; CacheReaderBase* reader; size_t position; } cases[] = {
        { "memory", &memoryReader, kOffset },
        { "blocks", &blockReader, 0 },
        { "file16", &fileReader, kOffset },
        { "file7168", &serializedFileReader, kOffset },
    };
    for (const Case& c : cases)
    {
        // A new capture for each reader, so a report is charged to the right case.
        LogCapture log;
        KitchenSink read;
        EXPECT_EQ(c.position + golden.size(), ReadFrom(*c.reader, c.position, golden.size(), read)) << c.name;
        EXPECT_TRUE(read == original) << c.name;
        EXPECT_EQ(0u, log.Count()) << c.name;
    }
}

TEST(ReadStreamTransfer, TruncatedRangeYieldsZerosAndOneReport)
{
    KitchenSink original = MakeKitchenSink();
    dynamic_array<uint8_t> bytes = WriteToArray(original);
    MemoryCacheReader reader(bytes);
    LogCapture log;
    KitchenSink read;
    // Preset to nonzero values, so the zero expected below proves that failed reads overwrite the
    // field.
    read.m_Pair = { 5, 5.0f };
    size_t end = ReadFrom(reader, 0, 18, read); // ends inside m_Count
    // Many fields are attempted after the failure, but the first one alone is reported.
    EXPECT_EQ(1u, log.Count());
    // m_Count lies at 16 to 19, so reading it needs position 20 while the range ends at 18. Two of
    // its bytes are inside, yet it yields 0 and not a partial value.
    EXPECT_EQ(1u, log.CountContaining("[Position out of bounds! 20 > 18]"));
    EXPECT_EQ(original.m_Int, read.m_Int);
    EXPECT_EQ(original.m_Float, read.m_Float);
    EXPECT_EQ(0u, read.m_Count);
    EXPECT_EQ(0u, read.m_Short);
    EXPECT_TRUE(read.m_Name.empty());
    EXPECT_TRUE(read.m_Ints.empty());
    EXPECT_EQ(0, read.m_Pair.first);
    EXPECT_EQ(0, read.m_Ref.GetInstanceID());
    EXPECT_TRUE(read.m_Blob.empty());
    EXPECT_EQ(16u, end); // the failed read does not advance
}

// Counts and lengths claiming more than remains are refused without allocating or reading past
// the buffer.
TEST(ReadStreamTransfer, HostileCountsAreRefused)
{
    // A very large count, a negative one, and one that looks plausible but exceeds the 16 bytes
    // that follow it.
    const int32_t kHostile[] = { 0x7FFFFFFF, -1, 1000 };
    for (int32_t count : kHostile)
    {
        dynamic_array<uint8_t> bytes;
        // Stores the count little-endian, as the stream has it.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
        for (int i = 0; i < 16; ++i)
            bytes.push_back('z');
        struct Case { const char* name; } kinds[] = { { "string" }, { "vector" }, { "map" }, { "typeless" } };
        for (const Case& kind : kinds)
        {
            // A new reader and transfer for each kind, so the four bytes of the count are the
            // first thing read and an earlier failure cannot hide a later one.
            MemoryCacheReader reader(bytes);
            ReadStreamTransfer transfer;
            transfer.SetReader(reader, 0, bytes.size());
            LogCapture log;
            size_t elements = 0;
            if (std::strcmp(kind.name, "string") == 0)
            {
                EngineString s;
                transfer.Transfer(s, "s");
                elements = s.size();
            }
            else if (std::strcmp(kind.name, "vector") == 0)
            {
                std::vector<int32_t> v;
                transfer.Transfer(v, "v");
                elements = v.size();
            }
            else if (std::strcmp(kind.name, "map") == 0)
            {
                std::map<int32_t, int32_t> m;
                transfer.Transfer(m, "m");
                elements = m.size();
            }
            else
            {
                uint32_t size = 0;
                transfer.TransferTypelessSize(size);
                // The size is expected to be 0 by now, which is why a null destination is enough.
                transfer.TransferTypelessBytes(size, nullptr);
                elements = size;
            }
            transfer.Finish();
            EXPECT_EQ(0u, elements) << kind.name << " " << count;
            EXPECT_EQ(1u, log.Count()) << kind.name << " " << count;
        }
    }
}

TEST(ReadStreamTransfer, BoolsReadAsAnyNonZeroByteAndReferencesIgnoreSecondWord)
{
    dynamic_array<uint8_t> bytes;
    // A bool stored as 2 with three padding bytes, then the id 0x10 and a second word of filler
    // that must be read past without changing the reference.
    for (uint8_t b : { 0x02, 0, 0, 0, 0x10, 0, 0, 0, 0x77, 0x77, 0x77, 0x77 })
        bytes.push_back(b);
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    bool flag = false;
    PPtr<Object> ref;
    transfer.Transfer(flag, "flag", kAlignBytesFlag);
    transfer.Transfer(ref, "ref");
    // All 12 bytes are consumed, including the ignored word.
    EXPECT_EQ(bytes.size(), transfer.Finish());
    EXPECT_TRUE(flag);
    EXPECT_EQ(0x10, ref.GetInstanceID());
}

TEST(ReferenceRemapTransfer, VisitsEveryReferenceWithItsFlags)
{
    for (bool writeBack : { false, true })
    {
        // Built anew, because the pass with write-back changes the ids.
        KitchenSink sink = MakeKitchenSink();
        RecordingFunctor functor;
        ReferenceRemapTransfer transfer(0, writeBack);
        transfer.SetGenerateIDFunctor(&functor);
        transfer.TransferRoot(sink, "KitchenSink");
        // The null reference is visited too, and the strong ones arrive with 0x40. The calls are
        // the same whether or not results are written back.
        std::vector<std::pair<int32_t, TransferMetaFlags>> expected = { { 42, 0 }, { -12, 0x40 }, { 0, 0x40 } };
        EXPECT_EQ(expected, functor.calls);
        // The functor adds 1000: 42 becomes 1042, -12 becomes 988 and 0 becomes 1000. Without
        // write-back the answers are dropped.
        EXPECT_EQ(writeBack ? 1042 : 42, sink.m_Ref.GetInstanceID());
        EXPECT_EQ(writeBack ? 988 : -12, sink.m_StrongRefs[0].GetInstanceID());
        EXPECT_EQ(writeBack ? 1000 : 0, sink.m_StrongRefs[1].GetInstanceID());
        // The 0x40 of the strong references must not linger after the walk.
        EXPECT_EQ(0u, transfer.GetMetaFlags());
    }
}

TEST(ReferenceRemapTransfer, MetaFlagStack)
{
    ReferenceRemapTransfer transfer(0, true);
    EXPECT_EQ(0u, transfer.GetMetaFlags());
    transfer.PushMetaFlag(0x40);
    transfer.PushMetaFlag(0x1);
    // Flags add up over the stack: 0x40 | 0x1 = 0x41, and a pop returns to the previous sum.
    EXPECT_EQ(0x41u, transfer.GetMetaFlags());
    transfer.PopMetaFlag();
    EXPECT_EQ(0x40u, transfer.GetMetaFlags());
    transfer.PopMetaFlag();
    transfer.PopMetaFlag(); // unbalanced: the bottom 0 stays
    EXPECT_EQ(0u, transfer.GetMetaFlags());
}

TEST(WriteStreamTransfer, SmallLayouts)
{
    // The last case writes 4 bytes of size, 5 of data and 3 of padding, without an explicit Align
    // call.
    struct Case { const char* name; std::vector<uint8_t> expected; } cases[] = {
        { "bool+align", { 1, 0, 0, 0 } },
        { "empty string", { 0, 0, 0, 0 } },
        { "typeless 5", { 5, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0 } },
    };
    for (const Case& c : cases)
    {
        dynamic_array<uint8_t> bytes;
        MemoryCacheWriter writer(bytes);
        WriteStreamTransfer transfer(0);
        transfer.SetWriter(writer);
        // The case name selects the code, so it must match the table exactly; an unknown name
        // falls through to the typeless case.
        if (std::strcmp(c.name, "bool+align") == 0)
        {
            bool b = true;
            transfer.Transfer(b, "b");
            transfer.Align();
        }
        else if (std::strcmp(c.name, "empty string") == 0)
        {
            EngineString s;
            transfer.Transfer(s, "s");
        }
        else
        {
            uint8_t data[5] = { 1, 2, 3, 4, 5 };
            uint32_t size = 5;
            transfer.TransferTypelessSize(size, "data");
            transfer.TransferTypelessBytes(size, data);
        }
        transfer.Finish();
        EXPECT_EQ(c.expected, ToVector(bytes)) << c.name;
    }
}

namespace
{
// One layout under two types: Plain = true declares that the memory may be copied whole, false
// forces the walk through Transfer. Both give the same type string, as the two type trees are
// compared as text.
template<bool Plain>
struct Point
{
    float x = 0, y = 0;
    static constexpr bool kSerializeAsPlainData = Plain;
    static const char* GetTypeString() { return "Vector2f"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

// No type string of its own: the root type comes from the name passed to TransferRoot.
template<bool Plain>
struct PointList
{
    dynamic_array<Point<Plain>> m_Points;
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.Transfer(m_Points, "m_Points"); }
};

template<bool Plain>
PointList<Plain> MakePoints()
{
    PointList<Plain> list;
    for (int i = 0; i < 100; ++i)
    {
        Point<Plain> p;
        p.x = static_cast<float>(i);
        // Opposite signs in x and y, so swapped fields would show.
        p.y = -static_cast<float>(i);
        list.m_Points.push_back(p);
    }
    return list;
}
}

// Arrays of declared plain data are copied whole; stream, read-back and type tree match the
// field-by-field walk.
TEST(ReadStreamTransfer, PlainDataArraysMatchTheFieldWalk)
{
    // Makes sure the two types really take different paths; otherwise the comparison below would
    // prove nothing.
    static_assert(SerializeTraits<Point<true>>::kAllowBulkTransfer && !SerializeTraits<Point<false>>::kAllowBulkTransfer, "");
    PointList<true> plain = MakePoints<true>();
    PointList<false> walked = MakePoints<false>();
    dynamic_array<uint8_t> plainBytes = WriteToArray(plain);
    dynamic_array<uint8_t> walkedBytes = WriteToArray(walked);
    EXPECT_EQ(ToVector(walkedBytes), ToVector(plainBytes));
    // A 4-byte count and 100 points of two floats: 804 bytes.
    EXPECT_EQ(4u + 100 * 8, plainBytes.size());

    // Crosses the paths: bytes written field by field are read with the whole copy.
    MemoryCacheReader reader(walkedBytes);
    PointList<true> read;
    EXPECT_EQ(walkedBytes.size(), ReadFrom(reader, 0, walkedBytes.size(), read));
    ASSERT_EQ(100u, read.m_Points.size());
    EXPECT_EQ(42.0f, read.m_Points[42].x);
    EXPECT_EQ(-99.0f, read.m_Points[99].y);

    TypeTree plainTree, walkedTree;
    TypeTreeBuildTransfer plainBuild(plainTree, 0, &plain, sizeof(plain));
    plainBuild.TransferRoot(plain, "KitchenSink");
    TypeTreeBuildTransfer walkedBuild(walkedTree, 0, &walked, sizeof(walked));
    walkedBuild.TransferRoot(walked, "KitchenSink");
    EXPECT_EQ(DumpTypeTree(walkedTree), DumpTypeTree(plainTree));
}

namespace
{
// A value whose bytes are all different, so that any reordering of its fields shows.
template<class T>
T DistinctBytes()
{
    T value;
    uint8_t bytes[sizeof(T)];
    // Step 7 is odd, so i * 7 + 1 stays distinct modulo 256 for types of up to 256 bytes: 1, 8, 15
    // and so on.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    // The bytes need not form a meaningful value; they are later compared as bytes, not as
    // numbers.
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    return value;
}

// Holds the same value twice, once as an array element and once as a plain field, so both ways of
// streaming sit in one byte stream.
template<class T>
struct ListOfOne
{
    std::vector<T> m_Items;
    T m_One;
    static const char* GetTypeString() { return "ListOfOne"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Items, "m_Items");
        transfer.Transfer(m_One, "m_One");
    }
};

// An array's element streams as the same value in a field of its own does (the field is walked
// field by field); a type copied whole also streams its memory bytes.
template<class T>
void ExpectArrayElementStreamsAsItsField()
{
    ListOfOne<T> list;
    list.m_One = DistinctBytes<T>();
    list.m_Items.assign(1, list.m_One);
    std::vector<uint8_t> bytes = ToVector(WriteToArray(list));
    // A 4-byte count, the element, then the field, with no padding between them: for a T of 16
    // bytes that makes 36. The slices below rely on this layout, so a mismatch ends the check.
    ASSERT_EQ(4 + 2 * sizeof(T), bytes.size()) << T::GetTypeString();
    std::vector<uint8_t> element(bytes.begin() + 4, bytes.begin() + 4 + sizeof(T));
    std::vector<uint8_t> field(bytes.begin() + 4 + sizeof(T), bytes.end());
    EXPECT_EQ(field, element) << T::GetTypeString();
    if (SerializeTraits<T>::kAllowBulkTransfer)
    {
        // This holds on a little-endian machine, where a float's memory bytes are its stream
        // bytes.
        const uint8_t* memory = reinterpret_cast<const uint8_t*>(&list.m_One);
        EXPECT_EQ(std::vector<uint8_t>(memory, memory + sizeof(T)), field) << T::GetTypeString() << " is copied whole";
    }
}
}

// The matrix is held column by column and stored row by row: its arrays are walked as its fields are.
TEST(WriteStreamTransfer, MathValuesInArraysStreamAsTheirFields)
{
    // A whole copy would store the matrix transposed, in column order.
    static_assert(!SerializeTraits<Matrix4x4f>::kAllowBulkTransfer, "");
    ExpectArrayElementStreamsAsItsField<Vector2f>();
    ExpectArrayElementStreamsAsItsField<Vector3f>();
    ExpectArrayElementStreamsAsItsField<Vector4f>();
    ExpectArrayElementStreamsAsItsField<Quaternionf>();
    ExpectArrayElementStreamsAsItsField<Rectf>();
    ExpectArrayElementStreamsAsItsField<AABB>();
    ExpectArrayElementStreamsAsItsField<ColorRGBAf>();
    ExpectArrayElementStreamsAsItsField<ColorRGBA32>();
    ExpectArrayElementStreamsAsItsField<Matrix4x4f>();
}
