/*
 * Holds the installed ComponentServices pointer, null until set and not owned here.
 */
#include "Runtime/Misc/ComponentServices.h"

namespace
{
ComponentServices* gComponentServices = nullptr;
}

void SetComponentServices(ComponentServices* services) { gComponentServices = services; }
ComponentServices* GetComponentServices() { return gComponentServices; }
