/*
 * Checks box, plane, sphere, frustum and polygon-clipping helpers against values small enough to
 * work out by hand, and against one another where two functions should agree. Boundary cases get
 * special attention: touching, lying on a plane, empty boxes, zero-area cuts and output counts
 * that don't fit. Results come back through output arguments, so several tests fill these with a
 * wrong value first to show that the function overwrites them. The tests share just a constant box
 * and a vector comparison, so they can run in any order.
 */
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/Geometry/FrustumUtility.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/PolygonClipping.h"

namespace
{
// Compares component by component with an absolute tolerance, so a failure names the axis. A
// tolerance of 0 demands exact equality.
void ExpectVectorNear(const Vector3f& expected, const Vector3f& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The constructor takes a centre and half-sizes, so this box spans -1 to 1 on each axis and is 2
// wide, not 1.
const AABB kUnitBox(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
}

TEST(Bounds, DistanceAndOverlapTests)
{
    // The distance is zero on the surface as well as inside. Outside, the excess on each axis is
    // squared and summed: (-3, 3, 0) is 2 beyond the box in both x and y, giving 4 + 4 = 8.
    EXPECT_EQ(0.0f, SqrDistancePointAABB(Vector3f(1, 0.5f, 0), kUnitBox));
    EXPECT_EQ(4.0f, SqrDistancePointAABB(Vector3f(3, 0, 0), kUnitBox));
    EXPECT_EQ(8.0f, SqrDistancePointAABB(Vector3f(-3, 3, 0), kUnitBox));

    // Spans x from 1 to 3, so the two boxes share just the face x = 1. This is the case that
    // separates the strict test from the inclusive one.
    const AABB touching(Vector3f(2, 0, 0), Vector3f(1, 1, 1));
    EXPECT_FALSE(AABBsOverlapStrict(kUnitBox, touching));
    EXPECT_TRUE(AABBsOverlapInclusive(kUnitBox, touching));
    // Half-size 0.5 moves the near face to x = 1.5, leaving a gap of 0.5 that even the inclusive
    // test must report.
    const AABB apart(Vector3f(2, 0, 0), Vector3f(0.5f, 1, 1));
    EXPECT_FALSE(AABBsOverlapInclusive(kUnitBox, apart));
    EXPECT_TRUE(AABBsOverlapStrict(kUnitBox, AABB(Vector3f(1.5f, 1.5f, -1.5f), Vector3f(1, 1, 1))));

    // The nearest box point is (1, 0, 0), at distance 2. A radius of exactly 2 merely touches and
    // doesn't count as an intersection, unlike the plane tests below, where touching is accepted.
    EXPECT_FALSE(SphereIntersectsAABB(kUnitBox, Sphere(Vector3f(3, 0, 0), 2)));
    EXPECT_TRUE(SphereIntersectsAABB(kUnitBox, Sphere(Vector3f(3, 0, 0), 2.01f)));

    Vector3f hit;
    // The plane is y - 1 = 0. The segment runs from y = -1 to y = 3, so it crosses halfway, at (0,
    // 1, 0).
    EXPECT_TRUE(IntersectSegmentPlane(Vector3f(0, -1, 0), Vector3f(0, 3, 0), Plane(0, 1, 0, -1), hit));
    ExpectVectorNear(Vector3f(0, 1, 0), hit, 1e-6f);
    // Two ways to miss: this segment stops at y = 0.5, short of the plane, and the next runs
    // parallel to it at a constant distance of -2, where a division by the change in distance
    // would have a zero divisor.
    EXPECT_FALSE(IntersectSegmentPlane(Vector3f(0, -1, 0), Vector3f(0, 0.5f, 0), Plane(0, 1, 0, -1), hit));
    EXPECT_FALSE(IntersectSegmentPlane(Vector3f(0, -1, 0), Vector3f(5, -1, 0), Plane(0, 1, 0, -1), hit));
    // Base 2 along x and height 2 in y give 2 * 2 / 2 = 2; the apex at x = 5 lies outside the base
    // and must not matter.
    EXPECT_FLOAT_EQ(2.0f, TriangleArea(Vector3f(0, 0, 0), Vector3f(2, 0, 0), Vector3f(5, 2, 0)));
}

TEST(Bounds, PlaneContainment)
{
    // The box's far side lies exactly on the plane x = -1 (normal +x): inside.
    const Plane onFarSide(1, 0, 0, 1);
    EXPECT_TRUE(AABBInsidePlanes(kUnitBox, &onFarSide, 1));
    // Keeps x >= 1.5, while the box ends at x = 1, so it is rejected.
    const Plane beyond(1, 0, 0, -1.5f);
    EXPECT_FALSE(AABBInsidePlanes(kUnitBox, &beyond, 1));
    // The centre is 1 behind the plane x = -1 and the radius is 1, so the sphere just reaches it
    // and is accepted. Thus "inside" here means not wholly behind a plane; at x = -2.01 the sphere
    // falls 0.01 short.
    EXPECT_TRUE(SphereInsidePlanes(Vector3f(-2, 0, 0), 1.0f, &onFarSide, 1));
    EXPECT_FALSE(SphereInsidePlanes(Vector3f(-2.01f, 0, 0), 1.0f, &onFarSide, 1));

    // Six planes of the box [-3, 3]^3; only plane 4 (z >= 2) rejects the unit box.
    Plane planes[6] = {Plane(1, 0, 0, 3), Plane(-1, 0, 0, 3), Plane(0, 1, 0, 3),
                       Plane(0, -1, 0, 3), Plane(0, 0, 1, -2), Plane(0, 0, -1, 3)};
    // For plane 4 the box centre has distance -2 and the box reaches 1 towards the plane, which
    // leaves -1. The spheres follow the same sum: -2 + 0.5 is rejected, while -2 + 2 = 0 is
    // accepted.
    EXPECT_FALSE(AABBInsideFrustumPlanes(kUnitBox, planes));
    EXPECT_FALSE(SphereInsideFrustumPlanes(Vector3f(0, 0, 0), 0.5f, planes));
    EXPECT_TRUE(SphereInsideFrustumPlanes(Vector3f(0, 0, 0), 2.0f, planes));
    // Bit i of the mask enables plane i. 0x0F tests planes 0 to 3 and 0x20 tests plane 5, so both
    // skip the rejecting plane 4, which 0x10 selects alone. A mask of 0 tests nothing and
    // therefore accepts.
    EXPECT_TRUE(AABBInsidePlanesMasked(kUnitBox, planes, 0x0F));
    EXPECT_TRUE(AABBInsidePlanesMasked(kUnitBox, planes, 0x20));
    EXPECT_FALSE(AABBInsidePlanesMasked(kUnitBox, planes, 0x10));
    EXPECT_TRUE(AABBInsidePlanesMasked(kUnitBox, planes, 0));
}

TEST(Bounds, UnionEncapsulateAndCorners)
{
    const MinMaxBox empty;
    const MinMaxBox box(Vector3f(-1, 0, 2), Vector3f(1, 3, 4));
    // Starts as a valid box far from the others, so a Union that merged into the old contents
    // instead of replacing them would be noticed.
    MinMaxBox out(Vector3f(9, 9, 9), Vector3f(10, 10, 10));
    MinMaxBox::Union(out, empty, empty);
    EXPECT_TRUE(out.IsEmpty());
    // An empty operand must contribute nothing, so the result equals the other box exactly.
    MinMaxBox::Union(out, empty, box);
    EXPECT_EQ(box.m_Min, out.m_Min);
    EXPECT_EQ(box.m_Max, out.m_Max);
    // The second box has no thickness in y or z, yet it still counts as non-empty: it pulls min.x
    // to -5 and min.z to 1.
    MinMaxBox::Union(out, box, MinMaxBox(Vector3f(-5, 1, 1), Vector3f(0, 1, 1)));
    EXPECT_EQ(Vector3f(-5, 0, 1), out.m_Min);
    EXPECT_EQ(Vector3f(1, 3, 4), out.m_Max);

    // Spans (0, -1, -2) to (2, 3, 4). The first point is inside and must leave the box bit for bit
    // as it was. The second, at x = 4, stretches x to 0..4, so both centre and half-size become 2
    // while y and z stay put.
    AABB grown(Vector3f(1, 1, 1), Vector3f(1, 2, 3));
    AABBEncapsulatePoint(grown, Vector3f(1.5f, 0, 3));
    EXPECT_EQ(AABB(Vector3f(1, 1, 1), Vector3f(1, 2, 3)), grown);
    AABBEncapsulatePoint(grown, Vector3f(4, 1, 1));
    EXPECT_EQ(AABB(Vector3f(2, 1, 1), Vector3f(2, 2, 3)), grown);

    Vector3f bitOrder[8], faceOrder[8];
    // In this order the bits of the index choose the side: bit 0 for x, bit 1 for y, bit 2 for z,
    // with a set bit meaning the maximum. Index 5 is binary 101, hence (1, -2, 3).
    AABBCorners(AABB(Vector3f(0, 0, 0), Vector3f(1, 2, 3)), bitOrder);
    EXPECT_EQ(Vector3f(-1, -2, -3), bitOrder[0]);
    EXPECT_EQ(Vector3f(1, 2, -3), bitOrder[3]);
    EXPECT_EQ(Vector3f(1, -2, 3), bitOrder[5]);
    MinMaxBoxCorners(MinMaxBox(Vector3f(-1, -2, -3), Vector3f(1, 2, 3)), faceOrder);
    // The other order walks around the low-z face and then the high-z face, so neighbouring
    // indices share an edge. Going around swaps the last two corners of each face relative to the
    // bit order: 0, 1, 3, 2.
    const int faceToBit[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bitOrder[faceToBit[i]], faceOrder[i]) << i;
}

TEST(Bounds, MovingBoxesAgreeAcrossForms)
{
    // The evaluation order of constructor arguments is unspecified, so the fixed seed doesn't
    // promise the same boxes with each compiler. The checks therefore compare functions with one
    // another and use no stored numbers.
    std::mt19937 random(31);
    std::uniform_real_distribution<float> u(-3.0f, 3.0f);
    for (int i = 0; i < 50; ++i)
    {
        // Half-sizes must not be negative, hence fabs.
        const AABB box(Vector3f(u(random), u(random), u(random)), Vector3f(std::fabs(u(random)), std::fabs(u(random)), 1));
        const Vector3f position(u(random), u(random), u(random));
        const Quaternionf rotation = Normalize(Quaternionf(u(random), u(random), u(random), u(random)));
        Matrix4x4f matrix;
        // Uneven scale makes the matrix forms handle axes of different length, which the rigid
        // form can't express.
        matrix.MakeTranslationRotationScale(position, rotation, Vector3f(1, 2, 0.5f));
        AABB byMatrix, viaCorners, rigid, back, rigidByMatrix;
        TransformAABBByMatrix(box, matrix, byMatrix);
        TransformAABBViaCorners(box, matrix, viaCorners);
        ExpectVectorNear(byMatrix.m_Center, viaCorners.m_Center, 1e-4f);
        ExpectVectorNear(byMatrix.m_Extent, viaCorners.m_Extent, 1e-4f);

        TransformAABBRigid(box, position, rotation, rigid);
        // Rebuilt without scale, because TransformAABBRigid takes just a position and a rotation;
        // the scaled matrix would not describe the same motion.
        matrix.MakeTranslationRotation(position, rotation);
        TransformAABBByMatrix(box, matrix, rigidByMatrix);
        ExpectVectorNear(rigidByMatrix.m_Center, rigid.m_Center, 1e-4f);
        ExpectVectorNear(rigidByMatrix.m_Extent, rigid.m_Extent, 1e-4f);
        InverseTransformAABBRigid(rigid, position, rotation, back);
        ExpectVectorNear(box.m_Center, back.m_Center, 1e-4f);
        // The box around a rotated box is never smaller than the original.
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(back.m_Extent[k] + 1e-4f, box.m_Extent[k]);
    }
}

TEST(Frustum, CornersSlicesAndSpheres)
{
    Vector3f corners[8];
    // With the identity the corners are those of the cube from -1 to 1. Indices 0 to 3 go around
    // one z face and i + 4 is the partner of i on the other, which the slicing below relies on.
    FrustumCornersFromMatrix(Matrix4x4f::identity, corners);
    const Vector3f cube[8] = {Vector3f(-1, -1, -1), Vector3f(1, -1, -1), Vector3f(1, 1, -1), Vector3f(-1, 1, -1),
                              Vector3f(-1, -1, 1),  Vector3f(1, -1, 1),  Vector3f(1, 1, 1),  Vector3f(-1, 1, 1)};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cube[i], corners[i]);

    Matrix4x4f zeroW;
    // Clearing this element must give eight zero vectors; infinities or NaN from a division would
    // fail the equality check.
    zeroW.Get(3, 3) = 0.0f;
    FrustumCornersFromMatrix(zeroW, corners);
    for (const Vector3f& c : corners)
        EXPECT_EQ(Vector3f::zero, c);

    // World-space corners of a perspective camera: near plane at z = -1, far at z = -100.
    Matrix4x4f projection, inverse;
    projection.MakePerspective(60, 1.5f, 1, 100);
    // Asserted, since the rest of the test would be meaningless without a valid inverse.
    ASSERT_TRUE(InvertMatrixGeneral(projection, inverse));
    FrustumCornersFromMatrix(inverse, corners);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(-1.0f, corners[i].z, 1e-4f);
        // Looser in absolute terms but the same relative error: 1e-2 at distance 100 matches 1e-4
        // at distance 1.
        EXPECT_NEAR(-100.0f, corners[i + 4].z, 1e-2f);
    }
    Vector3f slice[8];
    // The fractions run along the edges from near to far corner. For z, 0.1 gives -0.9 - 10 =
    // -10.9 and 0.4 gives -0.6 - 40 = -40.6.
    SliceFrustumCorners(corners, 0.1f, 0.4f, slice);
    ExpectVectorNear(corners[2] * 0.9f + corners[6] * 0.1f, slice[2], 1e-4f);
    ExpectVectorNear(corners[2] * 0.6f + corners[6] * 0.4f, slice[6], 1e-4f);

    // Ranges from a thin slice, wide for its depth, to the full frustum, since the enclosing
    // sphere's best centre shifts between these shapes. The factor 1.0001 allows for rounding at
    // corners that lie on the sphere.
    for (float t1 : {0.02f, 0.1f, 0.5f, 1.0f})
    {
        SliceFrustumCorners(corners, 0.0f, t1, slice);
        Vector3f center;
        float radius;
        FrustumCornersBoundingSphere(slice, center, radius);
        for (const Vector3f& c : slice)
            EXPECT_LE(Magnitude(c - center), radius * 1.0001f) << t1;
    }
}

TEST(Frustum, CircumsphereAndCoplanarFallback)
{
    // Alternate corners of the cube from -1 to 1, so the centre is the origin and the radius
    // sqrt(3).
    const Vector3f tetrahedron[4] = {Vector3f(1, 1, 1), Vector3f(1, -1, -1), Vector3f(-1, 1, -1), Vector3f(-1, -1, 1)};
    Vector3f center;
    float radius;
    CircumsphereOfFourPoints(tetrahedron, center, radius);
    ExpectVectorNear(Vector3f(0, 0, 0), center, 1e-5f);
    EXPECT_NEAR(std::sqrt(3.0f), radius, 1e-5f);

    // Each point is 2 away from (1, 0, 0), which checks that the centre isn't assumed to be near
    // the origin.
    const Vector3f shifted[4] = {Vector3f(3, 0, 0), Vector3f(1, 2, 0), Vector3f(1, 0, 2), Vector3f(-1, 0, 0)};
    CircumsphereOfFourPoints(shifted, center, radius);
    ExpectVectorNear(Vector3f(1, 0, 0), center, 1e-5f);
    EXPECT_NEAR(2.0f, radius, 1e-5f);

    // Coplanar: the sphere around the points' bounding box, finite and containing them all.
    const Vector3f square[4] = {Vector3f(0, 0, 5), Vector3f(2, 0, 5), Vector3f(2, 4, 5), Vector3f(0, 4, 5)};
    // The box from (0, 0, 5) to (2, 4, 5) has its centre at (1, 2, 5) and half-sizes 1 and 2, so
    // the radius is sqrt(1 + 4). The centre is compared exactly.
    CircumsphereOfFourPoints(square, center, radius);
    ExpectVectorNear(Vector3f(1, 2, 5), center, 0);
    EXPECT_FLOAT_EQ(std::sqrt(5.0f), radius);
}

TEST(PolygonClipping, SinglePolygonCases)
{
    const Plane keepPositiveX(1, 0, 0, 0);
    // crossings counts the new points made where an edge cuts the plane; a vertex that merely lies
    // on the plane adds none. The last case has just two vertices and is refused although both are
    // in front.
    struct Case { std::vector<Vector3f> polygon; bool result; std::vector<Vector3f> expected; size_t crossings; };
    const Case cases[] = {
        // A square half behind the plane: two vertices kept, two crossings.
        {{Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(-1, 1, 0)}, true,
         {Vector3f(0, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(0, 1, 0)}, 2},
        {{Vector3f(-1, -1, 0), Vector3f(-2, -1, 0), Vector3f(-2, 1, 0), Vector3f(-1, 1, 0)}, false, {}, 0},
        // Touching with one vertex on the plane: the same three vertices, starting with the second.
        {{Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(1, 1, 0)}, true,
         {Vector3f(1, 0, 0), Vector3f(1, 1, 0), Vector3f(0, 0, 0)}, 0},
        {{Vector3f(1, 0, 0), Vector3f(2, 0, 0)}, false, {}, 0},
    };
    for (const Case& c : cases)
    {
        Vector3f out[ClippedPolygonCapacity(4)], crossings[4];
        // 99 shows whether the count is written on refusal too: the refused cases expect it to
        // become 0.
        uint8_t outCount = 99;
        size_t crossingCount = 0;
        EXPECT_EQ(c.result, ClipPolygonAgainstPlane(int(c.polygon.size()), c.polygon.data(), keepPositiveX, outCount, out,
                                                    crossingCount, crossings));
        // Must stop here on a mismatch, because the loop below reads out by the expected size.
        ASSERT_EQ(c.expected.size(), outCount);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(c.expected[i], out[i]) << i;
        EXPECT_EQ(c.crossings, crossingCount);
    }
}

TEST(PolygonClipping, OutputTooLargeForItsCountIsRefused)
{
    // A comb of 240 vertices alternating sides of the plane: more than 255 vertices survive.
    std::vector<Vector3f> comb;
    // Each of the 240 edges, including the closing one, crosses the plane x = -0.5. With the 120
    // vertices at x = 1 that makes 360 output points, which an 8-bit count would wrap to 104.
    for (int i = 0; i < 240; ++i)
        comb.push_back(Vector3f((i % 2) ? 1.0f : -1.0f, float(i), 0));
    // One crossing per edge is the most this comb can produce, so its vertex count is enough room.
    std::vector<Vector3f> out(ClippedPolygonCapacity(comb.size())), crossings(comb.size());
    uint8_t outCount = 7;
    size_t crossingCount = 0;
    const Plane keepPositiveX(1, 0, 0, 0.5f);
    EXPECT_FALSE(ClipPolygonAgainstPlane(int(comb.size()), comb.data(), keepPositiveX, outCount, out.data(), crossingCount, crossings.data()));
    EXPECT_EQ(0, outCount);
}

TEST(PolygonClipping, ProjectedBounds)
{
    // A unit quad and a triangle; the plane keeps z <= 0.5 and the triangle lies beyond it.
    const Vector3f vertices[7] = {Vector3f(-0.5f, -0.5f, 0), Vector3f(0.5f, -0.5f, 0), Vector3f(0.5f, 0.5f, 0),
                                  Vector3f(-0.5f, 0.5f, 0),  Vector3f(0, 0, 2),         Vector3f(1, 0, 2),
                                  Vector3f(0, 1, 2)};
    const uint8_t counts[2] = {4, 3};
    MinMaxBox bounds;
    Matrix4x4f scale;
    // Scaling x by 4 stretches the quad to -2..2, and the bounds are cut back to -1..1. Had the
    // triangle been kept, its vertex (0, 1, 2) would have raised max.y to 1.
    scale.MakeScale(Vector3f(4, 1, 1));
    ProjectedBoundsOfClippedPolygons(vertices, counts, 2, Plane(0, 0, -1, 0.5f), scale, bounds);
    EXPECT_EQ(Vector3f(-1, -0.5f, 0), bounds.m_Min);
    EXPECT_EQ(Vector3f(1, 0.5f, 0), bounds.m_Max);

    // Every point beyond the right edge: max.x lowered to 1, min.x left above it.
    Matrix4x4f shift;
    shift.MakeTranslation(Vector3f(5, 0, 0));
    MinMaxBox right;
    // The count of 1 leaves the triangle out, and the plane z >= -1 cuts nothing. The shifted quad
    // spans 4.5 to 5.5 in x, so the result has min.x greater than max.x.
    ProjectedBoundsOfClippedPolygons(vertices, counts, 1, Plane(0, 0, 1, 1), shift, right);
    EXPECT_EQ(1.0f, right.m_Max.x);
    EXPECT_EQ(4.5f, right.m_Min.x);

    // Polygons of 255 vertices each are clipped one at a time without overflowing the work storage.
    std::vector<Vector3f> circles;
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 255; ++i)
        {
            const float a = 6.2831855f * i / 255;
            circles.push_back(Vector3f(0.25f * std::cos(a) + 0.1f * p, 0.25f * std::sin(a), 0));
        }
    const uint8_t bigCounts[3] = {255, 255, 255};
    MinMaxBox circleBounds;
    // The plane cuts the circles at x = 0, which sets min.x. The third circle is centred at 0.2,
    // so max.x is 0.2 + 0.25 = 0.45.
    ProjectedBoundsOfClippedPolygons(circles.data(), bigCounts, 3, Plane(1, 0, 0, 0), Matrix4x4f::identity, circleBounds);
    EXPECT_NEAR(0.0f, circleBounds.m_Min.x, 1e-6f);
    EXPECT_NEAR(0.45f, circleBounds.m_Max.x, 1e-6f);
    // Looser because 255 is not divisible by 4, so no vertex sits exactly at the top of a circle.
    EXPECT_NEAR(0.25f, circleBounds.m_Max.y, 1e-3f);
}

TEST(PolygonClipping, FrustumFacesClippedToBox)
{
    Vector3f corners[8];
    // These corners come in the same order as those of FrustumCornersFromMatrix, so a plain box
    // can stand for a frustum.
    MinMaxBoxCorners(MinMaxBox(Vector3f(-1, -1, -1), Vector3f(1, 1, 1)), corners);
    const MinMaxBox scene(Vector3f(-10, -10, -10), Vector3f(10, 10, 10));

    // Wholly inside: six uncut faces, every vertex followed by its exit point along -direction.
    dynamic_array<Vector3f> points;
    ClipFrustumFacesToPlanes(corners, Vector3f(0, -1, 0), scene, points);
    // 6 faces * 4 vertices * 2 points for each vertex. Asserted first because the loop reads
    // points in pairs.
    ASSERT_EQ(48u, points.size());
    for (size_t i = 0; i < points.size(); i += 2)
    {
        EXPECT_EQ(points[i].x, points[i + 1].x);
        EXPECT_EQ(10.0f, points[i + 1].y);
        EXPECT_EQ(points[i].z, points[i + 1].z);
    }

    // Cut by the box's top: faces shrink to y <= 0.5 and a cap closes the cut; nothing above the box.
    points.clear();
    // The direction is now +z, so the exit points lie on the box's z = -10 side.
    ClipFrustumFacesToPlanes(corners, Vector3f(0, 0, 1), MinMaxBox(Vector3f(-10, -10, -10), Vector3f(10, 0.5f, 10)), points);
    ASSERT_FALSE(points.empty());
    bool sawCap = false;
    for (size_t i = 0; i < points.size(); i += 2)
    {
        EXPECT_LE(points[i].y, 0.5f);
        EXPECT_EQ(-10.0f, points[i + 1].z);
        // Without this flag, output that stayed entirely below the cut would pass as well.
        sawCap |= points[i].y == 0.5f;
    }
    EXPECT_TRUE(sawCap);

    // Wholly outside: nothing appended.
    points.clear();
    ClipFrustumFacesToPlanes(corners, Vector3f(0, -1, 0), MinMaxBox(Vector3f(5, 5, 5), Vector3f(6, 6, 6)), points);
    EXPECT_TRUE(points.empty());
}
