/*
 * Holds one process-wide service pointer, atomic for use across threads, not owned, and null until
 * set.
 */
#include "Runtime/Geometry/IRaycast.h"

#include <atomic>

namespace
{
std::atomic<IRaycast*> gRaycastService{ nullptr };
}

void SetRaycastService(IRaycast* service) { gRaycastService = service; }
IRaycast* GetRaycastService() { return gRaycastService; }
