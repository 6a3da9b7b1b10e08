// Target requests, corridor replanning and the topology optimisation.
#include <gtest/gtest.h>

#include "Tests/Native/NavMesh/NavCrowdTestAgent.h"

namespace
{
// The next handle the crowd's queue hands out, taken and returned at once.
uint32_t NextHandle(nmCrowdSim& crowd)
{
    float a[3] = {1, 0, 1};
    nmPassFilter filter;
    nmPathRequestQueue& queue = crowd.GetPathQueue();
    // Both polygon references are the dummy value 1 and both ends are the same point, since only
    // the handle's number matters. The call uses up a handle itself, so a second call would not
    // return the same number.
    uint32_t handle = queue.Request(1, 1, a, a, &filter);
    nmNavRef path[1];
    int count;
    int32_t stamp;
    queue.TakeResult(handle, path, &count, &stamp, 1);
    return handle;
}
}

TEST(NavTargetRequest, RefusalsAndTheTableLimit)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    int a = t.Add(1, 0, 5, NM_SIM_ARRIVE);
    // The position lies in quad 1 and matches the reference used below, so the bad agent index or
    // the zero reference is what causes each refusal. An index equal to the agent count is the
    // first one past the end.
    float pos[3] = {9, 0, 5};
    EXPECT_FALSE(t.crowd.RequestTarget(-1, t.m->Ref(0, 1), pos));
    EXPECT_FALSE(t.crowd.RequestTarget(t.crowd.GetAgentCount(), t.m->Ref(0, 1), pos));
    EXPECT_FALSE(t.crowd.RequestTarget(a, 0, pos));
    EXPECT_FALSE(t.crowd.AdjustTarget(a, 0, pos));
    EXPECT_EQ(nullptr, t.crowd.GetAgent(-1));
    EXPECT_EQ(0, t.crowd.GetRequestCount());
}

TEST(NavTargetRequest, SecondRequestBeforeProcessingStartsOneSearch)
{
    NavTestCrowd t(MakeTwoByTwoMesh());
    int a = t.Add(5, 0, 5, NM_SIM_ARRIVE);
    // A single search takes handle 10 and leaves 11 for NextHandle to find; a search for each
    // request would leave 12.
    t.crowd.GetPathQueue().SetNextHandle(10);
    t.Request(a, 15, 0, 5);
    t.Request(a, 15, 0, 15);
    EXPECT_EQ(1, t.crowd.GetRequestCount());
    t.Step();
    EXPECT_EQ(11u, NextHandle(t.crowd));
    EXPECT_EQ(0, t.crowd.GetRequestCount());
    EXPECT_FLOAT_EQ(15, t.Agent(a).corridor.GetTarget()[2]);
}

TEST(NavTargetRequest, AdjustWithoutRequestMovesTheCorridorEnd)
{
    NavTestCrowd t(MakeTwoQuadMesh());
    int a = t.Add(1, 0, 5, 0);
    // With no speed the agent stays where it is, so a change in the corridor can only come from
    // the adjusted target. The handle still being 10 afterwards shows that no search was started.
    t.Agent(a).params.maxSpeed = 0;
    t.crowd.GetPathQueue().SetNextHandle(10);
    float pos[3] = {3, 0, 6};
    ASSERT_TRUE(t.crowd.AdjustTarget(a, t.m->Ref(0, 0), pos));
    EXPECT_EQ(NM_SIM_WALKING, t.Agent(a).state);
    t.Step();
    EXPECT_EQ(10u, NextHandle(t.crowd));
    EXPECT_FLOAT_EQ(3, t.Agent(a).corridor.GetTarget()[0]);
    EXPECT_FLOAT_EQ(6, t.Agent(a).corridor.GetTarget()[2]);
    EXPECT_EQ(0, t.Agent(a).hasRequest);
}

TEST(NavTargetRequest, ResetDuringSearchNeverInstallsTheResult)
{
    NavTestCrowd t(MakeGridMesh(4), 1);
    int a = t.Add(2, 0, 5, NM_SIM_ARRIVE);
    // The route runs from the first tile to the last, slot 15, which is long enough for the
    // request to be still waiting after one step.
    t.Request(a, 38, 0, 35);
    t.Step();
    ASSERT_EQ(1, t.crowd.GetRequestCount());
    EXPECT_EQ(kNavRequestWaiting, t.crowd.GetRequest(0)->state);
    t.crowd.ResetTarget(a);
    // These steps give the abandoned search time to finish. A result installed late would show up
    // as a corridor of more than one polygon ending near x = 38.
    t.Step(40);
    EXPECT_EQ(0, t.crowd.GetRequestCount());
    EXPECT_EQ(1, t.Agent(a).corridor.GetPathCount());
    EXPECT_NEAR(2, t.Agent(a).corridor.GetTarget()[0], 1e-4f);
    EXPECT_EQ(NM_SIM_IDLE, t.Agent(a).state);
}

TEST(NavTargetRequest, PolygonsWalkedWhileSearchingGoInFront)
{
    NavTestCrowd t(MakeGridMesh(4), 1);
    int a = t.Add(2, 0, 5, NM_SIM_ARRIVE);
    t.Agent(a).params.maxSpeed = 0;
    t.Request(a, 38, 0, 35);
    t.Step();
    ASSERT_EQ(1, t.crowd.GetRequestCount());
    // The owner moves the agent into the east half of the first tile while the search runs.
    t.Agent(a).position[0] = 7;
    t.Step();
    ASSERT_EQ(t.m->Ref(0, 1), t.Agent(a).corridor.GetPath()[0]);
    // The step limit keeps a search that never ends from hanging the test; the assertion after the
    // loop then reports it.
    for (int i = 0; i < 60 && t.crowd.GetRequestCount(); ++i)
        t.Step();
    ASSERT_EQ(0, t.crowd.GetRequestCount());
    const nmCorridor& c = t.Agent(a).corridor;
    ASSERT_GT(c.GetPathCount(), 3);
    // The search began in polygon 0, so its path starts there. The agent now stands in polygon 1,
    // which has to be put in front to keep the corridor starting under the agent.
    EXPECT_EQ(t.m->Ref(0, 1), c.GetPath()[0]);
    EXPECT_EQ(t.m->Ref(0, 0), c.GetPath()[1]);
    EXPECT_NEAR(38, c.GetTarget()[0], 1e-4f);
}

TEST(NavTargetRequest, AdjustDuringSearchExtendsTheFoundPath)
{
    NavTestCrowd t(MakeGridMesh(4), 1);
    int a = t.Add(2, 0, 5, NM_SIM_ARRIVE);
    t.Agent(a).params.maxSpeed = 0;
    t.Request(a, 32, 0, 35);
    t.Step();
    float moved[3] = {38, 0, 35};
    // The search was asked for x = 32, in the west quad of tile 15, while the new target at x = 38
    // is in the east quad. The found path therefore needs polygon 1 of that tile added at its end.
    ASSERT_TRUE(t.crowd.AdjustTarget(a, t.m->Ref(15, 1), moved));
    for (int i = 0; i < 60 && t.crowd.GetRequestCount(); ++i)
        t.Step();
    const nmCorridor& c = t.Agent(a).corridor;
    EXPECT_EQ(t.m->Ref(15, 1), c.GetPath()[c.GetPathCount() - 1]);
    EXPECT_NEAR(38, c.GetTarget()[0], 1e-4f);
}

TEST(NavTargetRequest, TopologyOptimisesOnlyTheLargestTimer)
{
    // After a step of 0.1 the first case gives 0.5, 0.8 and 0.7, and only agent 1 is reset to 0.
    // In the second, agents 0 and 1 tie at 0.7 and the lower index wins.
    struct Case { float timers[3]; int chosen; } cases[] = {
        {{0.4f, 0.7f, 0.6f}, 1},
        {{0.6f, 0.6f, 0.2f}, 0},
    };
    for (const Case& c : cases)
    {
        NavTestCrowd t(MakeGridMesh(4));
        for (int i = 0; i < 3; ++i)
        {
            int a = t.Add(2, 0, 5 + 10 * i, NM_SIM_OPTIMIZE_TOPOLOGY);
            t.Agent(a).params.maxSpeed = 0;
            t.Request(a, 38, 0, 35);
        }
        // This step gives the agents their paths. The timers are set after it, so that they hold
        // exactly the case's values when the measured step begins.
        t.Step();
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_GE(t.Agent(i).corridor.GetPathCount(), 3);
            t.Agent(i).topologyTimer = c.timers[i];
        }
        t.Step(1, 0.1f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(i == c.chosen ? 0 : c.timers[i] + 0.1f, t.Agent(i).topologyTimer, 1e-5f) << i;
    }
}
