#pragma once
// A graphics device for tests that draws nothing and records the name of every device operation
// it receives, in order. It keeps what callers read back (matrices, viewport and scissor, the
// inside-frame flag, state objects deduplicated per descriptor, render surfaces with their sizes,
// vertex buffers with their CPU copies) and reports itself usable unless told otherwise.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"

class RecordingGfxDevice : public GfxDevice
{
public:
    RecordingGfxDevice();
    ~RecordingGfxDevice() override;

    // The texture uploads received (2D, cube and volume), with a copy of their bytes.
    struct TextureUpload
    {
        TextureID texture;
        int dimension, width, height, depth, format, mipCount;
        uint32_t flags;
        int colorSpace;
        std::vector<uint8_t> data;
    };
    const std::vector<TextureUpload>& Uploads() const { return m_Uploads; }
    // Keeps the cleared uploads' storage for the next ones, as a driver keeps a texture's storage.
    void ClearUploads();
    // The last framebuffer copy into a render texture: x, y, width, height.
    int lastFramebufferCopy[4] = {};

    // What the device answers.
    bool usable = true;
    bool presentsAtFrameEnd = true;
    // GLSL programs it makes report themselves unsupported.
    bool refuseGlslPrograms = false;
    // Combiner sets are handed out as a placeholder (never dereferenced) instead of refused.
    bool grantCombinerSets = false;
    // Poses as another back end (renderer code), for the paths that depend on it.
    void SetRenderer(GfxDeviceRenderer renderer) { SetRendererKind(renderer, true); }

    // What it was last given: the GLSL text of a program, the bound variants, the fog record, the
    // alpha reference, the fixed colour and the material's diffuse colour and shininess.
    std::string lastGlslSource;
    Vorsel::SubProgram* boundPrograms[kGpuProgramKindCount] = {};
    GfxFogParams lastFog;
    float lastAlphaRef = 0.0f;
    ColorRGBAf lastFixedColor;
    ColorRGBAf lastDiffuse;
    float lastShininess = 0.0f;

    // The arguments of the last vertex-buffer draw (DrawVBO, or DrawCustomIndexed with its
    // indices), and the render mode of the last dynamic-buffer chunk.
    struct DrawRecord
    {
        size_t firstIndexByte;
        uint32_t indexCount;
        int topology;
        uint32_t firstVertex, vertexCount; // DrawCustomIndexed: lowest and highest vertex
        std::vector<uint16_t> indices;
    };
    DrawRecord lastDraw = {};
    // The device lights applied and not switched off since, by index.
    std::vector<DeviceLightRecord> enabledLights;
    int lastChunkMode = -1;
    // The vertex count of every dynamic-buffer chunk released, and the bytes of the last one.
    std::vector<uint32_t> releasedChunkVertices;
    std::vector<uint8_t> lastChunkBytes;

    // Every operation received, by name, in order (reads of state the device keeps are not
    // recorded).
    const std::vector<std::string>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    // How often an operation was received.
    int CountOf(const std::string& operation) const;
    // Recorded by the device's vertex buffers and dynamic buffer too ("VBO::DrawVBO", ...).
    void Record(const std::string& operation) { m_Calls.push_back(operation); }

    void InvalidateStateCache() override;
    void ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil) override;
    void SetOffscreenProjectionFlip(bool flip) override;
    bool GetOffscreenProjectionFlip() override;
    DeviceBlendState* CreateBlendStateObject(const GfxBlendDesc& state) override;
    DeviceDepthState* CreateDepthStateObject(const GfxDepthDesc& state) override;
    DeviceStencilState* CreateStencilStateObject(const GfxStencilDesc& state) override;
    DeviceRasterState* CreateRasterStateObject(const GfxRasterDesc& state) override;
    void ApplyBlendState(const DeviceBlendState* state, float alphaRef) override;
    void ApplyRasterState(const DeviceRasterState* state) override;
    void ApplyDepthState(const DeviceDepthState* state) override;
    void ApplyStencilState(const DeviceStencilState* state, int stencilRef) override;
    void SetSRGBWriteEnabled(bool enable) override;
    bool GetSRGBWriteEnabled() override;
    void SetUserInvertedWinding(bool inverted) override;
    void SetWireframeMode(bool wireframe) override;
    bool GetWireframeMode() override;
    void LoadWorldMatrix(const Matrix4x4f& matrix) override;
    void LoadViewMatrix(const Matrix4x4f& matrix) override;
    void LoadProjectionMatrix(const Matrix4x4f& matrix) override;
    void ReadWorldViewMatrix(Matrix4x4f& out) override;
    const Matrix4x4f& ReadWorldMatrix() override;
    const Matrix4x4f& ReadViewMatrix() override;
    const Matrix4x4f& ReadProjectionMatrix() override;
    const Matrix4x4f& ReadDeviceProjectionMatrix() override;
    void SetNormalizationAndMirror(NormalizationMode mode, bool mirrored) override;
    void SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode) override;
    void ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse, const ColorRGBAf& specular,
                             const ColorRGBAf& emission, float shininess) override;
    void ApplyFixedColor(const ColorRGBAf& color) override;
    void ApplyViewport(int x, int y, int width, int height) override;
    void ReadViewport(int viewport[4]) override;
    void ApplyScissorRect(int x, int y, int width, int height) override;
    void DisableScissorRect() override;
    bool IsScissorRectEnabled() override;
    void ReadScissorRect(int scissor[4]) override;
    TextureCombinersSet* CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                           const Vorsel::PropertySheet* sheet, bool varyingColor,
                                           bool separateSpecular) override;
    void DeleteCombinerSet(TextureCombinersSet*& set) override;
    void ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet) override;
    void BindTextureUnit(GpuProgramKind kind, int unit, int samplerIndex, TextureID texture,
                         TextureDimension dimension, float mipBias) override;
    void ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode, int wrapMode,
                              int anisoLevel, bool hasMipMaps) override;
    void ApplyTexGenAndMatrix(int unit, int unused, TexGenMode texGen, bool identity,
                              const Matrix4x4f& matrix) override;
    void LoadPerDrawProperties(const PerDrawProperties& properties) override;
    void BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                         const Vorsel::PropertySheet* sheet) override;
    bool HasActiveGpuProgram(GpuProgramKind kind) override;
    void DisposeSubProgram(Vorsel::SubProgram* subProgram) override;
    GpuProgram* CreateGlslGpuProgram(Vorsel::SubProgram& owner, const std::string& glslSource) override;
    void DisableLightsFrom(int firstLight) override;
    void ApplyLight(int light, const DeviceLightRecord& record) override;
    void ApplyAmbientColor(const ColorRGBAf& color) override;
    void EnableFog(const GfxFogParams& fog) override;
    void DisableFog() override;
    VBO* NewVBO() override;
    void ReleaseVBO(VBO* buffer) override;
    DynamicVBO& SharedDynamicVBO() override;
    RenderSurfaceHandle NewRenderColorSurface(TextureID texture, int width, int height, int depth,
                                              TextureDimension dimension, int colorFormat, uint32_t flags) override;
    RenderSurfaceHandle NewRenderDepthSurface(TextureID texture, int width, int height, TextureDimension dimension,
                                              int depthFormat, uint32_t flags) override;
    void FreeRenderSurface(RenderSurfaceHandle& surface) override;
    void BindRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                           int mipLevel) override;
    void DiscardSurfaceContents(RenderSurfaceHandle& surface) override;
    RenderSurfaceHandle ActiveColorSurface(int index) override;
    RenderSurfaceHandle ActiveDepthSurface() override;
    void GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) override;
    void SetRenderSurfaceHint(RenderSurfaceHandle surface, int hint, int value) override;
    void UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                             int width, int height, int format, int mipCount, uint32_t uploadFlags, int mipSkip,
                             int lightmapFormat, int colorSpace) override;
    void UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                               int height, int format, int colorSpace) override;
    void UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceDataSize,
                           int faceSize, int format, int mipCount, uint32_t uploadFlags, int colorSpace) override;
    void UploadTexture3DData(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height,
                             int depth, int format, int mipCount, uint32_t uploadFlags) override;
    void FreeTextureObject(TextureID texture) override;
    bool PresentsAtFrameEnd() override;
    void MarkFrameBegun() override;
    void MarkFrameEnded() override;
    void PresentToScreen() override;
    bool IsDeviceUsable() override;
    void FinishAllWork() override;
    void ImmVertex(float x, float y, float z) override;
    void ImmNormal(float x, float y, float z) override;
    void ImmColor(float r, float g, float b, float a) override;
    void ImmTexCoordAllUnits(float x, float y, float z) override;
    void ImmTexCoordUnit(int unit, float x, float y, float z) override;
    void ImmBegin(GfxPrimitiveType topology) override;
    void ImmEnd() override;
    bool ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination) override;
    bool ReadFramebufferToImage(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                                int destinationY) override;
    void CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
                                  int height) override;
    bool PrepareForDraw(int flags) override;
    bool TexGenUsesPositions(int unit) override;
    bool TexGenUsesNormals(int unit) override;
    bool AnyTexGenUsesPositions() override;
    bool AnyTexGenUsesNormals() override;
    void ReleaseContextResources() override;

private:
    template<class Descriptor, class Object>
    class StateObjects
    {
    public:
        Object* Get(const Descriptor& descriptor)
        {
            std::unique_ptr<Object>& object = m_Objects[descriptor];
            if (!object)
                object.reset(new Object(descriptor));
            return object.get();
        }

    private:
        std::map<Descriptor, std::unique_ptr<Object>> m_Objects;
    };

    // A copy of an upload's bytes, in the storage of a cleared upload where one is kept.
    std::vector<uint8_t> UploadBytes(const uint8_t* data, size_t size);

    std::vector<std::string> m_Calls;
    std::vector<TextureUpload> m_Uploads;
    std::vector<std::vector<uint8_t>> m_SpareUploadBytes;
    StateObjects<GfxBlendDesc, DeviceBlendState> m_BlendStates;
    StateObjects<GfxDepthDesc, DeviceDepthState> m_DepthStates;
    StateObjects<GfxStencilDesc, DeviceStencilState> m_StencilStates;
    StateObjects<GfxRasterDesc, DeviceRasterState> m_RasterStates;
    Matrix4x4f m_World;
    Matrix4x4f m_View;
    Matrix4x4f m_Projection;
    int m_Viewport[4] = {};
    int m_Scissor[4] = {};
    bool m_ScissorEnabled = false;
    RenderSurfaceHandle m_ActiveColor;
    RenderSurfaceHandle m_ActiveDepth;
    std::unique_ptr<DynamicVBO> m_DynamicVBO;
};
