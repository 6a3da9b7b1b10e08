#pragma once
// PhysXRaycast: the ray-cast service over the main scene. One overlap query gathers the shapes
// around the whole batch (at most 256), then each segment is cast against the candidates whose
// bounds its own bounds touch (found through the candidates sorted by their low x), and the hit
// nearest its start is kept. Called from job workers
// while the main thread waits: the gathering runs unlocked (nothing changes the scene then), the
// kit's per-shape casts one at a time under the lock.

#include "Runtime/Geometry/IRaycast.h"
#include "Runtime/Utilities/LightweightLock.h"

class PhysXRaycast : public IRaycast
{
public:
    static constexpr uint32_t kMaxCandidateShapes = 256;

    size_t BatchRaycast(const RaycastSegment* segments, size_t count, RaycastSegmentHit* hits, int layerMask, bool staticOnly) override;

private:
    LightweightLock m_Lock;
};
