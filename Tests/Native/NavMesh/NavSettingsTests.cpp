// NavMeshLayers and NavMeshSettings: defaults, type tree, files written by the data writer and
// read back by the engine, damaged streams, and the mesh hand-over on awake.
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"
#include "Tests/Native/Support/DataFolderTest.h"
#include "Tools/DataWriter/DataFileBuilder.h"

namespace
{
// The cast is unchecked, so the class ID has to name the class given as T; a mismatched pair still
// compiles.
template<class T>
T* Produce(int classID)
{
    return static_cast<T*>(ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault));
}

NavMeshLayers* NewLayers()
{
    NavMeshLayers* layers = Produce<NavMeshLayers>(ClassID_NavMeshLayers);
    layers->ResetToDefaults();
    return layers;
}

class NavSettingsTest : public DataFolderTest
{
protected:
    void TearDown() override
    {
        // The tests leave the objects that RoundTrip loads undeleted, so they go here, before the
        // base class's own teardown runs.
        DeleteEveryObject();
        DataFolderTest::TearDown();
    }
    // Writes the objects as one file through the data writer and loads object localID back.
    Object* RoundTrip(std::vector<Object*> objects, int localID, DataFileBuilder& builder)
    {
        // Local IDs are the vector positions plus one: for {settings, target} the settings get 1
        // and the target gets 2.
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_TRUE(builder.AddObject(int32_t(i + 1), *objects[i]));
        EXPECT_TRUE(builder.WriteToFile(DataPath("navigation.assets")));
        // The sources go before the file is resolved, so the result cannot be an object that was
        // still in memory. Callers must not use the pointers they passed in after this call.
        for (Object* o : objects)
            DeleteObject(o);
        return PPtr<Object>(Manager().ResolveInstanceIDInFile("navigation.assets", localID)).Resolve();
    }
};
}

TEST_F(NavSettingsTest, ResetLayersHaveTheBuiltInNamesAndCosts)
{
    NavMeshLayers* layers = NewLayers();
    // Layers 3 and 31 are the first and last user layers. The edit types pair up with the flags in
    // the type tree test: 2 with a locked name and an open cost, 0 with both locked.
    struct Case { int index; const char* name; float cost; int editType; } cases[] = {
        {0, "Default", 1.0f, 2}, {1, "Not Walkable", 1.0f, 0}, {2, "Jump", 2.0f, 2}, {3, "", 1.0f, 3}, {31, "", 1.0f, 3},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.name, layers->GetLayer(c.index).name.c_str()) << c.index;
        EXPECT_EQ(c.cost, layers->GetLayer(c.index).cost) << c.index;
        EXPECT_EQ(c.editType, layers->GetLayer(c.index).editType) << c.index;
    }
    DeleteObject(layers);
}

TEST_F(NavSettingsTest, LayerTypeTreeMarksWhatCannotBeEdited)
{
    NavMeshLayers* layers = NewLayers();
    TypeTree tree;
    BuildObjectTypeTree(*layers, tree, 0);
    // Three built-in layers and 29 user layers make 32. User layers are numbered from zero after
    // the built-in ones, so "User Layer 28" is layer 3 + 28 = 31, the last.
    ASSERT_EQ(32u, tree.m_Children.size());
    EXPECT_STREQ("NavMeshLayers", tree.m_Type.c_str());
    struct Case { const char* path; uint32_t flags; } cases[] = {
        {"Built-in Layer 0.name", 0x10}, {"Built-in Layer 0.cost", 0},
        {"Built-in Layer 1.name", 0x10}, {"Built-in Layer 1.cost", 0x10},
        {"Built-in Layer 2.name", 0x10}, {"Built-in Layer 2.editType", 0x11},
        {"User Layer 0.name", 0}, {"User Layer 28.cost", 0},
    };
    for (const Case& c : cases)
    {
        const TypeTree* node = FindTypeTreeChildByPath(tree, c.path);
        ASSERT_NE(nullptr, node) << c.path;
        // The align flag concerns the layout of child fields and not editing, so it is masked out
        // before the comparison.
        EXPECT_EQ(c.flags, node->m_MetaFlag & ~uint32_t(kAnyChildUsesAlignBytesFlag)) << c.path;
    }
    EXPECT_STREQ("NavMeshLayerData", tree.m_Children.front().m_Type.c_str());
    DeleteObject(layers);
}

TEST_F(NavSettingsTest, LayersRoundTripThroughTheDataWriter)
{
    NavMeshLayers* layers = NewLayers();
    // The changed values differ from the defaults (cost 2, empty name, cost 1, edit type 3), so a
    // load that merely kept the defaults would fail the checks.
    layers->GetLayer(2).cost = 4.5f;
    layers->GetLayer(3).name = "Water";
    layers->GetLayer(3).cost = 3.0f;
    layers->GetLayer(31).editType = 1;
    DataFileBuilder builder;
    NavMeshLayers* loaded = dynamic_cast<NavMeshLayers*>(RoundTrip({layers}, 1, builder));
    ASSERT_NE(nullptr, loaded);
    EXPECT_STREQ("Jump", loaded->GetLayer(2).name.c_str());
    EXPECT_EQ(4.5f, loaded->GetLayer(2).cost);
    EXPECT_STREQ("Water", loaded->GetLayer(3).name.c_str());
    EXPECT_EQ(3.0f, loaded->GetLayer(3).cost);
    EXPECT_EQ(1, loaded->GetLayer(31).editType);
    EXPECT_EQ(0, loaded->GetLayer(1).editType);
}

TEST_F(NavSettingsTest, TruncatedLayerStreamFailsCleanly)
{
    NavMeshLayers* layers = NewLayers();
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    {
        MemoryCacheWriter writer(bytes);
        WriteStreamTransfer transfer(0);
        transfer.SetWriter(writer);
        layers->WriteSerialized(transfer);
        ASSERT_TRUE(transfer.Finish());
    }
    // The cuts cover an empty stream, one shorter than a four-byte value, one broken off halfway
    // and one lacking just its last byte. The last length relies on bytes not being empty, because
    // size() - 1 is unsigned.
    for (size_t keep : {size_t(0), size_t(3), bytes.size() / 2, bytes.size() - 1})
    {
        dynamic_array<uint8_t> cut(kMemDynamicArray);
        cut.assign(bytes.begin(), bytes.begin() + keep);
        MemoryCacheReader reader(cut);
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, cut.size());
        // The same object is read into on each pass and may hold values from an earlier cut, so
        // the check looks at the transfer's failure state and not at the layers.
        layers->ReadSerialized(transfer);
        transfer.Finish();
        EXPECT_TRUE(transfer.HasFailed()) << keep;
    }
    DeleteObject(layers);
}

TEST_F(NavSettingsTest, SettingsKeepTheirReferenceThroughTheDataWriter)
{
    NavMeshSettings* settings = Produce<NavMeshSettings>(ClassID_NavMeshSettings);
    // A layers object serves as the target because the test compares instance IDs only and never
    // uses the target as a mesh.
    NavMeshLayers* target = NewLayers();
    settings->SetNavMeshInstanceID(target->GetInstanceID());
    DataFileBuilder builder;
    NavMeshSettings* loaded = dynamic_cast<NavMeshSettings*>(RoundTrip({settings, target}, 1, builder));
    ASSERT_NE(nullptr, loaded);
    // The target's old instance ID belonged to an object RoundTrip has deleted, so the expected ID
    // is looked up from the file under the target's local ID, 2.
    EXPECT_EQ(Manager().ResolveInstanceIDInFile("navigation.assets", 2), loaded->GetNavMeshInstanceID());

    TypeTree tree;
    BuildObjectTypeTree(*loaded, tree, 0);
    const TypeTree* ref = FindTypeTreeChildByPath(tree, "m_NavMesh");
    ASSERT_NE(nullptr, ref);
    EXPECT_STREQ("PPtr<NavMesh>", ref->m_Type.c_str());
    const TypeTree* path = FindTypeTreeChildByPath(tree, "m_NavMesh.m_PathID");
    ASSERT_NE(nullptr, path);
    EXPECT_STREQ("SInt32", path->m_Type.c_str());
    EXPECT_EQ(1u, path->m_MetaFlag);
}

TEST_F(NavSettingsTest, AwakeHandsTheLevelsMeshToTheManager)
{
    NavMeshManager* manager = GetNavMeshManager();
    ASSERT_NE(nullptr, manager);
    auto m = MakeTwoQuadMesh();
    manager->LoadNavMesh(&m->mesh, nullptr);
    NavMeshSettings* settings = Produce<NavMeshSettings>(ClassID_NavMeshSettings);
    settings->SetNavMeshInstanceID(987654);   // a missing object
    // Mode 0 has to come first: mode 1 clears the crowd's query, after which a check that mode 0
    // left it alone could not pass.
    settings->PostLoadAwake(0);
    EXPECT_NE(nullptr, manager->GetCrowd()->GetQuery()) << "mode 0 while playing leaves the crowd alone";
    settings->PostLoadAwake(1);
    EXPECT_EQ(nullptr, manager->GetCrowd()->GetQuery()) << "a missing asset passes no mesh";
    DeleteObject(settings);
}
