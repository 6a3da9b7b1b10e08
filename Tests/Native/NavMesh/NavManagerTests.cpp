// The navigation manager on builder meshes and the agent services through a test agent on a
// real transform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/NavMesh/NavAgent.h"
#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Tests/Native/NavMesh/NavCrowdTestAgent.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

namespace
{
// Each test works on the shared manager. Place loads a mesh and links slot 0 to the test's agent,
// and TearDown loads a null mesh so the crowd is left without a query.
class NavManagerTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_NE(nullptr, GetNavMeshManager()) << "NavMeshSettings' class callback creates the manager";
        manager = GetNavMeshManager();
    }
    void TearDown() override
    {
        manager->LoadNavMesh(nullptr, nullptr);
        SceneTest::TearDown();
    }
    // Loads the mesh and places a test agent owned by agent at (x, y, z).
    void Place(NavTestMesh& m, NavAgent& agent, float x, float y, float z)
    {
        manager->LoadNavMesh(&m.mesh, nullptr);
        ASSERT_NE(nullptr, manager->GetCrowd()->GetQuery());
        float pos[3] = {x, y, z};
        nmSimAgentParams params = TestAgentParams(NM_SIM_ARRIVE);
        // The link has to run both ways: owner leads from the slot to the agent, and crowdIndex
        // below leads from the agent to the slot.
        params.owner = &agent;
        ASSERT_TRUE(PlaceTestAgent(*manager->GetCrowd(), 0, pos, params));
        agent.crowdIndex = 0;
    }
    nmSimAgent& CrowdAgent() { return *manager->GetCrowd()->GetAgent(0); }

    NavMeshManager* manager = nullptr;
};
}

TEST_F(NavManagerTest, LoadSetsUpTheCrowdBridgesAndQualitySets)
{
    // The bridge is built with two bits besides the enabled one. Loading must clear both, so that
    // no bridge starts out occupied or with an overridden cost.
    auto m = MakeBridgeMesh(kNavBridgeEnabled | kNavBridgeOccupied | kNavBridgeCostOverride);
    manager->LoadNavMesh(&m->mesh, nullptr);
    nmCrowdSim* crowd = manager->GetCrowd();
    ASSERT_NE(nullptr, crowd);
    EXPECT_EQ(&m->mesh, crowd->GetQuery()->GetMesh());
    EXPECT_EQ(4, crowd->GetAgentCount());
    uint16_t state = 0;
    m->mesh.GetBridgeState(m->Ref(0, 2), &state);
    EXPECT_EQ(kNavBridgeEnabled, state);
    // Each row holds the divisions, rings and depth of one sampler set. Rows 0 and 4 are equal on
    // purpose.
    const uint8_t sets[5][3] = {{7, 3, 3}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 5; ++i)
    {
        const nmSamplerParams* p = crowd->GetSamplerParams(i);
        EXPECT_EQ(sets[i][0], p->adaptiveDivisions) << i;
        EXPECT_EQ(sets[i][1], p->adaptiveRings) << i;
        EXPECT_EQ(sets[i][2], p->adaptiveDepth) << i;
        EXPECT_FLOAT_EQ(0.7f, p->velocityBias) << i;
    }
    manager->LoadNavMesh(nullptr, nullptr);
    // Unloading keeps the crowd object and drops only its query, so a crowd pointer held across a
    // load stays usable.
    EXPECT_EQ(crowd, manager->GetCrowd());
    EXPECT_EQ(nullptr, crowd->GetQuery());
    manager->Update();   // no query: returns at once
}

TEST_F(NavManagerTest, HeightSourceInstallAndRemoval)
{
    NavHeightmapEntry entry = {};
    NavHeightmapList some = {&entry, 1}, none = {&entry, 0};
    // Either the tile's height mesh flag or a list with at least one heightmap installs the hook;
    // an empty list counts as none. The last row repeats the first after two installing rows, so a
    // hook left over from them would show.
    struct Case { bool heightMesh; const NavHeightmapList* heightmaps; bool installed; } cases[] = {
        {false, nullptr, false}, {false, &none, false}, {false, &some, true}, {true, nullptr, true}, {false, nullptr, false},
    };
    for (const Case& c : cases)
    {
        NavTestMesh m(4, 16);
        NavTileBuilder b(0, 0);
        // The corners run round the edge of a 10 by 10 quad, which is the order AddPoly needs for
        // a proper outline.
        int v[4] = {b.AddVert(0, 0, 0), b.AddVert(0, 0, 10), b.AddVert(10, 0, 10), b.AddVert(10, 0, 0)};
        b.AddPoly({uint16_t(v[0]), uint16_t(v[1]), uint16_t(v[2]), uint16_t(v[3])});
        b.SetHeightMeshFlag(c.heightMesh);
        m.Add(b);
        manager->LoadNavMesh(&m.mesh, c.heightmaps);
        const nmHeightQuery* hook = manager->GetCrowd()->GetQuery()->GetHeightHook();
        EXPECT_EQ(c.installed, hook != nullptr) << c.heightMesh << " " << c.heightmaps;
        if (hook)
        {
            EXPECT_EQ(manager->GetHeightQuery(), hook);
            // The start value of -1 shows that the hook really writes the height, and the point
            // hovers 0.1 above the flat surface, so a copy of its y would be noticed.
            float pos[3] = {5, 0.1f, 5}, h = -1;
            EXPECT_EQ(kNavSuccess, hook->GetHeight(m.Ref(0, 0), pos, &h));
            EXPECT_FLOAT_EQ(0, h);
            float off[3] = {50, 3, 50};
            EXPECT_TRUE(NavFailed(hook->GetHeight(m.Ref(0, 0), off, &h)));
            // On failure the hook still writes a height: the y of the position it was given.
            EXPECT_EQ(3, h);
        }
        manager->LoadNavMesh(nullptr, nullptr);
    }
}

TEST_F(NavManagerTest, ZeroTimeStepDoesNothing)
{
    auto m = MakeTwoQuadMesh();
    NavAgent agent(NewTransform("agent"));
    Place(*m, agent, 1, 0, 5);
    float goal[3] = {9, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    // A step of zero must not even take up requests, so the destination stays queued until the
    // first real step.
    manager->UpdateCrowd(0);
    EXPECT_EQ(1, manager->GetCrowd()->GetRequestCount());
    manager->UpdateCrowd(0.1f);
    EXPECT_EQ(0, manager->GetCrowd()->GetRequestCount());
}

TEST_F(NavManagerTest, AgentErrorsBeforePlacement)
{
    NavAgent agent(NewTransform("agent"));
    // Has to exist before the calls below, since it counts the messages they log.
    LogCapture log;
    float goal[3] = {1, 0, 1};
    EXPECT_FALSE(agent.SetDestination(goal));
    EXPECT_TRUE(std::isinf(agent.GetRemainingDistance()));
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.IsPathValid());
    EXPECT_FALSE(agent.IsCrossingBridge());
    // Only these three operations are checked for a message, once each. The three path queries
    // above just answer false.
    for (const char* op : {"SetDestination", "GetRemainingDistance", "ResetPath"})
        EXPECT_EQ(1, log.Count(std::string("\"") + op +
                               "\" can only be called on an active agent that has been placed on a NavMesh."))
            << op;
}

TEST_F(NavManagerTest, SamePolygonDestinationAdjustsTheTarget)
{
    auto m = MakeTwoQuadMesh();
    NavAgent agent(NewTransform("agent"));
    Place(*m, agent, 1, 0, 5);
    // The first two goals lie in the same right-hand quad; the third is far off the mesh.
    float first[3] = {8, 0, 5}, second[3] = {9, 0, 2}, off[3] = {50, 0, 50};
    ASSERT_TRUE(agent.SetDestination(first));
    EXPECT_EQ(m->Ref(0, 1), agent.targetRef);
    // Takes up the first request, so the single one counted below can only come from the second
    // destination.
    manager->UpdateCrowd(0.1f);
    ASSERT_TRUE(agent.SetDestination(second));
    ASSERT_EQ(1, manager->GetCrowd()->GetRequestCount());
    // The target polygon has not changed, so the request only moves the target within it instead
    // of planning a new path.
    EXPECT_EQ(kNavRequestAdjust, manager->GetCrowd()->GetRequest(0)->state);
    EXPECT_FLOAT_EQ(2, agent.destination[2]);
    // A refused destination must leave the earlier one in place.
    EXPECT_FALSE(agent.SetDestination(off));
    EXPECT_FLOAT_EQ(2, agent.destination[2]);
    manager->UpdateCrowd(0.1f);
    EXPECT_FLOAT_EQ(2, CrowdAgent().corridor.GetTarget()[2]);
}

TEST_F(NavManagerTest, RemainingDistanceCases)
{
    auto m = MakeTwoQuadMesh();
    NavAgent agent(NewTransform("agent"));
    Place(*m, agent, 1, 0, 5);
    nmSimAgent& a = CrowdAgent();
    float target[3] = {4, 0, 5};
    nmNavRef one[1] = {m->Ref(0, 0)}, two[2] = {m->Ref(0, 0), m->Ref(0, 1)};
    // Writes the corridor directly, so each case is set up without running an update.
    a.corridor.SetPath(target, one, 1, false);
    a.cornerCount = 0;
    // One polygon needs no corners: the straight line from x 1 to x 4 gives 3.
    EXPECT_FLOAT_EQ(3, agent.GetRemainingDistance());
    a.corridor.SetPath(target, two, 2, false);
    // With two polygons and no corners yet the length is unknown, which is reported as infinity.
    EXPECT_TRUE(std::isinf(agent.GetRemainingDistance())) << "still planning";
    a.cornerCount = 1;
    NavSet(a.cornerVerts, 1, 0, 9);
    a.cornerFlags[0] = 0;
    EXPECT_TRUE(std::isinf(agent.GetRemainingDistance())) << "last corner is not the end";
    a.cornerFlags[0] = kNavStraightPathEnd;
    // The corner at z 9 is now marked as the path's end, so the distance from z 5 is 4.
    EXPECT_FLOAT_EQ(4, agent.GetRemainingDistance());
}

TEST_F(NavManagerTest, StoppingAndResetPath)
{
    auto m = MakeTwoQuadMesh();
    NavAgent agent(NewTransform("agent"));
    Place(*m, agent, 1, 0, 5);
    float goal[3] = {9, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    manager->UpdateCrowd(0.1f);
    EXPECT_EQ(0, CrowdAgent().stopped);
    // Sets the bits straight in the state word, keeping the others. The stop reaches the crowd
    // slot only with the next update.
    agent.state |= NavAgent::kStoppedOnRequest | NavAgent::kRotationHeld;
    manager->UpdateCrowd(0.1f);
    EXPECT_EQ(1, CrowdAgent().stopped);
    EXPECT_TRUE(agent.state & NavAgent::kRotationHeld);
    agent.ResetPath();
    EXPECT_FALSE(agent.state & (NavAgent::kStoppedOnRequest | NavAgent::kStopping));
    // A cleared target is all ones, not 0.
    EXPECT_EQ(0xFFFFFFFFu, agent.targetRef);
    manager->UpdateCrowd(0.1f);
    EXPECT_EQ(0, CrowdAgent().stopped);
    // The rotation is released by the update after the reset, so this check has to follow
    // UpdateCrowd.
    EXPECT_FALSE(agent.state & NavAgent::kRotationHeld);
}

TEST_F(NavManagerTest, WalksTheTransformToTheGoal)
{
    auto m = MakeTwoQuadMesh();
    Tarnu::Transform* transform = NewTransform("agent");
    NavAgent agent(transform);
    // The mesh lies at y 0, so the transform must end up at y 0.5 while the crowd agent itself
    // walks on the surface.
    agent.baseOffset = 0.5f;
    Place(*m, agent, 1, 0, 5);
    float goal[3] = {9, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    for (int i = 0; i < 80; ++i)
        manager->UpdateCrowd(0.1f);
    Vector3f p = transform->GetWorldPosition();
    EXPECT_NEAR(9, p.x, 1e-3f);
    EXPECT_NEAR(0.5f, p.y, 1e-3f);
    EXPECT_NEAR(0, agent.GetRemainingDistance(), 1e-3f);
}

TEST_F(NavManagerTest, TurningIsLimitedByTheAngularSpeed)
{
    auto m = MakeTwoQuadMesh();
    Tarnu::Transform* transform = NewTransform("agent");
    NavAgent agent(transform);
    // 120 degrees per second is 12 degrees per update of 0.1 s, so 170 degrees need at least 15
    // updates.
    agent.angularSpeed = 120;
    // Plain assignment on purpose: rotation is the only bit left on.
    agent.state = NavAgent::kUpdateRotation;
    Place(*m, agent, 5, 0, 5);
    nmSimAgent& a = CrowdAgent();
    const float target = 170 * 3.1415927f / 180;
    // A speed of about 0.014 is too small to give a reliable direction, so the heading must not
    // move.
    NavSet(a.velocity, 0.01f, 0, 0.01f);
    agent.UpdateState(0.1f);
    EXPECT_EQ(0, agent.heading) << "too slow to turn";
    // The heading is measured from +z towards +x, hence the sine in x and the cosine in z.
    NavSet(a.velocity, std::sin(target), 0, std::cos(target));
    int steps = 0;
    // The limit of 200 ends the loop if the heading never settles, and the check below then fails.
    while (std::fabs(agent.heading - target) > 1e-3f && steps < 200)
    {
        agent.UpdateState(0.1f);
        ++steps;
    }
    EXPECT_GE(steps * 0.1f, 170.0f / 120.0f);
    EXPECT_LT(steps, 200);
    // The transform has to carry the same angle, in radians, as the agent's own heading.
    float y = QuaternionToEuler(transform->GetWorldRotation()).y;
    EXPECT_NEAR(target, y, 1e-3f);
}

TEST_F(NavManagerTest, ReloadOfTheSameMeshDetachesAgents)
{
    auto m = MakeTwoQuadMesh();
    NavAgent agent(NewTransform("agent"));
    Place(*m, agent, 1, 0, 5);
    // The same pointer still counts as a full load: the agent loses its index and its slot is
    // switched off.
    manager->LoadNavMesh(&m->mesh, nullptr);
    EXPECT_EQ(-1, agent.crowdIndex);
    EXPECT_EQ(0, manager->GetCrowd()->GetAgent(0)->active);
}

namespace
{
// Refuses every allocation after the first few, so a crowd cannot finish building.
int gAllocationsLeft = 0;
void* ScarceAlloc(size_t size, int, int)
{
    // The counter is tested before it is lowered: with 2 left, two calls succeed and the third
    // returns null. It drops on every call, so the difference from the start value is the number
    // of calls.
    return gAllocationsLeft-- > 0 ? std::malloc(size) : nullptr;
}
}

TEST_F(NavManagerTest, FailedCrowdInitLeavesNoQueryToUpdate)
{
    auto m = MakeTwoQuadMesh();
    manager->LoadNavMesh(&m->mesh, nullptr);
    ASSERT_NE(nullptr, manager->GetCrowd()->GetQuery());
    // Nothing made by the default hooks may be freed by the scarce ones.
    manager->LoadNavMesh(nullptr, nullptr);
    // Count what a successful build takes, then fail the first, a middle and the last allocation.
    gAllocationsLeft = 1 << 20;
    SetNavAllocHooks(ScarceAlloc, std::free);
    manager->LoadNavMesh(&m->mesh, nullptr);
    // Releases the counted crowd while std::free is still installed, since its memory came from
    // std::malloc.
    manager->GetCrowd()->Purge();
    SetNavAllocHooks(nullptr, nullptr);
    // If a build takes 10 allocations, the passes below allow 0, 5 and 9, and the last of them
    // fails on the tenth.
    const int needed = (1 << 20) - gAllocationsLeft;
    for (int allowed : {0, needed / 2, needed - 1})
    {
        gAllocationsLeft = allowed;
        SetNavAllocHooks(ScarceAlloc, std::free);
        // Created anew in each pass, so the message count below covers one failed load.
        LogCapture log;
        manager->LoadNavMesh(&m->mesh, nullptr);
        // Read before Purge, so that it shows what the failed load itself left behind.
        const nmMeshQuery* left = manager->GetCrowd()->GetQuery();
        // With no query the update has to return without touching the half-built crowd.
        manager->UpdateCrowd(0.1f);
        manager->GetCrowd()->Purge();   // frees with the hooks that allocated
        SetNavAllocHooks(nullptr, nullptr);
        EXPECT_EQ(nullptr, left) << allowed;
        EXPECT_EQ(1, log.CountContaining("could not be initialised")) << allowed;
    }
}
