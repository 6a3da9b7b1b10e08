/*
 * Declares a device that remembers much of what it last sent to GL and skips requests that would
 * change nothing. Texture generation and texture matrices are recorded first and sent by
 * PrepareForDraw, because some depend on the world and view matrices of the draw. State objects
 * live in maps keyed by their descriptors, and the current ones are remembered by raw pointer.
 * Sentinels such as -1, -1000, 1e6 and NaN mark values that GL may not hold. CreateGfxDeviceGLES
 * must load the function tables and capabilities before the constructor runs, since that already
 * calls GL.
 */
#pragma once
// The OpenGL ES 1.1 device: the fixed-function back end. Render state, transforms, texture units,
// combiners, lights, material and fog map straight onto GL 1.1 state through a cache in which
// every entry is unknown after InvalidateStateCache, so the next request always reaches GL. GL goes
// through gGLES1 (fixed function, OES framebuffers) and gGLES2 (the calls both APIs share).

#include <map>
#include <memory>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"

class DynamicGLESVBO;

enum
{
    // Sizes m_Units and the texture coordinates of an immediate vertex. The number of units driven
    // is limited further by gGraphicsCaps.maxTexUnits: a driver with 2 units uses records 0 and 1.
    kMaxTextureUnitsGLES11 = 8,
    kMaxLightsGLES11 = 8,
    // Gives 256 * 4 = 1024 vertices and 256 * 6 = 1536 prepared indices.
    kImmediateQuadCountGLES11 = 256
};

struct DeviceBlendStateGLES11 : DeviceBlendState
{
    explicit DeviceBlendStateGLES11(const GfxBlendDesc& state);
    GLenum glAlphaFunc;
};
struct DeviceDepthStateGLES11 : DeviceDepthState
{
    explicit DeviceDepthStateGLES11(const GfxDepthDesc& state);
    GLenum glFunc;
};
struct DeviceStencilStateGLES11 : DeviceStencilState
{
    explicit DeviceStencilStateGLES11(const GfxStencilDesc& state);
    GLenum glFunc, glFail, glZFail, glPass; // front face; the back face is not used
};

// One texture unit as GL holds it.
struct TextureUnitGLES11
{
    void Reset();

    // GL texture name, or -1 for unknown. It counts as bound only while enabled is true.
    int32_t texture;
    int64_t colorCombiner; // -1 unknown
    int64_t alphaCombiner;
    int texGen;
    // The caller's matrix alone; ApplyTextureMatrices multiplies in the part a texture generation
    // mode needs.
    Matrix4x4f matrix;
    // What was asked for, whereas identityLoaded is what GL holds. Both must be true for the load
    // to be skipped.
    bool identity;
    bool identityLoaded;
    float bias; // 1e6 unknown
    bool enabled;
    // True for object and eye-linear generation, which take vertex positions as texture
    // coordinates.
    bool usesPositions;
    // True for sphere mapping, which takes normals as texture coordinates.
    bool usesNormals;
};

// What ApplyLight last sent, kept through a disable because GL also retains a disabled light's
// parameters. Position and colours are absent: they are sent on each ApplyLight call.
struct LightGLES11
{
    bool enabled;
    float quadAtten;
    // Full cone angle in degrees; -1 is a light without a cone and -1000 is unknown.
    float spotAngle;
};

// Immediate-mode vertex: position, normal, RGBA colour, (s, t) for each of 8 units (92 bytes).
struct ImmediateVertexGLES11
{
    float position[3];
    float normal[3];
    uint8_t color[4];
    float texCoords[kMaxTextureUnitsGLES11][2];
};
// 12 + 12 + 4 + 64 = 92 with no padding, since each member is a multiple of four bytes. Changing
// the unit count changes the size and trips this check.
static_assert(sizeof(ImmediateVertexGLES11) == 92, "an immediate vertex is 92 bytes");

class GfxDeviceGLES : public GfxDevice
{
public:
    GfxDeviceGLES();
    ~GfxDeviceGLES() override;

    // ---- State, clears, viewport ----
    void InvalidateStateCache() override;
    void ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil) override;
    // Ignored, and the getter below answers false whatever was set; the sRGB-write and wireframe
    // pairs behave the same way.
    void SetOffscreenProjectionFlip(bool) override {}
    bool GetOffscreenProjectionFlip() override { return false; }
    DeviceBlendState* CreateBlendStateObject(const GfxBlendDesc& state) override;
    DeviceDepthState* CreateDepthStateObject(const GfxDepthDesc& state) override;
    DeviceStencilState* CreateStencilStateObject(const GfxStencilDesc& state) override;
    DeviceRasterState* CreateRasterStateObject(const GfxRasterDesc& state) override;
    void ApplyBlendState(const DeviceBlendState* state, float alphaRef) override;
    void ApplyRasterState(const DeviceRasterState* state) override;
    void ApplyDepthState(const DeviceDepthState* state) override;
    void ApplyStencilState(const DeviceStencilState* state, int stencilRef) override;
    void SetSRGBWriteEnabled(bool) override {}
    bool GetSRGBWriteEnabled() override { return false; }
    void SetUserInvertedWinding(bool inverted) override;
    void SetWireframeMode(bool) override {}
    bool GetWireframeMode() override { return false; }
    void ApplyViewport(int x, int y, int width, int height) override;
    void ReadViewport(int viewport[4]) override;
    void ApplyScissorRect(int x, int y, int width, int height) override;
    void DisableScissorRect() override;
    bool IsScissorRectEnabled() override;
    void ReadScissorRect(int scissor[4]) override;

    // ---- Transforms ----
    void LoadWorldMatrix(const Matrix4x4f& matrix) override;
    void LoadViewMatrix(const Matrix4x4f& matrix) override;
    void LoadProjectionMatrix(const Matrix4x4f& matrix) override;
    void ReadWorldViewMatrix(Matrix4x4f& out) override;
    const Matrix4x4f& ReadWorldMatrix() override { return m_World; }
    const Matrix4x4f& ReadViewMatrix() override { return m_View; }
    const Matrix4x4f& ReadProjectionMatrix() override { return m_Projection; }
    const Matrix4x4f& ReadDeviceProjectionMatrix() override { return m_Projection; }
    void SetNormalizationAndMirror(NormalizationMode mode, bool mirrored) override;

    // ---- Fixed-function stages ----
    void SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode) override;
    void ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse, const ColorRGBAf& specular,
                             const ColorRGBAf& emission, float shininess) override;
    void ApplyFixedColor(const ColorRGBAf& color) override;
    // Null for stage lists the device cannot run: more stages than units, an interpolation variant
    // other than 0, a combiner operand code above 3, a texture dimension the device lacks.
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
    void LoadPerDrawProperties(const PerDrawProperties&) override {}
    void DisableLightsFrom(int firstLight) override;
    void ApplyLight(int light, const DeviceLightRecord& record) override;
    void ApplyAmbientColor(const ColorRGBAf& color) override;
    void EnableFog(const GfxFogParams& fog) override;
    void DisableFog() override;
    // Must follow the last transform, texture unit and texture generation change before a draw, as
    // it sends the texture matrices. The flags are ignored and the result is true.
    bool PrepareForDraw(int flags) override;
    bool TexGenUsesPositions(int unit) override;
    bool TexGenUsesNormals(int unit) override;
    // Bit n of the mask stands for unit n: a mask of 5 means units 0 and 2.
    bool AnyTexGenUsesPositions() override { return m_PositionTexGen != 0; }
    bool AnyTexGenUsesNormals() override { return m_NormalTexGen != 0; }
    void ForgetCachedCombiners(int) override;

    // ---- Programs: none on this API ----
    void BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                         const Vorsel::PropertySheet* sheet) override;
    bool HasActiveGpuProgram(GpuProgramKind) override { return false; }
    void DisposeSubProgram(Vorsel::SubProgram* subProgram) override;

    // ---- Buffers, surfaces, textures ----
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
    void DiscardSurfaceContents(RenderSurfaceHandle&) override {}
    RenderSurfaceHandle ActiveColorSurface(int index) override;
    RenderSurfaceHandle ActiveDepthSurface() override;
    void GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) override;
    void SetRenderSurfaceHint(RenderSurfaceHandle, int, int) override {}
    void UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                             int width, int height, int format, int mipCount, uint32_t uploadFlags, int mipSkip,
                             int lightmapFormat, int colorSpace) override;
    void UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                               int height, int format, int colorSpace) override;
    void UploadCubemapData(TextureID, const uint8_t*, size_t, size_t, int, int, int, uint32_t, int) override;
    void UploadTexture3DData(TextureID, const uint8_t*, size_t, int, int, int, int, int, uint32_t) override;
    void FreeTextureObject(TextureID texture) override;

    // ---- Frames, immediate mode, read-back ----
    bool PresentsAtFrameEnd() override { return true; }
    void MarkFrameBegun() override { SetInsideFrame(true); }
    void MarkFrameEnded() override { SetInsideFrame(false); }
    void PresentToScreen() override;
    bool IsDeviceUsable() override { return true; }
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
    void ReleaseContextResources() override;
    int ResolveDefaultColorFormat() override;
    int ResolveDefaultHDRFormat() override;
    int MapTextureFormat(int format) override { return format; }

    // The device's one framebuffer object, made on first use; 0 without render-to-texture.
    GLuint DeviceFramebuffer();
    // glActiveTexture(GL_TEXTURE0 + unit) unless it is the active unit.
    void SelectTextureUnit(int unit);

private:
    void ApplyFrontFace();
    void ResetFixedFunctionState();
    void DisableTextureUnit(int unit);
    void UpdateTexGenMasks(int unit);
    void ApplyTextureMatrices();

    GLuint m_Framebuffer = 0;

    // Render-state cache.
    GLint m_DepthFunc;
    int m_DepthWrite;
    int m_Blending;
    GLint m_SrcBlend, m_DstBlend, m_SrcBlendAlpha, m_DstBlendAlpha;
    GLint m_AlphaFunc;
    float m_AlphaRef;
    int m_Culling;
    bool m_Mirrored = false;
    bool m_UserInverted = false;
    int m_Normalization;
    int m_Scissor;
    // An int and not a bool, because -1 has to stand for unknown beside 0 and 1.
    int m_Lighting;
    int m_ColorMask;
    float m_OffsetFactor, m_OffsetUnits;

    // Material, lighting and fog caches.
    ColorRGBAf m_Ambient, m_Diffuse, m_Specular, m_Emission, m_LightModelAmbient, m_FixedColor;
    // The value as requested, before ApplyMaterialColors clamps it and scales it by 128.
    float m_Shininess;
    int m_ColorMaterial;
    // Start and end are NaN while unknown; NaN equals nothing, so the comparison in EnableFog then
    // fails and the value is sent.
    GfxFogParams m_Fog;
    LightGLES11 m_Lights[kMaxLightsGLES11];

    // Texture units.
    TextureUnitGLES11 m_Units[kMaxTextureUnitsGLES11];
    // Unit last selected through SelectTextureUnit, -1 when unknown. Code that calls
    // glActiveTexture directly must set it to -1 afterwards.
    int m_ActiveUnit;
    // One bit per unit, kept in step with the unit records by UpdateTexGenMasks.
    // DisableTextureUnit clears the bit but leaves the record's flag, so binding the unit again
    // restores it.
    uint32_t m_PositionTexGen = 0;
    uint32_t m_NormalTexGen = 0;
    // Compared by address together with the sheet. New values inside the same sheet reach GL only
    // after ForgetCachedCombiners or while combiner caching is not allowed.
    const TextureCombinersSet* m_CachedCombiners = nullptr;
    const Vorsel::PropertySheet* m_CachedSheet = nullptr;

    // State objects, alive as long as the device.
    std::map<GfxBlendDesc, std::unique_ptr<DeviceBlendStateGLES11>> m_BlendStates;
    std::map<GfxDepthDesc, std::unique_ptr<DeviceDepthStateGLES11>> m_DepthStates;
    std::map<GfxStencilDesc, std::unique_ptr<DeviceStencilStateGLES11>> m_StencilStates;
    std::map<GfxRasterDesc, std::unique_ptr<DeviceRasterState>> m_RasterStates;
    // Borrowed, not owned; null means nothing is known to be applied. BindRenderTargets can null
    // this one too, apart from a full reset.
    const DeviceBlendState* m_CurrentBlend = nullptr;
    const DeviceDepthStateGLES11* m_CurrentDepth = nullptr;
    const DeviceStencilStateGLES11* m_CurrentStencil = nullptr;
    const DeviceRasterState* m_CurrentRaster = nullptr;
    int m_StencilRef = -1;

    int m_Viewport[4] = {};
    int m_ScissorRect[4] = {};
    // Kept apart so that texture generation can form view * world at draw time.
    Matrix4x4f m_World, m_View, m_Projection;

    // Owned. Made on the first SharedDynamicVBO call, deleted by a cache reset and by the
    // destructor.
    DynamicGLESVBO* m_DynamicVBO = nullptr;

    // Immediate mode.
    std::vector<ImmediateVertexGLES11> m_ImmVertices;
    ImmediateVertexGLES11 m_ImmCurrent = {};
    GfxPrimitiveType m_ImmTopology = kPrimitiveTriangles;
    // Built once in the constructor, six indices per quad: quad 1 gives 5, 6, 4, 6, 7, 4.
    std::vector<uint16_t> m_ImmQuadIndices;
};

// Loads the GL tables, fills gGraphicsCaps from the current OpenGL ES 1.1 context and makes the
// device. Null (logged) when the context lacks core entry points.
GfxDevice* CreateGfxDeviceGLES();
