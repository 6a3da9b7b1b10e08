// The crowd update on builder meshes with a fixed time step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Tests/Native/NavMesh/NavCrowdTestAgent.h"

namespace
{
const uint8_t kWalk = NM_SIM_ARRIVE;
const uint8_t kAvoid = NM_SIM_AVOIDANCE | NM_SIM_ARRIVE;

// The tests fill slots from 0 without gaps and keep them all active, so a slot number can be
// passed as the active index.
bool HasNeighbour(const nmSimAgent& agent, int activeIndex)
{
    for (int k = 0; k < agent.neighbourCount; ++k)
        if (agent.neighbours[k].index == activeIndex)
            return true;
    return false;
}
}

TEST(NavCrowd, ArrivesAndSnapsOntoTheGoal)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    int a = t.Add(1, 0, 5, kWalk);
    ASSERT_TRUE(t.Request(a, 9, 0, 5));
    // 80 updates of 0.1 s give 8 s. The 8 units take 4 s at speed 2, plus 0.25 s to reach that
    // speed at acceleration 8, so there is ample time to slow down and settle.
    t.Step(80);
    EXPECT_NEAR(9, t.Agent(a).position[0], 1e-4f);
    EXPECT_NEAR(5, t.Agent(a).position[2], 1e-4f);
    // Exact zeros: the agent has to be at rest, not creeping towards the goal.
    EXPECT_EQ(0, t.Agent(a).velocity[0]);
    EXPECT_EQ(0, t.Agent(a).velocity[2]);
    // The corridor has shrunk to the goal's own polygon.
    EXPECT_EQ(1, t.Agent(a).corridor.GetPathCount());
}

TEST(NavCrowd, HeadOnAgentsPassWithBoundedOverlap)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    int a = t.Add(1, 0, 5, kAvoid), b = t.Add(9, 0, 5, kAvoid);
    t.Request(a, 9, 0, 5);
    t.Request(b, 1, 0, 5);
    // Starts above the initial distance of 8, so the first sample replaces it.
    float closest = 100;
    for (int i = 0; i < 120; ++i)
    {
        // One update at a time, because the closest approach may last only a moment and a final
        // check would miss it.
        t.Step();
        closest = std::min(closest, NavDist2D(t.Agent(a).position, t.Agent(b).position));
    }
    EXPECT_GT(closest, 0.8f);   // radii sum to 1
    EXPECT_NEAR(9, t.Agent(a).position[0], 0.05f);
    EXPECT_NEAR(1, t.Agent(b).position[0], 0.05f);
}

TEST(NavCrowd, CoincidentAgentsSeparateAlongTheirTurnedDesiredVelocities)
{
    // Both agents share one point, so their offset gives no direction to push along. Walking
    // agents can take one from their desired velocity; idle agents have none and must stay level
    // in z.
    struct Case { bool walking; } cases[] = {{true}, {false}};
    for (const Case& c : cases)
    {
        NavTestCrowd t(MakeTwoQuadMesh());
        int a = t.Add(5, 0, 5, NM_SIM_AVOIDANCE), b = t.Add(5, 0, 5, NM_SIM_AVOIDANCE);
        if (c.walking)
        {
            t.Request(a, 9, 0, 5);
            t.Request(b, 9, 0, 5);
        }
        t.Step();
        float dz = t.Agent(b).position[2] - t.Agent(a).position[2];
        if (c.walking)
        {
            // Slot 1 turns its desired velocity (+x) left to +z, slot 0 right to -z.
            EXPECT_GT(dz, 0.02f);
            // The split is purely sideways: neither agent gains ground along x.
            EXPECT_NEAR(t.Agent(a).position[0], t.Agent(b).position[0], 1e-4f);
        }
        else
            EXPECT_EQ(0, dz);
    }
}

TEST(NavCrowd, BusyBridgeMakesTheSecondAgentWait)
{
    NavTestCrowd t(MakeBridgeMesh());
    // The bridge is entered at x 3.5. Agent a starts 1 unit from it and b 2.5 units, so a gets
    // there first and occupies it.
    int a = t.Add(2.5f, 0, 5, kWalk), b = t.Add(1, 0, 5, kWalk);
    t.Request(a, 9, 2, 5);
    t.Request(b, 9, 2, 5);
    nmNavRef bridge = t.m->Ref(0, 2);
    uint16_t state = 0;
    // Stops as soon as b waits. The limit of 30 updates keeps a failure from looping forever, and
    // the asserts below then report it.
    for (int i = 0; i < 30 && t.Agent(b).state != NM_SIM_WAITING; ++i)
        t.Step();
    ASSERT_EQ(NM_SIM_CROSSING, t.Agent(a).state);
    ASSERT_EQ(NM_SIM_WAITING, t.Agent(b).state);
    t.m->mesh.GetBridgeState(bridge, &state);
    EXPECT_TRUE(state & kNavBridgeOccupied);
    // Without automatic crossing the agent stays where it entered; the other keeps waiting.
    float entry = t.Agent(a).position[0];
    t.Step(10);
    EXPECT_EQ(entry, t.Agent(a).position[0]);
    EXPECT_EQ(NM_SIM_WAITING, t.Agent(b).state);
    EXPECT_EQ(0, t.Agent(b).desiredSpeed);

    // Finishing a's crossing by hand frees the bridge, so b can enter on the next update.
    t.crowd.CompleteBridgeCrossing(a);
    t.Step();
    EXPECT_EQ(NM_SIM_CROSSING, t.Agent(b).state);
    // A reset in the middle of the crossing releases the bridge.
    t.crowd.ResetTarget(b);
    t.m->mesh.GetBridgeState(bridge, &state);
    EXPECT_FALSE(state & kNavBridgeOccupied);
    EXPECT_EQ(NM_SIM_IDLE, t.Agent(b).state);
}

TEST(NavCrowd, AutomaticCrossingReachesTheFarSide)
{
    NavTestCrowd t(MakeBridgeMesh());
    // With the automatic flag the update itself carries the agent over, so no call to
    // CompleteBridgeCrossing is needed.
    int a = t.Add(2.5f, 0, 5, kWalk | NM_SIM_AUTO_CROSS);
    t.Request(a, 9, 2, 5);
    t.Step(80);
    EXPECT_NEAR(9, t.Agent(a).position[0], 1e-3f);
    EXPECT_NEAR(2, t.Agent(a).position[1], 1e-3f);
    uint16_t state = 0;
    // Arriving is not enough: the crossing must also have given the bridge back.
    t.m->mesh.GetBridgeState(t.m->Ref(0, 2), &state);
    EXPECT_FALSE(state & kNavBridgeOccupied);
}

TEST(NavCrowd, PrioritiesDecideNeighboursAndShares)
{
    // With equal priorities both agents see each other and split the push. With 0 against 1, only
    // the agent with 0 sees the other, and it takes the whole push.
    struct Case { int priorityB; bool aSeesB, bSeesA; float aShare, bShare; } cases[] = {
        {0, true, true, 0.5f, 0.5f},
        {1, true, false, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        NavTestCrowd t(MakeTwoQuadMesh());
        // The centres are 0.8 apart and the radii sum to 1, so the agents start with an overlap of
        // 0.2.
        int a = t.Add(4.6f, 0, 5, NM_SIM_AVOIDANCE, 0), b = t.Add(5.4f, 0, 5, NM_SIM_AVOIDANCE, c.priorityB);
        t.Step();
        EXPECT_EQ(c.aSeesB, HasNeighbour(t.Agent(a), 1)) << c.priorityB;
        EXPECT_EQ(c.bSeesA, HasNeighbour(t.Agent(b), 0)) << c.priorityB;
        // Idle agents move by collisions alone: each takes its share of the same total push.
        float movedA = 4.6f - t.Agent(a).position[0], movedB = t.Agent(b).position[0] - 5.4f;
        float total = movedA + movedB;
        // At least half of the 0.2 overlap must go in one update. This also keeps the share checks
        // below from passing on two agents that never moved.
        EXPECT_GT(total, 0.1f);
        EXPECT_NEAR(c.aShare * total, movedA, 1e-4f) << c.priorityB;
        EXPECT_NEAR(c.bShare * total, movedB, 1e-4f) << c.priorityB;
    }
}

TEST(NavCrowd, IdleAgentWithAvoidanceStillYields)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    // The idle agent stands on the walker's straight line from x 2 to x 8, so one of them has to
    // give way.
    int walker = t.Add(2, 0, 5, kAvoid), idle = t.Add(5, 0, 5, NM_SIM_AVOIDANCE);
    t.Request(walker, 8, 0, 5);
    float start[3];
    NavCopy(start, t.Agent(idle).position);
    t.Step(60);
    EXPECT_GT(NavDist2D(start, t.Agent(idle).position), 0.05f);
    // It moved without wanting to: the desired velocity stays zero and no target appears.
    EXPECT_EQ(0, t.Agent(idle).desiredVelocity[0]);
    EXPECT_EQ(0, t.Agent(idle).desiredVelocity[2]);
    EXPECT_EQ(NM_SIM_IDLE, t.Agent(idle).state);
}

TEST(NavCrowd, UpdateWithoutActiveAgentsReportsNothing)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    CountingContext context;
    t.crowd.Update(0.1f, nullptr, &context);
    // An update that has no active agent must return before it starts a timer.
    EXPECT_EQ(0, context.starts);
    int a = t.Add(1, 0, 5, kWalk);
    t.crowd.Update(0.1f, nullptr, &context);
    EXPECT_GT(context.starts, 0);
    EXPECT_EQ(context.starts, context.stops);
    context.starts = 0;
    // The agent is still active here, so only the switched-off flag can keep the count at zero.
    context.timerEnabled = 0;
    t.crowd.Update(0.1f, nullptr, &context);
    EXPECT_EQ(0, context.starts);
    (void)a;
}

TEST(NavCrowd, OutOfRangeSamplerIndexAndStillAgentsStaySafe)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    int a = t.Add(4, 0, 5, kAvoid), b = t.Add(6, 0, 5, kAvoid);
    t.Agent(a).params.samplerIndex = 200;
    // With both radii at zero, any division by a radius or by their sum would give an infinity or
    // a NaN, which the finite check catches.
    t.Agent(a).params.radius = t.Agent(b).params.radius = 0;
    t.Request(a, 8, 0, 5);
    t.Step(5);
    EXPECT_TRUE(std::isfinite(t.Agent(a).position[0]));
    // Also demands progress from x 4, since an agent that never moved would be finite too.
    EXPECT_GT(t.Agent(a).position[0], 4.1f);
}

TEST(NavCrowd, UnresolvedCorridorPolygonInvalidatesThePath)
{
    NavTestCrowd t(MakeTwoByTwoMesh());
    int a = t.Add(5, 0, 5, kWalk);
    t.Request(a, 15, 0, 15);
    t.Step();
    // The goal lies diagonally across the mesh, so the path holds at least three polygons and the
    // loss of the first still leaves a tail.
    ASSERT_GT(t.Agent(a).corridor.GetPathCount(), 2);
    EXPECT_TRUE(t.Agent(a).corridor.GetFlags() & kNavCorridorValid);
    // The tile under the agent goes away: its corridor's first polygon no longer resolves.
    t.m->mesh.RemoveTile(t.m->Ref(0, 0));
    t.Step();
    EXPECT_FALSE(t.Agent(a).corridor.GetFlags() & kNavCorridorValid);
}

TEST(NavCrowd, GrowKeepsAgentsAndPendingFilters)
{
    // One search iteration per update spreads the planning over many updates, so the request is
    // still open when the crowd grows.
    NavTestCrowd t(MakeGridMesh(4), 1);
    int a = t.Add(2, 0, 5, kWalk);
    // Speed 0 keeps the agent on its starting polygon while the search runs.
    t.Agent(a).params.maxSpeed = 0;
    t.Request(a, 38, 0, 35);
    t.Step();
    nmPassFilter* filter = t.crowd.GetAgentFilter(a);
    ASSERT_TRUE(t.crowd.Grow(64));
    // The address itself must survive the growth, not just the filter's contents.
    EXPECT_EQ(filter, t.crowd.GetAgentFilter(a));
    // The crowd already has 64 slots, and a request that adds none is refused.
    EXPECT_FALSE(t.crowd.Grow(64));
    t.Step(60);
    EXPECT_EQ(0, t.crowd.GetRequestCount());
    EXPECT_NEAR(38, t.Agent(a).corridor.GetTarget()[0], 1e-4f);
}
