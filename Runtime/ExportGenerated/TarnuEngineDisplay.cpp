// Internal calls of TarnuEngine.Display and TarnuEngine.Gizmos. The displays are the shell's
// (through the player-loop hooks): both extents answer the system size; the buffers are the
// device's wrappers of the display's own buffers. Gizmos draw nothing in the player.
#include <cstdint>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/PlayerLoopHooks.h"

namespace
{
// Connects script queries about displays to the platform shell: an opaque display pointer is
// handed unchanged to the player-loop hooks, and the answers are written back through the caller's
// pointers. Render buffers are returned in this struct, whose field order and types have to match
// the managed struct that receives it. The gizmo calls have empty bodies but are registered all
// the same, so scripts that use them still find a function to call.
struct ManagedRenderBuffer
{
    int32_t renderTextureInstanceID;
    void* bufferPtr;
};

// The display's surface size (GetDisplaySurfaceSize), asked of the shell.
void Display_GetSystemExtImpl(void* display, int* width, int* height)
{
    // The hook takes references, so it writes directly into the caller's integers; both pointers
    // must be valid.
    GetPlayerLoopHooks().GetDisplaySystemExtent(display, *width, *height);
}
void Display_GetRenderingExtImpl(void* display, int* width, int* height) { Display_GetSystemExtImpl(display, width, height); }

void Display_GetRenderingBuffersImpl(void* display, ManagedRenderBuffer* color, ManagedRenderBuffer* depth)
{
    // Both start as null, so if the hook leaves one unset the script sees a null buffer pointer
    // and not an indeterminate value.
    void* colorSurface = nullptr;
    void* depthSurface = nullptr;
    GetPlayerLoopHooks().GetDisplayRenderingBuffers(display, colorSurface, depthSurface);
    *color = ManagedRenderBuffer{0, colorSurface};
    *depth = ManagedRenderBuffer{0, depthSurface};
}

void Display_SetRenderingResolutionImpl(void* display, int width, int height)
{
    GetPlayerLoopHooks().SetDisplayRenderingResolution(display, width, height);
}

// The parameters are unused but still mirror what the managed side passes, keeping the calling
// convention intact.
void Gizmos_DrawLine(void*, void*) {}
void Gizmos_DrawWireSphere(void*, float) {}
void Gizmos_set_color(void*) {}
void Gizmos_DrawGUITexture(void*, void*, int, int, int, int, void*) {}
}

void RegisterTarnuEngineDisplayBindings()
{
    RegisterInternalCall("TarnuEngine.Display::GetSystemExtImpl", reinterpret_cast<const void*>(Display_GetSystemExtImpl));
    // Bound to its own function, so the rendering extent could later differ from the system extent
    // without touching this registration.
    RegisterInternalCall("TarnuEngine.Display::GetRenderingExtImpl",
                         reinterpret_cast<const void*>(Display_GetRenderingExtImpl));
    RegisterInternalCall("TarnuEngine.Display::GetRenderingBuffersImpl",
                         reinterpret_cast<const void*>(Display_GetRenderingBuffersImpl));
    RegisterInternalCall("TarnuEngine.Display::SetRenderingResolutionImpl",
                         reinterpret_cast<const void*>(Display_SetRenderingResolutionImpl));
    RegisterInternalCall("TarnuEngine.Gizmos::INTERNAL_CALL_DrawLine", reinterpret_cast<const void*>(Gizmos_DrawLine));
    RegisterInternalCall("TarnuEngine.Gizmos::INTERNAL_CALL_DrawWireSphere",
                         reinterpret_cast<const void*>(Gizmos_DrawWireSphere));
    RegisterInternalCall("TarnuEngine.Gizmos::INTERNAL_set_color", reinterpret_cast<const void*>(Gizmos_set_color));
    RegisterInternalCall("TarnuEngine.Gizmos::INTERNAL_CALL_DrawGUITexture",
                         reinterpret_cast<const void*>(Gizmos_DrawGUITexture));
}
