// Transform matrices: the cached local-to-world matrix against a brute-force product of the local
// matrices (computed here in double precision) over random trees and random edits, the cache
// itself, the chain's transform-type bits and the guarded world-space queries.
#include <cmath>
#include <random>

#include "Runtime/Math/MathUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Transform;
using namespace Tarnu;

namespace
{
class TransformMatrixTest : public SceneTest {};

// The reference works in double, so its own rounding is tiny next to the float error being
// measured. The element at a given row and column is m[column * 4 + row], which puts the
// translation at 12 to 14.
struct Matrix4d
{
    double m[16]; // column-major like Matrix4x4f

    static Matrix4d Identity()
    {
        Matrix4d r{};
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0;
        return r;
    }
    // The right-hand factor is applied to a point first, so a parent's matrix has to stand on the
    // left of its child's.
    Matrix4d operator*(const Matrix4d& b) const
    {
        // The braces zero all sixteen elements; the loops below only add to them.
        Matrix4d r{};
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k)
                    r.m[c * 4 + row] += m[k * 4 + row] * b.m[c * 4 + k];
        return r;
    }
};

// T x R x S from the textbook rotation matrix of a unit quaternion.
Matrix4d LocalMatrix(const Transform& t)
{
    // The formula below holds for unit quaternions only. It relies on the rotation setters having
    // normalised the value, and another length would show up as an extra scale.
    const Quaternionf& q = t.GetLocalRotation();
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    // Written column by column, each triple being the image of one axis. For a quarter turn about
    // z, with z = w = 0.7071, the first triple is (0, 1, 0): x turns into y.
    const double rotation[9] = { 1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w),
                                 2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w),
                                 2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y) };
    Matrix4d r = Matrix4d::Identity();
    const Vector3f& s = t.GetLocalScale();
    const Vector3f& p = t.GetLocalPosition();
    // Each column is multiplied by the scale of its own axis, which is R x S: a point is scaled
    // first and rotated afterwards.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r.m[c * 4 + row] = rotation[c * 3 + row] * s[c];
    r.m[12] = p.x;
    r.m[13] = p.y;
    r.m[14] = p.z;
    return r;
}

// Reads just the local values and parent references, never a cache, so a stale cache cannot hide
// in the expected value. The loop needs a chain that ends in a null parent and would not stop on a
// ring.
Matrix4d BruteForceLocalToWorld(Transform& t)
{
    Matrix4d result = LocalMatrix(t);
    for (Transform* a = t.GetParent(); a != nullptr; a = a->GetParent())
        result = LocalMatrix(*a) * result;
    return result;
}

void ExpectMatrixNear(const Matrix4d& expected, const Matrix4x4f& actual, double tolerance, const char* what)
{
    // The tolerance grows with the largest element but never drops below the plain value: with a
    // largest element of 50, a tolerance of 1e-4 allows 0.005.
    double scale = 1.0;
    for (double v : expected.m)
        scale = std::max(scale, std::fabs(v));
    // The assertion stops at the first element that differs, but it leaves only this helper; the
    // calling test goes on.
    for (int i = 0; i < 16; ++i)
        ASSERT_NEAR(expected.m[i], actual[i], tolerance * scale) << what << " element " << i;
}

// Builds and edits a forest from a seed, so that the same build repeats the same run. Several
// draws often stand in one argument list, whose order of evaluation C++ leaves open, so another
// compiler may produce a different tree from the same seed.
class RandomTree
{
public:
    explicit RandomTree(unsigned seed) : m_Random(seed) {}

    void Grow(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Parents come from the nodes made so far, so growing cannot form a ring. The test for
            // an empty list must come first, since Pick(0) has no valid range. After that about
            // one node in five becomes another root.
            Transform* parent = nodes.empty() || Pick(5) == 0 ? nullptr : nodes[Pick(nodes.size())];
            Transform* t = NewTransform(("n" + std::to_string(nodes.size())).c_str(), parent);
            RandomizeLocal(*t);
            nodes.push_back(t);
        }
    }

    void RandomizeLocal(Transform& t)
    {
        t.SetLocalPosition(Vector3f(Coordinate(), Coordinate(), Coordinate()));
        t.SetLocalRotation(Quaternionf(Coordinate(), Coordinate(), Coordinate(), Coordinate()));
        // Gives each scale kind the same chance: one, uniform, non-uniform and, with a single
        // negative axis, mirrored.
        switch (Pick(4))
        {
        case 0: t.SetLocalScale(Vector3f::one); break;
        case 1: { float u = Factor(); t.SetLocalScale(Vector3f(u, u, u)); break; }
        case 2: t.SetLocalScale(Vector3f(Factor(), Factor(), Factor())); break;
        default: t.SetLocalScale(Vector3f(-Factor(), Factor(), Factor())); break;
        }
    }

    void Edit()
    {
        Transform& t = *nodes[Pick(nodes.size())];
        switch (Pick(5))
        {
        case 0: t.SetLocalPosition(Vector3f(Coordinate(), Coordinate(), Coordinate())); break;
        case 1: t.SetLocalRotation(Quaternionf(Coordinate(), Coordinate(), Coordinate(), Coordinate())); break;
        case 2: t.SetLocalScale(Vector3f(Factor(), Factor(), Factor())); break;
        // The pick may be the node itself or one of its descendants. Such a move is refused and
        // leaves the tree as it was, which is why the result can be ignored.
        case 3: t.SetParentKeepingWorldPose(Pick(4) == 0 ? nullptr : nodes[Pick(nodes.size())], 0); break;
        default: t.RotateAroundLocal(Vector3f(Coordinate(), Coordinate(), Coordinate()), Coordinate()); break;
        }
    }

    // count must be at least 1: for 0 the unsigned subtraction wraps round to the largest size_t
    // and the index would be far out of range.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random); }
    float Coordinate() { return std::uniform_real_distribution<float>(-2.0f, 2.0f)(m_Random); }
    float Factor() { return std::uniform_real_distribution<float>(0.5f, 1.5f)(m_Random); }

    // Filled by Grow alone, and Edit needs at least one entry. The pointers do not own the
    // transforms and are left dangling when the scene's game objects are destroyed.
    std::vector<Transform*> nodes;

private:
    std::mt19937 m_Random;
};
}

TEST_F(TransformMatrixTest, CachedMatricesMatchTheBruteForceProductAfterRandomEdits)
{
    RandomTree tree(1234);
    tree.Grow(60);
    Matrix4x4f matrix;
    for (int round = 0; round < 120; ++round)
    {
        tree.Edit();
        // Query a few nodes between edits so that later queries start from partly valid caches.
        for (int i = 0; i < 3; ++i)
            tree.nodes[tree.Pick(tree.nodes.size())]->GetCachedLocalToWorldMatrix(matrix);
        // This sweep leaves each node's cache valid, so the next round depends on Edit
        // invalidating the right ones: a forgotten descendant would return its old matrix and
        // differ from the product.
        for (Transform* t : tree.nodes)
        {
            t->GetCachedLocalToWorldMatrix(matrix);
            ExpectMatrixNear(BruteForceLocalToWorld(*t), matrix, 1e-4, "cached");
            ASSERT_TRUE(t->HasValidMatrixCache());
        }
    }
    Transform* any = tree.nodes[17];
    ExpectMatrixNear(BruteForceLocalToWorld(*any), any->GetLocalToWorldMatrix(), 1e-4, "GetLocalToWorldMatrix");
}

TEST_F(TransformMatrixTest, DeepChainsBeyondTheExplicitStackMatchTheProduct)
{
    // The tree object serves only as a source of random local values here; its node list stays
    // empty.
    for (int depth : { 31, 32, 40, 75 })
    {
        RandomTree tree(depth);
        Transform* parent = nullptr;
        for (int i = 0; i < depth; ++i)
        {
            parent = NewTransform("link", parent);
            tree.RandomizeLocal(*parent);
            // Replaces the random scale: over 75 levels the factors would multiply into huge or
            // tiny values, and the type bits checked below would not be 0.
            parent->SetLocalScale(Vector3f(1.0f, 1.0f, 1.0f));
            // Shrinks the coordinates to at most 0.5 either way, which keeps the end of a long
            // chain near the origin and the float error small.
            parent->SetLocalPosition(parent->GetLocalPosition() * 0.25f);
        }
        Matrix4x4f matrix;
        const int bits = parent->GetCachedLocalToWorldMatrix(matrix);
        ExpectMatrixNear(BruteForceLocalToWorld(*parent), matrix, 1e-4, "deep chain");
        EXPECT_EQ(0, bits);
        // A recomputation after an edit near the root agrees too.
        parent->GetRoot()->SetLocalPosition(Vector3f(3.0f, 0.0f, 0.0f));
        // The edit was at the far end of the chain, so the invalidation has to have reached the
        // last link for this query to be right.
        parent->GetCachedLocalToWorldMatrix(matrix);
        ExpectMatrixNear(BruteForceLocalToWorld(*parent), matrix, 1e-4, "deep chain after edit");
        // Ends each depth with an empty scene. The pointers of this round are dead from here on;
        // the next round starts again from a null parent.
        DestroyAllGameObjects();
    }
}

TEST_F(TransformMatrixTest, TheCacheIsFilledOnceAndInvalidatedBelowAChange)
{
    Transform* root = NewTransform("root");
    Transform* middle = NewTransform("middle", root);
    Transform* leaf = NewTransform("leaf", middle);
    Transform* sibling = NewTransform("sibling", root);
    Matrix4x4f first, second;
    // One query at the leaf fills the caches of the whole chain above it, but not that of sibling,
    // which is off the chain.
    leaf->GetCachedLocalToWorldMatrix(first);
    EXPECT_TRUE(root->HasValidMatrixCache() && middle->HasValidMatrixCache() && leaf->HasValidMatrixCache());
    EXPECT_FALSE(sibling->HasValidMatrixCache());

    // Without a change the second query copies the cache: a stale local value is not seen.
    leaf->LocalPositionField() = Vector3f(9.0f, 9.0f, 9.0f);
    // Writing through the field skips the invalidation, so this returns the old position.
    leaf->GetCachedLocalToWorldMatrix(second);
    EXPECT_EQ(first.GetPosition(), second.GetPosition());

    middle->SetLocalPosition(Vector3f(1.0f, 0.0f, 0.0f));
    // A change invalidates the transform and everything below it; the ancestors do not depend on
    // it and keep their caches.
    EXPECT_TRUE(root->HasValidMatrixCache());
    EXPECT_FALSE(middle->HasValidMatrixCache());
    EXPECT_FALSE(leaf->HasValidMatrixCache());
    leaf->GetCachedLocalToWorldMatrix(second);
    // The recomputation now picks up the value written through the field: 1 from middle plus 9
    // gives 10 on x.
    EXPECT_EQ(Vector3f(10.0f, 9.0f, 9.0f), second.GetPosition());
}

TEST_F(TransformMatrixTest, ChainTransformTypeBits)
{
    struct Case
    {
        Vector3f parentScale;
        Vector3f childScale;
        int bits;
    };
    // 4 marks a mirrored chain, 2 a non-uniform and 1 a uniform scale. In the first row both
    // transforms have kind 6, yet the chain gives 2, because the two reflections undo each other.
    const Case cases[] = {
        { Vector3f(-1.0f, 2.0f, 3.0f), Vector3f(1.0f, -2.0f, 3.0f), 2 }, // two mirrorings cancel
        { Vector3f(-1.0f, 2.0f, 3.0f), Vector3f(1.0f, 2.0f, 3.0f), 6 },
        { Vector3f(2.0f, 2.0f, 2.0f), Vector3f(1.0f, 2.0f, 3.0f), 2 },   // uniform dropped under non-uniform
        { Vector3f(2.0f, 2.0f, 2.0f), Vector3f(3.0f, 3.0f, 3.0f), 1 },
        { Vector3f::one, Vector3f::one, 0 },
    };
    for (const Case& c : cases)
    {
        Transform* parent = NewTransform("parent");
        Transform* child = NewTransform("child", parent);
        parent->SetLocalScale(c.parentScale);
        child->SetLocalScale(c.childScale);
        Matrix4x4f matrix, scale;
        float uniform;
        Vector3f position;
        Quaternionf rotation;
        EXPECT_EQ(c.bits, child->GetCachedLocalToWorldMatrix(matrix));
        EXPECT_EQ(c.bits, child->GetWorldMatrixAndScale(matrix, scale, uniform));
        EXPECT_EQ(c.bits, child->GetWorldPositionRotationAndType(position, rotation));
        // Combining the kinds with | alone is not enough: 6 | 6 is still 6, and 2 | 1 gives 3. The
        // function also gets the transform, and has to arrive at 2 in both cases.
        EXPECT_EQ(c.bits, Tarnu::CombineTransformType(parent->GetScaleKind() | child->GetScaleKind(), *child));
    }
}

TEST_F(TransformMatrixTest, WorldMatrixAndScaleSplitsOffNonUniformScale)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    parent->SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));
    child->SetLocalScale(Vector3f(3.0f, 3.0f, 3.0f));
    child->SetLocalPosition(Vector3f(1.0f, 0.0f, 0.0f));
    Matrix4x4f matrix, scale;
    float uniform = 0.0f;
    // A uniform chain keeps its scale inside the matrix: 2 * 3 = 6 on the diagonal, and the
    // child's x offset 1 becomes 2 under the parent. The separate scale matrix stays the identity.
    EXPECT_EQ(1, child->GetWorldMatrixAndScale(matrix, scale, uniform));
    EXPECT_FLOAT_EQ(6.0f, uniform);
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, scale, 1e-6f));
    EXPECT_FLOAT_EQ(6.0f, matrix[0]);
    EXPECT_FLOAT_EQ(2.0f, matrix[12]);

    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f::yAxis, 0.7f));
    child->SetLocalScale(Vector3f(1.0f, 2.0f, 3.0f));
    // With a non-uniform scale the split changes: the scale moves out into its own matrix and
    // uniform is reported as 1, so a caller must not read the size from uniform alone.
    EXPECT_EQ(2, child->GetWorldMatrixAndScale(matrix, scale, uniform));
    EXPECT_FLOAT_EQ(1.0f, uniform);
    // M is the pose alone; M x S is the full world matrix.
    EXPECT_TRUE(MatricesNearlyEqual(child->GetLocalToWorldMatrixNoScale(), matrix, 1e-5f));
    EXPECT_TRUE(MatricesNearlyEqual(child->GetLocalToWorldMatrix(), matrix * scale, 1e-4f));
    // The scale matrix carries no translation; otherwise the position would be counted twice in
    // the product.
    EXPECT_FLOAT_EQ(0.0f, scale[12]);
}

TEST_F(TransformMatrixTest, WorldToLocalInvertsAndGuardsZeroScale)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    parent->SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f::zAxis, 0.5f));
    parent->SetLocalScale(Vector3f(2.0f, 3.0f, 4.0f));
    child->SetLocalPosition(Vector3f(-1.0f, 0.5f, 2.0f));
    child->SetLocalRotation(AxisAngleToQuaternion(Vector3f::xAxis, 1.1f));
    // The turned child under a non-uniform parent gives a sheared matrix, so transposing the
    // rotation and dividing by the scales would not invert it.
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, child->GetWorldToLocalMatrix() * child->GetLocalToWorldMatrix(), 1e-5f));
    const Vector3f point(0.3f, -4.0f, 7.0f);
    const Vector3f local = child->InverseTransformPoint(point);
    EXPECT_TRUE(CompareApproximately(point, child->TransformPoint(local), 1e-4f));
    // The point query and the inverse matrix have to agree on the same local point.
    EXPECT_TRUE(CompareApproximately(child->GetWorldToLocalMatrix().MultiplyPoint3(point), local, 1e-4f));
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, child->GetWorldToLocalMatrixNoScale() * child->GetLocalToWorldMatrixNoScale(), 1e-5f));

    Transform* flat = NewTransform("flat");
    // A zero scale on x has no inverse. The result for that axis is 0 instead of 1 / 0, so (5, 6,
    // 7) maps to (0, 6, 7) and no infinity or NaN gets out.
    flat->SetLocalScale(Vector3f(0.0f, 1.0f, 1.0f));
    const Matrix4x4f inverse = flat->GetWorldToLocalMatrix();
    const Vector3f mapped = inverse.MultiplyPoint3(Vector3f(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(Vector3f(0.0f, 6.0f, 7.0f), mapped);
    EXPECT_EQ(Vector3f(0.0f, 6.0f, 7.0f), flat->InverseTransformPoint(Vector3f(5.0f, 6.0f, 7.0f)));
}

TEST_F(TransformMatrixTest, DirectionsLossyScaleAndRotationsAboutAxes)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f::yAxis, kPI / 2.0f));
    parent->SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));
    child->SetLocalScale(Vector3f(1.0f, 3.0f, 1.0f));
    // Directions are only rotated: the quarter turn about y takes x to -z, and the length stays 1
    // in spite of the parent's scale of 2.
    EXPECT_TRUE(CompareApproximately(Vector3f(0.0f, 0.0f, -1.0f), child->TransformDirection(Vector3f::xAxis), 1e-5f));
    EXPECT_TRUE(CompareApproximately(Vector3f::xAxis, child->InverseTransformDirection(Vector3f(0.0f, 0.0f, -1.0f)), 1e-5f));
    // Multiplied per axis: 2 * 1, 2 * 3 and 2 * 1. The child is not turned against its parent, so
    // there is no shear.
    EXPECT_TRUE(CompareApproximately(Vector3f(2.0f, 6.0f, 2.0f), child->GetLossyScale(), 1e-4f));

    SceneEvents().clear();
    const Quaternionf before = child->GetLocalRotation();
    child->SetHasChanged(false);
    child->RotateAroundLocal(Vector3f::zero, 1.0f);
    // An axis this short counts as having no direction, like the zero axis above. Both calls leave
    // the rotation and the has-changed flag alone.
    child->RotateAround(Vector3f(0.001f, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(before, child->GetLocalRotation());
    EXPECT_FALSE(child->GetHasChanged());

    // A world axis: the world rotation turns about it.
    const Quaternionf worldBefore = child->GetWorldRotation();
    child->RotateAround(Vector3f::xAxis, 0.3f);
    // A turn about a world axis is multiplied from the left; from the right it would turn about
    // the child's own axis.
    const Quaternionf expected = AxisAngleToQuaternion(Vector3f::xAxis, 0.3f) * worldBefore;
    EXPECT_NEAR(1.0f, std::fabs(Dot(expected, child->GetWorldRotation())), 1e-5f);
    child->RotateAroundLocal(Vector3f::yAxis, 0.4f);
    EXPECT_TRUE(child->GetHasChanged());
}

TEST_F(TransformMatrixTest, WorldPoseSetters)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    parent->SetLocalPosition(Vector3f(0.0f, 5.0f, 0.0f));
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f::zAxis, 0.8f));
    const Vector3f position(1.0f, 2.0f, 3.0f);
    const Quaternionf rotation = AxisAngleToQuaternion(Normalize(Vector3f(1.0f, 1.0f, 0.0f)), 0.6f);

    // The parent's rotation has length 1, so the factor 2 reaches the local rotation unchanged.
    // This setter leaves normalising to its caller.
    child->SetWorldPositionAndRotation(position, rotation * 2.0f);
    EXPECT_NEAR(2.0f, Magnitude(child->GetLocalRotation()), 1e-5f); // stored as it is
    // Also puts a unit rotation back, which the comparisons below need.
    child->SetWorldPositionAndRotationNormalized(position, rotation);
    EXPECT_TRUE(CompareApproximately(position, child->GetWorldPosition(), 1e-5f));
    EXPECT_NEAR(1.0f, std::fabs(Dot(rotation, child->GetWorldRotation())), 1e-5f);

    Matrix4x4f matrix;
    // Fills the cache first, so that the check after the silent setter can tell whether it was
    // left valid.
    child->GetCachedLocalToWorldMatrix(matrix);
    child->SetHasChanged(false);
    // The pose changes without raising the has-changed flag or marking the cache invalid, yet the
    // world position read back is already the new one.
    child->SetWorldPositionAndRotationSilently(Vector3f(7.0f, 7.0f, 7.0f), rotation);
    EXPECT_FALSE(child->GetHasChanged());
    EXPECT_TRUE(child->HasValidMatrixCache());
    EXPECT_TRUE(CompareApproximately(Vector3f(7.0f, 7.0f, 7.0f), child->GetWorldPosition(), 1e-5f));

    // It is the local point that lands on the target, not the transform's own origin, which ends
    // up one rotated x axis away from (4, 4, 4).
    child->MoveLocalPointTo(Vector3f(4.0f, 4.0f, 4.0f), Vector3f(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(CompareApproximately(Vector3f(4.0f, 4.0f, 4.0f), child->TransformPoint(Vector3f(1.0f, 0.0f, 0.0f)), 1e-4f));
}
