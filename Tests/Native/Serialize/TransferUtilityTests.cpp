// Object data in memory: write and read arrays, copy between live objects, collect references.
#include <gtest/gtest.h>

#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Serialize/TestObjects.h"

namespace
{
// Copying into a std::vector lets EXPECT_EQ compare length and contents, and lets gtest print both
// sides on a mismatch.
std::vector<uint8_t> Bytes(const dynamic_array<uint8_t>& data)
{
    return std::vector<uint8_t>(data.begin(), data.end());
}
}

TEST(TransferUtility, WriteReadWriteGivesEqualArrays)
{
    ReferenceHolder* source = NewTestObject<ReferenceHolder>();
    ReferenceHolder* target = NewTestObject<ReferenceHolder>();
    source->m_Value = 77;
    source->m_Name = "holder";
    source->m_Strong = { PPtr<Object>(target) };
    // No object is created for -40 here. Together with the live link in m_Strong, this puts both a
    // resolvable and an unresolved reference under the byte comparison below.
    source->m_Weak = PPtr<Object>(-40);
    dynamic_array<uint8_t> first;
    WriteObjectToMemory(*source, first, 0);
    LogCapture log;
    ReadObjectFromMemory(*target, first, 0);
    EXPECT_EQ(77, target->m_Value);
    EXPECT_EQ("holder", target->m_Name);
    dynamic_array<uint8_t> second;
    WriteObjectToMemory(*target, second, 0);
    EXPECT_EQ(Bytes(first), Bytes(second));
    // Checked before the truncated read, so the single message counted further down can only come
    // from that read.
    EXPECT_EQ(0u, log.Count());

    // A truncated array: position error once, the rest zero-filled.
    dynamic_array<uint8_t> truncated;
    // Six bytes are enough for m_Value but not for the name, so the third object gets 77 and then
    // runs out of data.
    truncated.assign(first.data(), first.data() + 6);
    ReferenceHolder* third = NewTestObject<ReferenceHolder>();
    // The old name shows that running out of data clears a field: were it merely skipped, "old"
    // would still be there.
    third->m_Name = "old";
    ReadObjectFromMemory(*third, truncated, 0);
    EXPECT_EQ(77, third->m_Value);
    EXPECT_TRUE(third->m_Name.empty());
    EXPECT_EQ(1u, log.CountContaining("Position out of bounds!"));
    DeleteObject(source);
    DeleteObject(target);
    DeleteObject(third);
}

TEST(TransferUtility, CopyObjectDataSkipsOwnerLinksAndAwakes)
{
    ReferenceHolder* source = NewTestObject<ReferenceHolder>();
    ReferenceHolder* destination = NewTestObject<ReferenceHolder>();
    source->m_Value = 5;
    source->m_Owner = PPtr<Object>(-100);
    // Two different owner ids tell the outcomes apart: -200 afterwards means the link was kept,
    // -100 would mean it was copied.
    destination->m_Owner = PPtr<Object>(-200);
    CopyObjectData(*source, *destination);
    EXPECT_EQ(5, destination->m_Value);
    EXPECT_EQ(-200, destination->m_Owner.GetInstanceID());
    // The test calls no awake function itself, so this mode can only have been recorded inside
    // CopyObjectData.
    EXPECT_EQ(4, destination->m_LastAwakeMode);
    DeleteObject(source);
    DeleteObject(destination);
}

TEST(TransferUtility, CopyObjectDataRefusesMismatchedTypes)
{
    ReferenceHolder* holder = NewTestObject<ReferenceHolder>();
    ScriptHolder* scriptA = NewTestObject<ScriptHolder>();
    ScriptHolder* scriptB = NewTestObject<ScriptHolder>();
    // Both objects are ScriptHolders, but two fields against one gives them different layouts. A
    // check of the class alone would let the copy through.
    scriptA->m_FieldCount = 2;
    scriptA->m_Fields[0] = 1.5f;
    scriptB->m_FieldCount = 1;
    scriptB->m_Fields[0] = 9.0f;
    LogCapture log;
    CopyObjectData(*holder, *scriptA);
    CopyObjectData(*scriptA, *scriptB); // another script: the layouts differ
    EXPECT_EQ(2u, log.CountContaining("Source and Destination Types do not match"));
    EXPECT_EQ(9.0f, scriptB->m_Fields[0]);
    // A refused copy must leave the destination fully alone: the field keeps 9.0 and no awake is
    // recorded.
    EXPECT_EQ(-1, scriptB->m_LastAwakeMode);

    scriptB->m_FieldCount = 2; // the same script
    CopyObjectData(*scriptA, *scriptB);
    EXPECT_EQ(1.5f, scriptB->m_Fields[0]);
    // The total is still the two refusals from above, so the accepted copy logged nothing.
    EXPECT_EQ(2u, log.Count());
    DeleteObject(holder);
    DeleteObject(scriptA);
    DeleteObject(scriptB);
}

TEST(TransferUtility, CollectReferencedIDsFollowsStrongReferencesOnly)
{
    ReferenceHolder* a = NewTestObject<ReferenceHolder>();
    ReferenceHolder* b = NewTestObject<ReferenceHolder>();
    ReferenceHolder* c = NewTestObject<ReferenceHolder>();
    ReferenceHolder* weakOnly = NewTestObject<ReferenceHolder>();
    ReferenceHolder* destroyed = NewTestObject<ReferenceHolder>();
    // The id has to be read before the deletion, because the object cannot be asked for it
    // afterwards.
    int destroyedID = destroyed->GetInstanceID();
    DeleteObject(destroyed);

    // The second link names an object that no longer exists. Its id must not appear in the result,
    // although the link itself is strong.
    a->m_Strong = { PPtr<Object>(b), PPtr<Object>(destroyedID) };
    b->m_Strong = { PPtr<Object>(a), PPtr<Object>(c) }; // a cycle back to a
    a->m_Weak = PPtr<Object>(weakOnly);
    c->m_Weak = PPtr<Object>(weakOnly);

    InstanceIDSet ids;
    CollectReferencedIDs(*a, ids);
    // The set holds the starting object too. weakOnly is missing although both a and c point to
    // it, because those links are weak.
    EXPECT_EQ((InstanceIDSet{ a->GetInstanceID(), b->GetInstanceID(), c->GetInstanceID() }), ids);

    InstanceIDSet single;
    CollectReferencedIDs(*weakOnly, single);
    EXPECT_EQ(InstanceIDSet{ weakOnly->GetInstanceID() }, single);

    // The collector reports only: nothing is changed.
    EXPECT_EQ(b->GetInstanceID(), a->m_Strong[0].GetInstanceID());
    for (ReferenceHolder* holder : { a, b, c, weakOnly })
        DeleteObject(holder);
}

TEST(TypeTreeBuildTransfer, BuildObjectTypeTreeRecordsOffsetsInsideTheObject)
{
    ReferenceHolder* holder = NewTestObject<ReferenceHolder>();
    TypeTree tree;
    tree.m_Children.emplace_back(); // rebuilt in place: old contents go
    BuildObjectTypeTree(*holder, tree, 0);
    EXPECT_EQ("ReferenceHolder", std::string(tree.m_Type.c_str()));
    EXPECT_EQ("Base", std::string(tree.m_Name.c_str()));
    // The placeholder child added above would make this six if the tree were appended to instead
    // of rebuilt.
    EXPECT_EQ(5u, tree.m_Children.size());
    const TypeTree* value = FindTypeTreeChildByPath(tree, "m_Value");
    ASSERT_NE(nullptr, value);
    // The expected offset is computed from the live object's addresses, so the check holds for
    // whatever layout the compiler chooses.
    EXPECT_EQ(static_cast<int32_t>(reinterpret_cast<uint8_t*>(&holder->m_Value) - reinterpret_cast<uint8_t*>(holder)), value->m_ByteOffset);
    // m_DirectPtr points into the holder itself, so the tree's pointers may be used only while
    // that object lives.
    EXPECT_EQ(&holder->m_Value, value->m_DirectPtr);
    DeleteObject(holder);
}

// A long chain of strong references is collected without recursing once per link.
TEST(TransferUtility, CollectReferencedIDsOnALongChain)
{
    // With one nested call per link, even 100 bytes of stack per call would need about 20 MB, more
    // than common default stacks offer.
    const int kLength = 200000;
    std::vector<ReferenceHolder*> chain;
    for (int i = 0; i < kLength; ++i)
        chain.push_back(NewTestObject<ReferenceHolder>());
    // Stopping at i + 1 < kLength leaves the last object without a link: the last pass joins
    // 199998 to 199999.
    for (int i = 0; i + 1 < kLength; ++i)
        chain[i]->m_Strong = { PPtr<Object>(chain[i + 1]) };
    InstanceIDSet ids;
    CollectReferencedIDs(*chain[0], ids);
    EXPECT_EQ(static_cast<size_t>(kLength), ids.size());
    EXPECT_EQ(1u, ids.count(chain.back()->GetInstanceID()));
    for (ReferenceHolder* holder : chain)
        DeleteObject(holder);
}
