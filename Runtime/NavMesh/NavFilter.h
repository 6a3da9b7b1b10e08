#pragma once
// The query filter: which polygons may be entered and what travel over each area costs.

#include <cstdint>

#include "Runtime/NavMesh/NavGeometry.h"
#include "Runtime/NavMesh/NavMeshTypes.h"

const int kNavMaxAreas = 32;

struct nmPassFilter
{
    float areaCost[kNavMaxAreas];
    uint32_t includeFlags;
    uint32_t excludeFlags;

    nmPassFilter();

    // Flags share a bit with includeFlags and none with excludeFlags, and a bridge is enabled.
    bool Passes(nmNavRef ref, const nmTile* tile, const nmNavPoly* poly) const
    {
        (void)ref;
        (void)tile;
        return (poly->flags & includeFlags) != 0 && (poly->flags & excludeFlags) == 0 &&
               (!poly->IsBridge() || (poly->BridgeState() & kNavBridgeEnabled) != 0);
    }
    // The include and exclude tests alone.
    bool PassesFlags(const nmNavPoly* poly) const
    {
        return (poly->flags & includeFlags) != 0 && (poly->flags & excludeFlags) == 0;
    }
    // 3D distance from -> to times the cost of the polygon's area.
    float Cost(const float* from, const float* to, const nmNavPoly* poly) const
    {
        return NavDist(from, to) * areaCost[poly->Area() & (kNavMaxAreas - 1)];
    }
};
