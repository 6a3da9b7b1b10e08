// The sliced A* search, its finish steps and string pulling.
#include <gtest/gtest.h>

#include <vector>

#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
struct PathResult
{
    nmResult status;
    std::vector<nmNavRef> path;
};

// Runs one whole search: begin, update in slices until the status leaves in-progress, finish. A
// failed begin returns at once with an empty path. When both ends are in one polygon, begin
// already reports success, the loop is skipped and finish still delivers the path. The final
// status is the one from finish, so its partial and buffer bits reach the caller.
PathResult SearchPath(NavTestMesh& m, nmNavRef startRef, const float* start, nmNavRef endRef, const float* end,
                      int capacity = 64)
{
    PathResult r;
    r.status = m.query->BeginPathSearch(startRef, endRef, start, end, &m.filter);
    if (NavFailed(r.status))
        return r;
    while (NavInProgress(r.status))
        r.status = m.query->UpdatePathSearch(1000, nullptr);
    r.path.resize(capacity);
    int count = 0;
    r.status = m.query->FinishPathSearch(r.path.data(), &count, capacity);
    r.path.resize(count);
    return r;
}

// The height is left out of the comparison. The flags expected in these tests are 1 for the start,
// 2 for the end, 4 where a bridge is entered and 0 for a plain corner.
struct Corner
{
    float x, z;
    uint8_t flag;
};

void ExpectCorners(const float* points, const uint8_t* flags, int count, const std::vector<Corner>& expected)
{
    // The sizes must match before the loop, which indexes expected by i. A fatal assertion leaves
    // just this helper; the calling test goes on.
    ASSERT_EQ(count, int(expected.size()));
    for (int i = 0; i < count; ++i)
    {
        EXPECT_NEAR(points[i * 3], expected[i].x, 1e-4) << i;
        EXPECT_NEAR(points[i * 3 + 2], expected[i].z, 1e-4) << i;
        EXPECT_EQ(flags[i], expected[i].flag) << i;
    }
}
}

TEST(NavPathSearch, OnePolygonPath)
{
    auto m = MakeTwoQuadMesh();
    float a[3] = {1, 0, 1}, b[3] = {4, 0, 9};
    EXPECT_EQ(m->query->BeginPathSearch(m->Ref(0, 0), m->Ref(0, 0), a, b, &m->filter), kNavSuccess);
    PathResult r = SearchPath(*m, m->Ref(0, 0), a, m->Ref(0, 0), b);
    EXPECT_EQ(r.status, kNavSuccess);
    EXPECT_EQ(r.path, std::vector<nmNavRef>{m->Ref(0, 0)});
}

TEST(NavPathSearch, InvalidEndsFail)
{
    auto m = MakeTwoQuadMesh();
    float a[3] = {1, 0, 1};
    EXPECT_EQ(m->query->BeginPathSearch(0, m->Ref(0, 0), a, a, &m->filter), kNavFailure | kNavInvalidParam);
    EXPECT_EQ(m->query->BeginPathSearch(m->Ref(0, 0), m->Ref(1, 0), a, a, &m->filter), kNavFailure | kNavInvalidParam);
    // Neither begin succeeded, so there is no search to continue: update and finish return plain
    // kNavFailure without the invalid-parameter bit. The count starts at 9 to show that finish
    // itself writes the 0.
    EXPECT_EQ(m->query->UpdatePathSearch(10, nullptr), kNavFailure);
    nmNavRef path[4];
    int count = 9;
    EXPECT_EQ(m->query->FinishPathSearch(path, &count, 4), kNavFailure);
    EXPECT_EQ(count, 0);
}

TEST(NavPathSearch, UnreachableGoalGivesAPartialPathToTheClosestPolygon)
{
    auto m = MakeBridgeMesh(0);   // the bridge is disabled
    float a[3] = {1, 0, 5}, b[3] = {9, 2, 5};
    PathResult r = SearchPath(*m, m->Ref(0, 0), a, m->Ref(0, 1), b);
    // The way across is closed, so the start polygon is the closest one reached. This still counts
    // as success, and it is the partial bit that tells the caller the goal was missed.
    EXPECT_EQ(r.status, kNavSuccess | kNavPartialResult);
    EXPECT_EQ(r.path, std::vector<nmNavRef>{m->Ref(0, 0)});
}

TEST(NavPathSearch, CheaperRouteReplacesTheFirstOneFound)
{
    // Two rows of three cells; the direct middle cell costs ten times the detour's.
    NavTestMesh m(4, 16);
    NavTileBuilder b(0, 0);
    int cell[2][3];
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
        {
            // Each cell is 2 by 2 and adds its own four corners, so neighbours share no vertex and
            // are joined by Connect. The corner order makes edge 0 face -x, edge 1 +z, edge 2 +x
            // and edge 3 -z, which is why cells in a row join edge 2 to 0 and cells in a column
            // edge 1 to 3.
            float x0 = col * 2.0f, z0 = row * 2.0f;
            uint16_t v0 = uint16_t(b.AddVert(x0, 0, z0)), v1 = uint16_t(b.AddVert(x0, 0, z0 + 2));
            uint16_t v2 = uint16_t(b.AddVert(x0 + 2, 0, z0 + 2)), v3 = uint16_t(b.AddVert(x0 + 2, 0, z0));
            cell[row][col] = b.AddPoly({v0, v1, v2, v3}, row == 0 && col == 1 ? 1 : 0);
        }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            b.Connect(cell[row][col], 2, cell[row][col + 1], 0);
    for (int col = 0; col < 3; ++col)
        b.Connect(cell[0][col], 1, cell[1][col], 3);
    ASSERT_NE(m.Add(b), 0u);
    // The direct line costs 1 + 2 * 10 + 1 = 22. Through row 1 by way of the edge midpoints it is
    // about 1 + 1.41 + 2 + 1.41 + 1 = 6.8, so the five-cell detour wins.
    m.filter.areaCost[1] = 10.0f;
    float start[3] = {1, 0, 1}, goal[3] = {5, 0, 1};
    PathResult r = SearchPath(m, m.Ref(0, cell[0][0]), start, m.Ref(0, cell[0][2]), goal);
    EXPECT_EQ(r.status, kNavSuccess);
    std::vector<nmNavRef> detour = {m.Ref(0, cell[0][0]), m.Ref(0, cell[1][0]), m.Ref(0, cell[1][1]),
                                    m.Ref(0, cell[1][2]), m.Ref(0, cell[0][2])};
    EXPECT_EQ(r.path, detour);
    // At equal area costs the straight line of length 4 wins. The same query object serves both
    // searches, so the costs of the first must not linger in its nodes.
    m.filter.areaCost[1] = 1.0f;
    r = SearchPath(m, m.Ref(0, cell[0][0]), start, m.Ref(0, cell[0][2]), goal);
    EXPECT_EQ(r.path.size(), 3u);
}

TEST(NavPathSearch, SlicedSearchAndItsLimits)
{
    auto m = MakeGridMesh(4);
    float start[3] = {1, 0, 1}, goal[3] = {39, 0, 39};
    nmNavRef from = m->Ref(0, 0), to = m->Ref(15, 1);
    ASSERT_EQ(m->query->BeginPathSearch(from, to, start, goal, &m->filter), kNavInProgress);
    int done = 0;
    EXPECT_EQ(m->query->UpdatePathSearch(3, &done), kNavInProgress);
    EXPECT_EQ(done, 3);
    // The sliced search above is still unfinished here; a new begin on the same query replaces it.
    PathResult full = SearchPath(*m, from, start, to, goal);
    EXPECT_EQ(full.status, kNavSuccess);
    ASSERT_EQ(full.path.size(), 11u);   // 7 cells east and 3 north over 8 x 4 cells
    PathResult cut = SearchPath(*m, from, start, to, goal, 4);
    EXPECT_EQ(cut.status, kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(cut.path, std::vector<nmNavRef>(full.path.begin(), full.path.begin() + 4));

    // Too few nodes: the search goes on without the neighbours it cannot hold.
    nmMeshQuery* query = nmMeshQuery::Create();
    // Four nodes cannot hold the eleven polygons of the full path, so the goal is out of reach.
    // The loop ends anyway, and finish reports the missing nodes and the partial path together.
    ASSERT_EQ(query->Init(&m->mesh, 4), kNavSuccess);
    ASSERT_EQ(query->BeginPathSearch(from, to, start, goal, &m->filter), kNavInProgress);
    nmResult status = kNavInProgress;
    while (NavInProgress(status))
        status = query->UpdatePathSearch(100, nullptr);
    nmNavRef path[16];
    int count = 0;
    EXPECT_EQ(query->FinishPathSearch(path, &count, 16), kNavSuccess | kNavOutOfNodes | kNavPartialResult);
    EXPECT_GE(count, 1);
    nmMeshQuery::Destroy(query);
}

// The search keeps its own copy of the polygon graph: a tile removed before or during a search
// is never walked, and the graph follows the mesh again once the tile is back.
TEST(NavPathSearch, TileChangesBeforeAndDuringASearchAreFollowed)
{
    auto m = MakeGridMesh(3);
    float start[3] = {1, 0, 5}, goal[3] = {29, 0, 5};
    const nmNavRef from = m->Ref(0, 0), to = m->Ref(2, 1);
    const nmNavRef middle[2] = {m->Ref(1, 0), m->Ref(1, 1)};
    auto crossesMiddle = [&](const std::vector<nmNavRef>& path) {
        for (nmNavRef ref : path)
            if (ref == middle[0] || ref == middle[1])
                return true;
        return false;
    };
    PathResult straight = SearchPath(*m, from, start, to, goal);
    ASSERT_EQ(straight.status, kNavSuccess);
    EXPECT_EQ(straight.path.size(), 6u);
    EXPECT_TRUE(crossesMiddle(straight.path));

    ASSERT_EQ(m->query->BeginPathSearch(from, to, start, goal, &m->filter), kNavInProgress);
    EXPECT_EQ(m->query->UpdatePathSearch(1, nullptr), kNavInProgress);
    ASSERT_EQ(m->mesh.RemoveTile(middle[0]), kNavSuccess);
    nmResult status = kNavInProgress;
    while (NavInProgress(status))
        status = m->query->UpdatePathSearch(1000, nullptr);
    nmNavRef path[64];
    int count = 0;
    EXPECT_EQ(m->query->FinishPathSearch(path, &count, 64), kNavSuccess);
    std::vector<nmNavRef> detour(path, path + count);
    EXPECT_GT(detour.size(), straight.path.size());
    EXPECT_FALSE(crossesMiddle(detour));
    for (nmNavRef ref : detour)
        EXPECT_TRUE(m->mesh.IsValidRef(ref)) << ref;
    // A search begun after the removal must give the same route as the one that was disturbed
    // midway.
    EXPECT_EQ(SearchPath(*m, from, start, to, goal).path, detour);

    // Back under a new salt: its own links lead out, but its neighbours' links name the old one.
    nmNavRef base = 0;
    ASSERT_EQ(m->mesh.AddTile(m->tileBytes[1].data(), int32_t(m->tileBytes[1].size()), &base), kNavSuccess);
    // The new reference has to be used as the start, since no link from tile 0 leads to it. The
    // position still lies in tile 0; the polygon reference decides where the search begins.
    PathResult fromMiddle = SearchPath(*m, base, start, to, goal);
    EXPECT_EQ(fromMiddle.status, kNavSuccess);
    EXPECT_EQ(fromMiddle.path.front(), base);
    EXPECT_EQ(fromMiddle.path.back(), to);
}

TEST(NavPathSearch, FinishPartialEndsAtTheFurthestReachedPolygonOfAnExistingPath)
{
    auto m = MakeLCorridorMesh();
    float start[3] = {1, 0, 1}, goal[3] = {9, 0, 9};
    ASSERT_EQ(m->query->BeginPathSearch(m->Ref(0, 0), m->Ref(0, 2), start, goal, &m->filter), kNavInProgress);
    m->query->UpdatePathSearch(1, nullptr);   // only the start polygon is expanded
    nmNavRef existing[] = {m->Ref(0, 0), m->Ref(0, 1), m->Ref(0, 2)};
    nmNavRef path[4];
    int count = 0;
    // The result ends at the last polygon of the existing path that the search has a node for.
    // Expanding polygon 0 created a node for its neighbour 1 but not for 2, so the result is 0, 1,
    // with no partial bit in the status.
    ASSERT_EQ(m->query->FinishPartialPathSearch(existing, 3, path, &count, 4), kNavSuccess);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(path[1], m->Ref(0, 1));
    EXPECT_EQ(m->query->FinishPartialPathSearch(existing, 0, path, &count, 4), kNavFailure);
}

TEST(NavStraightPath, LCorridorPullsToTheInnerCorner)
{
    auto m = MakeLCorridorMesh();
    float start[3] = {1, 0, 1}, goal[3] = {9, 0, 9};
    PathResult r = SearchPath(*m, m->Ref(0, 0), start, m->Ref(0, 2), goal);
    ASSERT_EQ(r.path.size(), 3u);
    float points[8 * 3];
    uint8_t flags[8];
    nmNavRef refs[8];
    int count = 0;
    ASSERT_EQ(m->query->FindStraightPath(start, goal, r.path.data(), 3, points, flags, refs, &count, 8), kNavSuccess);
    ExpectCorners(points, flags, count, {{1, 1, 1}, {2, 8, 0}, {9, 9, 2}});
    // A point's reference names the polygon entered there; the end enters none and gets 0.
    EXPECT_EQ(refs[2], 0u);
    // A buffer of two holds the start and the corner.
    EXPECT_EQ(m->query->FindStraightPath(start, goal, r.path.data(), 3, points, flags, nullptr, &count, 2),
              kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 2);
}

TEST(NavStraightPath, BridgeEntryIsFlaggedAndTheEndHasNoReference)
{
    auto m = MakeBridgeMesh();
    float start[3] = {1, 0, 2}, goal[3] = {9, 2, 8};
    PathResult r = SearchPath(*m, m->Ref(0, 0), start, m->Ref(0, 1), goal);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_EQ(r.path, (std::vector<nmNavRef>{m->Ref(0, 0), m->Ref(0, 2), m->Ref(0, 1)}));
    float points[8 * 3];
    uint8_t flags[8];
    nmNavRef refs[8];
    int count = 0;
    ASSERT_EQ(m->query->FindStraightPath(start, goal, r.path.data(), 3, points, flags, refs, &count, 8), kNavSuccess);
    ExpectCorners(points, flags, count, {{1, 2, 1}, {3.5f, 5, 4}, {6.5f, 5, 0}, {9, 8, 2}});
    EXPECT_EQ(refs[1], m->Ref(0, 2));
    EXPECT_EQ(refs[3], 0u);
}

TEST(NavPathSearch, BridgeCostOverrideChargesItsMultiplier)
{
    for (float multiplier : {1.0f, 50.0f})
    {
        auto m = MakeBridgeMesh(kNavBridgeEnabled | kNavBridgeCostOverride, multiplier);
        float start[3] = {1, 0, 5}, goal[3] = {9, 2, 5};
        ASSERT_EQ(m->query->BeginPathSearch(m->Ref(0, 0), m->Ref(0, 1), start, goal, &m->filter), kNavInProgress);
        ASSERT_EQ(m->query->UpdatePathSearch(100, nullptr), kNavSuccess);
        // The goal's node is read straight from the pool, without a finish step. The bridge runs
        // from x = 3.5 to 6.5 and rises by 2, so its length is sqrt(9 + 4) = 3.6056, and the cost
        // is about 8.6 for multiplier 1 and 185.3 for 50.
        const nmSearchNode* end = m->query->GetNodePool()->FindNode(m->Ref(0, 1));
        ASSERT_NE(end, nullptr);
        // 2.5 to the bridge, the crossing's 3D length times the multiplier, 2.5 to the goal.
        EXPECT_NEAR(end->cost, 5.0f + 3.6055513f * multiplier, 1e-3f) << multiplier;
    }
}

TEST(NavStraightPath, StartOnTheFirstPortalMakesNoCorner)
{
    auto m = MakeTwoQuadMesh();
    nmNavRef path[] = {m->Ref(0, 0), m->Ref(0, 1)};
    // The start is 0.0005 short of the shared edge at x = 5. That portal must not add a corner
    // next to the start, so just the two ends come out.
    float start[3] = {4.9995f, 0, 9.5f}, goal[3] = {8, 0, 1};
    float points[8 * 3];
    uint8_t flags[8];
    int count = 0;
    ASSERT_EQ(m->query->FindStraightPath(start, goal, path, 2, points, flags, nullptr, &count, 8), kNavSuccess);
    ExpectCorners(points, flags, count, {{4.9995f, 9.5f, 1}, {8, 1, 2}});
}

TEST(NavStraightPath, MissingPortalEndsOnTheBoundaryWithinTheBuffer)
{
    auto m = MakeLCorridorMesh();
    nmNavRef path[] = {m->Ref(0, 0), m->Ref(0, 2)};   // not adjacent
    float start[3] = {1, 0, 1}, goal[3] = {9, 0, 9};
    float points[3 * 3] = {};
    uint8_t flags[3] = {0, 0, 0x7F};
    nmNavRef refs[3] = {0, 0, 0x7F};
    int count = 0;
    ASSERT_EQ(m->query->FindStraightPath(start, goal, path, 2, points, flags, refs, &count, 3), kNavSuccess);
    // (2, 8) is the goal clamped to polygon 0, which spans x 0 to 2 and z 0 to 8. The status has
    // no partial bit, so the missing end flag on the last point is what shows that the goal was
    // not reached.
    ExpectCorners(points, flags, count, {{1, 1, 1}, {2, 8, 0}});
    EXPECT_EQ(refs[1], m->Ref(0, 0));
    // With the buffer full after the start, the boundary point is not written past it.
    flags[1] = 0x7F;
    refs[1] = 0x7F;
    points[3] = -1;
    EXPECT_EQ(m->query->FindStraightPath(start, goal, path, 2, points, flags, refs, &count, 1),
              kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(flags[1], 0x7F);
    EXPECT_EQ(refs[1], 0x7Fu);
    EXPECT_EQ(points[3], -1);
}
