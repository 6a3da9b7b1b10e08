// The path request queue: slots, handles, the iteration budget and discarding untaken results.
#include <gtest/gtest.h>

#include "Runtime/NavMesh/NavPathRequestQueue.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
// The mesh is declared before the queue because Init hands the queue its address: members are
// built in order and destroyed in reverse, so the mesh outlives the queue.
struct QueueFixture
{
    std::unique_ptr<NavTestMesh> m = MakeGridMesh(16);
    nmPathRequestQueue queue;
    float start[3] = {1, 0, 1};
    float goal[3] = {159, 0, 159};

    QueueFixture() { EXPECT_TRUE(queue.Init(256, 4096, &m->mesh)); }
    // Both positions are the same point, but the two references differ, so this is a real search
    // over neighbouring polygons and not the one-polygon case that finishes on begin.
    uint32_t RequestShort() { return queue.Request(m->Ref(0, 0), m->Ref(0, 1), start, start, &m->filter); }
};
}

TEST(NavPathRequestQueue, NinthRequestGetsNoHandle)
{
    QueueFixture f;
    // No Update runs in between, so nothing frees a slot: the first eight requests fill the queue
    // and the ninth gets 0, the value that means no handle.
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(f.RequestShort(), 0u);
    EXPECT_EQ(f.RequestShort(), 0u);
    EXPECT_EQ(f.queue.GetStatus(12345), kNavFailure);
}

TEST(NavPathRequestQueue, ResultIsTakenOnceAndCutToTheCallersSize)
{
    QueueFixture f;
    uint32_t handle = f.RequestShort();
    EXPECT_EQ(f.queue.GetStatus(handle), 0u);
    f.queue.Update(100);
    EXPECT_EQ(f.queue.GetStatus(handle), kNavSuccess);
    nmNavRef path[4];
    int count = 0;
    int32_t stamp = 0;
    // The path is cut to one reference yet the status stays plain kNavSuccess, unlike
    // FinishPathSearch, which adds kNavBufferTooSmall. Taking also frees the handle, so asking
    // again with more room cannot fetch the rest.
    ASSERT_EQ(f.queue.TakeResult(handle, path, &count, &stamp, 1), kNavSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(path[0], f.m->Ref(0, 0));
    EXPECT_EQ(stamp, f.m->mesh.stamp);
    EXPECT_EQ(f.queue.TakeResult(handle, path, &count, &stamp, 4), kNavFailure);
}

TEST(NavPathRequestQueue, UntakenResultIsFreedOnTheThirdFind)
{
    QueueFixture f;
    uint32_t handle = f.RequestShort();
    f.queue.Update(100);   // searched and finished
    for (int find = 1; find <= 2; ++find)
    {
        f.queue.Update(100);
        EXPECT_EQ(f.queue.GetStatus(handle), kNavSuccess) << find;
    }
    f.queue.Update(100);
    EXPECT_EQ(f.queue.GetStatus(handle), kNavFailure);
}

TEST(NavPathRequestQueue, BudgetSpansUpdatesAndKeepsTheHead)
{
    QueueFixture f;
    uint32_t longSearch = f.queue.Request(f.m->Ref(0, 0), f.m->Ref(255, 1), f.start, f.goal, &f.m->filter);
    uint32_t waiting = f.RequestShort();
    f.queue.Update(100);
    EXPECT_EQ(f.queue.GetStatus(longSearch), kNavInProgress);
    EXPECT_EQ(f.queue.GetStatus(waiting), 0u);   // not started while the head searches
    int updates = 1;
    // The cap of 100 makes a search that does not end fail the checks below instead of hanging the
    // test run.
    while (f.queue.GetStatus(longSearch) == kNavInProgress && updates < 100)
    {
        f.queue.Update(100);
        updates++;
    }
    EXPECT_GT(updates, 1);
    EXPECT_EQ(f.queue.GetStatus(longSearch), kNavSuccess);
    nmNavRef path[256];
    int count = 0;
    int32_t stamp;
    ASSERT_EQ(f.queue.TakeResult(longSearch, path, &count, &stamp, 256), kNavSuccess);
    EXPECT_EQ(count, 47);   // 31 cells east and 15 north, plus the start
    f.queue.Update(100);
    EXPECT_EQ(f.queue.GetStatus(waiting), kNavSuccess);
}

TEST(NavPathRequestQueue, HandlesSkipZeroWhenTheyWrap)
{
    QueueFixture f;
    f.queue.SetNextHandle(0xFFFFFFFFu);
    // After the largest handle the counter would give 0, which reads as a refused request, so 1
    // follows.
    EXPECT_EQ(f.RequestShort(), 0xFFFFFFFFu);
    EXPECT_EQ(f.RequestShort(), 1u);
}

TEST(NavPathRequestQueue, FailedSearchIsFinishedWithFailure)
{
    QueueFixture f;
    // Request still gives out a handle for the zero end reference; the error shows in the status
    // after Update.
    uint32_t handle = f.queue.Request(f.m->Ref(0, 0), 0, f.start, f.goal, &f.m->filter);
    f.queue.Update(100);
    EXPECT_TRUE(NavFailed(f.queue.GetStatus(handle)));
    EXPECT_NE(f.queue.GetStatus(handle), kNavFailure);   // the slot still holds it: invalid parameter
}
