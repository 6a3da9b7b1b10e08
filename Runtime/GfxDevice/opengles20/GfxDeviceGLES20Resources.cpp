// The OpenGL ES 2.0 device's vertex buffers, render surfaces and textures: its slots forward to
// the GL code of each, and a context rebuild makes their GL objects again.
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/DynamicVBOGLES20.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/opengles20/TextureUploadGLES20.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Utilities/MemoryManager.h"

// Registration puts the buffer on the list that ReleaseContextResources walks to recreate GL
// buffers. The caller gives it back through ReleaseVBO.
VBO* GfxDeviceGLES20::NewVBO()
{
    VBO* buffer = new GLES2VBO();
    RegisterVBO(*buffer);
    return buffer;
}

// Unregisters before deleting, otherwise a later context rebuild would call Recreate on freed
// memory. Null is ignored.
void GfxDeviceGLES20::ReleaseVBO(VBO* buffer)
{
    if (buffer == nullptr)
        return;
    UnregisterVBO(*buffer);
    delete buffer;
}

// Created on first use and then shared. It is not registered like the buffers from NewVBO, so
// ReleaseContextResources recreates it separately. ImmEnd casts the result to DynamicGLES2VBO and
// depends on that type being made here.
DynamicVBO& GfxDeviceGLES20::SharedDynamicVBO()
{
    if (m_SharedDynamicVBO == nullptr)
        m_SharedDynamicVBO = new DynamicGLES2VBO();
    return *m_SharedDynamicVBO;
}

// The unnamed integer argument has no effect on the surface created.
RenderSurfaceHandle GfxDeviceGLES20::NewRenderColorSurface(TextureID texture, int width, int height, int,
                                                           TextureDimension dimension, int colorFormat, uint32_t flags)
{
    return RenderSurfaceHandle(CreateRenderColorSurfaceGLES20(texture, 0, width, height, dimension, flags, colorFormat));
}

RenderSurfaceHandle GfxDeviceGLES20::NewRenderDepthSurface(TextureID texture, int width, int height, TextureDimension,
                                                           int depthFormat, uint32_t flags)
{
    return RenderSurfaceHandle(CreateRenderDepthSurfaceGLES20(texture, 0, width, height, flags, depthFormat));
}

// A null surface is ignored. GL resets a binding to zero when the bound object is deleted, so
// cached bindings may no longer match and the state cache is invalidated.
void GfxDeviceGLES20::FreeRenderSurface(RenderSurfaceHandle& surface)
{
    if (surface.object == nullptr)
        return;
    DestroyRenderSurfaceGLES20(&surface.object);
    InvalidateStateCache();
}

void GfxDeviceGLES20::BindRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                        int mipLevel)
{
    (void)mipLevel;
    RenderSurfaceBase* colorSurfaces[kMaxColorSurfacesGLES20] = {};
    // At least one colour slot is passed on, even for a count of 0, and at most as many as the
    // array holds. A null colors array leaves the slots null, as for a depth-only target.
    count = count < 1 ? 1 : count > kMaxColorSurfacesGLES20 ? kMaxColorSurfacesGLES20 : count;
    for (int i = 0; i < count; ++i)
        colorSurfaces[i] = colors != nullptr ? colors[i].object : nullptr;
    GetScratchFramebuffer();
    // A new target decides the colour mask again (a depth-only target takes no colour).
    if (BindRenderTargetsGLES20(count, colorSurfaces, depth.object, -1))
        m_State.currentBlend = nullptr;
}

// Only sets a mark on the surface; no GL call is made here.
void GfxDeviceGLES20::DiscardSurfaceContents(RenderSurfaceHandle& surface)
{
    if (surface.object != nullptr)
        surface.object->shouldDiscard = true;
}

// There is one active colour surface to report, so an index other than 0 yields an empty handle.
RenderSurfaceHandle GfxDeviceGLES20::ActiveColorSurface(int index)
{
    return RenderSurfaceHandle(index == 0 ? ActiveColorSurfaceGLES20() : nullptr);
}

RenderSurfaceHandle GfxDeviceGLES20::ActiveDepthSurface() { return RenderSurfaceHandle(ActiveDepthSurfaceGLES20()); }

// An empty handle leaves width and height untouched, so callers should initialise them.
void GfxDeviceGLES20::GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height)
{
    if (surface.object == nullptr)
        return;
    width = surface.object->width;
    height = surface.object->height;
}

// The active format is checked against the range before it indexes the capability table. A format
// out of range or not supported falls back to 0.
int GfxDeviceGLES20::ResolveDefaultColorFormat()
{
    const int format = ActiveRenderFormatGLES20();
    return format >= 0 && format < kRenderTextureFormatCount && gGraphicsCaps.supportedRenderTextureFormats[format]
               ? format
               : 0;
}

// Prefers format 2 and otherwise gives the same answer as the default colour format.
int GfxDeviceGLES20::ResolveDefaultHDRFormat()
{
    return gGraphicsCaps.supportedRenderTextureFormats[2] ? 2 : ResolveDefaultColorFormat();
}

void GfxDeviceGLES20::CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y,
                                               int width, int height)
{
    CopyFramebufferToTextureGLES20(color.object, depth.object, x, y, width, height);
}

// The unnamed arguments are accepted for the interface but do not influence the upload.
void GfxDeviceGLES20::UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data,
                                          size_t dataSize, int width, int height, int format, int mipCount, uint32_t,
                                          int mipSkip, int, int colorSpace)
{
    UploadTexture2DGLES20(texture, dimension, data, dataSize, width, height, format, mipCount, mipSkip, colorSpace);
}

void GfxDeviceGLES20::UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y,
                                            int width, int height, int format, int colorSpace)
{
    UploadTexture2DRegionGLES20(texture, data, mipLevel, x, y, width, height, format, colorSpace);
}

void GfxDeviceGLES20::UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceDataSize,
                                        int faceSize, int format, int mipCount, uint32_t, int colorSpace)
{
    UploadCubemapGLES20(texture, data, dataSize, faceDataSize, faceSize, format, mipCount, colorSpace);
}

// The destination needs width * height * 4 bytes: a 16 by 16 area takes 1024. GL returns the rows
// from the bottom of the framebuffer upwards. RGBA with unsigned bytes is a combination OpenGL ES
// 2.0 always accepts for reading.
bool GfxDeviceGLES20::ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination)
{
    gGLES2.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, destination);
    return true;
}

bool GfxDeviceGLES20::ReadFramebufferToImage(PixelImageView& image, int x, int y, int width, int height,
                                             int destinationX, int destinationY)
{
    return ReadPixelsToImageGLES20(image, x, y, width, height, destinationX, destinationY);
}

// Rebuilds buffers and textures first, then drops programs and framebuffers, and finally forgets
// the cached state. The C++ objects survive, so pointers held by callers to vertex buffers stay
// valid.
void GfxDeviceGLES20::ReleaseContextResources()
{
    ForEachVBO([](VBO& buffer) { buffer.Recreate(); });
    // Skipped if the shared buffer was never requested, so a rebuild does not create it
    // needlessly.
    if (m_SharedDynamicVBO != nullptr)
        m_SharedDynamicVBO->Recreate();
    RecreateGpuResources(kRecreateAllGpuResources);
    ClearFixedFunctionCaches(false);
    SetBuiltinParamIndices(kGpuProgramVertex, nullptr); // they belonged to the programs just dropped
    ClearFramebufferCache();
    // Zero marks the old framebuffer name as gone, so it is not used in the new context.
    m_State.scratchFramebuffer = 0;
    // Comes last because the steps above may change GL bindings themselves; the next draw then
    // sets its state afresh.
    InvalidateStateCache();
}
