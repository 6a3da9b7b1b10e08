/*
 * Keeps the nearest impassable wall segments around a position, sorted by 2D distance. Update
 * clears the list, gathers nearby polygons through the query and hands each blocking segment in
 * range to AddSegment, which maintains the order and the size limit.
 */
#include "Runtime/NavMesh/NavLocalWalls.h"

#include <cstring>

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
const int kMaxLocalPolys = 16;
const int kMaxPolySegments = 18;
}

void nmLocalWalls::Reset()
{
    // The largest float puts the centre far from any ordinary position.
    NavSet(centre, kNavFloatMax, kNavFloatMax, kNavFloatMax);
    count = 0;
}

void nmLocalWalls::Update(nmNavRef ref, const float* position, float range, nmMeshQuery* query,
                          const nmPassFilter* filter)
{
    if (!ref)
    {
        Reset();
        return;
    }
    NavCopy(centre, position);
    count = 0;
    nmNavRef polys[kMaxLocalPolys], parents[kMaxLocalPolys];
    int polyCount = 0;
    query->FindLocalNeighbourhood(ref, position, range, filter, polys, parents, &polyCount, kMaxLocalPolys);
    const nmTileMesh* mesh = query->GetMesh();
    const float rangeSq = range * range;
    for (int i = 0; i < polyCount; ++i)
    {
        float segs[kMaxPolySegments * 6];
        nmNavRef segRefs[kMaxPolySegments];
        int segCount = 0;
        query->GetPolyWallSegments(polys[i], filter, segs, segRefs, &segCount, kMaxPolySegments);
        for (int k = 0; k < segCount; ++k)
        {
            const float* s = &segs[k * 6];
            // A non-zero ref names a polygon joined at this segment, which then counts as a wall
            // only if the filter rejects that polygon.
            if (segRefs[k])
            {
                const nmTile* tile;
                const nmNavPoly* poly;
                mesh->GetTileAndPolyUnsafe(segRefs[k], &tile, &poly);
                if (filter->Passes(segRefs[k], tile, poly))
                    continue;
            }
            float t;
            float distSq = DistancePtSegSqr2D(position, s, s + 3, t);
            if (distSq > rangeSq)
                continue;
            AddSegment(distSq, s);
        }
    }
}

void nmLocalWalls::AddSegment(float distSq, const float* s)
{
    Segment* slot;
    if (count == 0)
        slot = &segments[0];
    else if (distSq >= segments[count - 1].distSq)
    {
        if (count >= kMaxSegments)
            return;
        slot = &segments[count];
    }
    else
    {
        int i = 0;
        // Stops in bounds, since the last entry is known to be farther than distSq.
        while (segments[i].distSq < distSq)
            ++i;
        // When the list is full the farthest entry is dropped: if the limit were 8 and i were 5,
        // two entries would move and the old last one would be overwritten.
        int moved = (count < kMaxSegments ? count : kMaxSegments - 1) - i;
        std::memmove(&segments[i + 1], &segments[i], sizeof(Segment) * size_t(moved));
        slot = &segments[i];
    }
    NavCopy(slot->p, s);
    NavCopy(slot->q, s + 3);
    slot->distSq = distSq;
    count = count + 1 < kMaxSegments ? count + 1 : kMaxSegments;
}
