/*
 * Keeps the two registry pointers as plain globals, null until set; a setter replaces the pointer
 * and deletes nothing.
 */
#include "Runtime/Camera/LightDecorations.h"

namespace
{
HaloRegistry* gHaloRegistry = nullptr;
FlareRegistry* gFlareRegistry = nullptr;
}

HaloRegistry* GetHaloRegistry() { return gHaloRegistry; }
void SetHaloRegistry(HaloRegistry* registry) { gHaloRegistry = registry; }
FlareRegistry* GetFlareRegistry() { return gFlareRegistry; }
void SetFlareRegistry(FlareRegistry* registry) { gFlareRegistry = registry; }
