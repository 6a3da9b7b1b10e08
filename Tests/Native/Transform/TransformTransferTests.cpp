// Transform's serialized form through the real transfers: stream layout, read back with the
// references resolved lazily, the type tree, remapping, the live-copy option and damaged input.
#include <cstring>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Transform;

namespace
{
// Tests build live objects with NewTransform, serialize them with Write, and inspect the bytes or
// Read them into a separate Transform. References are stored as instance ids, so a copy finds its
// parent and child only while the original objects are still alive.
class TransformTransferTest : public SceneTest {};

// The expectation on Finish does not end the helper, so a failed write marks the test as failed
// and still returns the bytes written so far. The options decide which fields are written, so the
// length varies with them.
dynamic_array<uint8_t> Write(Transform& transform, TransferInstructionFlags options = 0)
{
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(options);
    transfer.SetWriter(writer);
    transform.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// Success is judged by HasFailed after Finish, not by what Finish returns. On false the transform
// may already hold the fields that came before the failure, so callers still have to delete it.
bool Read(Transform& transform, dynamic_array<uint8_t>& bytes, TransferInstructionFlags options = 0)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetFlags(options);
    transfer.SetReader(reader, 0, bytes.size());
    transform.ReadSerialized(transfer);
    transfer.Finish();
    return !transfer.HasFailed();
}

template<class T>
T At(const dynamic_array<uint8_t>& bytes, size_t offset)
{
    T value;
    // Copying avoids an unaligned or wrongly typed access into the byte buffer. The offset is not
    // checked against the size, so a test must assert the length first.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// The cast is unchecked and relies on the class id passed here. No scene helper is involved, and
// each test deletes what it gets with DeleteObject.
Transform* NewDetachedTransform()
{
    return static_cast<Transform*>(ProduceObjectOfClass(ClassID_Transform, 0, kMemBaseObject, CreationModeDefault));
}

// Walks the tree depth first, parent before children, one line per node: two spaces per level,
// then name, type, byte size and flags in hex. A SInt32 at depth 2 gives "    m_FileID SInt32 4
// 0x10041".
std::string Describe(const TypeTree& node, int depth = 0)
{
    std::string text = std::string(depth * 2, ' ') + node.m_Name.c_str() + " " + node.m_Type.c_str() + " " + std::to_string(node.m_ByteSize) + " 0x";
    char flags[16];
    std::snprintf(flags, sizeof(flags), "%x", node.m_MetaFlag);
    text += std::string(flags) + "\n";
    for (const TypeTree& child : node.m_Children)
        text += Describe(child, depth + 1);
    return text;
}
}

TEST_F(TransformTransferTest, WritesFieldsInOrderAndReadsThemBackWithLazyReferences)
{
    Transform* parent = NewTransform("parent");
    Transform* t = NewTransform("t", parent);
    Transform* child = NewTransform("child", t);
    // 0.6 and 0.8 give a quaternion of length 1 (0.36 + 0.64), so normalizing would not change the
    // expected values.
    t->SetLocalRotation(Quaternionf(0.0f, 0.6f, 0.0f, 0.8f));
    t->SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    t->SetLocalScale(Vector3f(4.0f, 5.0f, 6.0f));

    dynamic_array<uint8_t> bytes = Write(*t);
    // m_GameObject (8), rotation (16), position (12), scale (12), child count and one child (12), parent (8).
    ASSERT_EQ(68u, bytes.size());
    EXPECT_EQ(t->GetGameObject()->GetInstanceID(), At<int32_t>(bytes, 0));
    // The rotation starts at byte 8, so y is at 8 + 4 = 12 and w at 8 + 12 = 20. Position follows
    // at 24 and scale at 36, which puts the scale's z at 44.
    EXPECT_FLOAT_EQ(0.6f, At<float>(bytes, 12));
    EXPECT_FLOAT_EQ(0.8f, At<float>(bytes, 20));
    EXPECT_FLOAT_EQ(1.0f, At<float>(bytes, 24));
    EXPECT_FLOAT_EQ(6.0f, At<float>(bytes, 44));
    EXPECT_EQ(1, At<int32_t>(bytes, 48));
    EXPECT_EQ(child->GetInstanceID(), At<int32_t>(bytes, 52));
    // The second half of the child reference: the instance id fills the first four bytes and this
    // half is 0.
    EXPECT_EQ(0, At<int32_t>(bytes, 56));
    EXPECT_EQ(parent->GetInstanceID(), At<int32_t>(bytes, 60));

    Transform* copy = NewDetachedTransform();
    ASSERT_TRUE(Read(*copy, bytes));
    EXPECT_EQ(Vector3f(1.0f, 2.0f, 3.0f), copy->GetLocalPosition());
    EXPECT_EQ(Vector3f(4.0f, 5.0f, 6.0f), copy->GetLocalScale());
    EXPECT_EQ(2, copy->GetScaleKind()); // recomputed after the scale
    // Has to be checked before GetChild below, which resolves the entry and stores the result in
    // it.
    ASSERT_TRUE(copy->GetChildrenInternal()[0].IsUnresolved());
    EXPECT_EQ(parent, copy->GetParent());
    EXPECT_EQ(child, copy->GetChild(0));
    EXPECT_FALSE(copy->GetChildrenInternal()[0].IsUnresolved()); // written back in place
    // Writing an unresolved reference writes its id without resolving it.
    Transform* second = NewDetachedTransform();
    ASSERT_TRUE(Read(*second, bytes));
    // Nothing has asked this copy for its parent or child, so both references are still bare ids
    // when written.
    const dynamic_array<uint8_t> again = Write(*second);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::vector<uint8_t>(again.begin(), again.end()));
    EXPECT_TRUE(second->GetChildrenInternal()[0].IsUnresolved());
    DeleteObject(copy);
    DeleteObject(second);
}

TEST_F(TransformTransferTest, LiveCopiesSkipTheHierarchyLinks)
{
    Transform* parent = NewTransform("parent");
    Transform* t = NewTransform("t", parent);
    // Rotation, position and scale alone: 16 + 12 + 12 = 40. With m_GameObject (8), an empty child
    // list (4) and the parent (8) it would be 60.
    EXPECT_EQ(40u, Write(*t, kPerformUnloadDependencyTracking).size()); // no m_GameObject, no links
}

TEST_F(TransformTransferTest, TypeTree)
{
    // This transform has no parent or children, yet the tree must still describe the array element
    // and m_Father: it depends on the types, not on the values.
    Transform* t = NewTransform("t");
    TypeTree tree;
    BuildObjectTypeTree(*t, tree, 0);
    // Fields inherit the flags of the field they are in.
    const char* expected =
        "Base Transform -1 0x0\n"
        "  m_GameObject PPtr<GameObject> 8 0x10041\n"
        "    m_FileID SInt32 4 0x10041\n"
        "    m_PathID SInt32 4 0x10041\n"
        "  m_LocalRotation Quaternionf 16 0x200800\n"
        "    x float 4 0x200800\n"
        "    y float 4 0x200800\n"
        "    z float 4 0x200800\n"
        "    w float 4 0x200800\n"
        "  m_LocalPosition Vector3f 12 0x200800\n"
        "    x float 4 0x200800\n"
        "    y float 4 0x200800\n"
        "    z float 4 0x200800\n"
        "  m_LocalScale Vector3f 12 0x200800\n"
        "    x float 4 0x200800\n"
        "    y float 4 0x200800\n"
        "    z float 4 0x200800\n"
        "  m_Children vector -1 0x10041\n"
        "    Array Array -1 0x10041\n"
        "      size SInt32 4 0x10041\n"
        "      data PPtr<Transform> 8 0x10041\n"
        "        m_FileID SInt32 4 0x10041\n"
        "        m_PathID SInt32 4 0x10041\n"
        "  m_Father PPtr<Transform> 8 0x10001\n"
        "    m_FileID SInt32 4 0x10001\n"
        "    m_PathID SInt32 4 0x10001\n";
    // Comparing one string covers order, nesting, sizes and flags together. A changed field, or a
    // changed flag on one, has to be reflected in the text above.
    EXPECT_EQ(expected, Describe(tree));
}

TEST_F(TransformTransferTest, RemapVisitsChildrenAndParentWithTheirFlags)
{
    Transform* parent = NewTransform("parent");
    Transform* t = NewTransform("t", parent);
    Transform* child = NewTransform("child", t);
    // Returns each id unchanged, so the remap only records which references were visited and with
    // which flags.
    struct Recorder : GenerateIDFunctor
    {
        std::vector<std::pair<int, TransferMetaFlags>> calls;
        int32_t GenerateInstanceID(int32_t id, TransferMetaFlags flags) override
        {
            calls.push_back({ id, flags });
            return id;
        }
    } recorder;
    ReferenceRemapTransfer transfer(0, false);
    transfer.SetGenerateIDFunctor(&recorder);
    t->RemapReferences(transfer);
    ASSERT_EQ(3u, recorder.calls.size());
    // Calls come in field order: m_GameObject is 0, the child 1 and the parent 2. The flags match
    // those in the type tree, where m_Children has the 0x40 bit and m_Father does not.
    EXPECT_EQ(std::make_pair(child->GetInstanceID(), TransferMetaFlags(0x10041)), recorder.calls[1]);
    EXPECT_EQ(std::make_pair(parent->GetInstanceID(), TransferMetaFlags(0x10001)), recorder.calls[2]);
    EXPECT_FALSE(t->GetChildrenInternal()[0].IsUnresolved()); // no write-back
}

TEST_F(TransformTransferTest, TruncatedAndCorruptStreamsFailCleanly)
{
    Transform* parent = NewTransform("parent");
    Transform* t = NewTransform("t", parent);
    NewTransform("child", t);
    const dynamic_array<uint8_t> good = Write(*t);
    LogCapture capture;
    // Tries every cut from 0 to 67 bytes. The full length is left out because that read would
    // succeed.
    for (size_t length = 0; length < good.size(); ++length)
    {
        dynamic_array<uint8_t> bytes(kMemDynamicArray);
        bytes.assign(good.begin(), good.begin() + length);
        Transform* copy = NewDetachedTransform();
        EXPECT_FALSE(Read(*copy, bytes)) << length;
        // Depending on the cut, the count, the child or only the parent is missing, so 0 or 1
        // children are both accepted, but never more than were written.
        EXPECT_LE(copy->GetChildrenCount(), 1);
        DeleteObject(copy);
    }
    // A child count far beyond the stream reads no children.
    dynamic_array<uint8_t> corrupt = good;
    // Positive as a signed int, so a check for negative counts would not catch it. At 8 bytes per
    // reference it asks for about 17 GB, while only 16 bytes follow the count.
    const int32_t huge = 0x7FFFFFF0;
    // The child count sits at 8 + 16 + 12 + 12 = 48, so this must move if a field before it
    // changes size.
    std::memcpy(corrupt.data() + 48, &huge, sizeof(huge));
    Transform* copy = NewDetachedTransform();
    EXPECT_FALSE(Read(*copy, corrupt));
    EXPECT_EQ(0, copy->GetChildrenCount());
    DeleteObject(copy);
    // Asks only that something was logged across all the damaged reads, not one message for each.
    EXPECT_FALSE(capture.Messages().empty());
}
