/*
 * Holds one process-wide switch, off at start, that callers turn on, turn off and read.
 */
#include "Runtime/GfxDevice/CombinerCaching.h"

namespace
{
bool gCombinerCachingAllowed = false;
}

void SetCombinerCachingAllowed()
{
    gCombinerCachingAllowed = true;
}

void ClearCombinerCachingAllowed()
{
    gCombinerCachingAllowed = false;
}

bool IsCombinerCachingAllowed()
{
    return gCombinerCachingAllowed;
}
