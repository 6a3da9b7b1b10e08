/*
 * Covers the device's creation and teardown, and the calls that OpenGL ES 2.0 answers with a fixed
 * result or none. CreateGfxDeviceGLES20 loads the function table, then the capabilities, then
 * constructs the device, each step relying on the one before.
 */
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/GfxDevice/opengles20/GraphicsCapsGLES20.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/Utilities/Log.h"

GfxDeviceGLES20::GfxDeviceGLES20() : m_SharedDynamicVBO(nullptr)
{
    PrintToConsole("Creating OpenGLES2.0 graphics device\n");
    ResetFrameStatistics();
    InvalidateStateCache();
    SetRendererKind(kGfxRendererOpenGLES20, true);
}

GfxDeviceGLES20::~GfxDeviceGLES20()
{
    // Still null if the shared buffer was never made, which delete accepts.
    delete m_SharedDynamicVBO;
    // The generated programs belong to this device's context.
    ClearFixedFunctionCaches(true);
    // The render-target state is process-wide: the next device starts on the back buffer.
    ClearFramebufferCache();
}

// These setters ignore their argument, so a caller that sets true still reads back false.
void GfxDeviceGLES20::SetOffscreenProjectionFlip(bool) {}
bool GfxDeviceGLES20::GetOffscreenProjectionFlip() { return false; }
void GfxDeviceGLES20::SetSRGBWriteEnabled(bool) {}
bool GfxDeviceGLES20::GetSRGBWriteEnabled() { return false; }
void GfxDeviceGLES20::SetWireframeMode(bool) {}
bool GfxDeviceGLES20::GetWireframeMode() { return false; }
void GfxDeviceGLES20::SetRenderSurfaceHint(RenderSurfaceHandle, int, int) {}

void GfxDeviceGLES20::UploadTexture3DData(TextureID, const uint8_t*, size_t, int, int, int, int, int, uint32_t)
{
    LogErrorString("3D textures are not supported by OpenGLES!");
}

bool GfxDeviceGLES20::PresentsAtFrameEnd() { return true; }
void GfxDeviceGLES20::MarkFrameBegun() { SetInsideFrame(true); }
void GfxDeviceGLES20::MarkFrameEnded() { SetInsideFrame(false); }
bool GfxDeviceGLES20::IsDeviceUsable() { return true; }

void GfxDeviceGLES20::FinishAllWork()
{
    // Blocks until GL has completed all commands issued so far.
    gGLES2.Finish();
}

GfxDevice* CreateGfxDeviceGLES20()
{
    std::string missing;
    // A failed load returns before the capabilities are touched or a device exists.
    ERROR_RETURN_IF(!LoadGLES2Functions(gGLES2, missing), "OpenGL ES 2.0 entry points not found: " + missing, nullptr);
    InitGraphicsCapsGLES20(gGraphicsCaps);
    return new GfxDeviceGLES20();
}
