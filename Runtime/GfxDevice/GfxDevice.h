#pragma once
// GfxDevice: the one abstraction through which the whole engine draws. Exactly one device exists;
// InstallGfxDevice makes it at start-up and CurrentGfxDevice reaches it everywhere. The base class
// owns what every back end shares: the built-in shader parameter values, the frame statistics,
// the active render texture, the per-program-kind built-in parameter locations, the list of live
// vertex buffers and texture-id allocation. Everything that touches OpenGL lives in the back ends.
//
// Operations are listed in their slot order. "= 0" operations are the back end's; the others have
// their base behaviour stated. Called from the main thread only, except AllocateTextureId (any
// thread). Matrices are column-major; colours four floats. No operation throws: what a back end
// cannot honour it logs once and skips.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/Matrix4x4.h"

class GpuProgram;
class PixelImageView;
class RenderTexture;
class ShaderErrorList;
struct PerDrawProperties;
struct ShaderFloatRef;
struct ShaderVectorRef;
struct SkinMeshJob;
struct TexEnvStage;
struct TextureCombinersSet;
namespace Vorsel
{
class PropertySheet;
class SubProgram;
}

// Nothing depends on the order of the virtual functions, so the interface keeps no reserved slots
// (ReservedNoop54, ReservedNoop80, ReservedNoop99, ReservedTrue100, ReservedNoop105,
// ReservedNoop106, ReservedNoop118, ReservedNoop123, ReservedNoop129, ReservedZero133,
// ReservedNoop135, ReservedNoop152).
class GfxDevice
{
public:
    // Built-in block zeroed but for the first four light positions, statistics cleared, outside a
    // frame, no active render texture, every kind's built-in locations at the default record.
    GfxDevice();
    // Deletes the vertex buffers still listed, with one logged error (their owners should have
    // released them first), so no buffer is left to call into a dead device.
    virtual ~GfxDevice();

    GfxDevice(const GfxDevice&) = delete;
    GfxDevice& operator=(const GfxDevice&) = delete;
    // Devices live under the graphics-device memory label.
    static void* operator new(size_t size);
    static void operator delete(void* memory);

    // ---- State ----
    // Forgets every cached GL state so the next apply reaches GL.
    virtual void InvalidateStateCache() = 0;
    // Stored and never read.
    virtual void StoreDeviceOption(int option) { m_DeviceOption = option; }
    // Clearing colour forces the colour write mask to all channels, clearing depth forces depth
    // writes on.
    virtual void ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil) = 0;
    virtual void SetOffscreenProjectionFlip(bool flip) = 0;
    virtual bool GetOffscreenProjectionFlip() = 0;
    // One object per distinct descriptor, kept until the device goes.
    virtual DeviceBlendState* CreateBlendStateObject(const GfxBlendDesc& state) = 0;
    virtual DeviceDepthState* CreateDepthStateObject(const GfxDepthDesc& state) = 0;
    virtual DeviceStencilState* CreateStencilStateObject(const GfxStencilDesc& state) = 0;
    virtual DeviceRasterState* CreateRasterStateObject(const GfxRasterDesc& state) = 0;
    // Resolves the alpha reference in the sheet, then ApplyBlendState.
    virtual void ApplyBlendStateFromSheet(const DeviceBlendState* state, const ShaderFloatRef& alphaRef,
                                          const Vorsel::PropertySheet* sheet);
    // Skipped when the same object and reference are applied; a null object applies nothing.
    virtual void ApplyBlendState(const DeviceBlendState* state, float alphaRef) = 0;
    virtual void ApplyRasterState(const DeviceRasterState* state) = 0;
    virtual void ApplyDepthState(const DeviceDepthState* state) = 0;
    // Separate front and back state where the caps allow, else the front state for both.
    virtual void ApplyStencilState(const DeviceStencilState* state, int stencilRef) = 0;
    virtual void SetSRGBWriteEnabled(bool enable) = 0;
    virtual bool GetSRGBWriteEnabled() = 0;
    // Front-face winding is this flag exclusive-or the world matrix's mirrored flag.
    virtual void SetUserInvertedWinding(bool inverted) = 0;
    virtual void SetWireframeMode(bool wireframe) = 0;
    virtual bool GetWireframeMode() = 0;

    // ---- Transforms ----
    // LoadWorldMatrix, then SetNormalizationAndMirror from the type bits.
    virtual void LoadWorldMatrixWithType(const Matrix4x4f& matrix, int matrixTypeBits);
    virtual void LoadWorldMatrix(const Matrix4x4f& matrix) = 0;
    // Stored as built-in matrix tarnu_MatrixV; tarnu_MatrixVP becomes projection x view.
    virtual void LoadViewMatrix(const Matrix4x4f& matrix) = 0;
    // Also stored as built-in matrix glstate_matrix_projection.
    virtual void LoadProjectionMatrix(const Matrix4x4f& matrix) = 0;
    // View x world, recomputed when either changed.
    virtual void ReadWorldViewMatrix(Matrix4x4f& out) = 0;
    virtual const Matrix4x4f& ReadWorldMatrix() = 0;
    virtual const Matrix4x4f& ReadViewMatrix() = 0;
    virtual const Matrix4x4f& ReadProjectionMatrix() = 0;
    // The projection as the hardware uses it (on GL the same as ReadProjectionMatrix).
    virtual const Matrix4x4f& ReadDeviceProjectionMatrix() = 0;
    // The instance vector becomes (0, 0, 0, inverseScale).
    virtual void SetInverseScale(float inverseScale);
    virtual void SetNormalizationAndMirror(NormalizationMode mode, bool mirrored) = 0;

    // ---- Fixed-function material and colour ----
    virtual void SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode) = 0;
    // Resolves the four colours and the shininess in the sheet, then ApplyMaterialColors.
    virtual void ApplyMaterialFromSheet(const ShaderVectorRef& ambient, const ShaderVectorRef& diffuse,
                                        const ShaderVectorRef& specular, const ShaderVectorRef& emission,
                                        const ShaderFloatRef& shininess, const Vorsel::PropertySheet* sheet);
    // Shininess is clamped to 0..1 and scaled by 128.
    virtual void ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse, const ColorRGBAf& specular,
                                     const ColorRGBAf& emission, float shininess) = 0;
    virtual void ApplyFixedColorFromSheet(const ShaderVectorRef& color, const Vorsel::PropertySheet* sheet);
    // The constant vertex colour of fixed-function passes.
    virtual void ApplyFixedColor(const ColorRGBAf& color) = 0;

    // ---- Viewport and scissor (pixels, origin bottom-left) ----
    virtual void ApplyViewport(int x, int y, int width, int height) = 0;
    virtual void ReadViewport(int viewport[4]) = 0;
    // Enables the scissor test.
    virtual void ApplyScissorRect(int x, int y, int width, int height) = 0;
    virtual void DisableScissorRect() = 0;
    virtual bool IsScissorRectEnabled() = 0;
    virtual void ReadScissorRect(int scissor[4]) = 0;

    // ---- Texture combiners, units and samplers ----
    // Null when the pass needs more stages than the device has units.
    virtual TextureCombinersSet* CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                   const Vorsel::PropertySheet* sheet, bool varyingColor,
                                                   bool separateSpecular) = 0;
    // Frees the set and clears the caller's pointer.
    virtual void DeleteCombinerSet(TextureCombinersSet*& set) = 0;
    // Binds each stage's texture (at most GraphicsCaps::maxTexUnits) and constant colour; units
    // beyond are disabled.
    virtual void ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet) = 0;
    // Skipped when the unit already holds that id.
    virtual void BindTextureUnit(GpuProgramKind kind, int unit, int samplerIndex, TextureID texture,
                                 TextureDimension dimension, float mipBias) = 0;
    // Anisotropy capped by the caps; trilinear without mip maps falls back to bilinear.
    virtual void ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode, int wrapMode,
                                      int anisoLevel, bool hasMipMaps) = 0;
    // With identity set the unit's matrix becomes the identity.
    virtual void ApplyTexGenAndMatrix(int unit, int unused, TexGenMode texGen, bool identity,
                                      const Matrix4x4f& matrix) = 0;
    virtual void LoadPerDrawProperties(const PerDrawProperties& properties) = 0;

    // ---- GPU programs ----
    // The back end's program object for a program text, or null with the reasons in errors.
    virtual GpuProgram* CreateGpuProgramFromSource(Vorsel::SubProgram& owner, const std::string& source,
                                                   ShaderErrorList& errors);
    // The back end's GLSL program for the text of a "!!GLES" program (without the prefix); null on a
    // device without GLSL programs. The program may bind the owner's channels and ask it for
    // separate parameter sets.
    virtual GpuProgram* CreateGlslGpuProgram(Vorsel::SubProgram& owner, const std::string& glslSource);
    virtual void BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                 const Vorsel::PropertySheet* sheet) = 0;
    virtual bool HasActiveGpuProgram(GpuProgramKind kind) = 0;
    // Destroys the sub-program's GPU program and parameter set and frees it.
    virtual void DisposeSubProgram(Vorsel::SubProgram* subProgram) = 0;

    // ---- Lights and fog ----
    virtual void DisableLightsFrom(int firstLight) = 0;
    virtual void ApplyLight(int light, const DeviceLightRecord& record) = 0;
    virtual void ApplyAmbientColor(const ColorRGBAf& color) = 0;
    // Resolves the values into a fog record, then EnableFog.
    virtual void EnableFogFromSheet(FogMode mode, const ShaderFloatRef& start, const ShaderFloatRef& end,
                                    const ShaderFloatRef& density, const ShaderVectorRef& color,
                                    const Vorsel::PropertySheet* sheet);
    virtual void EnableFog(const GfxFogParams& fog) = 0;
    virtual void DisableFog() = 0;

    // ---- Vertex buffers, skinning jobs and batching ----
    // The new buffer is linked into the device's list.
    virtual VBO* NewVBO() = 0;
    // Unlinks and deletes it.
    virtual void ReleaseVBO(VBO* buffer) = 0;
    // The one dynamic buffer, made on first use.
    virtual DynamicVBO& SharedDynamicVBO() = 0;
    // The skinning job queue: a job group for jobCount jobs; at most that many are queued.
    virtual void BeginGeometryJobs(int jobCount);
    // Maps the output's stream 0 for the job's result and submits the job; false (the job's
    // buffer freed) when that fails or the queue is full.
    virtual bool QueueGeometryJob(const SkinMeshJob& job, VBO* output);
    // Waits for the jobs, unmaps their outputs and frees their buffers; returns 0.
    virtual int WaitGeometryJobs();
    // Dynamic batching: draws of one vertex buffer joined into one index list of at most
    // DynamicBatchIndexCapacity indices.
    virtual bool OpenDynamicBatch(const VertexChannelBindings& channels, GfxPrimitiveType topology);
    // Returns the number of objects in the batch so far; an append that does not fit is refused
    // (logged, not counted).
    virtual int AppendToDynamicBatch(uint32_t firstVertex, uint32_t vertexCount, size_t indexByteOffset,
                                     const uint16_t* indices, uint32_t indexCount);
    virtual void CloseDynamicBatch(VBO& buffer, const Matrix4x4f& world, int matrixTypeBits);
    // Static batching: transformed copies into a chunk of the shared dynamic buffer. False when
    // the buffer refuses the chunk.
    virtual bool OpenStaticBatch(const VertexChannelBindings& channels, uint32_t channelMask, uint32_t vertexCount,
                                 uint32_t indexCount, GfxPrimitiveType topology);
    // Returns the number of objects so far; an append beyond the chunk asked for, or from vertex
    // data lacking a batched channel, is refused (logged, not counted).
    virtual int AppendToStaticBatch(const VertexBufferData& source, uint32_t vertexCount, uint32_t firstVertex,
                                    const Matrix4x4f& matrix, const uint16_t* indices, uint32_t indexCount);
    virtual void CloseStaticBatch(int matrixTypeBits);
    // One more batch with its objects, primitives and vertices.
    virtual void AddBatchStatistics(int primitives, int vertices, int objects);

    // ---- Render surfaces ----
    virtual RenderSurfaceHandle NewRenderColorSurface(TextureID texture, int width, int height, int depth,
                                                      TextureDimension dimension, int colorFormat, uint32_t flags) = 0;
    virtual RenderSurfaceHandle NewRenderDepthSurface(TextureID texture, int width, int height,
                                                      TextureDimension dimension, int depthFormat, uint32_t flags) = 0;
    // Frees the surface and clears the caller's handle; a null handle does nothing.
    virtual void FreeRenderSurface(RenderSurfaceHandle& surface) = 0;
    // Null handles bind the back buffer (null stands for the back buffer's surfaces: there is no
    // BackbufferSurfaces query).
    virtual void BindRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                   int mipLevel) = 0;
    // BindRenderTargets, ignoring the face and mode flags.
    virtual void BindRenderTargetsWithFlags(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                            int mipLevel, uint32_t faceAndModeFlags);
    // The surface's contents are not worth keeping (DiscardColorSurfaceContents for a colour one).
    virtual void DiscardSurfaceContents(RenderSurfaceHandle& surface) = 0;
    virtual RenderSurfaceHandle ActiveColorSurface(int index) = 0;
    virtual RenderSurfaceHandle ActiveDepthSurface() = 0;
    // A null surface leaves both untouched.
    virtual void GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) = 0;
    // Both sizes at most GraphicsCaps::maxRenderTextureSize.
    virtual bool RenderTextureSizeSupported(int width, int height, int colorFormat, int depthFormat);
    virtual void SetRenderSurfaceHint(RenderSurfaceHandle surface, int hint, int value) = 0;

    // ---- Textures ----
    // Any thread: one process-wide counter; the first id is 11 and no id is handed out twice.
    virtual TextureID AllocateTextureId();
    // Ids are never reused, so this releases nothing.
    virtual void ReleaseTextureId(TextureID texture);
    // A whole texture with its mip levels.
    virtual void UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data,
                                     size_t dataSize, int width, int height, int format, int mipCount,
                                     uint32_t uploadFlags, int mipSkip, int lightmapFormat, int colorSpace) = 0;
    // A rectangle of one mip level.
    virtual void UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                       int height, int format, int colorSpace) = 0;
    virtual void UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceDataSize,
                                   int faceSize, int format, int mipCount, uint32_t uploadFlags, int colorSpace) = 0;
    virtual void UploadTexture3DData(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height,
                                     int depth, int format, int mipCount, uint32_t uploadFlags) = 0;
    // Deletes the GL texture and forgets the id in every unit.
    virtual void FreeTextureObject(TextureID texture) = 0;

    // ---- Frames ----
    virtual bool PresentsAtFrameEnd() = 0;
    // Set and clear the inside-frame flag.
    virtual void MarkFrameBegun() = 0;
    virtual void MarkFrameEnded() = 0;
    virtual void PresentToScreen() = 0;
    // When false the frame loop skips rendering the frame.
    virtual bool IsDeviceUsable() = 0;
    // What the frame loop returns for a skipped frame.
    virtual bool HandleUnusableDevice() { return true; }
    // Waits for the GPU.
    virtual void FinishAllWork() = 0;
    virtual int FlushJobWork() { return 0; }
    virtual uint32_t InsertJobFence() { return 0; }
    virtual void AwaitJobFence(uint32_t fence) { (void)fence; }

    // ---- Immediate mode: a vertex list of position, normal, colour and eight texture coordinates ----
    virtual void ImmVertex(float x, float y, float z) = 0;
    virtual void ImmNormal(float x, float y, float z) = 0;
    // Packed to 8 bits per channel with clamping.
    virtual void ImmColor(float r, float g, float b, float a) = 0;
    virtual void ImmTexCoordAllUnits(float x, float y, float z) = 0;
    // Units of 8 and above log "Invalid unit for texcoord".
    virtual void ImmTexCoordUnit(int unit, float x, float y, float z) = 0;
    // Empties the vertex list.
    virtual void ImmBegin(GfxPrimitiveType topology) = 0;
    // Draws the list (after PrepareForDraw).
    virtual void ImmEnd() = 0;

    // ---- Read-back ----
    // Rows bottom first, 8 bits per channel red, green, blue, alpha.
    virtual bool ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination) = 0;
    virtual bool ReadFramebufferToImage(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                                        int destinationY) = 0;
    // Copies a framebuffer rectangle into a render texture.
    virtual void CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y,
                                          int width, int height) = 0;

    // ---- Draw preparation and tex-gen queries ----
    // Applies pending fixed-function state and uploads built-in parameters before a draw. False
    // when the draw must be skipped (its program could not be built).
    virtual bool PrepareForDraw(int flags) = 0;
    // The vertex data about to be drawn has a per-vertex colour (without one, fixed-function
    // passes use the fixed colour). Vertex buffers tell it when they bind their data.
    virtual void SetVertexColorPresent(bool present) { (void)present; }
    // Object or eye linear on the unit, and no program bound.
    virtual bool TexGenUsesPositions(int unit) = 0;
    // Sphere map, cube reflection or cube normal on the unit.
    virtual bool TexGenUsesNormals(int unit) = 0;
    virtual bool AnyTexGenUsesPositions() = 0;
    virtual bool AnyTexGenUsesNormals() = 0;

    // ---- Statistics ----
    // Clears the per-frame counters only.
    virtual void ResetFrameStatistics();
    // Statistics timing on PlatformRealtimeSeconds.
    virtual void BeginStatisticsTiming();
    virtual void EndStatisticsTiming();
    // Current to saved, and back.
    virtual void SaveFrameStatistics();
    virtual void RestoreFrameStatistics();

    // ---- Context replacement and formats ----
    // The GL context was replaced: every live VBO and the dynamic buffer rebuild from their CPU
    // copies (RebuildVBOs), RecreateGpuResources(7) (ReleaseGfxObjects with all three flags), cached
    // GL objects dropped, then InvalidateStateCache.
    virtual void ReleaseContextResources() = 0;
    // The default render-texture colour format (base 0) and HDR format (base 2).
    virtual int ResolveDefaultColorFormat() { return 0; }
    virtual int ResolveDefaultHDRFormat() { return 2; }
    virtual int MapTextureFormat(int format) { (void)format; return 0; }
    // Forgets the last applied combiner set and sheet (the OpenGL ES 1.1 device).
    virtual void ForgetCachedCombiners(int flags) { (void)flags; }

    // ---- Shared state (not virtual) ----
    BuiltinShaderParamValues& GetBuiltinParamValues() { return m_BuiltinParamValues; }
    const BuiltinShaderParamValues& GetBuiltinParamValues() const { return m_BuiltinParamValues; }
    GfxDeviceStats& GetFrameStats() { return m_Stats; }
    const GfxDeviceStats& GetSavedFrameStats() const { return m_SavedStats; }
    bool IsInsideFrame() const { return m_InsideFrame; }
    RenderTexture* GetActiveRenderTexture() const { return m_ActiveRenderTexture; }
    void SetActiveRenderTexture(RenderTexture* texture) { m_ActiveRenderTexture = texture; }
    // Where the program bound for a kind reads its per-object values; the default record (every
    // location -1) when none was set.
    const BuiltinShaderParamIndices& GetBuiltinParamIndices(GpuProgramKind kind) const
    {
        return *m_BuiltinParamIndices[kind];
    }
    void SetBuiltinParamIndices(GpuProgramKind kind, const BuiltinShaderParamIndices* indices);
    GfxDeviceRenderer GetRenderer() const { return m_Renderer; }
    // True: render textures are addressed like the screen, with no projection or texel flip.
    bool RenderTargetsUpright() const { return m_RenderTargetsUpright; }
    int GetDeviceOption() const { return m_DeviceOption; }
    // The live vertex buffers, in creation order.
    template<class Function> void ForEachVBO(Function function);
    int VBOCount() const;

protected:
    // For back ends: their renderer code and the upright flag.
    void SetRendererKind(GfxDeviceRenderer renderer, bool renderTargetsUpright);
    void SetInsideFrame(bool inside) { m_InsideFrame = inside; }
    // NewVBO links what it makes; ReleaseVBO unlinks (the buffer's destructor does it too).
    void RegisterVBO(VBO& buffer) { buffer.InsertAfter(*m_VBOList.Prev()); }
    void UnregisterVBO(VBO& buffer) { buffer.RemoveFromList(); }

private:
    BuiltinShaderParamValues m_BuiltinParamValues;
    GfxDeviceStats m_Stats;
    GfxDeviceStats m_SavedStats;
    bool m_InsideFrame;
    RenderTexture* m_ActiveRenderTexture;
    const BuiltinShaderParamIndices* m_BuiltinParamIndices[kGpuProgramKindCount];
    BuiltinShaderParamIndices m_DefaultBuiltinParamIndices;
    GfxDeviceRenderer m_Renderer;
    bool m_RenderTargetsUpright;
    bool m_FurtherFlag;
    int m_DeviceOption;
    ListElement m_VBOList;
};

template<class Function>
void GfxDevice::ForEachVBO(Function function)
{
    for (ListElement* element = m_VBOList.Next(); element != &m_VBOList;)
    {
        ListElement* next = element->Next();
        function(*static_cast<VBO*>(element));
        element = next;
    }
}

// The installed device; null before InstallGfxDevice and after DestroyGfxDevice.
GfxDevice& CurrentGfxDevice();
bool HasCurrentGfxDevice();
void SetCurrentGfxDevice(GfxDevice* device);
// The same device, for texture constructors and destructors.
GfxDevice& CurrentGfxDeviceForTextureIds();
// A second device when one is set (nothing sets it), else the current one.
GfxDevice& PreferredRenderGfxDevice();
// Deletes the installed device and clears it (shutdown).
void DestroyGfxDevice();

// Brackets rendering outside the frame loop: begins a frame when the device is not inside one
// (ok = whether the device is usable) and ends what it began.
// The number of 16-bit indices a dynamic batch holds.
constexpr uint32_t DynamicBatchIndexCapacity() { return 49152; }

class GfxDeviceFrameScope
{
public:
    GfxDeviceFrameScope();
    ~GfxDeviceFrameScope();
    GfxDeviceFrameScope(const GfxDeviceFrameScope&) = delete;
    GfxDeviceFrameScope& operator=(const GfxDeviceFrameScope&) = delete;

    bool IsOK() const { return m_OK; }

private:
    bool m_OK;
    bool m_Began;
};

// Flags of RecreateGpuResources.
enum RecreateGpuResourcesFlags
{
    kReleaseRenderTextureSurfaces = 1 << 0,
    kReloadShaders = 1 << 1,
    kReloadTextures = 1 << 2,
    kRecreateAllGpuResources = 7
};
// Gives every live texture to the device again, re-parses every shader and frees every render
// texture's surfaces (made again on next use), as the flags ask.
void RecreateGpuResources(uint32_t flags);
