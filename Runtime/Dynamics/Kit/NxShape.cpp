/*
 * Gives each shape its Bullet collision shape and answers ray and box queries against it. The
 * actor keeps the local pose, and a world pose is the actor's library pose times that local pose,
 * worked out anew for each query. Boxes and spheres have their own ray tests, other kinds go
 * through Bullet, and box overlap is a separating-axis test. Changing a size goes through
 * RebuildLibraryShape, which swaps the Bullet shape inside the actor before freeing the old one.
 */
#include "Runtime/Dynamics/Kit/NxShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/KitConversions.h"
#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"

namespace
{
// Primitive shapes have no collision margin: their surfaces are exactly the described ones.
template<class Shape, class... Arguments>
btCollisionShape* MakeExactShape(Arguments&&... arguments)
{
    Shape* shape = KitNew<Shape>(std::forward<Arguments>(arguments)...);
    if (shape != nullptr)
        shape->setMargin(0.0f);
    return shape;
}

// The slab test in the box's own frame: the entry distance and the entered face's normal; a ray
// starting inside hits at distance 0 facing back along the ray.
bool RaycastBox(const Vector3f& halfExtents, const btTransform& pose, const NxRay& ray, float maxDistance, NxRaycastHit& hit)
{
    // Multiplying a vector by the matrix from the left applies the transposed, here inverse,
    // rotation and brings the ray into the box's frame. The ray direction must have unit length
    // for the results to be distances.
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 origin = (ToBt(ray.orig) - pose.getOrigin()) * basis;
    const btVector3 direction = ToBt(ray.dir) * basis;
    const float h[3] = { halfExtents.x, halfExtents.y, halfExtents.z };
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // the slab, and otherwise the axis sets no limit. This also avoids dividing by zero.
        if (d == 0.0f)
        {
            if (o < -h[axis] || o > h[axis])
                return false;
            continue;
        }
        // With half extent 1, o = -3 and d = 1 the slab spans 2 to 4 and the entered face has
        // normal -1. From o = 3 with d = -1 the raw values are 4 and 2, so they are swapped and
        // the sign becomes +1.
        float near = (-h[axis] - o) / d, far = (h[axis] - o) / d;
        float sign = -1.0f;
        if (near > far)
        {
            std::swap(near, far);
            sign = 1.0f;
        }
        if (near > enter)
        {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        if (enter > leave || leave < 0.0f)
            return false;
    }
    if (enter > maxDistance)
        return false;
    if (enter <= 0.0f || enterAxis < 0)
    {
        hit.distance = 0.0f;
        hit.worldImpact = ray.orig;
        hit.worldNormal = -ray.dir;
    }
    else
    {
        btVector3 normal(0, 0, 0);
        normal[enterAxis] = enterSign;
        hit.distance = enter;
        hit.worldImpact = ray.orig + ray.dir * enter;
        hit.worldNormal = ToNx(basis * normal);
    }
    hit.faceID = 0;
    hit.u = hit.v = 0.0f;
    return true;
}

// Solves t * t + 2bt + c = 0, which presumes a unit direction. Radius 1 seen from 3 units away,
// straight on, gives b = -3, c = 8, discriminant 1 and t = 2. From inside, c is not positive, the
// smaller root is at most 0 and t is clamped to 0.
bool RaycastSphere(float radius, const btVector3& center, const NxRay& ray, float maxDistance, NxRaycastHit& hit)
{
    const Vector3f offset = ray.orig - ToNx(center);
    const float b = Dot(offset, ray.dir);
    const float c = SqrMagnitude(offset) - radius * radius;
    if (c > 0.0f && b > 0.0f)
        return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return false;
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > maxDistance)
        return false;
    hit.distance = t;
    hit.worldImpact = ray.orig + ray.dir * t;
    hit.worldNormal = c <= 0.0f ? -ray.dir : (hit.worldImpact - ToNx(center)) / radius;
    hit.faceID = 0;
    hit.u = hit.v = 0.0f;
    return true;
}

// The library's ray test for the other shapes, keeping the triangle index of mesh hits.
struct ClosestHitWithFace : btCollisionWorld::ClosestRayResultCallback
{
    ClosestHitWithFace(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        // Bullet reports a hit only if it is no farther than the closest so far, so the last index
        // stored belongs to the final hit. Shapes without triangles give face 0.
        face = result.m_localShapeInfo != nullptr && result.m_localShapeInfo->m_triangleIndex >= 0 ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int face = 0;
};

// Separating-axis test of two oriented boxes (axes as matrix columns).
bool BoxesOverlap(const btVector3& centerA, const btVector3& extentsA, const btMatrix3x3& axesA,
                  const btVector3& centerB, const btVector3& extentsB, const btMatrix3x3& axesB)
{
    btVector3 a[3], b[3];
    for (int i = 0; i < 3; ++i)
    {
        a[i] = axesA.getColumn(i);
        b[i] = axesB.getColumn(i);
    }
    const btVector3 offset = centerB - centerA;
    auto separated = [&](const btVector3& axis) {
        // The cross product of nearly parallel edges is close to zero and gives no usable
        // direction; the face axes cover that case.
        if (axis.length2() < 1e-12f)
            return false;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            ra += extentsA[i] * std::fabs(a[i].dot(axis));
            rb += extentsB[i] * std::fabs(b[i].dot(axis));
        }
        // Both sides scale with the axis length, so the axis need not be normalized. Boxes of half
        // extent 1 whose centres are 2 apart along x touch and count as overlapping; at 3 apart
        // they are separated.
        return std::fabs(offset.dot(axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separated(a[i]) || separated(b[i]))
            return false;
        for (int j = 0; j < 3; ++j)
        {
            if (separated(a[i].cross(b[j])))
                return false;
        }
    }
    return true;
}
}

// desc.type must match the real class of desc, as the casts rely on it. The sizes or the mesh
// pointer have to be set before RebuildLibraryShape reads them.
NxShape::NxShape(NxActor& actor, const NxShapeDesc& desc)
    : m_Actor(actor), m_Type(desc.type), m_Group(desc.group), m_MaterialIndex(desc.materialIndex), m_Flags(desc.shapeFlags),
      m_CCDSkeleton(desc.ccdSkeleton)
{
    userData = desc.userData;
    switch (desc.type)
    {
        case NX_SHAPE_BOX: m_Dimensions = static_cast<const NxBoxShapeDesc&>(desc).dimensions; break;
        case NX_SHAPE_SPHERE: m_Radius = static_cast<const NxSphereShapeDesc&>(desc).radius; break;
        case NX_SHAPE_CAPSULE:
            m_Radius = static_cast<const NxCapsuleShapeDesc&>(desc).radius;
            m_Height = static_cast<const NxCapsuleShapeDesc&>(desc).height;
            break;
        case NX_SHAPE_MESH: m_TriangleMesh = static_cast<const NxTriangleMeshShapeDesc&>(desc).meshData; break;
        case NX_SHAPE_CONVEX: m_ConvexMesh = static_cast<const NxConvexShapeDesc&>(desc).meshData; break;
    }
    RebuildLibraryShape();
}

NxShape::~NxShape() { KitDelete(m_Shape); }

void NxShape::RebuildLibraryShape()
{
    btCollisionShape* shape = nullptr;
    switch (m_Type)
    {
        case NX_SHAPE_BOX: shape = MakeExactShape<btBoxShape>(ToBt(m_Dimensions)); break;
        // Bullet treats the radius of a sphere or capsule as its margin, so these two do not go
        // through MakeExactShape.
        case NX_SHAPE_SPHERE: shape = KitNew<btSphereShape>(m_Radius); break;
        // Bullet measures the height between the centres of the end caps: radius 0.5 and height 1
        // make a capsule 2 units tall.
        case NX_SHAPE_CAPSULE: shape = KitNew<btCapsuleShape>(m_Radius, m_Height); break;
        case NX_SHAPE_MESH:
            // The scaled shape refers to the mesh's tree without copying it, so the tree must
            // outlive this shape. Without a tree no library shape is made.
            if (btBvhTriangleMeshShape* tree = m_TriangleMesh->GetTree())
                shape = KitNew<btScaledBvhTriangleMeshShape>(tree, btVector3(1, 1, 1));
            break;
        case NX_SHAPE_CONVEX:
        {
            const KitVector<Vector3f>& points = m_ConvexMesh->getPoints();
            // Bullet copies the points, reading three btScalar values at each stride. The cast
            // needs btScalar to be float, like the components of Vector3f.
            shape = KitNew<btConvexHullShape>(reinterpret_cast<const btScalar*>(points.data()), static_cast<int>(points.size()), static_cast<int>(sizeof(Vector3f)));
            break;
        }
    }
    if (shape != nullptr)
        shape->setUserPointer(this);
    // m_Shape already holds the new shape when the actor is asked to replace the old one, and the
    // old one is deleted last because the actor may use it until then.
    btCollisionShape* old = m_Shape;
    m_Shape = shape;
    if (old != nullptr)
    {
        m_Actor.ReplaceLibraryShape(*this, old);
        KitDelete(old);
    }
}

void NxShape::setLocalPose(const NxMat34& pose) { m_Actor.SetShapeLocalPose(*this, ToBt(pose)); }
NxMat34 NxShape::getLocalPose() const { return ToNx(m_Actor.GetShapeLocalPose(*this)); }

// Moves the shape within its actor and leaves the actor in place. With the actor at (5, 0, 0),
// unrotated, a global position of (7, 0, 0) is stored as local (2, 0, 0).
void NxShape::setGlobalPose(const NxMat34& pose)
{
    m_Actor.SetShapeLocalPose(*this, m_Actor.GetLibraryPose().inverse() * ToBt(pose));
}

NxMat34 NxShape::getGlobalPose() const { return ToNx(m_Actor.GetLibraryPose() * m_Actor.GetShapeLocalPose(*this)); }

void NxShape::getWorldBounds(NxBounds3& bounds) const
{
    btVector3 min, max;
    m_Shape->getAabb(m_Actor.GetLibraryPose() * m_Actor.GetShapeLocalPose(*this), min, max);
    bounds.min = ToNx(min);
    bounds.max = ToNx(max);
}

// On a miss hit is left untouched.
bool NxShape::raycast(const NxRay& worldRay, float maxDistance, NxRaycastHit& hit) const
{
    const btTransform pose = m_Actor.GetLibraryPose() * m_Actor.GetShapeLocalPose(*this);
    bool found = false;
    if (m_Type == NX_SHAPE_BOX)
        found = RaycastBox(m_Dimensions, pose, worldRay, maxDistance, hit);
    else if (m_Type == NX_SHAPE_SPHERE)
        found = RaycastSphere(m_Radius, pose.getOrigin(), worldRay, maxDistance, hit);
    else
    {
        const btVector3 from = ToBt(worldRay.orig);
        // Bullet tests a segment, so maxDistance must be finite. The fraction it returns is scaled
        // back: 0.25 of a 20 unit ray is a distance of 5.
        const btVector3 to = ToBt(worldRay.orig + worldRay.dir * maxDistance);
        ClosestHitWithFace result(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from), btTransform(btMatrix3x3::getIdentity(), to),
                                        m_Actor.GetLibraryBody(), m_Shape, pose, result);
        found = result.hasHit();
        if (found)
        {
            hit.distance = result.m_closestHitFraction * maxDistance;
            hit.worldImpact = ToNx(result.m_hitPointWorld);
            hit.worldNormal = ToNx(result.m_hitNormalWorld.normalized());
            hit.faceID = static_cast<uint32_t>(result.face);
            hit.u = hit.v = 0.0f;
        }
    }
    if (found)
        hit.shape = const_cast<NxShape*>(this);
    return found;
}

bool NxShape::overlapsBox(const NxBox& box) const
{
    const btTransform pose = m_Actor.GetLibraryPose() * m_Actor.GetShapeLocalPose(*this);
    if (m_Type == NX_SHAPE_BOX)
        return BoxesOverlap(ToBt(box.center), ToBt(box.extents), ToBt(box.rot), pose.getOrigin(), ToBt(m_Dimensions), pose.getBasis());
    // Other kinds are represented by their world bounds, so the answer leans towards overlap. A
    // box of half extent 0.1 at (0.9, 0.9, 0.9) overlaps a unit sphere at the origin by this test,
    // though its nearest corner is about 1.39 from the centre.
    NxBounds3 bounds;
    getWorldBounds(bounds);
    return BoxesOverlap(ToBt(box.center), ToBt(box.extents), ToBt(box.rot), ToBt((bounds.min + bounds.max) * 0.5f),
                        ToBt((bounds.max - bounds.min) * 0.5f), btMatrix3x3::getIdentity());
}

// Calls on another kind of shape are ignored, as in the two setters below, and negative sizes
// become 0. A change builds a new library shape, so it costs more than a field write.
void NxShape::setDimensions(const Vector3f& dimensions)
{
    if (m_Type != NX_SHAPE_BOX)
        return;
    m_Dimensions = Max(dimensions, Vector3f::zero);
    RebuildLibraryShape();
}

void NxShape::setRadius(float radius)
{
    if (m_Type != NX_SHAPE_SPHERE && m_Type != NX_SHAPE_CAPSULE)
        return;
    m_Radius = std::max(radius, 0.0f);
    RebuildLibraryShape();
}

void NxShape::setHeight(float height)
{
    if (m_Type != NX_SHAPE_CAPSULE)
        return;
    m_Height = std::max(height, 0.0f);
    RebuildLibraryShape();
}
