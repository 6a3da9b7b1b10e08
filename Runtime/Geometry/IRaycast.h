#pragma once
// The ray-cast service that particle collision uses from job workers: whole batches of movement
// segments cast against the physics scene, the closest hit per segment. The physics start-up
// publishes its service; without physics there is none.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Vector3.h"

struct RaycastSegment
{
    Vector3f start;
    Vector3f end;
};

struct RaycastSegmentHit
{
    uint32_t index;  // of the segment in its batch
    Vector3f point;
    Vector3f normal;
};

class IRaycast
{
public:
    virtual ~IRaycast() = default;
    // Writes at most one hit per segment, in segment order, into hits (room for count); returns
    // the number written. Only static shapes with staticOnly; layerMask selects the layers.
    virtual size_t BatchRaycast(const RaycastSegment* segments, size_t count, RaycastSegmentHit* hits, int layerMask, bool staticOnly) = 0;
};

void SetRaycastService(IRaycast* service);
IRaycast* GetRaycastService();
