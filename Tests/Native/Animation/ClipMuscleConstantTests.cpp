// The muscle clip's defaults, serialized form, reading into reserved storage, and refusals.
#include <vector>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

using namespace lathrik;
using lathrik::memory::ChainedAllocator;

namespace
{
// Writes muscle clips through the stream transfer, reads them back, and compares the bytes with a
// stream assembled by hand. DefaultStream is that reference, WriteClip and ReadClip are the two
// directions, and Array fills a clip's variable-length parts. A clip and the parts it points to
// live in a ChainedAllocator, which must therefore outlive them. The last test uses no stream and
// checks the type tree that describes the same layout.
void PutXform(StreamBuilder& s) { s.Floats({0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}); }
void PutZeros(StreamBuilder& s, int count)
{
    for (int i = 0; i < count; ++i)
        s.Put(0.0f);
}

// The stream of a default muscle clip, field by field; goalCount and indexCount may be overridden
// (their surplus entries are appended).
StreamBuilder DefaultStream(int goalCount = 4, int indexCount = 134)
{
    StreamBuilder s;
    // An identity xform is 12 floats in three groups of four: zeros, a rotation with w 1, and ones
    // for scale.
    PutXform(s);
    PutZeros(s, 8);
    // The count goes ahead of its elements, so a stream made with 5 really holds five goals and
    // only the reader's capacity of four is exceeded.
    s.Put<int32_t>(goalCount);
    for (int i = 0; i < goalCount; ++i)
    {
        PutXform(s);
        PutZeros(s, 2);
    }
    for (int hand = 0; hand < 2; ++hand)
    {
        PutXform(s);
        // The count is 20 but 24 floats follow, so four of them lie outside the counted array.
        s.Put<int32_t>(20);
        PutZeros(s, 24);
    }
    s.Put<int32_t>(52);
    PutZeros(s, 52);
    for (int i = 0; i < 5; ++i)
        PutXform(s);
    PutZeros(s, 4);
    s.Put<int32_t>(0).Put<uint32_t>(0);                                         // streamed clip
    s.Put<int32_t>(0).Put<uint32_t>(0).Put(0.0f).Put(0.0f).Put<int32_t>(0);      // dense clip
    s.Put<int32_t>(0);                                                           // binding
    // The single 1 is m_StopTime, which is why a default clip reads back with a stop time of 1.
    s.Floats({0, 1, 0, 0, 0, 0});
    s.Put<int32_t>(indexCount);
    for (int i = 0; i < indexCount; ++i)
        s.Put<int32_t>(-1);
    // Zero counts for the two variable-length arrays after the index array, the additional curve
    // indices and the value deltas.
    s.Put<int32_t>(0).Put<int32_t>(0);
    // Nine bools of one byte each; the only one set by default is m_KeepOriginalPositionY. Align
    // then pads the run.
    for (int i = 0; i < 9; ++i)
        s.Put<uint8_t>(i == 6 ? 1 : 0);
    s.Align();
    return s;
}

// The constant is not const and an allocator is needed because writing can change the clip: a null
// m_Clip is replaced by an empty Clip taken from that allocator.
dynamic_array<uint8_t> WriteClip(ClipMuscleConstant& constant, memory::Allocator& allocator)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    constant.TransferWrite(transfer, allocator);
    transfer.Finish();
    return bytes;
}

// Returns false when the data is refused or too short. The transfer is finished in either case,
// and the constant may then be partly filled.
bool ReadClip(dynamic_array<uint8_t>& bytes, ClipMuscleConstant& constant, memory::Allocator& allocator)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    const bool read = constant.TransferRead(transfer, allocator);
    transfer.Finish();
    return read;
}

// Copies the listed values into allocator memory and sets pointer and count together, so the two
// cannot disagree.
template<class T> T* Array(ChainedAllocator& allocator, std::initializer_list<T> values, OffsetPtr<T>& pointer, uint32_t& count)
{
    T* elements = ConstructArray<T>(allocator, values.size(), 4);
    std::copy(values.begin(), values.end(), elements);
    pointer.Set(elements);
    count = static_cast<uint32_t>(values.size());
    return elements;
}
}

TEST(ClipMuscleConstant, ADefaultClipWritesTheStreamBuiltFieldByField)
{
    ChainedAllocator storage(4096);
    ClipMuscleConstant* constant = CreateClipMuscleConstant(storage);
    ASSERT_NE(nullptr, constant);
    // The clip contains xforms, which need 16-byte alignment, so the whole structure must start on
    // such a boundary.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(constant) % 16);
    EXPECT_EQ(1.0f, constant->m_StopTime);
    EXPECT_EQ(-1, constant->m_IndexArray[133]);
    EXPECT_TRUE(constant->m_KeepOriginalPositionY);
    EXPECT_TRUE(constant->m_Clip.IsNull());

    dynamic_array<uint8_t> bytes = WriteClip(*constant, storage);
    EXPECT_EQ(DefaultStream().Bytes(), ToVector(bytes));
    ASSERT_FALSE(constant->m_Clip.IsNull()) << "writing gave the clip an empty Clip";
    EXPECT_FALSE(constant->m_Clip->m_Binding.IsNull());

    ChainedAllocator other(4096);
    ClipMuscleConstant* read = CreateClipMuscleConstant(other);
    // Both fields are moved off their defaults first; otherwise a read that skipped them would
    // still pass.
    read->m_StopTime = 7.0f;
    read->m_KeepOriginalPositionY = false;
    ASSERT_TRUE(ReadClip(bytes, *read, other));
    EXPECT_EQ(1.0f, read->m_StopTime);
    EXPECT_TRUE(read->m_KeepOriginalPositionY);
    EXPECT_EQ(0u, read->m_AdditionalCurveIndexCount);
    EXPECT_TRUE(read->m_AdditionalCurveIndexArray.IsNull()) << "an empty array has a null pointer";
    // Writing the copy again covers the fields that are not compared one by one.
    EXPECT_EQ(DefaultStream().Bytes(), ToVector(WriteClip(*read, other)));
}

TEST(ClipMuscleConstant, ARightStorageSizeServesEveryPartFromTheFirstBlock)
{
    ChainedAllocator source(4096);
    ClipMuscleConstant* constant = CreateClipMuscleConstant(source);
    Clip* clip = ConstructObject<Clip>(source, 4);
    constant->m_Clip.Set(clip);
    // The words serve only as data to be copied; no curve is evaluated here, so they need not form
    // a meaningful stream.
    Array<uint32_t>(source, {0, 1, 1, 2, 3, 4, 5}, clip->m_StreamedClip.data, clip->m_StreamedClip.dataSize);
    clip->m_StreamedClip.curveCount = 2;
    Array<float>(source, {0.5f, 1.5f, 2.5f}, clip->m_DenseClip.m_SampleArray, clip->m_DenseClip.m_SampleArraySize);
    clip->m_DenseClip.m_SampleRate = 30.0f;
    ValueArrayConstant* binding = ConstructObject<ValueArrayConstant>(source, 4);
    clip->m_Binding.Set(binding);
    Array<ValueConstant>(source, {ValueConstant{11, 12, 1, 0}, ValueConstant{21, 22, 0, 1}}, binding->m_ValueArray, binding->m_Count);
    Array<int32_t>(source, {9, 8}, constant->m_AdditionalCurveIndexArray, constant->m_AdditionalCurveIndexCount);
    Array<ValueDelta>(source, {ValueDelta{1, 2}}, constant->m_ValueArrayDelta, constant->m_ValueArrayDeltaCount);
    // This is the last of the four goals, so an array read one element short would lose the value.
    constant->m_DeltaPose.m_GoalArray[3].m_WeightR = 0.25f;
    constant->m_IndexArray[7] = 3;
    constant->m_Mirror = true;
    dynamic_array<uint8_t> bytes = WriteClip(*constant, source);

    ChainedAllocator storage(4096);
    // Reserve has to come before the clip is created, since the clip itself must also land in the
    // reserved block. The size is worked out from the source clip and the length of its stream.
    storage.Reserve(MuscleClipReservation(MuscleClipStorageSize(*constant), bytes.size()));
    ClipMuscleConstant* read = CreateClipMuscleConstant(storage);
    ASSERT_TRUE(ReadClip(bytes, *read, storage));
    // A reservation that came out too small would open a second block during the read.
    EXPECT_EQ(1u, storage.GetBlockCount());
    const Clip* readClip = read->m_Clip.Get();
    // The separately allocated pieces of this clip: the constant, its Clip, the streamed words,
    // the dense samples, the binding and its values, the curve indices and the deltas.
    const void* parts[] = {read, readClip, readClip->m_StreamedClip.data.Get(), readClip->m_DenseClip.m_SampleArray.Get(),
                           readClip->m_Binding.Get(), readClip->m_Binding->m_ValueArray.Get(), read->m_AdditionalCurveIndexArray.Get(),
                           read->m_ValueArrayDelta.Get()};
    for (const void* part : parts)
        EXPECT_TRUE(storage.IsInFirstBlock(part));

    EXPECT_EQ(5u, readClip->m_StreamedClip.data[6]);
    EXPECT_EQ(2u, readClip->m_StreamedClip.curveCount);
    EXPECT_EQ(2.5f, readClip->m_DenseClip.m_SampleArray[2]);
    EXPECT_EQ(30.0f, readClip->m_DenseClip.m_SampleRate);
    EXPECT_EQ(22u, readClip->m_Binding->m_ValueArray[1].m_TypeID);
    EXPECT_EQ(8, read->m_AdditionalCurveIndexArray[1]);
    EXPECT_EQ(2.0f, read->m_ValueArrayDelta[0].m_Stop);
    EXPECT_EQ(0.25f, read->m_DeltaPose.m_GoalArray[3].m_WeightR);
    EXPECT_EQ(3, read->m_IndexArray[7]);
    EXPECT_TRUE(read->m_Mirror);
    EXPECT_EQ(ToVector(bytes), ToVector(WriteClip(*read, storage)));
}

TEST(ClipMuscleConstant, CountsBeyondTheCapacityOrTheDataAreRefused)
{
    struct Case
    {
        const char* what;
        StreamBuilder stream;
    };
    StreamBuilder hugeVector = DefaultStream();
    std::vector<uint8_t> tooManyWords = hugeVector.Bytes();
    // Counts the 4-byte words ahead of the streamed clip in DefaultStream: 12 + 8 + 1 + 56 + 74 +
    // 1 + 52 + 60 + 4 = 268, which is byte 1072. A field added before that point in the stream
    // must be added here too.
    const size_t streamedCount = 4 * (12 + 8 + 1 + 4 * 14 + 2 * (12 + 1 + 24) + 1 + 52 + 5 * 12 + 4);
    // The count is little-endian, so its fourth byte, at 1075, is the most significant one.
    tooManyWords[streamedCount + 3] = 0x7F; // the streamed data count becomes 0x7F000000
    Case cases[] = {
        {"five goals", DefaultStream(5)},
        {"135 index entries", DefaultStream(4, 135)},
    };
    for (Case& c : cases)
    {
        dynamic_array<uint8_t> bytes = c.stream.Array();
        ChainedAllocator storage(4096);
        ClipMuscleConstant* read = CreateClipMuscleConstant(storage);
        LogCapture log;
        EXPECT_FALSE(ReadClip(bytes, *read, storage)) << c.what;
        EXPECT_EQ(1u, log.Count()) << c.what;
        EXPECT_EQ(1.0f, read->m_StopTime) << c.what << ": the surplus is consumed, later fields still line up";
        EXPECT_TRUE(read->m_KeepOriginalPositionY) << c.what;
    }

    dynamic_array<uint8_t> bytes;
    bytes.assign(tooManyWords.data(), tooManyWords.data() + tooManyWords.size());
    ChainedAllocator storage(4096);
    // The largest possible stored size is combined with the real stream length, which has to win.
    // The reservation then stays in proportion to the data instead of approaching 4 GiB.
    storage.Reserve(MuscleClipReservation(0xFFFFFFFFu, bytes.size()));
    EXPECT_LT(storage.GetCurrentBlockPayload(), 64u * 1024) << "the stored size is cut to what the data can need";
    ClipMuscleConstant* read = CreateClipMuscleConstant(storage);
    LogCapture log;
    EXPECT_FALSE(ReadClip(bytes, *read, storage));
    // A streamed word takes four bytes, so a stream cannot hold more words than a quarter of its
    // length, whatever its count claims.
    EXPECT_LE(read->m_Clip->m_StreamedClip.dataSize, bytes.size() / 4);

    dynamic_array<uint8_t> truncated = DefaultStream().Array();
    // The cut falls in the fixed-size part, among the five xforms and before the streamed clip, so
    // here the plain end of data must make the read fail, not a bad count.
    truncated.resize_uninitialized(truncated.size() / 2);
    ClipMuscleConstant* half = CreateClipMuscleConstant(storage);
    EXPECT_FALSE(ReadClip(truncated, *half, storage));
}

TEST(ClipMuscleConstant, TypeTreeDescribesTheSerializedForm)
{
    ClipMuscleConstant constant;
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &constant, sizeof(constant));
    // This field becomes the root node of the tree, so the clip's own fields are the direct
    // children walked below.
    transfer.BeginField("m_MuscleClip", "ClipMuscleConstant", &constant, 0);
    constant.BuildTypeTree(transfer);
    transfer.EndField();
    std::vector<std::string> names;
    const TypeTree* clip = nullptr;
    for (const TypeTree& child : tree.m_Children)
    {
        names.push_back(child.m_Name.c_str());
        if (child.m_Name == "m_Clip")
            clip = &child;
    }
    // The count agrees with the stream: 14 fields, the index array, two more arrays and nine bools
    // make 26. The checks on position pin the order as well, because the tree has to list fields
    // as they are written.
    ASSERT_EQ(26u, names.size());
    EXPECT_EQ("m_DeltaPose", names.front());
    EXPECT_EQ("m_IndexArray", names[14]);
    EXPECT_EQ("m_HeightFromFeet", names.back());
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("OffsetPtr", clip->m_Type);
    // An OffsetPtr is described by a child named data that carries the type pointed to. Its three
    // children match the streamed clip, dense clip and binding in the stream.
    const TypeTree& data = clip->m_Children.front();
    EXPECT_EQ("data", data.m_Name);
    EXPECT_EQ("Clip", data.m_Type);
    EXPECT_EQ(3u, data.m_Children.size());

    const TypeTree* indices = nullptr;
    for (const TypeTree& child : tree.m_Children)
        if (child.m_Name == "m_IndexArray")
            indices = &child;
    ASSERT_NE(nullptr, indices);
    EXPECT_EQ("staticvector", indices->m_Type);
    // A static vector holds an array node whose children are the size and one sample element, so
    // the 134 entries are not listed singly.
    const TypeTree& array = indices->m_Children.front();
    ASSERT_EQ(2u, array.m_Children.size());
    EXPECT_EQ("size", array.m_Children.front().m_Name);
    EXPECT_EQ("data", array.m_Children.back().m_Name);
    EXPECT_EQ("SInt32", array.m_Children.back().m_Type);
    EXPECT_TRUE(array.m_Children.back().m_Children.empty());
}
