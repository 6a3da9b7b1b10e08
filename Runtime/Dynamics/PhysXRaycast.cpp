/*
 * Casts many segments in one call by narrowing the shapes twice: one box around the whole batch
 * fetches them from the scene, then each segment's own box picks its candidates from a list sorted
 * by low x. Hits are packed in segment order and carry their segment's index, so misses leave no
 * gaps and the hits array needs room for count entries. The candidate arrays are local to each
 * call; the lock is the state that concurrent calls share.
 */
#include "Runtime/Dynamics/PhysXRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
constexpr float kBoundsMargin = 1e-5f;
constexpr float kShortestSegment = 1e-6f;

// The candidates' boxes as corner arrays per axis (low x, low y, low z, high x, high y, high z, each
// count long), so that one segment is tested against all of them in one tight loop.
struct CandidateBoxes
{
    explicit CandidateBoxes(MemoryLabel label) : corners(label) {}

    void Resize(uint32_t boxCount)
    {
        // Must run before Set, as count is the stride of the layout. With 3 boxes, box 1 has its
        // low x at 1, low y at 4 and high x at 10. The values stay uninitialized until Set has
        // filled each box.
        count = boxCount;
        corners.resize_uninitialized(size_t(boxCount) * 6);
    }
    void Set(uint32_t index, const Vector3f& min, const Vector3f& max)
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            corners[axis * count + index] = (&min.x)[axis];
            corners[(axis + 3) * count + index] = (&max.x)[axis];
        }
    }
    float LowX(uint32_t index) const { return corners[index]; }
    float HighX(uint32_t index) const { return corners[3 * count + index]; }
    // Inclusive: boxes that only share a face overlap.
    bool Overlaps(uint32_t index, const Vector3f& min, const Vector3f& max) const
    {
        const float* c = corners.data() + index;
        return min.x <= c[3 * count] && max.x >= c[0] && min.y <= c[4 * count] && max.y >= c[count] && min.z <= c[5 * count] && max.z >= c[2 * count];
    }

    dynamic_array<float> corners;
    uint32_t count = 0;
};
}

size_t PhysXRaycast::BatchRaycast(const RaycastSegment* segments, size_t count, RaycastSegmentHit* hits, int layerMask, bool staticOnly)
{
    NxScene* scene = GetDynamicsScene();
    if (scene == nullptr || count == 0)
        return 0;
    const float infinity = std::numeric_limits<float>::infinity();
    // The inverted infinities let the first segment replace both corners. An empty batch has
    // returned already, so the box is finite for finite segments.
    Vector3f low(infinity, infinity, infinity), high(-infinity, -infinity, -infinity);
    for (size_t i = 0; i < count; ++i)
    {
        low = Min(low, Min(segments[i].start, segments[i].end));
        high = Max(high, Max(segments[i].start, segments[i].end));
    }
    const Vector3f margin(kBoundsMargin, kBoundsMargin, kBoundsMargin);
    NxBox bounds;
    bounds.center = (low + high) * 0.5f;
    // The margin gives thickness to a batch that lies in one plane or along one axis, where an
    // extent would be 0.
    bounds.extents = (high - low) * 0.5f + margin;

    dynamic_array<NxShape*> shapes(kMemParticlesTemp);
    CandidateBoxes boxes(kMemParticlesTemp);
    shapes.resize_uninitialized(kMaxCandidateShapes);
    // The query and the bounds reads both belong inside this pair. The return for an empty result
    // comes after EndConcurrentReads, so the pair is closed on that path too.
    scene->BeginConcurrentReads();
    const uint32_t found = scene->overlapOBBShapes(bounds, staticOnly ? NX_STATIC_SHAPES : NX_ALL_SHAPES, kMaxCandidateShapes, shapes.data(),
                                                   static_cast<uint32_t>(layerMask));
    boxes.Resize(found);
    for (uint32_t i = 0; i < found; ++i)
    {
        NxBounds3 world;
        shapes[i]->getWorldBounds(world);
        boxes.Set(i, world.min - margin, world.max + margin);
    }
    scene->EndConcurrentReads();
    if (found == 0)
        return 0;

    // The boxes by their low x: a segment visits only those from its low x less the widest box
    // to its high x, then casts in the scene's order.
    dynamic_array<uint32_t> byLowX(kMemParticlesTemp);
    dynamic_array<float> sortedLowX(kMemParticlesTemp);
    byLowX.resize_uninitialized(found);
    sortedLowX.resize_uninitialized(found);
    float widest = 0.0f;
    for (uint32_t s = 0; s < found; ++s)
    {
        byLowX[s] = s;
        // Measured on the widened boxes, so the margin is already part of the width the search
        // below steps back by.
        widest = std::max(widest, boxes.HighX(s) - boxes.LowX(s));
    }
    std::sort(byLowX.begin(), byLowX.end(), [&boxes](uint32_t a, uint32_t b) { return boxes.LowX(a) < boxes.LowX(b); });
    for (uint32_t s = 0; s < found; ++s)
        sortedLowX[s] = boxes.LowX(byLowX[s]);
    dynamic_array<uint32_t> candidates(kMemParticlesTemp);
    candidates.resize_uninitialized(found);
    size_t written = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const Vector3f& start = segments[i].start;
        const Vector3f& end = segments[i].end;
        const Vector3f span = end - start;
        const float length = Magnitude(span);
        // A segment of no length gets a zero direction instead of a division by zero. It is
        // dropped below, before a cast could see that direction.
        const NxRay ray = { start, length > 0.0f ? span / length : Vector3f::zero };
        const Vector3f halfRay = ray.dir * (length * 0.5f);
        const Vector3f rayCenter = start + halfRay;
        const Vector3f rayExtent = Abs(halfRay) + margin;
        const Vector3f rayMin = rayCenter - rayExtent, rayMax = rayCenter + rayExtent;
        // The ray's box holds the segment's own box: the shapes meeting the segment's box are
        // among those meeting the ray's.
        const Vector3f segmentMin = Min(start, end), segmentMax = Max(start, end);
        uint32_t candidateCount = 0;
        bool touchesAny = false;
        // With the widest box 4 and rayMin.x 10, the search starts at low x 6: a box starting at
        // 5.9 ends at 9.9 at the latest and cannot reach the ray. The loop stops at the first low
        // x beyond rayMax.x, since all later ones are larger still.
        const uint32_t first = static_cast<uint32_t>(std::lower_bound(sortedLowX.begin(), sortedLowX.end(), rayMin.x - widest) - sortedLowX.begin());
        for (uint32_t k = first; k < found && sortedLowX[k] <= rayMax.x; ++k)
        {
            const uint32_t s = byLowX[k];
            if (boxes.Overlaps(s, rayMin, rayMax))
            {
                candidates[candidateCount++] = s;
                touchesAny = touchesAny || boxes.Overlaps(s, segmentMin, segmentMax);
            }
        }
        // The ray's box is slightly larger than the segment's, so candidates may exist though none
        // touches the segment itself. Such a segment is skipped without taking the lock.
        if (!touchesAny || length <= kShortestSegment)
            continue;
        // Back to the order the scene returned the shapes in. The comparison below is strict, so
        // of two hits at equal distance the shape earlier in that order wins.
        std::sort(candidates.begin(), candidates.begin() + candidateCount);
        float best = infinity;
        RaycastSegmentHit hit = { static_cast<uint32_t>(i), Vector3f::zero, Vector3f::zero };
        for (uint32_t c = 0; c < candidateCount; ++c)
        {
            NxRaycastHit shapeHit;
            // Held for a single cast, so that workers with batches of their own can take turns
            // between shapes.
            m_Lock.Lock();
            const bool hitShape = shapes[candidates[c]]->raycast(ray, length, shapeHit);
            m_Lock.Unlock();
            // Squared distances serve for comparing and save a square root; infinity stands for a
            // miss.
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
