/*
 * By default each area costs plain distance and nothing is excluded.
 */
#include "Runtime/NavMesh/NavFilter.h"

nmPassFilter::nmPassFilter()
    : includeFlags(0xFFFFFFFFu)
    , excludeFlags(0)
{
    for (float& cost : areaCost)
        cost = 1.0f;
}
