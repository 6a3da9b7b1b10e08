#include "Runtime/NavMesh/NavFilter.h"

#include "Runtime/NavMesh/NavGeometry.h"

nmPassFilter::nmPassFilter()
    : includeFlags(0xFFFFFFFFu)
    , excludeFlags(0)
{
    for (float& cost : areaCost)
        cost = 1.0f;
}

float nmPassFilter::Cost(const float* from, const float* to, const nmNavPoly* poly) const
{
    return NavDist(from, to) * areaCost[poly->Area() & (kNavMaxAreas - 1)];
}
