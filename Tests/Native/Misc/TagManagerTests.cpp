// Tags and layers: the TagManager's serialized form written and read back through the real
// transfers, the built-in names, duplicates, bad indexes and damaged streams.
#include <cstdio>
#include <cstring>

#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

namespace
{
// The stream layout of a TagManager, filled freely by a test.
struct TagFixture
{
    // Saved data ends this list with an empty entry, which the tests add by hand where they need
    // it.
    EngineStringVector tags;
    EngineString layers[kLayerCount];

    // One function describes the layout for both directions, as the transfer type decides whether
    // it reads or writes. The order is the format: first the tags, then kLayerCount strings with
    // no count before them. Changing either would shift everything that is read afterwards.
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        VectorEngineString::Transfer(transfer, tags);
        for (EngineString& layer : layers)
            transfer.Transfer(layer, "layer");
    }
};

// Serializes any object that has a Transfer method, here the fixture. The bytes are handed out
// only after Finish, which also reports whether the writing succeeded.
template<class T>
dynamic_array<uint8_t> Write(T& object)
{
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    transfer.TransferRoot(object, "TagManager");
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// Goes through the manager's own WriteSerialized instead of TransferRoot. Reading the result back
// with the fixture therefore compares the manager's format with a layout described independently
// of it.
dynamic_array<uint8_t> WriteManager(TagManager& manager)
{
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    manager.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// The caller passes the reading step, so the manager and the fixture share one stream set-up. A
// failure is returned and not asserted, because the tests with damaged data expect it. It is
// queried after Finish, so that an error noticed there counts as well.
template<class Reader>
bool Read(dynamic_array<uint8_t>& bytes, Reader read)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    read(transfer);
    transfer.Finish();
    return !transfer.HasFailed();
}

// Converts to standard strings so that a whole list can be compared, and printed on a mismatch, in
// one check.
std::vector<std::string> Strings(const EngineStringVector& strings)
{
    std::vector<std::string> result;
    for (const EngineString& s : strings)
        result.push_back(s.c_str());
    return result;
}

class TagManagerTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so the manager exists only while the
        // scene fixture is set up.
        SceneTest::SetUp();
        m_Manager = static_cast<TagManager*>(ProduceObjectOfClass(ClassID_TagManager, 0, kMemBaseObject, CreationModeDefault));
        ASSERT_NE(nullptr, m_Manager);
    }
    void TearDown() override
    {
        DeleteObject(m_Manager);
        SceneTest::TearDown();
    }

    // Reads the fixture into the manager (refilling the tables).
    bool Load(TagFixture& fixture)
    {
        // NameToTag, LayerToName and the like take no manager: they answer from shared tables that
        // this call refills. A check after a Load therefore sees the last fixture loaded.
        dynamic_array<uint8_t> bytes = Write(fixture);
        return Read(bytes, [&](ReadStreamTransfer& transfer) { m_Manager->ReadSerialized(transfer); });
    }

    // Reads the manager's output back into a fixture. A read failure is reported, but the fixture
    // is returned all the same, possibly filled only in part.
    TagFixture Save()
    {
        dynamic_array<uint8_t> bytes = WriteManager(*m_Manager);
        TagFixture fixture;
        EXPECT_TRUE(Read(bytes, [&](ReadStreamTransfer& transfer) { transfer.TransferRoot(fixture, "TagManager"); }));
        return fixture;
    }

    TagManager* m_Manager = nullptr;
};
}

TEST_F(TagManagerTest, WriteAndReadRoundTrip)
{
    TagFixture fixture;
    // User tags are numbered from 20000 in list order, so A becomes 20000, B 20001 and the empty
    // entry 20002.
    fixture.tags = { EngineString("A"), EngineString("B"), EngineString() };
    // Layers 0 to 7 are built in; 8 is the first index a user name can take and 31 the last.
    fixture.layers[8] = "Ground";
    fixture.layers[31] = "Top";
    ASSERT_TRUE(Load(fixture));
    EXPECT_EQ(20000, NameToTag("A"));
    EXPECT_EQ(20001, NameToTag("B"));
    EXPECT_EQ(20002, NameToTag(""));
    EXPECT_EQ(6, NameToTag("Player"));
    EXPECT_EQ(-1, NameToTag("player")); // names are case-sensitive
    EXPECT_STREQ("B", TagToName(20001).c_str());
    EXPECT_STREQ("Ground", LayerToName(8).c_str());

    TagFixture saved = Save();
    EXPECT_EQ((std::vector<std::string>{ "A", "B", "" }), Strings(saved.tags));
    // The fixture left these eight entries empty, so the names in the saved data come from the
    // manager's own defaults. Indexes 3, 5, 6 and 7 have no name.
    const char* builtinLayers[8] = { "Default", "TransparentFX", "Ignore Raycast", "", "Water", "", "", "" };
    for (int layer = 0; layer < 8; ++layer)
        EXPECT_STREQ(builtinLayers[layer], saved.layers[layer].c_str());
    EXPECT_STREQ("Ground", saved.layers[8].c_str());
    EXPECT_STREQ("Top", saved.layers[31].c_str());

    // Without the trailing empty entry it is added on writing; reading twice gives the same tables.
    fixture.tags = { EngineString("A"), EngineString("B") };
    ASSERT_TRUE(Load(fixture));
    // The second read must replace the tables. If it added to them, A and B would appear twice in
    // the saved list.
    ASSERT_TRUE(Load(fixture));
    EXPECT_EQ((std::vector<std::string>{ "A", "B", "" }), Strings(Save().tags));
    // The empty entry exists only in the written data. Saving does not register it as a tag,
    // unlike the first fixture, which contained it and gave it number 20002.
    EXPECT_EQ(-1, NameToTag(""));
}

TEST_F(TagManagerTest, DuplicatesAndBuiltinNamesWin)
{
    TagFixture fixture;
    // The repeated name still takes number 20000, so that number translates to "Player", while the
    // name itself keeps leading to the built-in 6.
    fixture.tags = { EngineString("Player"), EngineString() };
    fixture.layers[4] = "Lava";   // a saved built-in name is ignored
    fixture.layers[9] = "Water";  // a user layer may repeat a built-in name
    LogCapture capture;
    ASSERT_TRUE(Load(fixture));
    // Duplicates are reported as plain log messages, not errors, and the load still succeeds.
    EXPECT_EQ(kLogModeLog, capture.ModeOf("Default GameObject Tag: Player already registered"));
    EXPECT_EQ(kLogModeLog, capture.ModeOf("Default GameObject BitMask: Water already registered"));
    EXPECT_EQ(6, NameToTag("Player"));
    EXPECT_STREQ("Player", TagToName(20000).c_str());
    EXPECT_STREQ("Water", LayerToName(4).c_str());
    EXPECT_STREQ("Water", LayerToName(9).c_str());

    // A gap among the built-in tags gives an empty name; its neighbour 5 is MainCamera.
    EXPECT_STREQ("", TagToName(4).c_str());
    EXPECT_STREQ("MainCamera", TagToName(5).c_str());
    EXPECT_EQ(0, DefaultLayer());
    // The valid indexes are 0 to 31, so 32 is the first one outside. It gives an empty name and
    // logs an error.
    EXPECT_STREQ("", LayerToName(32).c_str());
    EXPECT_EQ(kLogModeError, capture.ModeOf("Layer index out of bounds"));
}

TEST_F(TagManagerTest, TypeTree)
{
    TypeTree tree;
    BuildObjectTypeTree(*m_Manager, tree, 0);
    // One node for the tags plus 32 for the layers, each a separate child of the root and not an
    // array.
    ASSERT_EQ(33u, tree.m_Children.size());
    const TypeTree& tags = tree.m_Children.front();
    EXPECT_STREQ("tags", tags.m_Name.c_str());
    EXPECT_STREQ("vector", tags.m_Type.c_str());
    EXPECT_EQ(0x800u, tags.m_MetaFlag & 0x800u);
    const TypeTree* data = FindTypeTreeChildByPath(tree, "tags.Array.data");
    ASSERT_NE(nullptr, data);
    EXPECT_STREQ("string", data->m_Type.c_str());
    // The tags are child 0, so layer n is child n + 1. This starts at layer 0, and advancing by 8
    // below reaches layer 8, where the names change from "Builtin" to "User" and the expected
    // flags from 16 to 0.
    auto layer = std::next(tree.m_Children.begin());
    EXPECT_STREQ("Builtin Layer 0", layer->m_Name.c_str());
    // Strings also carry the alignment mark of their children.
    EXPECT_EQ(16u, layer->m_MetaFlag & ~uint32_t(kAnyChildUsesAlignBytesFlag));
    std::advance(layer, 8);
    EXPECT_STREQ("User Layer 8", layer->m_Name.c_str());
    EXPECT_EQ(0u, layer->m_MetaFlag & ~uint32_t(kAnyChildUsesAlignBytesFlag));
    EXPECT_STREQ("User Layer 31", tree.m_Children.back().m_Name.c_str());
    EXPECT_STREQ("string", tree.m_Children.back().m_Type.c_str());
}

TEST_F(TagManagerTest, TruncatedAndCorruptStreamsFailCleanly)
{
    TagFixture fixture;
    fixture.tags = { EngineString("Enemy"), EngineString() };
    fixture.layers[12] = "Fog";
    const dynamic_array<uint8_t> good = Write(fixture);
    LogCapture capture;
    // Cuts the stream at 0, 3, 6 and so on. The full size is never reached, so each pass is a real
    // truncation, starting with an empty stream and often ending in the middle of a value.
    for (size_t length = 0; length < good.size(); length += 3)
    {
        dynamic_array<uint8_t> bytes(kMemDynamicArray);
        bytes.assign(good.begin(), good.begin() + length);
        EXPECT_FALSE(Read(bytes, [&](ReadStreamTransfer& transfer) { m_Manager->ReadSerialized(transfer); })) << length;
        EXPECT_EQ(5, NameToTag("MainCamera")); // always refilled from the defaults
    }
    dynamic_array<uint8_t> corrupt = good;
    const int32_t huge = 0x7FFFFFF0;
    // The tags come first in the stream, so its first four bytes are their count. The new value,
    // 2147483632, is far more than the remaining bytes can hold, and the reader has to fail on it.
    std::memcpy(corrupt.data(), &huge, sizeof(huge));
    EXPECT_FALSE(Read(corrupt, [&](ReadStreamTransfer& transfer) { m_Manager->ReadSerialized(transfer); }));
    // The name is still in the stream behind the damaged count, but must not have been registered
    // from there.
    EXPECT_EQ(-1, NameToTag("Enemy"));
}
