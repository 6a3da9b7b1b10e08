// The path corridor: merges, moves of both ends, corners, shortcuts and bridge crossings.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/NavMesh/NavCorridor.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
// Takes the path, its length, its capacity, the visited polygons and their number, changes the
// path in place and returns its new length.
typedef int (*MergeFunction)(nmNavRef*, int, int, const nmNavRef*, int);

// The path is a copy, so the table stays unchanged. It is grown to the capacity before the call
// because the merge may write that far, and cut to the returned length afterwards. The capacity
// must not be below the path's length, since the count is taken before the resize.
std::vector<nmNavRef> Merge(MergeFunction merge, std::vector<nmNavRef> path, int capacity,
                            const std::vector<nmNavRef>& visited)
{
    int count = int(path.size());
    path.resize(capacity);
    path.resize(merge(path.data(), count, capacity, visited.data(), int(visited.size())));
    return path;
}

std::vector<nmNavRef> PathOf(const nmCorridor& c)
{
    return std::vector<nmNavRef>(c.GetPath(), c.GetPath() + c.GetPathCount());
}

// The corridor is initialised with the address of the mesh, so the mesh is declared first and
// destroyed last. The capacity of 16 is just enough for the longest path used in these tests.
struct CorridorFixture
{
    std::unique_ptr<NavTestMesh> m;
    nmCorridor corridor;

    explicit CorridorFixture(std::unique_ptr<NavTestMesh> mesh) : m(std::move(mesh))
    {
        EXPECT_TRUE(corridor.Init(&m->mesh, 16));
    }
};
}

// Merging at the start joins the lists at their furthest common polygon and puts the later visited
// ones in front, newest first. Path 2, 3, 4 with visited 2, 8, 9 would become 9, 8, 2, 3, 4, and a
// capacity of 3 leaves 9, 8, 2. Lists with nothing in common leave the path as it was.
TEST(NavCorridor, MergeTables)
{
    // At the end, visited polygons are appended in walking order after the common one: 1, 2, 3
    // with 3, 4, 5 gives 1 to 5. Walking back cuts the path, so 1, 2, 3, 4 with 4, 3, 2 gives 1,
    // 2. A shortcut keeps its own order and replaces everything up to the common polygon: 1, 9, 4
    // over 1 to 5 gives 1, 9, 4, 5.
    struct Case
    {
        const char* what;
        MergeFunction merge;
        std::vector<nmNavRef> path;
        int capacity;
        std::vector<nmNavRef> visited;
        std::vector<nmNavRef> expected;
    } cases[] = {
        {"start: moved forward two", MergeVisitedAtStart, {1, 2, 3, 4}, 8, {1, 2, 3}, {3, 4}},
        {"start: moved back off the path", MergeVisitedAtStart, {2, 3, 4}, 8, {2, 9}, {9, 2, 3, 4}},
        {"start: cut to capacity", MergeVisitedAtStart, {2, 3, 4}, 3, {2, 8, 9}, {9, 8, 2}},
        {"start: nothing common", MergeVisitedAtStart, {1, 2, 3}, 8, {7, 8}, {1, 2, 3}},
        {"end: target moved on", MergeVisitedAtEnd, {1, 2, 3}, 8, {3, 4, 5}, {1, 2, 3, 4, 5}},
        {"end: target moved back", MergeVisitedAtEnd, {1, 2, 3, 4}, 8, {4, 3, 2}, {1, 2}},
        {"end: cut to capacity", MergeVisitedAtEnd, {1, 2, 3}, 4, {3, 4, 5}, {1, 2, 3, 4}},
        {"end: nothing common", MergeVisitedAtEnd, {1, 2, 3}, 8, {7, 8}, {1, 2, 3}},
        {"shortcut over the middle", MergeShortcutAtStart, {1, 2, 3, 4, 5}, 8, {1, 9, 4}, {1, 9, 4, 5}},
        {"shortcut ending on the start", MergeShortcutAtStart, {1, 2, 3}, 8, {1}, {1, 2, 3}},
        {"shortcut with nothing common", MergeShortcutAtStart, {1, 2, 3}, 8, {7, 8}, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Merge(c.merge, c.path, c.capacity, c.visited), c.expected) << c.what;
}

TEST(NavCorridor, MovePositionFollowsTheSurfaceAndIgnoresVerticalMoves)
{
    CorridorFixture f(MakeTwoQuadMesh());
    float start[3] = {2, 0.25f, 5};
    // Reset takes the position as given: the height of 0.25 is not pulled down to the surface.
    f.corridor.Reset(f.m->Ref(0, 0), start);
    EXPECT_EQ(f.corridor.GetMeshStamp(), f.m->mesh.stamp);
    float above[3] = {2, 5, 5};
    f.corridor.MovePosition(above, f.m->query, &f.m->filter);
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[1], 0.25f);   // not even a height correction
    // A move with a horizontal part does land on the surface: the requested height of 3 becomes 0.
    float across[3] = {7, 3, 6};
    f.corridor.MovePosition(across, f.m->query, &f.m->filter);
    // The target stays in the first polygon, so the corridor now runs back to it.
    EXPECT_EQ(PathOf(f.corridor), (std::vector<nmNavRef>{f.m->Ref(0, 1), f.m->Ref(0, 0)}));
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[0], 7);
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[1], 0);
    float next[3] = {8, 0, 2};
    f.corridor.MoveTarget(next, f.m->query, &f.m->filter);
    // Position and target share the second polygon again: the corridor shrinks to it.
    EXPECT_EQ(PathOf(f.corridor), std::vector<nmNavRef>{f.m->Ref(0, 1)});
    EXPECT_FLOAT_EQ(f.corridor.GetTarget()[0], 8);
}

TEST(NavCorridor, MovesOnAStalePolygonLeaveTheCorridorAlone)
{
    CorridorFixture f(MakeTwoQuadMesh());
    float start[3] = {2, 0, 5};
    f.corridor.Reset(f.m->Ref(0, 0), start);
    // Removing the tile makes the corridor's only reference stale. Both moves below must then
    // change neither the path nor either end.
    ASSERT_EQ(f.m->mesh.RemoveTile(f.m->Ref(0, 0)), kNavSuccess);
    float to[3] = {3, 0, 6};
    f.corridor.MovePosition(to, f.m->query, &f.m->filter);
    f.corridor.MoveTarget(to, f.m->query, &f.m->filter);
    // The reference the first polygon had before its tile was removed, put together by hand; the
    // corridor must still hold exactly this value.
    nmNavRef stale = f.m->mesh.EncodeRef(1, 0, 0);
    EXPECT_EQ(PathOf(f.corridor), std::vector<nmNavRef>{stale});
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[0], 2);
    EXPECT_FLOAT_EQ(f.corridor.GetTarget()[0], 2);
    // The corridor keeps the stamp it took at Reset, while removing the tile changed the mesh's.
    // Comparing the two reveals that the mesh has changed.
    EXPECT_NE(f.corridor.GetMeshStamp(), f.m->mesh.stamp);
}

TEST(NavCorridor, CornersStopAtTheFirstBridgeEntry)
{
    CorridorFixture f(MakeBridgeMesh());
    nmNavRef path[] = {f.m->Ref(0, 0), f.m->Ref(0, 2), f.m->Ref(0, 1)};
    float start[3] = {1, 0, 2}, goal[3] = {9, 2, 8};
    f.corridor.Reset(path[0], start);
    f.corridor.SetPath(goal, path, 3, false);
    float verts[4 * 3];
    uint8_t flags[4];
    nmNavRef refs[4];
    // There is room for four corners, but the search ends at the bridge entry at x = 3.5 and
    // returns 1. The goal beyond the bridge is not reported.
    ASSERT_EQ(f.corridor.FindCorners(verts, flags, refs, 4, f.m->query, &f.m->filter), 1);
    EXPECT_EQ(flags[0], kNavStraightPathBridge);
    EXPECT_FLOAT_EQ(verts[0], 3.5f);
    // Standing on the bridge entry (within the corner tolerance of 0.01) keeps that corner.
    float onEntry[3] = {3.495f, 0, 5};
    f.corridor.Reset(path[0], onEntry);
    f.corridor.SetPath(goal, path, 3, false);
    // The agent is 0.005 short of the entry, inside the tolerance, and the corner must still name
    // the bridge, path[1].
    ASSERT_EQ(f.corridor.FindCorners(verts, flags, refs, 4, f.m->query, &f.m->filter), 1);
    EXPECT_EQ(refs[0], path[1]);
}

TEST(NavCorridor, CrossingABridge)
{
    CorridorFixture f(MakeBridgeMesh());
    nmNavRef ground = f.m->Ref(0, 0), bridge = f.m->Ref(0, 2), far = f.m->Ref(0, 1);
    // The agent stands exactly on the entry of the bridge; from and to receive its two ends.
    float start[3] = {3.5f, 0, 5}, goal[3] = {9, 2, 8}, from[3], to[3];
    nmNavRef path[] = {ground, bridge, far};
    f.corridor.Reset(ground, start);
    f.corridor.SetPath(goal, path, 3, false);
    // Entered from the ground polygon: the walked polygons and the bridge go, the far end is reached.
    ASSERT_TRUE(f.corridor.MoveOverBridge(bridge, from, to, f.m->query));
    EXPECT_EQ(PathOf(f.corridor), std::vector<nmNavRef>{far});
    EXPECT_FLOAT_EQ(from[0], 3.5f);
    EXPECT_FLOAT_EQ(to[0], 6.5f);
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[0], 6.5f);
    // The first crossing took the bridge out of the path, so it cannot be crossed a second time.
    EXPECT_FALSE(f.corridor.MoveOverBridge(bridge, from, to, f.m->query));
    // With the bridge first, it stays, and no previous polygon names the entry side.
    nmNavRef onBridge[] = {bridge, far};
    f.corridor.SetPath(goal, onBridge, 2, false);
    ASSERT_TRUE(f.corridor.MoveOverBridge(bridge, from, to, f.m->query));
    EXPECT_EQ(PathOf(f.corridor), (std::vector<nmNavRef>{bridge, far}));
    // The ends come out the other way round than in the first crossing, so a caller must not rely
    // on the direction when the path starts with the bridge.
    EXPECT_FLOAT_EQ(from[0], 6.5f);
    EXPECT_FLOAT_EQ(to[0], 3.5f);
}

TEST(NavCorridor, OptimizeVisibilityTakesAShortcut)
{
    CorridorFixture f(MakeGridMesh(2));
    // A detour through the row above back down into the tile's other half.
    nmNavRef path[] = {f.m->Ref(0, 0), f.m->Ref(2, 0), f.m->Ref(2, 1), f.m->Ref(0, 1)};
    float start[3] = {2, 0, 5}, goal[3] = {8, 0, 5};
    f.corridor.Reset(path[0], start);
    f.corridor.SetPath(goal, path, 4, false);
    // The goal is exactly 6 units away, equal to the range given. The straight line at z = 5
    // passes only through the two halves of tile 0, so these replace the four-polygon detour.
    f.corridor.OptimizeVisibility(goal, 6.0f, f.m->query, &f.m->filter);
    EXPECT_EQ(PathOf(f.corridor), (std::vector<nmNavRef>{f.m->Ref(0, 0), f.m->Ref(0, 1)}));
}

TEST(NavCorridor, OptimizeTopologyWithinEightIterations)
{
    CorridorFixture f(MakeGridMesh(8));
    // Tiles are numbered along a row, so in a grid eight wide tile 8 lies directly above tile 0.
    nmNavRef detour[] = {f.m->Ref(0, 0), f.m->Ref(8, 0), f.m->Ref(8, 1), f.m->Ref(0, 1)};
    float start[3] = {2, 0, 5}, goal[3] = {8, 0, 5};
    f.corridor.Reset(detour[0], start);
    f.corridor.SetPath(goal, detour, 2, false);
    EXPECT_FALSE(f.corridor.OptimizeTopology(f.m->query, &f.m->filter));   // fewer than three
    f.corridor.SetPath(goal, detour, 4, false);
    ASSERT_TRUE(f.corridor.OptimizeTopology(f.m->query, &f.m->filter));
    EXPECT_EQ(PathOf(f.corridor), (std::vector<nmNavRef>{f.m->Ref(0, 0), f.m->Ref(0, 1)}));

    // A corridor across the whole grid needs more than eight iterations: nothing changes.
    std::vector<nmNavRef> across;
    // Lists both halves of each of the eight tiles in a row, 16 polygons in walking order, which
    // fills the corridor to its capacity.
    for (int x = 0; x < 8; ++x)
        for (int half = 0; half < 2; ++half)
            across.push_back(f.m->Ref(x, half));
    float far[3] = {78, 0, 5};
    f.corridor.SetPath(far, across.data(), 16, false);
    // The search runs out of iterations before reaching the end. It must then return false and
    // leave the path whole, not swap in a partial result.
    EXPECT_FALSE(f.corridor.OptimizeTopology(f.m->query, &f.m->filter));
    EXPECT_EQ(PathOf(f.corridor), across);
}

TEST(NavCorridor, ResetSetPathAndCollapse)
{
    CorridorFixture f(MakeLCorridorMesh());
    float start[3] = {1, 0, 1}, goal[3] = {9, 0, 9};
    nmNavRef path[] = {f.m->Ref(0, 0), f.m->Ref(0, 1), f.m->Ref(0, 2)};
    f.corridor.Reset(path[0], start);
    EXPECT_EQ(f.corridor.GetFlags(), kNavCorridorValid);
    // The last argument marks the path as partial, and the flag is added to the valid one.
    f.corridor.SetPath(goal, path, 3, true);
    EXPECT_EQ(f.corridor.GetFlags(), kNavCorridorValid | kNavCorridorPartial);
    // Clears only the valid flag; the partial flag belongs to the path and stays.
    f.corridor.SetValid(0);
    EXPECT_EQ(f.corridor.GetFlags(), kNavCorridorPartial);
    // Keeps the last polygon and moves the position to the target, so the agent ends at x = 9 with
    // a path of one polygon.
    f.corridor.CollapseToEnd();
    EXPECT_EQ(PathOf(f.corridor), std::vector<nmNavRef>{path[2]});
    EXPECT_FLOAT_EQ(f.corridor.GetPosition()[0], 9);
}
