/*
 * Implements the part of the device that needs no graphics API calls, plus the process-wide
 * pointer through which the device is reached. Operations here either change the shared members or
 * forward to virtual ones that a back end supplies. A device must be set as current before the
 * accessors or a frame scope are used, because they dereference the pointer unchecked. Frame
 * scopes nest: only the outermost one begins and ends the frame.
 */
#include "Runtime/GfxDevice/GfxDevice.h"

#include <atomic>

#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
GfxDevice* gCurrentDevice = nullptr;
GfxDevice* gPreferredRenderDevice = nullptr;
// Texture ids: one process-wide counter; the first id handed out is 11.
std::atomic<int32_t> gTextureIdCounter(10);
} // namespace

GfxDevice::GfxDevice()
    : m_InsideFrame(false), m_ActiveRenderTexture(nullptr), m_Renderer(kGfxRendererOpenGLES20),
      m_RenderTargetsUpright(false), m_FurtherFlag(false), m_DeviceOption(0)
{
    // Every kind gets a valid record from the start, so the getter can dereference its entry
    // without a null check.
    for (const BuiltinShaderParamIndices*& indices : m_BuiltinParamIndices)
        indices = &m_DefaultBuiltinParamIndices;
}

GfxDevice::~GfxDevice()
{
    // The derived back end is already destroyed here, but the list is a member and lives until
    // this body ends.
    int leftOver = VBOCount();
    if (leftOver != 0)
        LogErrorString(std::to_string(leftOver) +
                       " vertex buffer(s) still alive when the graphics device was destroyed; deleting them");
    // Deleting during the walk works because ForEachVBO fetches the next element before calling
    // the function.
    ForEachVBO([](VBO& buffer) { delete &buffer; });
}

void* GfxDevice::operator new(size_t size)
{
    return LabeledAlloc(size, kMemGfxDevice, false, __FILE__, __LINE__);
}

void GfxDevice::operator delete(void* memory)
{
    LabeledFree(memory, kMemGfxDevice);
}

void GfxDevice::LoadWorldMatrixWithType(const Matrix4x4f& matrix, int matrixTypeBits)
{
    LoadWorldMatrix(matrix);
    SetNormalizationAndMirror(NormalizationMode(matrixTypeBits & kMatrixTypeNormalizationMask),
                              (matrixTypeBits & kMatrixTypeMirrored) != 0);
}

void GfxDevice::SetInverseScale(float inverseScale)
{
    m_BuiltinParamValues.SetInstanceVectorParam(Vector4f(0.0f, 0.0f, 0.0f, inverseScale));
}

void GfxDevice::AddBatchStatistics(int primitives, int vertices, int objects)
{
    m_Stats.AddBatch(primitives, vertices, objects);
}

void GfxDevice::BindRenderTargetsWithFlags(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                           int mipLevel, uint32_t faceAndModeFlags)
{
    (void)faceAndModeFlags;
    BindRenderTargets(count, colors, depth, mipLevel);
}

bool GfxDevice::RenderTextureSizeSupported(int width, int height, int colorFormat, int depthFormat)
{
    (void)colorFormat;
    (void)depthFormat;
    return width <= gGraphicsCaps.maxRenderTextureSize && height <= gGraphicsCaps.maxRenderTextureSize;
}

TextureID GfxDevice::AllocateTextureId()
{
    // fetch_add returns the value before the addition, so one is added again: the counter at 10
    // yields id 11. The atomic step keeps two threads from getting the same id.
    return TextureID(gTextureIdCounter.fetch_add(1, std::memory_order_seq_cst) + 1);
}

void GfxDevice::ReleaseTextureId(TextureID texture)
{
    (void)texture;
}

void GfxDevice::ResetFrameStatistics()
{
    m_Stats.ResetFrameCounters();
}

void GfxDevice::BeginStatisticsTiming()
{
    m_Stats.BeginTiming(PlatformRealtimeSeconds());
}

void GfxDevice::EndStatisticsTiming()
{
    m_Stats.EndTiming(PlatformRealtimeSeconds());
}

void GfxDevice::SaveFrameStatistics()
{
    m_SavedStats.CopyFrameData(m_Stats);
}

void GfxDevice::RestoreFrameStatistics()
{
    m_Stats.CopyFrameData(m_SavedStats);
}

void GfxDevice::SetBuiltinParamIndices(GpuProgramKind kind, const BuiltinShaderParamIndices* indices)
{
    // Only the pointer is kept, so the record must outlive its use here; passing null detaches it.
    m_BuiltinParamIndices[kind] = indices != nullptr ? indices : &m_DefaultBuiltinParamIndices;
}

int GfxDevice::VBOCount() const
{
    int count = 0;
    // The list is circular with m_VBOList as its sentinel, so an empty list ends at once. Each
    // call walks the whole list.
    for (const ListElement* element = m_VBOList.Next(); element != &m_VBOList; element = element->Next())
        ++count;
    return count;
}

void GfxDevice::SetRendererKind(GfxDeviceRenderer renderer, bool renderTargetsUpright)
{
    m_Renderer = renderer;
    m_RenderTargetsUpright = renderTargetsUpright;
    m_FurtherFlag = false;
}

GfxDevice& CurrentGfxDevice()
{
    return *gCurrentDevice;
}

bool HasCurrentGfxDevice()
{
    return gCurrentDevice != nullptr;
}

void SetCurrentGfxDevice(GfxDevice* device)
{
    gCurrentDevice = device;
}

GfxDevice& CurrentGfxDeviceForTextureIds()
{
    return *gCurrentDevice;
}

GfxDevice& PreferredRenderGfxDevice()
{
    return gPreferredRenderDevice != nullptr ? *gPreferredRenderDevice : *gCurrentDevice;
}

void DestroyGfxDevice()
{
    // The global is cleared before the delete, so HasCurrentGfxDevice answers false while the
    // destructor runs, and code called from there must not use CurrentGfxDevice. A second call
    // deletes null, which does nothing.
    GfxDevice* device = gCurrentDevice;
    gCurrentDevice = nullptr;
    ForgetInstalledGfxDeviceFactory();
    delete device;
}

GfxDeviceFrameScope::GfxDeviceFrameScope() : m_OK(true), m_Began(false)
{
    GfxDevice& device = CurrentGfxDevice();
    // Inside a running frame the scope reports OK without asking the device, and leaves ending the
    // frame to whoever began it.
    if (device.IsInsideFrame())
        return;
    device.MarkFrameBegun();
    // The frame has begun even if this is false, so the destructor still ends it.
    m_OK = device.IsDeviceUsable();
    m_Began = true;
}

GfxDeviceFrameScope::~GfxDeviceFrameScope()
{
    // The device is looked up again, so it must not be destroyed or cleared while a scope that
    // began a frame is alive.
    if (m_Began)
        CurrentGfxDevice().MarkFrameEnded();
}

void RecreateGpuResources(uint32_t flags)
{
    SubsystemHooks& hooks = GetSubsystemHooks();
    // The bits are tested independently: 6 reloads textures, then shaders, and leaves the surfaces
    // alone; 0 does nothing.
    if (flags & kReloadTextures)
        hooks.ReloadAllTextures();
    if (flags & kReloadShaders)
        hooks.ReloadAllShaders();
    if (flags & kReleaseRenderTextureSurfaces)
        hooks.ReleaseAllRenderTextureSurfaces();
}
