/*
 * Exercises the engine's base object layer: the packed flag word, event callbacks, the tie to a
 * managed object, names, and memory set aside ahead of creation. Most tests work on objects of
 * their own, on the stack or from the factory and DeleteObject, and look at raw words, addresses
 * and byte counts where equal values would hide a difference. The batch tests depend on scope: a
 * batch serves its thread from construction to the end of its block, so the position of a Take
 * call decides its result.
 */
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/InternedName.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/MemorySystem.h"

namespace
{
class ObjectTest : public ObjectModelTest {};

TEST_F(ObjectTest, FreshObjectHoldsOnlyItsLabel)
{
    // A label id above 16383 keeps only its low 14 bits.
    for (int label : { int(kMemBaseObject), int(kMemString), 0x4000 | 35 })
    {
        // The label shares one word with the flags. 0x4000 | 35 is 16419; its bit 14 lies outside
        // the 14-bit mask, so 35 comes back and no flag bit is set by the overflow.
        EditorExtension object(static_cast<MemoryLabel>(label), CreationModeDefault);
        EXPECT_EQ(0, object.GetInstanceID());
        EXPECT_EQ(label & 0x3FFF, int(object.GetMemoryLabel()));
        EXPECT_EQ(0u, object.GetRawFlags() & ~0x3FFFu);
        EXPECT_FALSE(object.HasEventCallbacks());
        EXPECT_EQ(nullptr, object.GetScriptingObject());
        EXPECT_EQ(0u, object.GetScriptingGCHandle());
        EXPECT_STREQ("", object.GetName());
        EXPECT_EQ(18, object.QueryClassID());
    }
}

TEST_F(ObjectTest, HideFlagsTouchOnlyTheirBits)
{
    EditorExtension object(kMemBaseObject, CreationModeDefault);
    object.SetPersistentFlag(true);
    uint32_t before = object.GetRawFlags();
    object.SetHideFlags(13);
    // Hide flags start at bit 15 of the word: 13 is binary 1101, so its bits 0, 2 and 3 land on
    // 15, 17 and 18. Comparing against the earlier word also proves that the label and the
    // persistent flag survive.
    EXPECT_EQ(before | (1u << 15) | (1u << 17) | (1u << 18), object.GetRawFlags());
    EXPECT_EQ(13, object.GetHideFlags());
    object.SetHideFlags(0);
    EXPECT_EQ(before, object.GetRawFlags());
    EXPECT_TRUE(object.IsPersistent());
}

// Passed as the user pointer, so both callbacks append to one list and their relative order can be
// read from it. The digit after the letter is the event code.
struct CallbackRecord
{
    std::vector<std::string> calls;
};

void RecordA(void* user, Object*, int code) { static_cast<CallbackRecord*>(user)->calls.push_back("A" + std::to_string(code)); }
void RecordB(void* user, Object*, int code) { static_cast<CallbackRecord*>(user)->calls.push_back("B" + std::to_string(code)); }

TEST_F(ObjectTest, EventCallbacksRunNewestFirstAndRemoveOneMatch)
{
    EditorExtension object(kMemBaseObject, CreationModeDefault);
    CallbackRecord record, other;
    object.FireEventCallbacks(kBecameVisible); // empty list: nothing
    object.AddEventCallback(RecordA, &record);
    object.AddEventCallback(RecordB, &record);
    object.AddEventCallback(RecordA, &record);
    // A callback is identified by function and user pointer together, so RecordA with another
    // record matches nothing.
    object.RemoveEventCallback(RecordA, &other); // never added: no change
    object.FireEventCallbacks(kBecameInvisible);
    EXPECT_EQ((std::vector<std::string>{ "A1", "B1", "A1" }), record.calls);

    record.calls.clear();
    // The newer of the two RecordA entries goes. Removing the older one would leave A before B in
    // the next firing.
    object.RemoveEventCallback(RecordA, &record);
    object.FireEventCallbacks(kBecameVisible);
    EXPECT_EQ((std::vector<std::string>{ "B0", "A0" }), record.calls);
    object.ClearEventCallbacks();
    EXPECT_FALSE(object.HasEventCallbacks());
}

TEST_F(ObjectTest, DestroyingUnbindsTheManagedCounterpart)
{
    FakeScriptingHost& host = TestScriptingHost();
    MonoObject* managed = reinterpret_cast<MonoObject*>(uintptr_t(0x1000));
    Tarnu::GameObject* gameObject = NewBareGameObject("Bound");
    host.nativePointers[managed] = gameObject;
    gameObject->SetScriptingObject(managed);
    // Kept in a local because the object cannot be asked for it after DeleteObject.
    uint32_t handle = gameObject->GetScriptingGCHandle();
    EXPECT_NE(0u, handle);
    EXPECT_TRUE(host.liveHandles.count(handle));

    DeleteObject(gameObject);
    EXPECT_FALSE(host.liveHandles.count(handle));
    EXPECT_EQ(nullptr, host.nativePointers[managed]);
}

// Names

class TestAsset : public NamedObject
{
public:
    // Answers with Material's id. The class adds no fields to NamedObject, so its serialized form
    // is the name alone.
    static constexpr int kClassID = ClassID_Material;
    TestAsset(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    int QueryClassID() const override { return kClassID; }
};

// Reads the four bytes just before the characters. Call it only for a name whose OwnsBlock() is
// true, since the header belongs to an owned block. The label sits in the upper half, from bit 16.
uint32_t BlockHeader(const InternedName& name)
{
    uint32_t header;
    std::memcpy(&header, reinterpret_cast<const uint8_t*>(name.c_str()) - 4, 4);
    return header;
}

TEST_F(ObjectTest, NamesShareCommonStringsAndOwnTheRest)
{
    TestAsset asset(kMemTexture, CreationModeDefault);
    EXPECT_STREQ("", asset.GetName());
    // On char pointers EXPECT_EQ compares addresses, so this proves the shared empty string is
    // used, not merely equal text.
    EXPECT_EQ(CommonStringTable::EmptyName(), asset.GetName());

    asset.SetName("TextMesh");
    EXPECT_EQ(CommonStringTable::Find("TextMesh"), asset.GetName());

    asset.SetName("Cube");
    // The address is kept to show later that setting equal text does not replace the block.
    const char* owned = asset.GetName();
    EXPECT_STREQ("Cube", owned);
    InternedName probe;
    probe.Set("Cube", kMemTexture);
    EXPECT_TRUE(probe.OwnsBlock());
    EXPECT_EQ(1u | (uint32_t(kMemTexture) << 16), BlockHeader(probe));
    probe.Release();
    EXPECT_EQ(0u, probe.GetRawWord());

    asset.SetName("Cube"); // equal text: nothing changes
    EXPECT_EQ(owned, asset.GetName());
    // The argument points into the name's own block, so releasing that block before reading the
    // argument would lose the text.
    asset.SetName(asset.GetName()); // its own characters
    EXPECT_STREQ("Cube", asset.GetName());
    asset.SetName("");
    EXPECT_EQ(CommonStringTable::EmptyName(), asset.GetName());
}

TEST_F(ObjectTest, ReadNameIsAFreshBlockPerObject)
{
    TestAsset source(kMemBaseObject, CreationModeDefault);
    source.SetName("Rock");
    dynamic_array<uint8_t> data(kMemTempOverflow);
    WriteObjectToMemory(source, data, 0);
    // "m_Name": SInt32 length, the characters, alignment.
    ASSERT_EQ(8u, data.size());
    // The length 4 is stored low byte first. 4 + 4 characters make 8, already aligned, so no
    // padding follows. memcmp is needed because the zero bytes would end a string comparison.
    EXPECT_EQ(0, std::memcmp(data.data(), "\x04\0\0\0Rock", 8));

    TestAsset first(kMemBaseObject, CreationModeDefault), second(kMemBaseObject, CreationModeDefault);
    ReadObjectFromMemory(first, data, 0);
    ReadObjectFromMemory(second, data, 0);
    EXPECT_STREQ("Rock", first.GetName());
    EXPECT_STREQ("Rock", second.GetName());
    EXPECT_NE(first.GetName(), second.GetName());
}

// A batch serves the factories of its thread for its label and sizes only, one block each, the
// newest batch first; what it still holds at its end is freed.
TEST_F(ObjectTest, ObjectMemoryBatchServesItsLabelAndSizesThenFreesTheRest)
{
    EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(64, kMemBaseObject));
    {
        ObjectMemoryBatch batch(kMemBaseObject);
        batch.Reserve(64, 2);
        // Ignored because 64 is reserved already: two blocks exist, not seven, which is why the
        // third Take of 64 below gets null.
        batch.Reserve(64, 5); // a size once only
        batch.Reserve(sizeof(Tarnu::GameObject), 1);
        EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(64, kMemTexture));
        EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(80, kMemBaseObject));
        void* first = ObjectMemoryBatch::Take(64, kMemBaseObject);
        void* second = ObjectMemoryBatch::Take(64, kMemBaseObject);
        ASSERT_NE(nullptr, first);
        ASSERT_NE(nullptr, second);
        EXPECT_NE(first, second);
        EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(64, kMemBaseObject));
        {
            // The outer batch has no 64-byte block left, so a non-null result can come only from
            // this inner one.
            ObjectMemoryBatch inner(kMemBaseObject);
            inner.Reserve(64, 1);
            void* nested = ObjectMemoryBatch::Take(64, kMemBaseObject);
            EXPECT_NE(nullptr, nested);
            // A taken block belongs to its taker, who frees it under the label as usual.
            LabeledFree(nested, kMemBaseObject);
        }
        LabeledFree(first, kMemBaseObject);
        LabeledFree(second, kMemBaseObject);

        // The factory takes the game object's block; the next one is allocated on its own.
        Object* taken = ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault);
        ASSERT_NE(nullptr, taken);
        EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(sizeof(Tarnu::GameObject), kMemBaseObject));
        // With the single reserved block gone, creation must still succeed, and DeleteObject must
        // handle both origins alike.
        Object* allocated = ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault);
        ASSERT_NE(nullptr, allocated);
        DeleteObject(taken);
        DeleteObject(allocated);
    }
    EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(64, kMemBaseObject));

    BaseAllocator& allocator = *GetMemorySystem().GetAllocatorForLabel(kMemBaseObject);
    const size_t usedBefore = allocator.UsedBytes();
    {
        ObjectMemoryBatch untaken(kMemBaseObject);
        untaken.Reserve(32, 3);
        // A lower bound, 96 bytes here, because the allocator may count overhead per block. After
        // the batch ends the count must match exactly.
        EXPECT_LE(usedBefore + 3 * 32, allocator.UsedBytes());
    }
    EXPECT_EQ(usedBefore, allocator.UsedBytes());
}

// Small blocks (names, short arrays) come from the thread's batch of their label by size class,
// each block distinct and whole; larger sizes, other labels and threads without a batch get none.
TEST_F(ObjectTest, ObjectMemoryBatchServesSmallBlocksBySizeClass)
{
    EXPECT_EQ(nullptr, ObjectMemoryBatch::TakeSmall(16, kMemBaseObject));
    std::vector<void*> taken;
    {
        ObjectMemoryBatch batch(kMemBaseObject);
        EXPECT_EQ(nullptr, ObjectMemoryBatch::TakeSmall(16, kMemTexture));
        // 124 is the largest size served, so 125 is the first one refused.
        EXPECT_EQ(nullptr, ObjectMemoryBatch::TakeSmall(125, kMemBaseObject));
        // More blocks of one class than a chunk holds, and every class's largest size.
        std::vector<size_t> sizes(100, 14);
        // 28, 44 and 60 each end a size class and 29, 45 and 61 open the next, so both sides of
        // those limits are tried. With the hundred 14s this makes 111 blocks.
        for (size_t size : { 1, 28, 29, 44, 45, 60, 61, 76, 92, 108, 124 })
            sizes.push_back(size);
        for (size_t size : sizes)
        {
            void* block = ObjectMemoryBatch::TakeSmall(size, kMemBaseObject);
            ASSERT_NE(nullptr, block) << size;
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 16) << size;
            std::memset(block, 0xA5, size);
            taken.push_back(block);
        }
        // The set drops repeated addresses, so a block handed out twice makes it smaller than the
        // list.
        std::set<void*> distinct(taken.begin(), taken.end());
        EXPECT_EQ(taken.size(), distinct.size());
        // Runs while this thread's batch is still open, and is joined before it closes, so the
        // null result shows that batches are per thread.
        std::thread other([] { EXPECT_EQ(nullptr, ObjectMemoryBatch::TakeSmall(16, kMemBaseObject)); });
        other.join();
    }
    EXPECT_EQ(nullptr, ObjectMemoryBatch::TakeSmall(16, kMemBaseObject));
    // Taken blocks outlive the batch as ordinary blocks of the label.
    for (void* block : taken)
        LabeledFree(block, kMemBaseObject);
}
}
