// Level-of-detail selection by the manager (distances, bias, maximum level, cross-fades) and the
// LOD group component's registration of its renderers in the scene registry.

#include <cmath>

#include "Runtime/Camera/CullingParameters.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneCulling.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
class LODTest : public RenderTest
{
protected:
    void TearDown() override
    {
        for (LODGroup* group : groups)
            DestroyWithGameObject(group);
        // The manager is shared by the tests and outlives the fixture, so a bias or maximum level
        // left behind would change the selection in the next one.
        GetLODGroupManager()->lodBias = 1.0f;
        GetLODGroupManager()->maximumLODLevel = 0;
        RenderTest::TearDown();
    }

    // A registered group at the position with levels 0.6, 0.3 and 0.1 of size 1.
    LODGroup* NewGroup(const Vector3f& position, float transition = 0.0f, std::vector<LOD> levels = {})
    {
        // Position, levels and transition height are set before PostLoadAwake, and the tests read
        // the manager index right after it. An empty level list means the defaults from
        // ContextualReset, so this helper cannot make a group without levels. TearDown destroys
        // the group, even one a test has unregistered.
        LODGroup* group = NewComponent<LODGroup>("group");
        GetTransformOf(*group->GetGameObject())->SetLocalPosition(position);
        if (levels.empty())
            group->ContextualReset();
        else
            group->SetLODs(levels);
        group->SetScreenRelativeTransitionHeight(transition);
        group->PostLoadAwake(0);
        groups.push_back(group);
        return group;
    }

    // A perspective camera of 60 degrees at the origin.
    static CullingParameters Camera60()
    {
        CullingParameters parameters;
        parameters.lodFieldOfView = 60.0f;
        return parameters;
    }

    LODGroupManager& manager = *GetLODGroupManager();
    std::vector<LODGroup*> groups;
};

TEST_F(LODTest, LevelsSwitchAtSizeOverHeightScaledByTheFieldOfView)
{
    // The mask has one bit per level, 1 << level, and 0 means that no level is shown.
    struct Case { float distance; uint8_t mask; };
    // F = 2 tan 30 = 1.1547: level 0 up to 1.443 units, level 1 to 2.887, level 2 to 8.66.
    const Case cases[] = {{1.0f, 1}, {2.0f, 2}, {8.6f, 4}, {8.7f, 0}};
    for (const Case& c : cases)
    {
        LODGroup* group = NewGroup(Vector3f(0, 0, c.distance));
        // The masks are computed again after each new group, and the array is indexed by the
        // group's manager index, not by its place in the test's list. At 2 units, 2 * 1.1547 =
        // 2.309 lies between 1/0.6 = 1.667 and 1/0.3 = 3.333, which gives level 1 and mask 2.
        const uint8_t* masks = manager.ComputeActiveLODs(Camera60());
        EXPECT_EQ(c.mask, masks[group->GetManagerIndex()]) << c.distance;
        EXPECT_EQ(c.mask ? 1.0f : 0.0f, manager.GetFade(group->GetManagerIndex()));
    }
    // A bias of 2 doubles every switch distance.
    manager.lodBias = 2.0f;
    // The group at 2 units now compares 2.309 / 2 = 1.155 with 1.667 and moves up from level 1 to
    // level 0.
    EXPECT_EQ(1, manager.ComputeActiveLODs(Camera60())[groups[1]->GetManagerIndex()]);

    // Orthographic: the view size against the distances, whatever the distance.
    CullingParameters ortho = Camera60();
    ortho.lodOrthographic = true;
    ortho.lodOrthoSize = 1.0f;
    // The bias has to return to 1 first: with 2 the view height of 2 would count as 1 and select
    // level 0. The group checked is the one at 8.7 units, which the perspective camera did not
    // show at all.
    manager.lodBias = 1.0f;
    EXPECT_EQ(2, manager.ComputeActiveLODs(ortho)[groups[3]->GetManagerIndex()]) << "2 < 1/0.3";
}

TEST_F(LODTest, MaximumLevelOneMakesLevelZeroUnreachable)
{
    LODGroup* group = NewGroup(Vector3f(0, 0, 1));
    manager.maximumLODLevel = 1;
    // At distance 1 this group would otherwise use level 0, mask 1. With the maximum level at 1 it
    // falls to level 1, mask 2.
    EXPECT_EQ(2, manager.ComputeActiveLODs(Camera60())[group->GetManagerIndex()]);
}

TEST_F(LODTest, TheFadeBandGivesTwoLevelsWithComplementaryFades)
{
    // Transition 0.1 at level 0 of 0.6: width 1/0.5 - 1/0.6. F d = 1.4 puts the group 0.2667
    // inside level 0's distance: f = 0.8.
    const float f = 2.0f * std::tan(float(M_PI) / 6.0f);
    LODGroup* group = NewGroup(Vector3f(0, 0, 1.4f / f), 0.1f);
    const int index = group->GetManagerIndex();
    EXPECT_NEAR(1.0f / 0.5f - 1.0f / 0.6f, manager.GetRecord(index).fadeWidth, 1e-5f);
    // Inside the band the bits of both levels are set, 1 | 2 = 3, so the renderers of both are
    // drawn while they cross-fade.
    EXPECT_EQ(3, manager.ComputeActiveLODs(Camera60())[index]);
    // The second argument is a renderer's level mask, not a level number: 1 is level 0, 2 is level
    // 1, 3 is a renderer in both and 0 one in none. The two fades add up to 1.
    EXPECT_NEAR(0.8f, manager.GetLODFade(index, 1), 1e-4f) << "the nearer level";
    EXPECT_NEAR(0.2f, manager.GetLODFade(index, 2), 1e-4f) << "the farther level";
    EXPECT_EQ(0.999f, manager.GetLODFade(index, 3)) << "in both levels: not fading";
    EXPECT_EQ(0.999f, manager.GetLODFade(index, 0));
}

TEST_F(LODTest, BadHeightsAndTooManyLevelsAreGuarded)
{
    // Nine levels from data are cut at load and clamped again where the record is built; a height
    // of 0 or less gives a level that is never chosen instead of a division by zero.
    std::vector<LOD> levels;
    for (float height : {0.0f, -1.0f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f, 0.01f})
        levels.emplace_back(height);
    LODGroup* group = NewGroup(Vector3f(0, 0, 1), 0.2f, levels);
    const LODGroupRecord& record = manager.GetRecord(group->GetManagerIndex());
    // The record keeps the first eight heights, so 0.01 is dropped.
    EXPECT_EQ(8, record.levelCount);
    EXPECT_EQ(0.0f, record.switchDistances[0]);
    EXPECT_EQ(0.0f, record.switchDistances[1]);
    EXPECT_EQ(0.0f, record.fadeWidth) << "level 0's height is not above the transition";
    // The scaled distance 1.1547 is above the switch distance 0 of the first two levels and below
    // 1/0.5 = 2 of the third, so bit 2 is set.
    EXPECT_EQ(4, manager.ComputeActiveLODs(Camera60())[group->GetManagerIndex()]);
    EXPECT_TRUE(std::isfinite(record.sqrCullDistance));

    // The count above came from the record; this call cuts the component's own list to eight.
    group->CheckConsistency();
    EXPECT_EQ(8u, group->GetLODs().size());
}

class LODRendererTest : public LODTest
{
protected:
    void SetUp() override
    {
        LODTest::SetUp();
        for (int i = 0; i < 3; ++i)
            renderers[i] = NewTestRenderer("lod renderer");
        // The queued renderers are processed before a test runs, because NodeOf looks up the scene
        // node through the renderer's scene handle.
        UpdateQueuedRenderers();
    }
    void TearDown() override
    {
        // The renderers are destroyed before the groups that list them. A level names its
        // renderers by instance ID, so it holds no pointers to them.
        for (TestRenderer* renderer : renderers)
            DestroyWithGameObject(renderer);
        LODTest::TearDown();
    }

    static LOD Level(float height, std::initializer_list<TestRenderer*> members)
    {
        LOD level(height);
        for (TestRenderer* renderer : members)
            level.renderers.push_back(LODRenderer{renderer->GetInstanceID()});
        return level;
    }
    // The node is looked up by handle on every call, so a check made after a group changes reads
    // the current values.
    static const SceneNode& NodeOf(TestRenderer* renderer) { return GetRenderScene().GetNode(renderer->GetSceneHandle()); }

    TestRenderer* renderers[3] = {};
};

// A renderer's mask collects the bits of the levels that list it: the second one is in levels 0
// and 1 and gets 3. A renderer in no group has mask 0.
TEST_F(LODRendererTest, RenderersCarryTheirGroupAndLevels)
{
    LODGroup* group = NewGroup(Vector3f(0, 0, 1), 0.0f,
                               {Level(0.6f, {renderers[0], renderers[1]}), Level(0.3f, {renderers[1]})});
    EXPECT_EQ(group, renderers[0]->GetLODGroup());
    EXPECT_EQ(group->GetManagerIndex(), NodeOf(renderers[0]).lodGroupIndex);
    EXPECT_EQ(1, NodeOf(renderers[0]).lodMask);
    EXPECT_EQ(3, NodeOf(renderers[1]).lodMask);
    EXPECT_EQ(0, NodeOf(renderers[2]).lodMask);

    // A second group cannot claim them.
    LogCapture log;
    // The first group to claim a renderer keeps it; the later claim is logged once and changes
    // nothing. The log capture starts after the first group was registered, so it counts this
    // group's message alone.
    NewGroup(Vector3f(0, 0, 1), 0.0f, {Level(0.6f, {renderers[0]})});
    EXPECT_EQ(1u, log.CountContaining("is registered with more than one LODGroup"));
    EXPECT_EQ(group, renderers[0]->GetLODGroup());

    // Unregistering resets both sides: the renderers lose their group and level mask, and the
    // group's index becomes -1.
    group->Unregister();
    EXPECT_EQ(nullptr, renderers[0]->GetLODGroup());
    EXPECT_EQ(0, NodeOf(renderers[1]).lodMask);
    EXPECT_EQ(-1, group->GetManagerIndex());
}

// The first group gets index 1, as slot 0 stands for no registered group. Removing a fills its
// slot with the last record, so c goes from 3 to 1 and b stays at 2. The nodes of c's renderers
// must follow, or they would read the mask of a slot that is no longer theirs.
TEST_F(LODRendererTest, RemovingAGroupMovesTheLastIntoItsPlace)
{
    LODGroup* a = NewGroup(Vector3f(0, 0, 1), 0.0f, {Level(0.6f, {renderers[0]})});
    LODGroup* b = NewGroup(Vector3f(0, 0, 1), 0.0f, {Level(0.6f, {renderers[1]})});
    LODGroup* c = NewGroup(Vector3f(0, 0, 9), 0.0f, {Level(0.6f, {renderers[2]})});
    ASSERT_EQ(1, a->GetManagerIndex());
    ASSERT_EQ(3, c->GetManagerIndex());
    a->Unregister();
    EXPECT_EQ(1, c->GetManagerIndex());
    EXPECT_EQ(1, NodeOf(renderers[2]).lodGroupIndex);
    EXPECT_EQ(2, b->GetManagerIndex());
    // The count includes slot 0, so two remaining groups give 3.
    EXPECT_EQ(3, manager.GetGroupCount());
    EXPECT_EQ(c, manager.GetRecord(1).group);
    // Only c was placed at z = 9, so this shows that the whole record moved and not just the group
    // pointer.
    EXPECT_FLOAT_EQ(9.0f, manager.GetRecord(1).worldReferencePoint.z);
}

TEST_F(LODRendererTest, ADisabledGroupHidesItsRenderers)
{
    // NewGroup is not used because it awakens the group at once, and this one has to be disabled
    // before that.
    LODGroup* group = NewComponent<LODGroup>("disabled group");
    groups.push_back(group);
    group->SetLODs({Level(0.6f, {renderers[0]})});
    group->SetEnabled(false);
    group->PostLoadAwake(0);
    EXPECT_EQ(0, group->GetManagerIndex());
    // The renderer points at slot 0 but keeps its level mask, and this pair is what hides it: slot
    // 0 has no active level for the mask to match.
    EXPECT_EQ(0, NodeOf(renderers[0]).lodGroupIndex);
    EXPECT_EQ(1, NodeOf(renderers[0]).lodMask);

    CullingParameters parameters = Camera60();
    // With all layers allowed, the level masks decide the result, and they must be computed before
    // the filter reads them. The second renderer passes because a node with level mask 0 is not
    // subject to level selection.
    parameters.cullingMask = ~0u;
    parameters.lodMasks = manager.ComputeActiveLODs(parameters);
    const AABB bounds(Vector3f(0, 0, 1), Vector3f(1, 1, 1));
    EXPECT_FALSE(NodePassesFilter(NodeOf(renderers[0]), bounds, parameters));
    EXPECT_TRUE(NodePassesFilter(NodeOf(renderers[1]), bounds, parameters));
}

TEST_F(LODRendererTest, ScaleChangesRebuildTheRecord)
{
    LODGroup* group = NewGroup(Vector3f(0, 0, 1), 0.0f, {Level(0.5f, {renderers[0]})});
    EXPECT_FLOAT_EQ(2.0f, manager.GetRecord(group->GetManagerIndex()).switchDistances[0]);
    // The largest absolute scale counts: |-3| = 3 turns 1/0.5 = 2 into 6. The test makes no call
    // on the group, so the transform change alone has to update the record.
    GetTransformOf(*group->GetGameObject())->SetLocalScale(Vector3f(1, -3, 2));
    EXPECT_FLOAT_EQ(6.0f, manager.GetRecord(group->GetManagerIndex()).switchDistances[0]);
    // Moving the group updates the reference point the distance is measured from, again without a
    // call on the group.
    GetTransformOf(*group->GetGameObject())->SetLocalPosition(Vector3f(0, 4, 0));
    EXPECT_FLOAT_EQ(4.0f, manager.GetRecord(group->GetManagerIndex()).worldReferencePoint.y);
}
} // namespace
