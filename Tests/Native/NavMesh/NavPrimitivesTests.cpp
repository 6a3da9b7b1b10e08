// Status words, filter, geometry helpers, node pool hashing and the open list's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavGeometry.h"
#include "Runtime/NavMesh/NavNodePool.h"
#include "Runtime/NavMesh/NavResult.h"

TEST(NavPrimitives, FailureIsTheSignBit)
{
    EXPECT_TRUE(NavFailed(kNavFailure | kNavInvalidParam));
    EXPECT_FALSE(NavFailed(kNavSuccess | kNavBufferTooSmall));
    // NavDetail drops the success bit and leaves the two detail bits, 0x20 and 0x40.
    EXPECT_EQ(NavDetail(kNavSuccess | kNavPartialResult | kNavOutOfNodes), 0x60u);
}

TEST(NavPrimitives, EqualTotalsPopAsABDC)
{
    nmSearchNodePool pool(8, 4);
    nmSearchHeap heap(8);
    const char names[] = "ABCD";
    for (int i = 0; i < 4; ++i)
    {
        nmSearchNode* node = pool.GetNode(100 + i);
        node->total = 5.0f;
        heap.Push(node);
    }
    std::string order;
    while (!heap.Empty())
        order += names[heap.Pop()->ref - 100];
    // A binary heap that lifts the left child on a tie and refills the gap from its end goes from
    // A B C D to B D C, then D C. The tie order matters because it can decide which of several
    // equally cheap paths a search finds.
    EXPECT_EQ(order, "ABDC");
}

TEST(NavPrimitives, HeapPopsByTotalAndModifyReorders)
{
    nmSearchNodePool pool(8, 4);
    nmSearchHeap heap(8);
    float totals[] = {4, 1, 3, 2, 5};
    for (int i = 0; i < 5; ++i)
    {
        nmSearchNode* node = pool.GetNode(i + 1);
        node->total = totals[i];
        heap.Push(node);
    }
    // The heap is not told when a total changes, so Modify has to follow before the next Pop.
    // Reference 5 drops from 5 to 0.5 and so moves from last to first.
    nmSearchNode* last = pool.FindNode(5);
    last->total = 0.5f;
    heap.Modify(last);
    std::vector<uint32_t> refs;
    while (!heap.Empty())
        refs.push_back(heap.Pop()->ref);
    EXPECT_EQ(refs, (std::vector<uint32_t>{5, 2, 4, 3, 1}));
}

TEST(NavPrimitives, FullPoolKeepsKnownNodesAndRefusesNewOnes)
{
    nmSearchNodePool pool(2, 2);
    nmSearchNode* a = pool.GetNode(11);
    a->cost = 3.0f;
    // Non-zero cost and bits are planted here so that the checks after Clear can tell a reset node
    // from one with leftovers.
    a->bits = kNavNodeClosed | 7;
    nmSearchNode* b = pool.GetNode(12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.GetNode(11), a);
    EXPECT_EQ(pool.GetNode(11)->cost, 3.0f);
    // Both nodes are taken. A known reference still gets its node with the cost intact, while a
    // new one gets null, which callers must check for.
    EXPECT_EQ(pool.GetNode(13), nullptr);
    EXPECT_EQ(pool.FindNode(13), nullptr);
    // Indices start at 1, so the second node has index 2.
    EXPECT_EQ(pool.NodeIndex(b), 2u);
    EXPECT_EQ(pool.NodeAtIndex(2), b);
    pool.Clear();
    EXPECT_EQ(pool.FindNode(11), nullptr);
    nmSearchNode* fresh = pool.GetNode(13);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->bits, 0u);
    EXPECT_EQ(fresh->cost, 0.0f);
}

TEST(NavPrimitives, NodeHashGoldenValues)
{
    // The bucket of a reference must stay what saved pools and other peers compute.
    struct Case
    {
        uint32_t ref, hash;
    } cases[] = {{0u, 0x4636B9C9u}, {1u, 0x62BAF5A0u}, {0x12345678u, 0x09237EFDu}, {0xFFFFFFFFu, 0xDC8B039Au}};
    for (const Case& c : cases)
        EXPECT_EQ(NavHashRef(c.ref), c.hash) << c.ref;
}

TEST(NavPrimitives, FilterTable)
{
    nmNavPoly ground = {};
    ground.flags = 0x2;
    nmNavPoly bridge = {};
    bridge.flags = 0x1;
    // The type sits in the top two bits of the byte, the area in the low six.
    bridge.areaAndType = kNavPolyBridge << 6;
    struct Case
    {
        const nmNavPoly* poly;
        uint16_t bridgeState;
        uint32_t include, exclude;
        bool passes;
    } cases[] = {
        {&ground, 0, 0x2, 0, true},
        {&ground, 0, 0x1, 0, false},   // no shared bit even with nothing excluded
        {&ground, 0, 0x3, 0x2, false},
        {&bridge, 0, 0x1, 0, false},   // disabled bridge
        {&bridge, 1, 0x1, 0, true},
        {&bridge, 2, 0x1, 0, false},   // occupied but not enabled
    };
    for (const Case& c : cases)
    {
        nmPassFilter filter;
        filter.includeFlags = c.include;
        filter.excludeFlags = c.exclude;
        // The test works on a copy, since the bridge state is written into the polygon. Bit 0 of
        // that state is what opens a bridge: 1 passes, 2 does not.
        nmNavPoly poly = *c.poly;
        if (poly.IsBridge())
            poly.BridgeState() = c.bridgeState;
        EXPECT_EQ(filter.Passes(1, nullptr, &poly), c.passes) << &c - cases;
    }
}

TEST(NavPrimitives, FilterCostUsesTheAreaOfTheLowSixBits)
{
    nmPassFilter filter;
    filter.areaCost[3] = 2.5f;
    nmNavPoly poly = {};
    poly.areaAndType = (kNavPolyBridge << 6) | 3;
    float a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
    // The length includes the height: sqrt(9 + 16) = 5, times 2.5 for area 3. Indexing with the
    // whole byte would miss area 3 because of the type bits above it.
    EXPECT_FLOAT_EQ(filter.Cost(a, b, &poly), 12.5f);
}

TEST(NavGeometry, DistancePtSegSqr2D)
{
    // The heights 5 and 9 must not count: in x and z, p is 2 away from the middle of the segment,
    // hence 4.
    float a[3] = {1, 5, 1}, b[3] = {3, 9, 1}, t;
    float p[3] = {2, 0, 3};
    EXPECT_FLOAT_EQ(DistancePtSegSqr2D(p, a, b, t), 4.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    float beyond[3] = {5, 0, 1};
    EXPECT_FLOAT_EQ(DistancePtSegSqr2D(beyond, a, b, t), 4.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);
    // Zero length: the distance to the start, t clamped.
    for (float px : {-2.0f, 4.0f})
    {
        float q[3] = {px, 0, 1};
        // Both points lie 3 away, so the result is 9. The two ends coincide, so either clamped t
        // names the same point.
        EXPECT_FLOAT_EQ(DistancePtSegSqr2D(q, a, a, t), (px - 1) * (px - 1));
        EXPECT_TRUE(t == 0.0f || t == 1.0f);
    }
}

TEST(NavGeometry, ClosestHeightOnTriangleAcceptsPointsOnEdges)
{
    float a[3] = {0, 1, 0}, b[3] = {0, 3, 2}, c[3] = {2, 5, 0}, h = -1;
    float inside[3] = {0.5f, 0, 0.5f};
    ASSERT_TRUE(ClosestHeightOnTriangle(inside, a, b, c, h));
    // The weights are x / 2 = 0.25 for c, which is 4 higher than a, and z / 2 = 0.25 for b, which
    // is 2 higher, giving 2.5.
    EXPECT_FLOAT_EQ(h, 1 + 0.25f * 4 + 0.25f * 2);
    float onEdge[3] = {1, 0, 1 + 5e-5f};   // the hypotenuse, within 1e-4
    EXPECT_TRUE(ClosestHeightOnTriangle(onEdge, a, b, c, h));
    float outside[3] = {1.1f, 0, 1.1f};
    EXPECT_FALSE(ClosestHeightOnTriangle(outside, a, b, c, h));
}

TEST(NavGeometry, PolygonTests)
{
    const float square[] = {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0};
    float in[3] = {0.5f, 0, 0.5f}, edge[3] = {0, 0, 0.5f}, out[3] = {1.5f, 0, 0.5f};
    EXPECT_TRUE(PointInConvexPoly(in, square, 4));
    EXPECT_TRUE(PointInConvexPoly(edge, square, 4));
    EXPECT_FALSE(PointInConvexPoly(out, square, 4));

    float d[4], t[4];
    EXPECT_FALSE(DistancePtPolyEdgesSqr(out, square, 4, d, t));
    EXPECT_FLOAT_EQ(d[2], 0.25f);   // edge 2 runs x = 1
    EXPECT_TRUE(DistancePtPolyEdgesSqr(in, square, 4, d, t));

    // Two squares sharing the edge x = 1 do not overlap; shifted into each other they do.
    const float next[] = {1, 0, 0, 1, 0, 1, 2, 0, 1, 2, 0, 0};
    const float into[] = {0.9f, 0, 0, 0.9f, 0, 1, 2, 0, 1, 2, 0, 0};
    EXPECT_FALSE(OverlapPolyPoly2D(square, 4, next, 4));
    EXPECT_TRUE(OverlapPolyPoly2D(square, 4, into, 4));
}

TEST(NavGeometry, IntersectSegmentPoly2D)
{
    const float square[] = {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0};
    float tmin, tmax;
    int enter, leave;
    float p0[3] = {-1, 0, 0.5f}, p1[3] = {2, 0, 0.5f};
    ASSERT_TRUE(IntersectSegmentPoly2D(p0, p1, square, 4, tmin, tmax, enter, leave));
    // The segment is 3 long in x and meets x = 0 after 1 and x = 1 after 2. Edge i runs from
    // vertex i to i + 1, so these are edges 0 and 2.
    EXPECT_FLOAT_EQ(tmin, 1.0f / 3);
    EXPECT_FLOAT_EQ(tmax, 2.0f / 3);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(leave, 2);
    // Parallel to the edge z = 0 and outside it.
    float q0[3] = {-1, 0, -0.5f}, q1[3] = {2, 0, -0.5f};
    EXPECT_FALSE(IntersectSegmentPoly2D(q0, q1, square, 4, tmin, tmax, enter, leave));
    // Ending inside: no leave edge.
    float r0[3] = {0.2f, 0, 0.2f}, r1[3] = {0.8f, 0, 0.8f};
    ASSERT_TRUE(IntersectSegmentPoly2D(r0, r1, square, 4, tmin, tmax, enter, leave));
    EXPECT_EQ(leave, -1);
}
