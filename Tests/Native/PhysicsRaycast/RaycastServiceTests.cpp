// The batch ray-cast service of particle collision: nearest hits, short segments, the candidate
// cap, and batches from several job workers at once.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/ControllerHitReport.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/PhysicsKitAllocator.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysXRaycast.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Registered as a global environment, so its SetUp runs once before the first test and the scene
// it checks for is shared by the tests below.
class PhysicsStartup : public EngineClassesEnvironment
{
public:
    void SetUp() override
    {
        EngineClassesEnvironment::SetUp();
        // The physics manager goes into its context slot only after the base environment has set
        // up the engine classes. The scene is then asserted because the fixture dereferences
        // GetDynamicsScene() without a check; a fatal failure here keeps googletest from running
        // the tests.
        ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));
        ASSERT_NE(nullptr, GetDynamicsScene());
    }
};
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new PhysicsStartup);

// Static unit boxes of the main scene, released after each test.
class RaycastServiceTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The scene outlives the fixture, so a box left in it would be hit by the segments of a
        // later test and would count towards the 256-shape cap.
        for (NxActor* actor : m_Boxes)
            GetDynamicsScene()->releaseActor(*actor);
    }

    // Box dimensions are half extents: 0.5 on each axis gives a box of side 1, so a center at z =
    // 2 covers 1.5 to 2.5. The actor descriptor holds only a pointer to the shape descriptor,
    // which therefore has to live until createActor returns.
    void AddBox(const Vector3f& center)
    {
        NxBoxShapeDesc shape;
        shape.dimensions = Vector3f(0.5f, 0.5f, 0.5f);
        NxActorDesc actor;
        actor.shapes.push_back(&shape);
        actor.globalPose = NxMat34(center, Quaternionf::identity());
        m_Boxes.push_back(GetDynamicsScene()->createActor(actor));
        ASSERT_NE(nullptr, m_Boxes.back());
    }

    // A row of boxes along x, 2 apart, and short segments falling onto each from above.
    std::vector<RaycastSegment> BoxRow(int count)
    {
        std::vector<RaycastSegment> segments;
        for (int i = 0; i < count; ++i)
        {
            // The i % 5 term shifts a segment by 0 to 0.4 from its box's center, inside the half
            // width of 0.5, so that neighbouring hits differ by more than the spacing. For i = 7
            // the box covers x 13.5 to 14.5 and the segment falls at x = 14.2, crossing the top
            // face at y = 0.5.
            AddBox(Vector3f(2.0f * i, 0, 0));
            segments.push_back(RaycastSegment{ Vector3f(2.0f * i + 0.1f * (i % 5), 1.5f, 0), Vector3f(2.0f * i + 0.1f * (i % 5), 0.2f, 0) });
        }
        return segments;
    }

    std::vector<NxActor*> m_Boxes;
};

// Gives BatchRaycast room for one hit per segment, then cuts the vector to the count it returns.
// Segments that miss leave no entry, so a hit has to be matched to its segment by its index field.
// The default mask of -1 has every layer bit set.
std::vector<RaycastSegmentHit> Cast(const std::vector<RaycastSegment>& segments, int layerMask = -1, bool staticOnly = false)
{
    std::vector<RaycastSegmentHit> hits(segments.size());
    hits.resize(GetRaycastService()->BatchRaycast(segments.data(), segments.size(), hits.data(), layerMask, staticOnly));
    return hits;
}

// One instance is shared by the four jobs, which only read it. It points at vectors owned by the
// test, so these must stay alive and unchanged until the group has finished.
struct WorkerBatch
{
    const std::vector<RaycastSegment>* segments;
    const std::vector<RaycastSegmentHit>* expected;
    int rounds;
};

// Job entry point: repeats the batch and returns the number of differing hits, which the scheduler
// stores as the job's result. A different hit count ends it at once, since the comparison by
// position below would otherwise read past the shorter vector.
int CastAndCompare(void* data)
{
    const WorkerBatch& batch = *static_cast<WorkerBatch*>(data);
    int mismatches = 0;
    for (int round = 0; round < batch.rounds; ++round)
    {
        const std::vector<RaycastSegmentHit> hits = Cast(*batch.segments);
        if (hits.size() != batch.expected->size())
            return ++mismatches;
        for (size_t i = 0; i < hits.size(); ++i)
            mismatches += hits[i].index != (*batch.expected)[i].index || hits[i].point != (*batch.expected)[i].point ? 1 : 0;
    }
    return mismatches;
}
}

TEST_F(RaycastServiceTest, TheHitNearestTheSegmentStartWins)
{
    ASSERT_NE(nullptr, GetRaycastService());
    // The farther box is added first, so taking the first shape created would give z = 5.5 instead
    // of the expected 1.5.
    AddBox(Vector3f(0, 0, 6));
    AddBox(Vector3f(0, 0, 2));
    const std::vector<RaycastSegmentHit> forward = Cast({ { Vector3f(0, 0, -1), Vector3f(0, 0, 10) } });
    ASSERT_EQ(1u, forward.size());
    EXPECT_EQ(0u, forward[0].index);
    EXPECT_FLOAT_EQ(1.5f, forward[0].point.z);
    EXPECT_EQ(Vector3f(0, 0, -1), forward[0].normal);
    // The first segment runs above both boxes and misses, so the only hit carries index 1 although
    // it sits at position 0 of the result. Coming from z = 10, the second segment meets the box at
    // z = 6 on its far face, 6.5.
    const std::vector<RaycastSegmentHit> back = Cast({ { Vector3f(0, 5, 0), Vector3f(0, 6, 0) }, { Vector3f(0, 0, 10), Vector3f(0, 0, -1) } });
    ASSERT_EQ(1u, back.size());
    EXPECT_EQ(1u, back[0].index);
    EXPECT_FLOAT_EQ(6.5f, back[0].point.z);
    // Masked layers and a segment that stops short hit nothing.
    EXPECT_TRUE(Cast({ { Vector3f(0, 0, -1), Vector3f(0, 0, 10) } }, 1 << 5).empty());
    // The nearer box begins at z = 1.5, just beyond the segment's end at 1.4.
    EXPECT_TRUE(Cast({ { Vector3f(0, 0, -1), Vector3f(0, 0, 1.4f) } }).empty());
}

TEST_F(RaycastServiceTest, AZeroLengthSegmentHitsNothing)
{
    AddBox(Vector3f::zero);
    // Inside the box: a real segment there hits at its start, a zero-length one is skipped.
    EXPECT_EQ(1u, Cast({ { Vector3f(0, 0.2f, 0), Vector3f(0, 0.1f, 0) } }).size());
    EXPECT_TRUE(Cast({ { Vector3f(0, 0.2f, 0), Vector3f(0, 0.2f, 0) } }).empty());
    // An empty batch passes a count of 0 together with vector pointers that may be null.
    EXPECT_TRUE(Cast({}).empty());
}

TEST_F(RaycastServiceTest, OnlyTheFirst256ShapesTheSceneFindsTakePart)
{
    const std::vector<RaycastSegment> segments = BoxRow(257);
    // The scene's own order decides which shape is left out: ask it with room for all.
    NxBox bounds;
    // These bounds enclose all the segments: x from -0.5 to 512.5 and y from 0.19 to 1.51, around
    // segments that run from 1.5 down to 0.2. The boxes reach up to y = 0.5, so all 257 overlap.
    bounds.center = Vector3f(256.0f, 0.85f, 0);
    bounds.extents = Vector3f(256.5f, 0.66f, 0.01f);
    std::vector<NxShape*> all(300);
    ASSERT_EQ(257u, GetDynamicsScene()->overlapOBBShapes(bounds, NX_ALL_SHAPES, 300, all.data(), 0xFFFFFFFFu));
    NxBounds3 leftOut;
    // Index 256 is the 257th shape found, the first one beyond the cap. The middle of its world
    // bounds gives the x of the box that must go without a hit.
    all[256]->getWorldBounds(leftOut);
    const float leftOutX = (leftOut.min.x + leftOut.max.x) * 0.5f;

    const std::vector<RaycastSegmentHit> hits = Cast(segments);
    ASSERT_EQ(256u, hits.size());
    // A hit lies at most 0.4 from the center of its own box, and the next center is 2 away. A
    // distance above 0.5 from the left-out center therefore shows that the hit belongs to another
    // box.
    for (const RaycastSegmentHit& hit : hits)
        EXPECT_GT(std::fabs(hit.point.x - leftOutX), 0.5f) << hit.index;
}

TEST_F(RaycastServiceTest, BatchesFromFourJobWorkersAtOnceMatchTheMainThreadsResults)
{
    const std::vector<RaycastSegment> segments = BoxRow(40);
    const std::vector<RaycastSegmentHit> expected = Cast(segments);
    ASSERT_EQ(40u, expected.size());
    JobScheduler scheduler(4, 2);
    const int group = scheduler.BeginGroup(4);
    ASSERT_GE(group, 0);
    WorkerBatch batch = { &segments, &expected, 50 };
    // Starting at -1 makes a job that never stored its result fail the check for 0.
    int results[4] = { -1, -1, -1, -1 };
    for (int& result : results)
        ASSERT_TRUE(scheduler.SubmitJob(group, CastAndCompare, &batch, &result));
    // Has to come before the results are read, and before the batch and its vectors go out of
    // scope, because the jobs use them through pointers.
    scheduler.WaitForGroup(group);
    for (int result : results)
        EXPECT_EQ(0, result);
}

// Stops and restarts physics for the whole program, so it relies on the fixture tests having
// released their boxes. Everything wanted from the holder is read before StopPhysics, after which
// the old pointer is no longer used. The live block count of 0 shows that the kit gave back all
// its memory.
TEST(PhysicsStartupTest, ShutdownLeavesNoControllerManagerAndStartUpMakesOne)
{
    ControllerManagerHolder* holder = GetControllerManagerHolder();
    ASSERT_NE(nullptr, holder);
    EXPECT_NE(nullptr, holder->manager);
    EXPECT_EQ(holder->allocator, holder->manager->getAllocator());
    EXPECT_TRUE(holder->controllers.empty());
    StopPhysics();
    EXPECT_EQ(nullptr, GetControllerManagerHolder());
    EXPECT_EQ(nullptr, GetRaycastService());
    EXPECT_EQ(0, PhysicsKitAllocator::GetLiveBlockCount());
    // Physics again for the tests that follow.
    ASSERT_TRUE(StartPhysics(NX_PHYSICS_SDK_VERSION));
    EXPECT_NE(nullptr, GetControllerManagerHolder());
    EXPECT_NE(nullptr, GetRaycastService());
}
