#pragma once
// The OpenGL ES 2.0 device: created on a current OpenGL ES 2.0 context, after GraphicsCaps was
// filled from its driver. All GL calls go through the gGLES2 table.

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles20/DeviceStateGLES20.h"

class GpuProgramParamSet;

class GfxDeviceGLES20 : public GfxDevice
{
public:
    GfxDeviceGLES20();
    ~GfxDeviceGLES20() override;

    // What GL fixes for every OpenGL ES 2.0 device.
    void InvalidateStateCache() override;
    void SetOffscreenProjectionFlip(bool flip) override;
    bool GetOffscreenProjectionFlip() override;
    void SetSRGBWriteEnabled(bool enable) override;
    bool GetSRGBWriteEnabled() override;
    void SetWireframeMode(bool wireframe) override;
    bool GetWireframeMode() override;
    void SetRenderSurfaceHint(RenderSurfaceHandle surface, int hint, int value) override;
    void UploadTexture3DData(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height,
                             int depth, int format, int mipCount, uint32_t uploadFlags) override;
    bool PresentsAtFrameEnd() override;
    void MarkFrameBegun() override;
    void MarkFrameEnded() override;
    bool IsDeviceUsable() override;
    void FinishAllWork() override;
    int MapTextureFormat(int format) override { return format; }

    // Drawing, state, textures, programs and surfaces on GL.
    void ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil) override;
    DeviceBlendState* CreateBlendStateObject(const GfxBlendDesc& state) override;
    DeviceDepthState* CreateDepthStateObject(const GfxDepthDesc& state) override;
    DeviceStencilState* CreateStencilStateObject(const GfxStencilDesc& state) override;
    DeviceRasterState* CreateRasterStateObject(const GfxRasterDesc& state) override;
    void ApplyBlendState(const DeviceBlendState* state, float alphaRef) override;
    void ApplyRasterState(const DeviceRasterState* state) override;
    void ApplyDepthState(const DeviceDepthState* state) override;
    void ApplyStencilState(const DeviceStencilState* state, int stencilRef) override;
    void SetUserInvertedWinding(bool inverted) override;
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
    void UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                             int width, int height, int format, int mipCount, uint32_t uploadFlags, int mipSkip,
                             int lightmapFormat, int colorSpace) override;
    void UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                               int height, int format, int colorSpace) override;
    void UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceDataSize,
                           int faceSize, int format, int mipCount, uint32_t uploadFlags, int colorSpace) override;
    void FreeTextureObject(TextureID texture) override;
    void PresentToScreen() override;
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
    void SetVertexColorPresent(bool present) override { m_State.vertexColorPresent = present; }
    bool TexGenUsesPositions(int unit) override;
    bool TexGenUsesNormals(int unit) override;
    bool AnyTexGenUsesPositions() override;
    bool AnyTexGenUsesNormals() override;
    void ReleaseContextResources() override;
    int ResolveDefaultColorFormat() override;
    int ResolveDefaultHDRFormat() override;

    // glFrontFace from the mirrored-world and user-inverted flags (clockwise when they agree).
    void ApplyFrontFace();
    // For a whole-screen texture draw: depth test off, and the next depth state applies again.
    void DisableDepthTestCached();
    // Made on first use; 0 without render-to-texture.
    GLuint GetScratchFramebuffer();
    const DeviceStateGLES20& GetState() const { return m_State; }
    // glUseProgram only when the program differs from the one in use.
    void UseGLProgramCached(GLuint program);

private:
    void ActivateTextureUnit(int unit);
    // The bound GLSL program or the generated one, with its uniforms; false when none can draw.
    bool ApplyProgramForDraw();
    // World-view = view x world when either changed.
    void UpdateWorldViewMatrix();
    // The material, fog and alpha-reference built-ins the generated shaders read.
    void WriteFixedFunctionBuiltins();
    void UploadObjectMatrices(const BuiltinShaderParamIndices& indices);
    // The renderer's per-draw values into the bound program's matching parameters.
    void UploadPerDrawProperties(GpuProgramParamSet& params);
    // The matrix the program's texture-matrix uniform of a unit gets, from its tex-gen mode.
    Matrix4x4f TextureMatrix(int unit) const;

    DeviceStateGLES20 m_State;
    DynamicVBO* m_SharedDynamicVBO;
};

// The fog vector of the generated and fogged programs: (density / sqrt(ln 2), density / ln 2, p, q),
// with fog factor = p x distance + q for linear fog and p = q = 0 otherwise.
Vector4f FogParamsVector(const GfxFogParams& fog);

// Loads the GL table and fills gGraphicsCaps from the current context, then makes the device.
// Null (logged) when the context lacks core OpenGL ES 2.0 entry points.
GfxDevice* CreateGfxDeviceGLES20();
