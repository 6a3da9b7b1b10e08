// Scene settings and occlusion data with the test kit: the registry rebuilt so that node i is
// occlusion object i, portals as gates, unloading the level, levels without data, and the player's
// kit that refuses every block.

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/OcclusionKit.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneOcclusion.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/SceneRendering/TestOcclusionKit.h"

namespace
{
// Spans 99 to 101 on each axis, while the eight renderers stand at x 0 to 7, y 0, z 5. An object
// given these bounds lies in no occluder of the culling tests, so it can be hidden only by its
// gate.
const AABB kNowhere(Vector3f(100, 100, 100), Vector3f(1, 1, 1));

// Brackets each test with a test kit and eight registered renderers. A test loads its occlusion
// data with LoadSettings, then calls Cull, which brings the dirty scene up to date before it
// culls, so handles and slots are to be read after Cull and not straight after loading.
class OcclusionTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The kit goes in before a test loads settings, because loading hands the data block to
        // whichever kit is installed at that moment.
        SetOcclusionKit(&kit);
        for (int i = 0; i < 8; ++i)
        {
            // Creation order matters: the tests expect renderer i to hold scene handle i. The
            // boxes have half size 1 and stand one apart, so neighbours overlap; renderer 4 spans
            // x 3 to 5 and renderer 5 spans 4 to 6.
            renderers.push_back(NewTestRenderer("occluded"));
            GetTransformOf(*renderers.back()->GetGameObject())->SetLocalPosition(Vector3f(float(i), 0, 5));
        }
        UpdateQueuedRenderers();
    }
    void TearDown() override
    {
        // The settings go first, while the kit that made their data and queries is still installed
        // to take them back.
        UnloadSettings();
        for (TestRenderer* renderer : renderers)
            DestroyWithGameObject(renderer);
        // The render scene outlives the fixture, so it is rebuilt here without the destroyed
        // renderers and occlusion slots; the next test then starts again from handle 0.
        GetRenderScene().MarkDirty();
        RebuildRenderScene(GetRenderScene());
        // The kit is a member of the fixture, so the global pointer to it has to be dropped before
        // the fixture is destroyed.
        SetOcclusionKit(nullptr);
        RenderTest::TearDown();
    }

    // Entry i of objects is the instance ID of the renderer for occlusion object i, with 0 for an
    // object that has none; entry i of portals belongs to gate i. The fixture remembers one
    // settings object, so a test must unload before it loads again.
    SceneSettings* LoadSettings(const std::vector<uint8_t>& data, std::vector<int32_t> objects, std::vector<int32_t> portals = {})
    {
        settings = static_cast<SceneSettings*>(NewLevelManager(ClassID_SceneSettings, ManagerContext_SceneSettings));
        settings->SetPVSData(data.data(), data.size());
        settings->GetPVSObjects() = objects;
        settings->GetPVSPortals() = portals;
        // The awake step comes last, when data and both arrays are in place; it leaves the scene
        // dirty, and the next Cull does the reordering.
        settings->PostLoadAwake(0);
        return settings;
    }
    void UnloadSettings()
    {
        // Lets TearDown call this again after a test that has already unloaded, or that loaded
        // nothing.
        if (settings == nullptr)
            return;
        // The slot is emptied before the object is destroyed, so the manager table does not point
        // at a dead object.
        ManagerTable::Instance().Set(ManagerContext_SceneSettings, nullptr);
        DestroyObjectWithChecks(settings, true);
        settings = nullptr;
    }

    // Returns a copy of the culled member, so a test can keep one result while it culls again.
    VisibleNodes Cull(bool useOcclusion = true)
    {
        CullingParameters parameters;
        // With this single plane all eight boxes pass, since they span z 4 to 6. A renderer
        // missing from the result was therefore removed by occlusion.
        parameters.planes[0] = Plane(0, 0, 1, 0); // everything in front of z = 0
        parameters.planeCount = 1;
        parameters.cullingMask = ~0u;
        parameters.useOcclusion = useOcclusion;
        culled.clear();
        culler.Cull(parameters, nullptr, culled);
        return culled;
    }
    static bool Contains(const VisibleNodes& nodes, TestRenderer* renderer)
    {
        for (const VisibleNode& node : nodes)
        {
            if (node.renderer == renderer)
                return true;
        }
        return false;
    }

    TestOcclusionKit kit;
    std::vector<TestRenderer*> renderers;
    SceneSettings* settings = nullptr;
    // The culler's output: it refers to it until it is destroyed, so the output outlives it.
    VisibleNodes culled;
    Culler culler;
};

TEST_F(OcclusionTest, TheRebuildPutsEachObjectsRendererAtItsIndex)
{
    // The test needs renderer 7 to start somewhere other than slot 0, or the exchange checked
    // below would prove nothing.
    ASSERT_EQ(7, renderers[7]->GetSceneHandle());
    // Object 0 is the renderer at handle 7.
    LoadSettings(BuildTestOcclusionData({{0, -1, kNowhere}}, {}, {}), {renderers[7]->GetInstanceID()});
    EXPECT_TRUE(GetRenderScene().IsDirty());
    Cull();
    EXPECT_EQ(0, renderers[7]->GetSceneHandle());
    // Renderer 0 held the slot that object 0 needs, so it moves to the handle renderer 7 gave up:
    // the two swap and the other six stay.
    EXPECT_EQ(7, renderers[0]->GetSceneHandle());
    EXPECT_EQ(renderers[7], GetRenderScene().GetNode(0).renderer);
    EXPECT_EQ(renderers[0], GetRenderScene().GetNode(7).renderer);
    EXPECT_EQ(1, GetRenderScene().GetOcclusionSlotCount());
    EXPECT_EQ(1, kit.queriesRun);
    EXPECT_EQ(1, kit.lastQueryMode);
}

TEST_F(OcclusionTest, QueriesDecideForObjectsAndTheBufferForTheRest)
{
    // Object 0 (renderer 2) is inside an occluder; object 1 (renderer 3) is not. The second
    // occluder also hides the dynamic renderer 4, whose unit box lies in it.
    const AABB occluder(Vector3f(4, 0, 5), Vector3f(1.5f, 1.5f, 1.5f));
    // Object 0's stored box spans x 1.5 to 2.5, inside the first occluder at 1 to 3. The second
    // occluder spans 2.5 to 5.5, which holds renderer 4 (3 to 5) but not the whole of renderer 5
    // (4 to 6). Object 1 is judged by its stored box at x 30, not by where renderer 3 stands.
    LoadSettings(BuildTestOcclusionData({{0, -1, AABB(Vector3f(2, 0, 5), Vector3f(0.5f, 0.5f, 0.5f))},
                                         {1, -1, AABB(Vector3f(30, 0, 5), Vector3f(1, 1, 1))}},
                                        {}, {AABB(Vector3f(2, 0, 5), Vector3f(1, 1, 1)), occluder}),
                 {renderers[2]->GetInstanceID(), renderers[3]->GetInstanceID()});
    const VisibleNodes visible = Cull();
    EXPECT_FALSE(Contains(visible, renderers[2]));
    EXPECT_TRUE(Contains(visible, renderers[3]));
    EXPECT_FALSE(Contains(visible, renderers[4]));
    EXPECT_TRUE(Contains(visible, renderers[5])) << "only partly inside the occluder";
    EXPECT_TRUE(Contains(visible, renderers[6]));

    // Without occlusion the same camera culls by its planes only.
    EXPECT_EQ(renderers.size(), Cull(false).size());
}

TEST_F(OcclusionTest, GatesFollowTheirPortals)
{
    OcclusionPortal* closed = NewOcclusionPortal(false);
    // This portal is closed as well, so if object 1 is seen, that comes from the inactive game
    // object and not from the portal's own state.
    OcclusionPortal* inactive = NewOcclusionPortal(false);
    inactive->GetGameObject()->DeactivateSelf(0);
    // Gates' user indices follow the two objects: portals 0 and 1.
    LoadSettings(BuildTestOcclusionData({{0, 0, kNowhere}, {1, 1, kNowhere}}, {2, 3}, {}),
                 {renderers[0]->GetInstanceID(), renderers[1]->GetInstanceID()},
                 {closed->GetInstanceID(), inactive->GetInstanceID()});
    const VisibleNodes visible = Cull();
    EXPECT_FALSE(Contains(visible, renderers[0])) << "behind a closed portal";
    EXPECT_TRUE(Contains(visible, renderers[1])) << "a portal whose game object is inactive is open";
    // Each portal has been told its place in the settings' portal list.
    EXPECT_EQ(0, closed->m_GateIndex);
    EXPECT_EQ(1, inactive->m_GateIndex);
    // The portals are not in the renderers list, so TearDown would leave them behind.
    DestroyWithGameObject(closed);
    DestroyWithGameObject(inactive);
}

TEST_F(OcclusionTest, UnloadingTheLevelRemovesTheEmptySlots)
{
    // Object 1 has no renderer: an empty node that never passes culling.
    LoadSettings(BuildTestOcclusionData({{0, -1, kNowhere}, {1, -1, kNowhere}}, {}, {}), {renderers[5]->GetInstanceID(), 0});
    EXPECT_EQ(renderers.size(), Cull().size());
    // Two slots are reserved for the occlusion objects. Renderer 5 fills slot 0 and slot 1 stays
    // empty, and the other seven renderers follow: 2 + 7 = 9 nodes, of which eight are visible.
    EXPECT_EQ(9, GetRenderScene().GetNodeCount());
    EXPECT_EQ(nullptr, GetRenderScene().GetNode(1).renderer);
    EXPECT_EQ(1, kit.liveQueries);

    UnloadSettings();
    EXPECT_EQ(0, kit.liveQueries);
    EXPECT_EQ(0, kit.liveData);
    EXPECT_EQ(renderers.size(), Cull().size());
    EXPECT_EQ(8, GetRenderScene().GetNodeCount());
    EXPECT_EQ(0, GetRenderScene().GetOcclusionSlotCount());
    // Closing the gap moves nodes, so handle and node must still name each other for all eight
    // renderers.
    for (TestRenderer* renderer : renderers)
        EXPECT_EQ(renderer, GetRenderScene().GetNode(renderer->GetSceneHandle()).renderer);
}

TEST_F(OcclusionTest, DataTheKitRefusesGivesFrustumCulling)
{
    LogCapture log;
    std::vector<uint8_t> corrupt = BuildTestOcclusionData({{0, -1, kNowhere}}, {}, {});
    // Three bytes short, the block is refused as a whole: no data, no slots and no query, and all
    // eight renderers pass the plane.
    corrupt.resize(corrupt.size() - 3);
    LoadSettings(corrupt, {renderers[0]->GetInstanceID()});
    EXPECT_EQ(nullptr, settings->GetPVSData());
    EXPECT_EQ(renderers.size(), Cull().size());
    EXPECT_EQ(0, kit.queriesRun);
    EXPECT_EQ(0, GetRenderScene().GetOcclusionSlotCount());
}

TEST_F(OcclusionTest, ThePlayersKitRefusesEveryBlockAndSaysSoOnce)
{
    // A null kit puts the player's own kit back in place of the fixture's.
    SetOcclusionKit(nullptr);
    const std::vector<uint8_t> data = BuildTestOcclusionData({{0, -1, kNowhere}}, {}, {});
    LogCapture log;
    EXPECT_EQ(nullptr, GetOcclusionKit().LoadData(data.data(), data.size()));
    EXPECT_EQ(nullptr, GetOcclusionKit().LoadData(data.data(), data.size()));
    // At most one, not exactly one: a message given once per process may have been spent before
    // this capture began.
    EXPECT_LE(log.CountContaining("Occlusion culling data is not supported"), 1u);
    SetOcclusionKit(&kit);
}

TEST_F(OcclusionTest, WriteReadWriteKeepsTheDataAndArrays)
{
    const std::vector<uint8_t> data = BuildTestOcclusionData({{0, -1, kNowhere}}, {1}, {kNowhere});
    // 77 names no portal; the arrays hold plain instance IDs, which must survive writing whether
    // or not an object has them.
    LoadSettings(data, {renderers[3]->GetInstanceID()}, {77});
    dynamic_array<uint8_t> first = WriteObjectBytes(*settings);
    // Made without NewLevelManager, so the fixture's settings keep the manager slot while the copy
    // is read and written.
    SceneSettings* copy = static_cast<SceneSettings*>(ProduceObjectOfClass(ClassID_SceneSettings, 0, kMemDefault, CreationModeDefault));
    ASSERT_TRUE(ReadObjectBytes(*copy, first));
    ASSERT_NE(nullptr, copy->GetPVSData());
    EXPECT_EQ(renderers[3]->GetInstanceID(), copy->GetPVSObjects()[0]);
    EXPECT_EQ(77, copy->GetPVSPortals()[0]);
    const dynamic_array<uint8_t> second = WriteObjectBytes(*copy);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));

    dynamic_array<uint8_t> truncated = first;
    // Shrinking keeps the leading bytes, so this is the same stream without its last six, and
    // reading has to report failure.
    truncated.resize_uninitialized(first.size() - 6);
    EXPECT_FALSE(ReadObjectBytes(*copy, truncated));
    DestroyObjectWithChecks(copy, true);
}
} // namespace
