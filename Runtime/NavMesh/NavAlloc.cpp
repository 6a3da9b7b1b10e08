#include "Runtime/NavMesh/NavAlloc.h"

#include "Runtime/Utilities/MemoryManager.h"

namespace
{
void* DefaultNavAlloc(size_t size, int, int)
{
    return LabeledAllocAligned(size, 4, kMemNavigation, kAllocateOptionNone, "", 0);
}

void DefaultNavFree(void* pointer)
{
    LabeledFree(pointer, kMemNavigation);
}

NavAllocFunction s_Alloc = DefaultNavAlloc;
NavFreeFunction s_Free = DefaultNavFree;
}

void* NavAlloc(size_t size, int hint, int hint2)
{
    return s_Alloc(size, hint, hint2);
}

void NavFree(void* pointer)
{
    if (pointer)
        s_Free(pointer);
}

void SetNavAllocHooks(NavAllocFunction allocFunction, NavFreeFunction freeFunction)
{
    s_Alloc = allocFunction ? allocFunction : DefaultNavAlloc;
    s_Free = freeFunction ? freeFunction : DefaultNavFree;
}
