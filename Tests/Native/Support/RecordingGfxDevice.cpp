/*
 * Stands in for a graphics device without drawing anything: operations are noted by name through
 * Record, and the arguments tests look at are kept in members such as lastDraw, enabledLights and
 * m_Uploads. State that callers read back, such as matrices, viewport, scissor and active
 * surfaces, is stored and returned as given, while other queries give fixed answers. The vertex
 * buffers and the dynamic buffer report to the same device through a reference, so their calls
 * fall in one sequence with the device's own. They must therefore not be used after the device is
 * gone.
 */
#include "Tests/Native/Support/RecordingGfxDevice.h"

#include <algorithm>

#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GpuProgram.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace
{
// A GLSL program that compiles nothing; its type is the GLES 2.0 one.
class RecordingGpuProgram : public GpuProgramGL
{
public:
    // A refused program is still an object, only marked as not supported, so callers meet a
    // rejected program rather than a null pointer.
    RecordingGpuProgram(const std::string& source, bool refused) : GpuProgramGL(source)
    {
        m_GpuProgramType = kGpuProgramTypeGLSLES20;
        m_NotSupported = refused;
    }
    void ApplyGpuProgram(int32_t) override {}
};

// Keeps its CPU copy and records draws.
class RecordingVBO : public BufferedVBO
{
public:
    explicit RecordingVBO(RecordingGfxDevice& device) : m_Device(device) {}

    void UpdateVertexData(const VertexBufferData& source) override
    {
        m_Device.Record("VBO::UpdateVertexData");
        // The base class makes the CPU copy, with every stream mode included in the mask.
        BufferedVBO::UpdateVertexData(source, kCopyAllStreamModes);
    }
    // Only the call is noted; the index data is not kept, which is why DrawVBO below records an
    // empty index list.
    void UpdateIndexData(const IndexBufferData& source) override { m_Device.Record("VBO::UpdateIndexData"); }
    void DrawVBO(const VertexChannelBindings&, size_t firstIndexByte, uint32_t indexCount, GfxPrimitiveType topology,
                 uint32_t firstVertex, uint32_t vertexCount) override
    {
        m_Device.Record("VBO::DrawVBO");
        m_Device.lastDraw = { firstIndexByte, indexCount, topology, firstVertex, vertexCount, {} };
    }
    void DrawCustomIndexed(const VertexChannelBindings&, const uint16_t* indices, uint32_t indexCount,
                           GfxPrimitiveType topology, uint32_t lowestVertex, uint32_t highestVertex, uint32_t) override
    {
        m_Device.Record("VBO::DrawCustomIndexed");
        // The indices are copied because the pointer belongs to the caller. The fourth and fifth
        // values are the lowest and highest vertex here, where DrawVBO stores the first vertex and
        // the vertex count.
        m_Device.lastDraw = { 0, indexCount, topology, lowestVertex, highestVertex,
                              std::vector<uint16_t>(indices, indices + indexCount) };
    }
    bool IsVertexBufferLost() const override { return false; }

private:
    RecordingGfxDevice& m_Device;
};

// Hands out chunks of CPU memory and records what is released and drawn.
class RecordingDynamicVBO : public DynamicVBO
{
public:
    explicit RecordingDynamicVBO(RecordingGfxDevice& device) : m_Device(device) {}

    // A chunk goes through GetChunk, ReleaseChunk and DrawChunk in that order: the first sizes the
    // memory, the second fixes how much of it was used, and the third reports the draw from those
    // figures.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode, void** outVertices,
                  void** outIndices) override
    {
        m_Device.Record("DynamicVBO::GetChunk");
        // DrawChunk is given no mode, so the one requested here is kept for it.
        m_Device.lastChunkMode = mode;
        m_LastChunkShaderChannelMask = channelMask;
        m_LastChunkStride = uint32_t(DefaultVertexStride(channelMask));
        // Sized for the maximum and zeroed, so vertices the caller skips read as 0, not as data of
        // the last chunk. Assigning may move the storage, so pointers from an earlier GetChunk are
        // no longer valid.
        m_Vertices.assign(ChunkVertexBytes(m_LastChunkStride, maxVertices), 0);
        // ChunkIndexBytes counts bytes and an index takes two, hence the division.
        m_Indices.assign(ChunkIndexBytes(maxIndices) / 2, 0);
        *outVertices = m_Vertices.data();
        // Callers that draw without indices may pass null here; outVertices is required.
        if (outIndices != nullptr)
            *outIndices = m_Indices.data();
        m_LendedChunk = true;
        return true;
    }
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override
    {
        m_Device.Record("DynamicVBO::ReleaseChunk");
        // One entry per released chunk is added, while lastChunkBytes below holds only the latest
        // chunk.
        m_Device.releasedChunkVertices.push_back(actualVertices);
        // Keeps the bytes actually used: 3 vertices with a stride of 16 give 48 bytes. The minimum
        // stops the copy at the end of the buffer if more vertices are reported than were
        // requested.
        m_Device.lastChunkBytes.assign(m_Vertices.begin(), m_Vertices.begin() + long(std::min<size_t>(m_Vertices.size(), size_t(actualVertices) * m_LastChunkStride)));
        m_LastChunkVertices = actualVertices;
        m_LastChunkIndices = actualIndices;
        m_LendedChunk = false;
    }
    void DrawChunk(const VertexChannelBindings&) override
    {
        m_Device.Record("DynamicVBO::DrawChunk");
        // Limits the copied index list to the buffer, while lastDraw still carries the count
        // exactly as it was reported.
        const size_t indexCount = std::min<size_t>(m_LastChunkIndices, m_Indices.size());
        m_Device.lastDraw = { 0, m_LastChunkIndices, m_Device.lastChunkMode, 0, m_LastChunkVertices,
                              std::vector<uint16_t>(m_Indices.begin(), m_Indices.begin() + long(indexCount)) };
    }

private:
    RecordingGfxDevice& m_Device;
    std::vector<uint8_t> m_Vertices;
    std::vector<uint16_t> m_Indices;
};
// The surface is allocated here and belongs to the handle's holder until FreeRenderSurface deletes
// it.
RenderSurfaceHandle NewSurface(TextureID texture, int width, int height, bool color)
{
    RenderSurfaceBase* surface = new RenderSurfaceBase();
    surface->textureID = texture;
    surface->width = width;
    surface->height = height;
    surface->colorSurface = color;
    return RenderSurfaceHandle(surface);
}

// The one placeholder combiner set the device grants.
TextureCombinersSet* GrantedCombinerSet()
{
    // Only the address of this byte matters: it is a unique non-null token for callers to pass
    // around, and must never be read through as a combiner set.
    static char placeholder;
    return reinterpret_cast<TextureCombinersSet*>(&placeholder);
}
} // namespace

RecordingGfxDevice::RecordingGfxDevice()
{
    // Presents itself as the OpenGL ES 2.0 renderer, in line with the program type that
    // RecordingGpuProgram reports.
    SetRendererKind(kGfxRendererOpenGLES20, true);
}

RecordingGfxDevice::~RecordingGfxDevice() = default;

// Compares whole names, so "ApplyLight" does not count "ApplyLighting", and buffer calls need
// their prefix, as in "VBO::DrawVBO".
int RecordingGfxDevice::CountOf(const std::string& operation) const
{
    return int(std::count(m_Calls.begin(), m_Calls.end(), operation));
}

void RecordingGfxDevice::InvalidateStateCache()
{
    Record("InvalidateStateCache");
}

void RecordingGfxDevice::ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil)
{
    Record("ClearTargets");
}

void RecordingGfxDevice::SetOffscreenProjectionFlip(bool flip)
{
    Record("SetOffscreenProjectionFlip");
}

bool RecordingGfxDevice::GetOffscreenProjectionFlip()
{
    Record("GetOffscreenProjectionFlip");
    // Fixed answer, whatever SetOffscreenProjectionFlip was given.
    return false;
}

DeviceBlendState* RecordingGfxDevice::CreateBlendStateObject(const GfxBlendDesc& state)
{
    Record("CreateBlendStateObject");
    // The state comes from a cache member, as for the other three kinds below; the call is noted
    // before the lookup, so the log counts requests, repeated descriptions included.
    return m_BlendStates.Get(state);
}

DeviceDepthState* RecordingGfxDevice::CreateDepthStateObject(const GfxDepthDesc& state)
{
    Record("CreateDepthStateObject");
    return m_DepthStates.Get(state);
}

DeviceStencilState* RecordingGfxDevice::CreateStencilStateObject(const GfxStencilDesc& state)
{
    Record("CreateStencilStateObject");
    return m_StencilStates.Get(state);
}

DeviceRasterState* RecordingGfxDevice::CreateRasterStateObject(const GfxRasterDesc& state)
{
    Record("CreateRasterStateObject");
    return m_RasterStates.Get(state);
}

void RecordingGfxDevice::ApplyBlendState(const DeviceBlendState* state, float alphaRef)
{
    Record("ApplyBlendState");
    // The state object itself is not kept, only the alpha reference of the latest call.
    lastAlphaRef = alphaRef;
}

void RecordingGfxDevice::ApplyRasterState(const DeviceRasterState* state)
{
    Record("ApplyRasterState");
}

void RecordingGfxDevice::ApplyDepthState(const DeviceDepthState* state)
{
    Record("ApplyDepthState");
}

void RecordingGfxDevice::ApplyStencilState(const DeviceStencilState* state, int stencilRef)
{
    Record("ApplyStencilState");
}

void RecordingGfxDevice::SetSRGBWriteEnabled(bool enable)
{
    Record("SetSRGBWriteEnabled");
}

bool RecordingGfxDevice::GetSRGBWriteEnabled()
{
    Record("GetSRGBWriteEnabled");
    // Does not follow SetSRGBWriteEnabled, which notes its call and stores nothing.
    return false;
}

void RecordingGfxDevice::SetUserInvertedWinding(bool inverted)
{
    Record("SetUserInvertedWinding");
}

void RecordingGfxDevice::SetWireframeMode(bool wireframe)
{
    Record("SetWireframeMode");
}

bool RecordingGfxDevice::GetWireframeMode()
{
    Record("GetWireframeMode");
    return false;
}

void RecordingGfxDevice::LoadWorldMatrix(const Matrix4x4f& matrix)
{
    Record("LoadWorldMatrix");
    m_World = matrix;
}

void RecordingGfxDevice::LoadViewMatrix(const Matrix4x4f& matrix)
{
    Record("LoadViewMatrix");
    m_View = matrix;
    GetBuiltinParamValues().SetMatrixParam(kShaderMatView, matrix);
    // The product uses the projection held at this moment, so a projection meant to be part of it
    // must be loaded before the view.
    GetBuiltinParamValues().SetMatrixParam(kShaderMatViewProj, m_Projection * m_View);
}

void RecordingGfxDevice::LoadProjectionMatrix(const Matrix4x4f& matrix)
{
    Record("LoadProjectionMatrix");
    m_Projection = matrix;
    GetBuiltinParamValues().SetMatrixParam(kShaderMatProj, matrix);
}

void RecordingGfxDevice::ReadWorldViewMatrix(Matrix4x4f& out)
{
    // Multiplied at each read, so it is current whichever of the two matrices was loaded last. The
    // matrix readers leave no entry in the call log.
    out = m_View * m_World;
}

const Matrix4x4f& RecordingGfxDevice::ReadWorldMatrix()
{
    return m_World;
}

const Matrix4x4f& RecordingGfxDevice::ReadViewMatrix()
{
    return m_View;
}

const Matrix4x4f& RecordingGfxDevice::ReadProjectionMatrix()
{
    return m_Projection;
}

const Matrix4x4f& RecordingGfxDevice::ReadDeviceProjectionMatrix()
{
    // The same matrix as ReadProjectionMatrix returns: no conversion to a device clip space takes
    // place.
    return m_Projection;
}

void RecordingGfxDevice::SetNormalizationAndMirror(NormalizationMode mode, bool mirrored)
{
    Record("SetNormalizationAndMirror");
}

void RecordingGfxDevice::SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode)
{
    Record("SetLightingAndColorMaterial");
}

void RecordingGfxDevice::ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse,
                                             const ColorRGBAf& specular, const ColorRGBAf& emission, float shininess)
{
    Record("ApplyMaterialColors");
    // Of the material colours only diffuse is kept, together with the shininess.
    lastDiffuse = diffuse;
    lastShininess = shininess;
}

void RecordingGfxDevice::ApplyFixedColor(const ColorRGBAf& color)
{
    Record("ApplyFixedColor");
    lastFixedColor = color;
}

void RecordingGfxDevice::ApplyViewport(int x, int y, int width, int height)
{
    Record("ApplyViewport");
    // Kept in the order x, y, width, height, which ReadViewport hands back.
    m_Viewport[0] = x;
    m_Viewport[1] = y;
    m_Viewport[2] = width;
    m_Viewport[3] = height;
}

void RecordingGfxDevice::ReadViewport(int viewport[4])
{
    // The array parameter is only a pointer, so the caller must supply room for four ints.
    std::copy(m_Viewport, m_Viewport + 4, viewport);
}

void RecordingGfxDevice::ApplyScissorRect(int x, int y, int width, int height)
{
    Record("ApplyScissorRect");
    // Setting a rectangle also turns the scissor on; there is no separate call for that.
    m_ScissorEnabled = true;
    m_Scissor[0] = x;
    m_Scissor[1] = y;
    m_Scissor[2] = width;
    m_Scissor[3] = height;
}

void RecordingGfxDevice::DisableScissorRect()
{
    Record("DisableScissorRect");
    // The rectangle stays as it was, so ReadScissorRect still returns the last one while the
    // scissor is off.
    m_ScissorEnabled = false;
}

bool RecordingGfxDevice::IsScissorRectEnabled()
{
    return m_ScissorEnabled;
}

void RecordingGfxDevice::ReadScissorRect(int scissor[4])
{
    std::copy(m_Scissor, m_Scissor + 4, scissor);
}

TextureCombinersSet* RecordingGfxDevice::CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                           const Vorsel::PropertySheet* sheet, bool varyingColor,
                                                           bool separateSpecular)
{
    Record("CreateCombinerSet");
    // Tests choose through grantCombinerSets whether creation succeeds. All successful calls
    // return the same token.
    return grantCombinerSets ? GrantedCombinerSet() : nullptr;
}

void RecordingGfxDevice::DeleteCombinerSet(TextureCombinersSet*& set)
{
    Record("DeleteCombinerSet");
    // Nothing is freed, as the token is static. The caller's pointer is cleared only if it holds
    // that token; null and foreign pointers stay unchanged.
    if (set == GrantedCombinerSet())
        set = nullptr;
}

void RecordingGfxDevice::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    Record("ApplyCombinerSet");
}

void RecordingGfxDevice::BindTextureUnit(GpuProgramKind kind, int unit, int samplerIndex, TextureID texture,
                                         TextureDimension dimension, float mipBias)
{
    Record("BindTextureUnit");
}

void RecordingGfxDevice::ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode,
                                              int wrapMode, int anisoLevel, bool hasMipMaps)
{
    Record("ApplySamplerSettings");
}

void RecordingGfxDevice::ApplyTexGenAndMatrix(int unit, int unused, TexGenMode texGen, bool identity,
                                              const Matrix4x4f& matrix)
{
    Record("ApplyTexGenAndMatrix");
}

void RecordingGfxDevice::LoadPerDrawProperties(const PerDrawProperties& properties)
{
    Record("LoadPerDrawProperties");
}

void RecordingGfxDevice::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                         const Vorsel::PropertySheet* sheet)
{
    Record("BindGpuPrograms");
    // Copies the pointers and not the programs, one slot per program kind, so programs must point
    // to kGpuProgramKindCount entries. An entry is usable only until its program is disposed of.
    std::copy(programs, programs + kGpuProgramKindCount, boundPrograms);
}

bool RecordingGfxDevice::HasActiveGpuProgram(GpuProgramKind kind)
{
    Record("HasActiveGpuProgram");
    // Fixed answer that does not consult boundPrograms, even after BindGpuPrograms.
    return false;
}

void RecordingGfxDevice::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    Record("DisposeSubProgram");
    // The device takes the subprogram over and deletes it, so the caller must not use it
    // afterwards. Null is accepted.
    delete subProgram;
}

GpuProgram* RecordingGfxDevice::CreateGlslGpuProgram(Vorsel::SubProgram& owner, const std::string& glslSource)
{
    Record("CreateGlslGpuProgram");
    lastGlslSource = glslSource;
    // The flag is read when the program is made, so a test must set refuseGlslPrograms before the
    // creation it wants refused; existing programs do not change.
    return new RecordingGpuProgram(glslSource, refuseGlslPrograms);
}

void RecordingGfxDevice::DisableLightsFrom(int firstLight)
{
    Record("DisableLightsFrom");
    // Cuts the list so that its size is the number of lights left on: with 4 lights and firstLight
    // 1, only light 0 remains. The guard ignores negative values and keeps resize from growing the
    // list.
    if (firstLight >= 0 && size_t(firstLight) < enabledLights.size())
        enabledLights.resize(size_t(firstLight));
}

void RecordingGfxDevice::ApplyLight(int light, const DeviceLightRecord& record)
{
    Record("ApplyLight");
    if (light < 0)
        return;
    // Grows the list just enough for the index: light 2 on an empty list makes 3 entries, with 0
    // and 1 value-initialised. Setting a light again overwrites its entry.
    if (size_t(light) >= enabledLights.size())
        enabledLights.resize(size_t(light) + 1);
    enabledLights[size_t(light)] = record;
}

void RecordingGfxDevice::ApplyAmbientColor(const ColorRGBAf& color)
{
    Record("ApplyAmbientColor");
}

void RecordingGfxDevice::EnableFog(const GfxFogParams& fog)
{
    Record("EnableFog");
    lastFog = fog;
}

void RecordingGfxDevice::DisableFog()
{
    // lastFog keeps the parameters of the last EnableFog, so whether fog is on has to be read from
    // the order of calls.
    Record("DisableFog");
}

VBO* RecordingGfxDevice::NewVBO()
{
    Record("NewVBO");
    VBO* buffer = new RecordingVBO(*this);
    // Registered with the base class here and taken out again in ReleaseVBO; the two must stay
    // paired, or the base class would keep a pointer to a deleted buffer.
    RegisterVBO(*buffer);
    return buffer;
}

void RecordingGfxDevice::ReleaseVBO(VBO* buffer)
{
    Record("ReleaseVBO");
    // A null release is still noted in the call log but does nothing more.
    if (buffer == nullptr)
        return;
    // Has to come before the delete, as it needs a reference to a living buffer.
    UnregisterVBO(*buffer);
    delete buffer;
}

DynamicVBO& RecordingGfxDevice::SharedDynamicVBO()
{
    // Made on first use and then shared by all callers, so a new GetChunk replaces the previous
    // caller's chunk. Fetching the buffer is not noted, only what is done with it.
    if (!m_DynamicVBO)
        m_DynamicVBO.reset(new RecordingDynamicVBO(*this));
    return *m_DynamicVBO;
}

RenderSurfaceHandle RecordingGfxDevice::NewRenderColorSurface(TextureID texture, int width, int height, int depth,
                                                              TextureDimension dimension, int colorFormat,
                                                              uint32_t flags)
{
    Record("NewRenderColorSurface");
    // Size and texture are kept for later queries; depth, dimension, format and flags are dropped.
    // The last argument marks a colour surface, and NewRenderDepthSurface passes false.
    return NewSurface(texture, width, height, true);
}

RenderSurfaceHandle RecordingGfxDevice::NewRenderDepthSurface(TextureID texture, int width, int height,
                                                              TextureDimension dimension, int depthFormat,
                                                              uint32_t flags)
{
    Record("NewRenderDepthSurface");
    return NewSurface(texture, width, height, false);
}

void RecordingGfxDevice::FreeRenderSurface(RenderSurfaceHandle& surface)
{
    Record("FreeRenderSurface");
    // Deleted before Reset, which leaves the caller's handle without the object. A handle with a
    // null object is accepted, since deleting null does nothing.
    delete surface.object;
    surface.Reset();
}

void RecordingGfxDevice::BindRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                           int mipLevel)
{
    Record("BindRenderTargets");
    // Only the first colour target is remembered. With a count of 0 colors is not read, so it may
    // be null, and the active colour becomes an empty handle.
    m_ActiveColor = count > 0 ? colors[0] : RenderSurfaceHandle();
    m_ActiveDepth = depth;
}

void RecordingGfxDevice::DiscardSurfaceContents(RenderSurfaceHandle& surface)
{
    Record("DiscardSurfaceContents");
}

RenderSurfaceHandle RecordingGfxDevice::ActiveColorSurface(int index)
{
    // Further targets of a multiple-target bind are reported as empty, because BindRenderTargets
    // does not store them.
    return index == 0 ? m_ActiveColor : RenderSurfaceHandle();
}

RenderSurfaceHandle RecordingGfxDevice::ActiveDepthSurface()
{
    return m_ActiveDepth;
}

void RecordingGfxDevice::GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height)
{
    // For an invalid handle width and height are not written, so callers should give them values
    // beforehand.
    if (!surface.IsValid())
        return;
    width = surface.object->width;
    height = surface.object->height;
}

void RecordingGfxDevice::SetRenderSurfaceHint(RenderSurfaceHandle surface, int hint, int value)
{
    Record("SetRenderSurfaceHint");
}

// Copies the pixel data, which the caller may free after the upload. Buffers given back by
// ClearUploads are used first, so repeated rounds of uploads need fewer allocations.
std::vector<uint8_t> RecordingGfxDevice::UploadBytes(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes;
    if (!m_SpareUploadBytes.empty())
    {
        // The bytes are moved out before pop_back destroys the emptied element.
        bytes = std::move(m_SpareUploadBytes.back());
        m_SpareUploadBytes.pop_back();
    }
    // Replaces whatever the spare buffer still held, so its old content and length do not matter;
    // only its capacity is reused.
    bytes.assign(data, data + size);
    return bytes;
}

void RecordingGfxDevice::ClearUploads()
{
    // The byte buffers must be moved out before the clear, which would free them along with the
    // records.
    for (TextureUpload& upload : m_Uploads)
        m_SpareUploadBytes.push_back(std::move(upload.data));
    m_Uploads.clear();
}

void RecordingGfxDevice::UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data,
                                             size_t dataSize, int width, int height, int format, int mipCount,
                                             uint32_t uploadFlags, int mipSkip, int lightmapFormat, int colorSpace)
{
    Record("UploadTexture2DData");
    // The fifth value is the depth, 1 for a flat texture. The mip skip and the lightmap format are
    // not recorded.
    m_Uploads.push_back(TextureUpload{ texture, int(dimension), width, height, 1, format, mipCount, uploadFlags,
                                       colorSpace, UploadBytes(data, dataSize) });
}

void RecordingGfxDevice::UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y,
                                               int width, int height, int format, int colorSpace)
{
    // Region updates appear only in the call log, so m_Uploads still shows the data of the full
    // upload.
    Record("UploadTexture2DRegion");
}

void RecordingGfxDevice::UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize,
                                           size_t faceDataSize, int faceSize, int format, int mipCount,
                                           uint32_t uploadFlags, int colorSpace)
{
    Record("UploadCubemapData");
    // A cube map is stored as square, with the face size as both width and height and 6 in the
    // depth slot for its faces. Exactly dataSize bytes are copied; the size of a face is not
    // recorded.
    m_Uploads.push_back(TextureUpload{ texture, int(kTexDimCube), faceSize, faceSize, 6, format, mipCount, uploadFlags,
                                       colorSpace, UploadBytes(data, dataSize) });
}

void RecordingGfxDevice::UploadTexture3DData(TextureID texture, const uint8_t* data, size_t dataSize, int width,
                                             int height, int depth, int format, int mipCount, uint32_t uploadFlags)
{
    Record("UploadTexture3DData");
    // The 0 fills the colour space slot, for which this call has no parameter.
    m_Uploads.push_back(TextureUpload{ texture, int(kTexDim3D), width, height, depth, format, mipCount, uploadFlags, 0,
                                       UploadBytes(data, dataSize) });
}

void RecordingGfxDevice::FreeTextureObject(TextureID texture)
{
    Record("FreeTextureObject");
}

bool RecordingGfxDevice::PresentsAtFrameEnd()
{
    // Answers with the value the test set and leaves no entry in the call log, unlike
    // IsDeviceUsable.
    return presentsAtFrameEnd;
}

void RecordingGfxDevice::MarkFrameBegun()
{
    Record("MarkFrameBegun");
    // Besides the log entry, this updates the inside-frame flag of the base class, which
    // MarkFrameEnded takes back. The calls therefore have to come in pairs.
    SetInsideFrame(true);
}

void RecordingGfxDevice::MarkFrameEnded()
{
    Record("MarkFrameEnded");
    SetInsideFrame(false);
}

void RecordingGfxDevice::PresentToScreen()
{
    Record("PresentToScreen");
}

bool RecordingGfxDevice::IsDeviceUsable()
{
    Record("IsDeviceUsable");
    // Tests clear this member to play a device that cannot be used.
    return usable;
}

void RecordingGfxDevice::FinishAllWork()
{
    Record("FinishAllWork");
}

void RecordingGfxDevice::ImmVertex(float x, float y, float z)
{
    // For immediate mode only the sequence of names is kept: a test can count vertices and check
    // their order relative to ImmBegin and ImmEnd, but not their values.
    Record("ImmVertex");
}

void RecordingGfxDevice::ImmNormal(float x, float y, float z)
{
    Record("ImmNormal");
}

void RecordingGfxDevice::ImmColor(float r, float g, float b, float a)
{
    Record("ImmColor");
}

void RecordingGfxDevice::ImmTexCoordAllUnits(float x, float y, float z)
{
    Record("ImmTexCoordAllUnits");
}

void RecordingGfxDevice::ImmTexCoordUnit(int unit, float x, float y, float z)
{
    Record("ImmTexCoordUnit");
}

void RecordingGfxDevice::ImmBegin(GfxPrimitiveType topology)
{
    Record("ImmBegin");
}

void RecordingGfxDevice::ImmEnd()
{
    Record("ImmEnd");
}

bool RecordingGfxDevice::ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination)
{
    Record("ReadPixelsRGBA8");
    // Reports failure and leaves destination untouched, as there are no pixels to read; callers
    // take their failure path. ReadFramebufferToImage does the same with its image.
    return false;
}

bool RecordingGfxDevice::ReadFramebufferToImage(PixelImageView& image, int x, int y, int width, int height,
                                                int destinationX, int destinationY)
{
    Record("ReadFramebufferToImage");
    return false;
}

void RecordingGfxDevice::CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y,
                                                  int width, int height)
{
    Record("CopyFramebufferToTexture");
    // Keeps the source rectangle of the latest copy as x, y, width, height; the surfaces are not
    // recorded.
    lastFramebufferCopy[0] = x, lastFramebufferCopy[1] = y, lastFramebufferCopy[2] = width, lastFramebufferCopy[3] = height;
}

bool RecordingGfxDevice::PrepareForDraw(int flags)
{
    Record("PrepareForDraw");
    // Draws are always allowed to go ahead, so the draw calls that follow reach the buffers and
    // are recorded.
    return true;
}

bool RecordingGfxDevice::TexGenUsesPositions(int unit)
{
    Record("TexGenUsesPositions");
    // The four texture generation queries all answer no, so on this device positions and normals
    // are never requested on account of texture generation.
    return false;
}

bool RecordingGfxDevice::TexGenUsesNormals(int unit)
{
    Record("TexGenUsesNormals");
    return false;
}

bool RecordingGfxDevice::AnyTexGenUsesPositions()
{
    Record("AnyTexGenUsesPositions");
    return false;
}

bool RecordingGfxDevice::AnyTexGenUsesNormals()
{
    Record("AnyTexGenUsesNormals");
    return false;
}

void RecordingGfxDevice::ReleaseContextResources()
{
    // Notes the call only: buffers, surfaces and recorded uploads stay as they are.
    Record("ReleaseContextResources");
}
