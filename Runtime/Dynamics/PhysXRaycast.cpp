#include "Runtime/Dynamics/PhysXRaycast.h"

#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
constexpr float kBoundsMargin = 1e-5f;
constexpr float kShortestSegment = 1e-6f;

bool OverlapsAny(const AABB& box, const dynamic_array<AABB>& boxes, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        if (AABBsOverlapInclusive(box, boxes[i]))
            return true;
    }
    return false;
}
}

size_t PhysXRaycast::BatchRaycast(const RaycastSegment* segments, size_t count, RaycastSegmentHit* hits, int layerMask, bool staticOnly)
{
    NxScene* scene = GetDynamicsScene();
    if (scene == nullptr || count == 0)
        return 0;
    const float infinity = std::numeric_limits<float>::infinity();
    Vector3f low(infinity, infinity, infinity), high(-infinity, -infinity, -infinity);
    for (size_t i = 0; i < count; ++i)
    {
        low = Min(low, Min(segments[i].start, segments[i].end));
        high = Max(high, Max(segments[i].start, segments[i].end));
    }
    const Vector3f margin(kBoundsMargin, kBoundsMargin, kBoundsMargin);
    NxBox bounds;
    bounds.center = (low + high) * 0.5f;
    bounds.extents = (high - low) * 0.5f + margin;

    dynamic_array<NxShape*> shapes(kMemParticlesTemp);
    dynamic_array<AABB> boxes(kMemParticlesTemp);
    shapes.resize_uninitialized(kMaxCandidateShapes);
    boxes.resize_uninitialized(kMaxCandidateShapes);
    scene->BeginConcurrentReads();
    const uint32_t found = scene->overlapOBBShapes(bounds, staticOnly ? NX_STATIC_SHAPES : NX_ALL_SHAPES, kMaxCandidateShapes, shapes.data(),
                                                   static_cast<uint32_t>(layerMask));
    for (uint32_t i = 0; i < found; ++i)
    {
        NxBounds3 world;
        shapes[i]->getWorldBounds(world);
        boxes[i] = AABB((world.min + world.max) * 0.5f, (world.max - world.min) * 0.5f + margin);
    }
    scene->EndConcurrentReads();
    if (found == 0)
        return 0;

    size_t written = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const Vector3f& start = segments[i].start;
        const Vector3f span = segments[i].end - start;
        if (!OverlapsAny(AABB(start + span * 0.5f, Abs(span) * 0.5f), boxes, found))
            continue;
        const float length = Magnitude(span);
        if (length <= kShortestSegment)
            continue;
        const NxRay ray = { start, span / length };
        const Vector3f halfRay = ray.dir * (length * 0.5f);
        const AABB rayBox(start + halfRay, Abs(halfRay) + margin);
        float best = infinity;
        RaycastSegmentHit hit = { static_cast<uint32_t>(i), Vector3f::zero, Vector3f::zero };
        for (uint32_t s = 0; s < found; ++s)
        {
            if (!AABBsOverlapInclusive(rayBox, boxes[s]))
                continue;
            NxRaycastHit shapeHit;
            m_Lock.Lock();
            const bool hitShape = shapes[s]->raycast(ray, length, shapeHit);
            m_Lock.Unlock();
            const float distance = hitShape ? SqrMagnitude(shapeHit.worldImpact - start) : infinity;
            if (distance < best)
            {
                best = distance;
                hit.point = shapeHit.worldImpact;
                hit.normal = shapeHit.worldNormal;
            }
        }
        if (best != infinity)
            hits[written++] = hit;
    }
    return written;
}
