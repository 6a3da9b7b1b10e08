// The OpenGL ES 1.1 device: creation, the state-cache reset, programs (none), frames, and the slots
// that forward to its vertex buffers, render surfaces and texture uploads.
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GraphicsCapsGLES11.h"
#include "Runtime/GfxDevice/opengles11/RenderSurfaceGLES11.h"
#include "Runtime/GfxDevice/opengles11/TextureUploadGLES11.h"
#include "Runtime/GfxDevice/opengles11/VBOGLES11.h"
#include "Runtime/GfxDevice/opengles/TextureUpload.h"
#include "Runtime/Utilities/Log.h"

GfxDeviceGLES::GfxDeviceGLES()
{
    // Quad k as two triangles: 4k+1, 4k+2, 4k and 4k+2, 4k+3, 4k.
    m_ImmQuadIndices.reserve(kImmediateQuadCountGLES11 * 6);
    // The last quad, 255, ends at vertex 255 * 4 + 3 = 1023, which fits uint16_t.
    for (int quad = 0; quad < kImmediateQuadCountGLES11; ++quad)
        for (int corner : {1, 2, 0, 2, 3, 0})
            m_ImmQuadIndices.push_back(uint16_t(quad * 4 + corner));
    PrintToConsole("Creating OpenGLES1.x graphics device\n");
    ResetFrameStatistics();
    // Many cache fields have no initialiser; this gives them their first values. It calls GL, so
    // the function tables must be loaded and the context current before a device is constructed.
    InvalidateStateCache();
    SetRendererKind(kGfxRendererOpenGLES, true);
}

GfxDeviceGLES::~GfxDeviceGLES()
{
    delete m_DynamicVBO;
    // The render-target state is process-wide: the next device starts on the back buffer.
    ClearRenderTargetStateGLES11();
}

void GfxDeviceGLES::InvalidateStateCache()
{
    m_Fog.mode = kFogUnknown;
    m_Fog.color = ColorRGBAf(-1.0f, -1.0f, -1.0f, -1.0f);
    // Unknown as NaN, which equals no value: a fog start or end of -1 must still reach GL.
    m_Fog.start = m_Fog.end = m_Fog.density = NAN;
    ResetFixedFunctionState();
    // Fog is switched off in GL itself, so mode and density can be recorded as known below, while
    // start, end and colour stay unknown.
    gGLES1.Fogf(GL_FOG_DENSITY, 0.0f);
    gGLES2.Disable(GL_FOG);
    m_Fog.mode = kFogDisabled;
    m_Fog.density = 0.0f;
}

void GfxDeviceGLES::ResetFixedFunctionState()
{
    m_Framebuffer = 0;
    // No GL enum or boolean equals -1, so the first request after a reset differs from the cache.
    m_DepthFunc = m_DepthWrite = m_Blending = -1;
    m_SrcBlend = m_DstBlend = m_SrcBlendAlpha = m_DstBlendAlpha = -1;
    m_AlphaFunc = -1;
    m_AlphaRef = -1.0f;
    m_Culling = m_Normalization = m_Scissor = m_Lighting = m_ColorMask = -1;
    // An offset of -1 is an ordinary value, so the unknown mark lies far outside the usual range.
    m_OffsetFactor = m_OffsetUnits = -1000.0f;
    const ColorRGBAf unknown(-1.0f, -1.0f, -1.0f, -1.0f);
    m_Ambient = m_Diffuse = m_Specular = m_Emission = m_LightModelAmbient = m_FixedColor = unknown;
    m_Shininess = -1.0f;
    m_ColorMaterial = -1;
    m_CurrentBlend = nullptr;
    m_CurrentDepth = nullptr;
    m_CurrentStencil = nullptr;
    m_CurrentRaster = nullptr;
    m_StencilRef = -1;

    m_ActiveUnit = -1;
    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES11));
    for (int unit = 0; unit < kMaxTextureUnitsGLES11; ++unit)
    {
        // With two units in the driver, units 0 and 1 are disabled in GL and records 2 to 7 are
        // only reset, since selecting a unit GL lacks is an error.
        if (unit < units)
        {
            gGLES2.ActiveTexture(GL_TEXTURE0 + unit);
            gGLES2.Disable(GL_TEXTURE_2D);
        }
        m_Units[unit].Reset();
    }
    gGLES2.ActiveTexture(GL_TEXTURE0);
    m_PositionTexGen = m_NormalTexGen = 0;
    for (int light = 0; light < kMaxLightsGLES11; ++light)
    {
        gGLES2.Disable(GL_LIGHT0 + light);
        // A spot angle of -1 already means no spot cone in ApplyLight, so unknown has to be a
        // different number, -1000.
        m_Lights[light] = LightGLES11{false, -1.0f, -1000.0f};
    }
    gGLES2.Disable(GL_LIGHTING);
    // GL was driven past SelectTextureUnit above; forgetting the active unit makes the next
    // selection reach GL.
    m_ActiveUnit = -1;
    gGLES2.Hint(GL_FOG_HINT, GL_NICEST);
    gGLES1.LightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
    m_Mirrored = m_UserInverted = false;
    ApplyFrontFace();
    // References handed out by SharedDynamicVBO end here; the next call makes a new buffer. The
    // pointer is nulled because the destructor deletes it too.
    delete m_DynamicVBO;
    m_DynamicVBO = nullptr;
    // The units were just reset, so an unchanged set and sheet must not let ApplyCombinerSet
    // return early.
    ForgetCachedCombiners(0);
    m_World.MakeIdentity();
    m_View.MakeIdentity();
    m_Projection.MakeIdentity();
    for (int i = 0; i < 4; ++i)
        m_Viewport[i] = m_ScissorRect[i] = 0;
    ResetClientArrays();
}

void GfxDeviceGLES::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                    const Vorsel::PropertySheet*)
{
    if (programs != nullptr && (programs[kGpuProgramVertex] != nullptr || programs[kGpuProgramFragment] != nullptr))
        LogErrorString("Shaders are not supported by OpenGLES!");
}

void GfxDeviceGLES::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    delete subProgram;
}

void GfxDeviceGLES::PresentToScreen()
{
    PresentThroughInstalledFactory();
}

void GfxDeviceGLES::FinishAllWork()
{
    gGLES2.Finish();
}

GLuint GfxDeviceGLES::DeviceFramebuffer()
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return 0;
    // Zero stands for not made yet, because glGenFramebuffers never returns it.
    if (m_Framebuffer == 0)
        gGLES1.GenFramebuffersOES(1, &m_Framebuffer);
    return m_Framebuffer;
}

VBO* GfxDeviceGLES::NewVBO()
{
    VBO* buffer = new GLESVBO();
    RegisterVBO(*buffer);
    return buffer;
}

void GfxDeviceGLES::ReleaseVBO(VBO* buffer)
{
    if (buffer == nullptr)
        return;
    // Leaves the registry before the memory goes, since NewVBO registered this very object.
    UnregisterVBO(*buffer);
    delete buffer;
}

DynamicVBO& GfxDeviceGLES::SharedDynamicVBO()
{
    if (m_DynamicVBO == nullptr)
        m_DynamicVBO = new DynamicGLESVBO();
    return *m_DynamicVBO;
}

RenderSurfaceHandle GfxDeviceGLES::NewRenderColorSurface(TextureID texture, int width, int height, int,
                                                         TextureDimension dimension, int colorFormat, uint32_t flags)
{
    return RenderSurfaceHandle(CreateRenderColorSurfaceGLES11(texture, width, height, dimension, flags, colorFormat));
}

RenderSurfaceHandle GfxDeviceGLES::NewRenderDepthSurface(TextureID texture, int width, int height, TextureDimension,
                                                         int depthFormat, uint32_t)
{
    return RenderSurfaceHandle(CreateRenderDepthSurfaceGLES11(texture, width, height, depthFormat));
}

void GfxDeviceGLES::FreeRenderSurface(RenderSurfaceHandle& surface)
{
    if (surface.object == nullptr)
        return;
    DestroyRenderSurfaceGLES11(&surface.object);
    // Resets far more than the target: fog, lighting and texture units are off afterwards and the
    // cached matrices are identity, so state must be set again before drawing. A null surface
    // returns earlier and leaves state alone.
    InvalidateStateCache();
}

void GfxDeviceGLES::BindRenderTargets(int, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int)
{
    // One colour target is bound, taken from the first entry; the count and the mip level are
    // ignored, and a null array means no colour target.
    RenderSurfaceBase* color = colors != nullptr ? colors[0].object : nullptr;
    // A new target decides the colour mask again (a depth-only target takes no colour).
    if (BindRenderTargetsGLES11(color, depth.object, 0, DeviceFramebuffer()))
        m_CurrentBlend = nullptr;
}

RenderSurfaceHandle GfxDeviceGLES::ActiveColorSurface(int index)
{
    return RenderSurfaceHandle(index == 0 ? ActiveColorSurfaceGLES11() : nullptr);
}

RenderSurfaceHandle GfxDeviceGLES::ActiveDepthSurface() { return RenderSurfaceHandle(ActiveDepthSurfaceGLES11()); }

void GfxDeviceGLES::GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height)
{
    if (surface.object == nullptr)
        return;
    width = surface.object->width;
    height = surface.object->height;
}

void GfxDeviceGLES::CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle, int x, int y, int width,
                                             int height)
{
    if (color.object == nullptr)
        return;
    // The colour surface's texture is the destination; the pixels come from the framebuffer bound
    // at the time. An infinite bias is not finite, so BindTextureUnit leaves the mip bias alone.
    // The texture stays bound to unit 0 afterwards.
    BindTextureUnit(kGpuProgramFragment, 0, 0, color.object->textureID, kTexDim2D, INFINITY);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gGLES2.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

int GfxDeviceGLES::ResolveDefaultColorFormat()
{
    const int format = ActiveRenderFormatGLES11();
    // The range is checked before the format is used as an array index; a format that is out of
    // range or unsupported becomes 0.
    return format >= 0 && format < kRenderTextureFormatCount && gGraphicsCaps.supportedRenderTextureFormats[format]
               ? format
               : 0;
}

int GfxDeviceGLES::ResolveDefaultHDRFormat() { return ResolveDefaultColorFormat(); }

void GfxDeviceGLES::UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data,
                                        size_t dataSize, int width, int height, int format, int mipCount, uint32_t,
                                        int mipSkip, int, int)
{
    UploadTexture2DGLES11(texture, dimension, data, dataSize, width, height, format, mipCount, mipSkip);
}

void GfxDeviceGLES::UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y,
                                          int width, int height, int format, int)
{
    UploadTexture2DRegionGLES11(texture, data, mipLevel, x, y, width, height, format);
}

void GfxDeviceGLES::UploadCubemapData(TextureID, const uint8_t*, size_t, size_t, int, int, int, uint32_t, int)
{
    LogErrorString("Cube textures are not supported by OpenGLES!");
}

void GfxDeviceGLES::UploadTexture3DData(TextureID, const uint8_t*, size_t, int, int, int, int, int, uint32_t)
{
    LogErrorString("3D textures are not supported by OpenGLES!");
}

bool GfxDeviceGLES::ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination)
{
    // The destination needs at least width * height * 4 bytes, for example 1024 for 16 by 16.
    gGLES2.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, destination);
    return true;
}

bool GfxDeviceGLES::ReadFramebufferToImage(PixelImageView& image, int x, int y, int width, int height,
                                           int destinationX, int destinationY)
{
    // glReadPixels of RGBA bytes is the same call on both APIs.
    return ReadPixelsToImage(image, x, y, width, height, destinationX, destinationY);
}

void GfxDeviceGLES::ReleaseContextResources()
{
    ForEachVBO([](VBO& buffer) { buffer.Recreate(); });
    if (m_DynamicVBO != nullptr)
        m_DynamicVBO->Recreate();
    RecreateGpuResources(kRecreateAllGpuResources);
    ClearRenderTargetStateGLES11();
    // Comes last, so that state changed while the resources above were recreated is forgotten as
    // well. It also deletes the shared dynamic buffer.
    InvalidateStateCache();
}

GfxDevice* CreateGfxDeviceGLES()
{
    std::string missing;
    // The constructor calls GL through these tables, so a failed load must end creation here.
    ERROR_RETURN_IF(!LoadGLES1Functions(missing), "OpenGL ES 1.1 entry points not found: " + missing, nullptr);
    // Comes before the constructor, whose state reset reads maxTexUnits to decide how many units
    // to disable.
    DetectCapsGLES11(gGraphicsCaps);
    return new GfxDeviceGLES();
}
