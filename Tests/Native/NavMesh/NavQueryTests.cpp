// Local queries of the mesh query object on builder meshes.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/NavMesh/NavGeometry.h"
#include "Runtime/NavMesh/NavMeshQuery.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

TEST(NavQuery, ClosestPointOnGroundKeepsXZAndTakesTheSurfaceHeight)
{
    auto m = MakeTwoQuadMesh();
    float inside[3] = {2, 3, 4}, closest[3];
    ASSERT_EQ(m->query->ClosestPointOnPoly(m->Ref(0, 0), inside, closest), kNavSuccess);
    EXPECT_FLOAT_EQ(closest[0], 2);
    EXPECT_FLOAT_EQ(closest[1], 0);
    EXPECT_FLOAT_EQ(closest[2], 4);
    // This point is beyond two edges at once, so the answer is the corner (0, 10).
    float outside[3] = {-3, 1, 12};
    ASSERT_EQ(m->query->ClosestPointOnPoly(m->Ref(0, 0), outside, closest), kNavSuccess);
    EXPECT_FLOAT_EQ(closest[0], 0);
    EXPECT_FLOAT_EQ(closest[2], 10);
    EXPECT_EQ(m->query->ClosestPointOnPoly(0, inside, closest), kNavFailure | kNavInvalidParam);
}

// Around a ground polygon the closest point is the even-odd test's answer or the lerp on the
// nearest edge, the lowest-numbered edge among equally near ones (the corners' diagonals tie).
TEST(NavQuery, ClosestPointOutsideIsOnTheFirstNearestEdge)
{
    auto m = MakeTwoQuadMesh();
    const nmTile* tile = nullptr;
    const nmNavPoly* poly = nullptr;
    ASSERT_EQ(m->mesh.GetTileAndPoly(m->Ref(0, 0), &tile, &poly), kNavSuccess);
    float verts[kNavMaxPolyVerts * 3], edgeDist[kNavMaxPolyVerts], edgeT[kNavMaxPolyVerts];
    const int nv = NavPolyVerts(tile, poly, verts);
    // The step of 0.375 is exact in binary, so the sums carry no rounding and the samples hit
    // their positions exactly; eight steps land right on the edge x = 0.
    for (float x = -3.0f; x <= 13.0f; x += 0.375f)
        for (float z = -3.0f; z <= 13.0f; z += 0.375f)
        {
            float p[3] = {x, 2, z}, closest[3], expected[3];
            ASSERT_EQ(m->query->ClosestPointOnPoly(m->Ref(0, 0), p, closest), kNavSuccess);
            if (DistancePtPolyEdgesSqr(p, verts, nv, edgeDist, edgeT))
                NavCopy(expected, p);
            else
            {
                int nearest = 0;
                // Strictly less keeps the lower edge number on a tie; the modulo below joins the
                // last vertex back to the first.
                for (int i = 1; i < nv; ++i)
                    if (edgeDist[i] < edgeDist[nearest])
                        nearest = i;
                NavLerp(expected, &verts[nearest * 3], &verts[((nearest + 1) % nv) * 3], edgeT[nearest]);
            }
            EXPECT_EQ(closest[0], expected[0]) << x << ", " << z;
            EXPECT_EQ(closest[2], expected[2]) << x << ", " << z;
        }
}

TEST(NavQuery, BridgeGivesAnEndPointAndInterpolatedHeights)
{
    auto m = MakeBridgeMesh();
    nmNavRef bridge = m->Ref(0, 2);
    // A bridge answers with one of its two ends, not with a point between them: 4.5 is 1 from the
    // end at 3.5 and 2 from the one at 6.5. The height, in contrast, is interpolated: halfway
    // between 0 and 2 gives 1.
    float nearStart[3] = {4.5f, 0, 5}, middle[3] = {5, 1, 5}, closest[3], h = 0;
    ASSERT_EQ(m->query->ClosestPointOnPoly(bridge, nearStart, closest), kNavSuccess);
    EXPECT_FLOAT_EQ(closest[0], 3.5f);
    ASSERT_EQ(m->query->ClosestPointOnPoly(bridge, middle, closest), kNavSuccess);   // a tie: end point 1
    EXPECT_FLOAT_EQ(closest[0], 6.5f);
    ASSERT_EQ(m->query->QueryPolyHeight(bridge, middle, &h), kNavSuccess);
    EXPECT_FLOAT_EQ(h, 1.0f);
}

TEST(NavQuery, PolygonsInABox)
{
    // With and without the tree, the same polygons must come back in the same order.
    for (bool tree : {true, false})
    {
        NavTestMesh m(4, 16);
        NavTileBuilder b(0, 0);
        // Vertices come in pairs, z = 0 then z = 10, so vertices 0 to 3 lie at x = 0 and 4.
        // Listing them as 0, 1, 3, 2 walks round the outline instead of crossing it.
        for (float x : {0.0f, 4.0f, 6.0f, 10.0f})
            for (float z : {0.0f, 10.0f})
                b.AddVert(x, 0, z);
        int left = b.AddPoly({0, 1, 3, 2}), right = b.AddPoly({4, 5, 7, 6});
        b.AddBridge(b.AddVert(3.5f, 0, 5), left, b.AddVert(6.5f, 0, 5), right);
        b.SetBuildTree(tree);
        ASSERT_NE(m.Add(b), 0u);
        float center[3] = {5, 0, 5}, everything[3] = {6, 1, 6};
        nmNavRef refs[8];
        int count = -1;
        // The second vector is a half size, so the box covers x and z from -1 to 11. The bridge
        // lies inside it too, yet is not returned.
        ASSERT_EQ(m.query->QueryPolygons(center, everything, &m.filter, refs, &count, 8), kNavSuccess) << tree;
        ASSERT_EQ(count, 2) << "no bridge, tree " << tree;
        EXPECT_EQ(refs[0], m.Ref(0, 0));
        EXPECT_EQ(refs[1], m.Ref(0, 1));
        EXPECT_EQ(m.query->QueryPolygons(center, everything, &m.filter, refs, &count, 1), kNavSuccess | kNavBufferTooSmall);
        EXPECT_EQ(count, 1);
        float gap[3] = {0.5f, 1, 1};   // between the two polygons
        ASSERT_EQ(m.query->QueryPolygons(center, gap, &m.filter, refs, &count, 8), kNavSuccess);
        EXPECT_EQ(count, 0);
        // Finding nothing is not an error: the call succeeds and overwrites the 99 with 0, so
        // callers have to test the reference. The output for the point may be null.
        nmNavRef nearest = 99;
        EXPECT_EQ(m.query->FindNearestPoly(center, gap, &m.filter, &nearest, nullptr), kNavSuccess);
        EXPECT_EQ(nearest, 0u);
        float nearLeft[3] = {3, 0, 5}, nearestPt[3];
        ASSERT_EQ(m.query->FindNearestPoly(nearLeft, everything, &m.filter, &nearest, nearestPt), kNavSuccess);
        EXPECT_EQ(nearest, m.Ref(0, 0));
        EXPECT_FLOAT_EQ(nearestPt[0], 3);
    }
}

TEST(NavQuery, MoveAlongSurface)
{
    auto m = MakeTwoQuadMesh();
    nmNavRef visited[8];
    int count = 0;
    float start[3] = {2, 0, 5}, result[3];
    float insideStart[3] = {3, 0, 7};
    ASSERT_EQ(m->query->MoveAlongSurface(m->Ref(0, 0), start, insideStart, &m->filter, result, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(result[2], 7);
    float across[3] = {8, 0, 6};
    ASSERT_EQ(m->query->MoveAlongSurface(m->Ref(0, 0), start, across, &m->filter, result, visited, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(visited[1], m->Ref(0, 1));
    EXPECT_FLOAT_EQ(result[0], 8);
    float intoWall[3] = {2, 0, 13};
    // The move is stopped by the wall, not refused: x stays 2, z ends at 10, and the status is
    // plain success.
    ASSERT_EQ(m->query->MoveAlongSurface(m->Ref(0, 0), start, intoWall, &m->filter, result, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(result[0], 2);
    EXPECT_FLOAT_EQ(result[2], 10);
    EXPECT_EQ(m->query->MoveAlongSurface(m->Ref(0, 0), start, across, &m->filter, result, visited, &count, 1),
              kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(m->query->MoveAlongSurface(m->Ref(1, 0), start, across, &m->filter, result, visited, &count, 8),
              kNavFailure | kNavInvalidParam);
    EXPECT_EQ(count, 0);
}

TEST(NavQuery, RaycastEndsInsideOrAtAWall)
{
    auto m = MakeLCorridorMesh();
    nmNavRef visited[8];
    int count = 0;
    float t, hit[3], normal[3];
    float start[3] = {1, 0, 1}, inside[3] = {1.5f, 0, 6};
    ASSERT_EQ(m->query->Raycast(m->Ref(0, 0), start, inside, &m->filter, &t, hit, normal, visited, &count, 8), kNavSuccess);
    // Reaching the end without a wall gives this huge t, not 1, so t must be compared before it is
    // used to interpolate. RaycastWithCost reports 1 in the same case.
    EXPECT_EQ(t, 3.4028235e38f);
    EXPECT_EQ(count, 1);

    float diagonal[3] = {5, 0, 5};
    ASSERT_EQ(m->query->Raycast(m->Ref(0, 0), start, diagonal, &m->filter, &t, hit, normal, visited, &count, 8), kNavSuccess);
    // x goes from 1 to 5 and meets the wall at 2, so t = 1 / 4 and the hit's z is 1 + 0.25 * 4 =
    // 2.
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(std::sqrt(normal[0] * normal[0] + normal[2] * normal[2]), 1.0f);
    EXPECT_FLOAT_EQ(normal[2], 0.0f);   // the wall runs along z at x = 2
    EXPECT_FLOAT_EQ(hit[0], 2.0f);
    EXPECT_FLOAT_EQ(hit[2], 2.0f);

    // Around the corner: through all three polygons to the far end.
    float up[3] = {1, 0, 9}, along[3] = {9, 0, 9};
    ASSERT_EQ(m->query->Raycast(m->Ref(0, 1), up, along, &m->filter, &t, hit, normal, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(t, 3.4028235e38f);
    // The ray starts in polygon 1 and ends in polygon 2, hence two visited.
    EXPECT_EQ(count, 2);
}

TEST(NavQuery, RaycastWithCostSumsLengthTimesAreaCost)
{
    auto m = MakeTwoQuadMesh();
    m->filter.areaCost[0] = 2.0f;
    // The normal and the rejected flags start non-zero to show that an unblocked ray clears them.
    // The cost is 8 units times 2.
    float start[3] = {1, 0, 5}, end[3] = {9, 0, 5}, t, normal[3] = {1, 1, 1}, cost;
    uint32_t rejected = 7;
    ASSERT_EQ(m->query->RaycastWithCost(m->Ref(0, 0), start, end, &m->filter, &t, normal, &rejected, &cost), kNavSuccess);
    EXPECT_EQ(t, 1.0f);
    EXPECT_EQ(normal[0], 0.0f);
    EXPECT_EQ(rejected, 0u);
    EXPECT_FLOAT_EQ(cost, 16.0f);
    // A polygon the filter rejects stops the walk at its edge.
    m->filter.excludeFlags = 0;
    m->filter.includeFlags = 1;
    // Flags 4 share no bit with the include mask 1, so the walk stops at x = 5: t = 4 / 8, cost 4
    // * 2, and the rejected polygon's flags come back to the caller.
    m->mesh.tiles[0].polys[1].flags = 4;
    ASSERT_EQ(m->query->RaycastWithCost(m->Ref(0, 0), start, end, &m->filter, &t, normal, &rejected, &cost), kNavSuccess);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_EQ(rejected, 4u);
    EXPECT_FLOAT_EQ(cost, 8.0f);
}

TEST(NavQuery, PartialLinkGivesTwoWallsAndOnePortal)
{
    auto m = MakeTwoByTwoMesh();
    float segments[6 * 16];
    nmNavRef refs[16];
    int count = 0;
    ASSERT_EQ(m->query->GetPolyWallSegments(m->Ref(0, 0), &m->filter, segments, refs, &count, 16), kNavSuccess);
    // Walls on -x and -z, the full portal to tile 1, and the top edge in three pieces.
    ASSERT_EQ(count, 6);
    struct Piece
    {
        float x0, x1;
        nmNavRef ref;
    } expected[] = {{2, 8, m->Ref(2, 0)}, {0, 2, 0}, {8, 10, 0}};
    int found = 0;
    for (int i = 0; i < count; ++i)
    {
        // A segment is two xyz points, so elements 2 and 5 are their z values; both being 10 picks
        // the pieces of the top edge. Their order matters here: the portal first, then the walls
        // beside it.
        if (segments[i * 6 + 2] != 10 || segments[i * 6 + 5] != 10)
            continue;
        ASSERT_LT(found, 3);
        EXPECT_NEAR(segments[i * 6], expected[found].x0, 1e-5);
        EXPECT_NEAR(segments[i * 6 + 3], expected[found].x1, 1e-5);
        EXPECT_EQ(refs[i], expected[found].ref);
        found++;
    }
    EXPECT_EQ(found, 3);

    // Without a reference buffer the caller could not tell portals from walls, so just the walls
    // are returned: six pieces less the two portals.
    ASSERT_EQ(m->query->GetPolyWallSegments(m->Ref(0, 0), &m->filter, segments, nullptr, &count, 16), kNavSuccess);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m->query->GetPolyWallSegments(m->Ref(0, 0), &m->filter, segments, nullptr, &count, 3),
              kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 3);

    float left[3], right[3];
    uint8_t fromType, toType;
    ASSERT_EQ(m->query->PortalPoints(m->Ref(0, 0), m->Ref(2, 0), left, right, fromType, toType), kNavSuccess);
    EXPECT_NEAR(left[0], 2, 1e-5);
    EXPECT_NEAR(right[0], 8, 1e-5);
    // Tile 3 lies diagonally across from tile 0 and shares no edge with it, so there is no portal
    // to report.
    EXPECT_EQ(m->query->PortalPoints(m->Ref(0, 0), m->Ref(3, 0), left, right, fromType, toType), kNavFailure | kNavInvalidParam);
}

TEST(NavQuery, RaycastCrossesAPartialPortalOnlyWithinIt)
{
    auto m = MakeTwoByTwoMesh();
    nmNavRef visited[8];
    int count = 0;
    float t, hit[3], normal[3];
    float start[3] = {5, 0, 5}, through[3] = {5, 0, 15}, beside[3] = {0.5f, 0, 11};
    ASSERT_EQ(m->query->Raycast(m->Ref(0, 0), start, through, &m->filter, &t, hit, normal, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(visited[1], m->Ref(2, 0));
    // This ray meets z = 10 at t = 5 / 6, where x = 5 - 4.5 * 5 / 6 = 1.25. The portal starts at x
    // = 2, so the ray hits a wall there although the same edge leads to tile 2 further along.
    ASSERT_EQ(m->query->Raycast(m->Ref(0, 0), start, beside, &m->filter, &t, hit, normal, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_LT(t, 1.0f);
}

TEST(NavQuery, LocalNeighbourhoodWithinTheRadius)
{
    auto m = MakeLCorridorMesh();
    nmNavRef refs[8], parents[8];
    int count = 0;
    float center[3] = {1, 0, 7};
    // The opening to polygon 1 at z = 8 is 1 away, within 1.2. Polygon 2 is nearest at (2, 8),
    // sqrt(2) = 1.41 away, so it is left out until the radius grows.
    ASSERT_EQ(m->query->FindLocalNeighbourhood(m->Ref(0, 0), center, 1.2f, &m->filter, refs, parents, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(refs[1], m->Ref(0, 1));
    EXPECT_EQ(parents[1], m->Ref(0, 0));
    ASSERT_EQ(m->query->FindLocalNeighbourhood(m->Ref(0, 0), center, 20, &m->filter, refs, parents, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 3);
    // Polygon 2 is reached through 1, and the parents record that chain back to the start.
    EXPECT_EQ(parents[2], m->Ref(0, 1));
    EXPECT_EQ(m->query->FindLocalNeighbourhood(m->Ref(0, 0), center, 20, &m->filter, refs, parents, &count, 2),
              kNavSuccess | kNavBufferTooSmall);
}
