// The operations of the OpenGL ES 2.0 device whose GL side is built with the render surfaces,
// state cache and vertex buffers, and with the transforms, programs, combiners and immediate mode.
// Until then each logs one error and does nothing; vertex buffers keep their CPU copy and draw
// nothing, and the dynamic buffer hands out no chunks, so callers take their failure paths.
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <set>
#include <string>

#include "Runtime/Utilities/Log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace
{
void LogPendingOnce(const char* operation)
{
    static std::set<std::string> logged;
    if (logged.insert(operation).second)
        LogErrorString(std::string("GfxDeviceGLES20::") + operation + " is not available on this device yet");
}

class CopyOnlyVBO : public BufferedVBO
{
public:
    void UpdateVertexData(const VertexBufferData& source) override { BufferedVBO::UpdateVertexData(source,
                          kCopyAllStreamModes); }
    void UpdateIndexData(const IndexBufferData&) override {}
    void DrawVBO(const VertexChannelBindings&, size_t, uint32_t, GfxPrimitiveType, uint32_t, uint32_t) override
    {
        LogPendingOnce("DrawVBO");
    }
    void DrawCustomIndexed(const VertexChannelBindings&, const uint16_t*, uint32_t, GfxPrimitiveType, uint32_t,
                           uint32_t,
                           uint32_t) override
    {
        LogPendingOnce("DrawCustomIndexed");
    }
    bool IsVertexBufferLost() const override { return false; }
};

class NoChunkDynamicVBO : public DynamicVBO
{
public:
    bool GetChunk(uint32_t, uint32_t, uint32_t, RenderMode, void**, void**) override
    {
        LogPendingOnce("DynamicVBO::GetChunk");
        return false;
    }
    void ReleaseChunk(uint32_t, uint32_t) override {}
    void DrawChunk(const VertexChannelBindings&) override {}
};
} // namespace

VBO* GfxDeviceGLES20::NewVBO()
{
    VBO* buffer = new CopyOnlyVBO();
    RegisterVBO(*buffer);
    return buffer;
}

void GfxDeviceGLES20::ReleaseVBO(VBO* buffer)
{
    if (buffer == nullptr)
        return;
    UnregisterVBO(*buffer);
    delete buffer;
}

DynamicVBO& GfxDeviceGLES20::SharedDynamicVBO()
{
    if (m_SharedDynamicVBO == nullptr)
        m_SharedDynamicVBO = new NoChunkDynamicVBO();
    return *m_SharedDynamicVBO;
}

void GfxDeviceGLES20::ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil)
{
    LogPendingOnce("ClearTargets");
}

DeviceBlendState* GfxDeviceGLES20::CreateBlendStateObject(const GfxBlendState& state)
{
    LogPendingOnce("CreateBlendStateObject");
    return nullptr;
}

DeviceDepthState* GfxDeviceGLES20::CreateDepthStateObject(const GfxDepthState& state)
{
    LogPendingOnce("CreateDepthStateObject");
    return nullptr;
}

DeviceStencilState* GfxDeviceGLES20::CreateStencilStateObject(const GfxStencilState& state)
{
    LogPendingOnce("CreateStencilStateObject");
    return nullptr;
}

DeviceRasterState* GfxDeviceGLES20::CreateRasterStateObject(const GfxRasterState& state)
{
    LogPendingOnce("CreateRasterStateObject");
    return nullptr;
}

void GfxDeviceGLES20::ApplyBlendState(const DeviceBlendState* state, float alphaRef)
{
    LogPendingOnce("ApplyBlendState");
}

void GfxDeviceGLES20::ApplyRasterState(const DeviceRasterState* state)
{
    LogPendingOnce("ApplyRasterState");
}

void GfxDeviceGLES20::ApplyDepthState(const DeviceDepthState* state)
{
    LogPendingOnce("ApplyDepthState");
}

void GfxDeviceGLES20::ApplyStencilState(const DeviceStencilState* state, int stencilRef)
{
    LogPendingOnce("ApplyStencilState");
}

void GfxDeviceGLES20::SetUserInvertedWinding(bool inverted)
{
    LogPendingOnce("SetUserInvertedWinding");
}

void GfxDeviceGLES20::LoadWorldMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadWorldMatrix");
}

void GfxDeviceGLES20::LoadViewMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadViewMatrix");
}

void GfxDeviceGLES20::LoadProjectionMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadProjectionMatrix");
}

void GfxDeviceGLES20::ReadWorldViewMatrix(Matrix4x4f& out)
{
    LogPendingOnce("ReadWorldViewMatrix");
}

const Matrix4x4f& GfxDeviceGLES20::ReadWorldMatrix()
{
    LogPendingOnce("ReadWorldMatrix");
    return Matrix4x4f::identity;
}

const Matrix4x4f& GfxDeviceGLES20::ReadViewMatrix()
{
    LogPendingOnce("ReadViewMatrix");
    return Matrix4x4f::identity;
}

const Matrix4x4f& GfxDeviceGLES20::ReadProjectionMatrix()
{
    LogPendingOnce("ReadProjectionMatrix");
    return Matrix4x4f::identity;
}

const Matrix4x4f& GfxDeviceGLES20::ReadDeviceProjectionMatrix()
{
    LogPendingOnce("ReadDeviceProjectionMatrix");
    return Matrix4x4f::identity;
}

void GfxDeviceGLES20::SetNormalizationAndMirror(NormalizationMode mode, bool mirrored)
{
    LogPendingOnce("SetNormalizationAndMirror");
}

void GfxDeviceGLES20::SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode)
{
    LogPendingOnce("SetLightingAndColorMaterial");
}

void GfxDeviceGLES20::ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse,
                                          const ColorRGBAf& specular, const ColorRGBAf& emission, float shininess)
{
    LogPendingOnce("ApplyMaterialColors");
}

void GfxDeviceGLES20::ApplyFixedColor(const ColorRGBAf& color)
{
    LogPendingOnce("ApplyFixedColor");
}

void GfxDeviceGLES20::ApplyViewport(int x, int y, int width, int height)
{
    LogPendingOnce("ApplyViewport");
}

void GfxDeviceGLES20::ReadViewport(int viewport[4])
{
    LogPendingOnce("ReadViewport");
}

void GfxDeviceGLES20::ApplyScissorRect(int x, int y, int width, int height)
{
    LogPendingOnce("ApplyScissorRect");
}

void GfxDeviceGLES20::DisableScissorRect()
{
    LogPendingOnce("DisableScissorRect");
}

bool GfxDeviceGLES20::IsScissorRectEnabled()
{
    LogPendingOnce("IsScissorRectEnabled");
    return false;
}

void GfxDeviceGLES20::ReadScissorRect(int scissor[4])
{
    LogPendingOnce("ReadScissorRect");
}

TextureCombinersSet* GfxDeviceGLES20::CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                        const Vorsel::PropertySheet* sheet, bool varyingColor,
                                                        bool separateSpecular)
{
    LogPendingOnce("CreateCombinerSet");
    return nullptr;
}

void GfxDeviceGLES20::DeleteCombinerSet(TextureCombinersSet*& set)
{
    LogPendingOnce("DeleteCombinerSet");
}

void GfxDeviceGLES20::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("ApplyCombinerSet");
}

void GfxDeviceGLES20::BindTextureUnit(GpuProgramKind kind, int unit, int samplerIndex, TextureID texture,
                                      TextureDimension dimension, float mipBias)
{
    LogPendingOnce("BindTextureUnit");
}

void GfxDeviceGLES20::ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode,
                                           int wrapMode, int anisoLevel, bool hasMipMaps)
{
    LogPendingOnce("ApplySamplerSettings");
}

void GfxDeviceGLES20::ApplyTexGenAndMatrix(int unit, int unused, TexGenMode texGen, bool identity,
                                           const Matrix4x4f& matrix)
{
    LogPendingOnce("ApplyTexGenAndMatrix");
}

void GfxDeviceGLES20::LoadPerDrawProperties(const PerDrawProperties& properties)
{
    LogPendingOnce("LoadPerDrawProperties");
}

void GfxDeviceGLES20::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                      const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("BindGpuPrograms");
}

bool GfxDeviceGLES20::HasActiveGpuProgram(GpuProgramKind kind)
{
    LogPendingOnce("HasActiveGpuProgram");
    return false;
}

void GfxDeviceGLES20::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    LogPendingOnce("DisposeSubProgram");
}

void GfxDeviceGLES20::DisableLightsFrom(int firstLight)
{
    LogPendingOnce("DisableLightsFrom");
}

void GfxDeviceGLES20::ApplyLight(int light, const DeviceLightRecord& record)
{
    LogPendingOnce("ApplyLight");
}

void GfxDeviceGLES20::ApplyAmbientColor(const ColorRGBAf& color)
{
    LogPendingOnce("ApplyAmbientColor");
}

void GfxDeviceGLES20::EnableFog(const GfxFogParams& fog)
{
    LogPendingOnce("EnableFog");
}

void GfxDeviceGLES20::DisableFog()
{
    LogPendingOnce("DisableFog");
}

RenderSurfaceHandle GfxDeviceGLES20::NewRenderColorSurface(TextureID texture, int width, int height, int depth,
                                                           TextureDimension dimension, int colorFormat, uint32_t flags)
{
    LogPendingOnce("NewRenderColorSurface");
    return RenderSurfaceHandle();
}

RenderSurfaceHandle GfxDeviceGLES20::NewRenderDepthSurface(TextureID texture, int width, int height,
                                                           TextureDimension dimension, int depthFormat, uint32_t flags)
{
    LogPendingOnce("NewRenderDepthSurface");
    return RenderSurfaceHandle();
}

void GfxDeviceGLES20::FreeRenderSurface(RenderSurfaceHandle& surface)
{
    LogPendingOnce("FreeRenderSurface");
}

void GfxDeviceGLES20::BindRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                        int mipLevel)
{
    LogPendingOnce("BindRenderTargets");
}

void GfxDeviceGLES20::DiscardSurfaceContents(RenderSurfaceHandle& surface)
{
    LogPendingOnce("DiscardSurfaceContents");
}

RenderSurfaceHandle GfxDeviceGLES20::ActiveColorSurface(int index)
{
    LogPendingOnce("ActiveColorSurface");
    return RenderSurfaceHandle();
}

RenderSurfaceHandle GfxDeviceGLES20::ActiveDepthSurface()
{
    LogPendingOnce("ActiveDepthSurface");
    return RenderSurfaceHandle();
}

void GfxDeviceGLES20::GetRenderSurfaceSize(RenderSurfaceHandle surface, int& width, int& height)
{
    LogPendingOnce("GetRenderSurfaceSize");
}

void GfxDeviceGLES20::UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data,
                                          size_t dataSize, int width, int height, int format, int mipCount,
                                          uint32_t uploadFlags, int mipSkip, int lightmapFormat, int colorSpace)
{
    LogPendingOnce("UploadTexture2DData");
}

void GfxDeviceGLES20::UploadTexture2DRegion(TextureID texture, const uint8_t* data, int mipLevel, int x, int y,
                                            int width, int height, int format, int colorSpace)
{
    LogPendingOnce("UploadTexture2DRegion");
}

void GfxDeviceGLES20::UploadCubemapData(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceDataSize,
                                        int faceSize, int format, int mipCount, uint32_t uploadFlags, int colorSpace)
{
    LogPendingOnce("UploadCubemapData");
}

void GfxDeviceGLES20::FreeTextureObject(TextureID texture)
{
    LogPendingOnce("FreeTextureObject");
}

void GfxDeviceGLES20::PresentToScreen()
{
    LogPendingOnce("PresentToScreen");
}

void GfxDeviceGLES20::ImmVertex(float x, float y, float z)
{
    LogPendingOnce("ImmVertex");
}

void GfxDeviceGLES20::ImmNormal(float x, float y, float z)
{
    LogPendingOnce("ImmNormal");
}

void GfxDeviceGLES20::ImmColor(float r, float g, float b, float a)
{
    LogPendingOnce("ImmColor");
}

void GfxDeviceGLES20::ImmTexCoordAllUnits(float x, float y, float z)
{
    LogPendingOnce("ImmTexCoordAllUnits");
}

void GfxDeviceGLES20::ImmTexCoordUnit(int unit, float x, float y, float z)
{
    LogPendingOnce("ImmTexCoordUnit");
}

void GfxDeviceGLES20::ImmBegin(GfxPrimitiveType topology)
{
    LogPendingOnce("ImmBegin");
}

void GfxDeviceGLES20::ImmEnd()
{
    LogPendingOnce("ImmEnd");
}

bool GfxDeviceGLES20::ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* destination)
{
    LogPendingOnce("ReadPixelsRGBA8");
    return false;
}

bool GfxDeviceGLES20::ReadFramebufferToImage(ImageReference& image, int x, int y, int width, int height,
                                             int destinationX, int destinationY)
{
    LogPendingOnce("ReadFramebufferToImage");
    return false;
}

void GfxDeviceGLES20::CopyFramebufferToTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y,
                                               int width, int height)
{
    LogPendingOnce("CopyFramebufferToTexture");
}

void GfxDeviceGLES20::PrepareForDraw(int flags)
{
    LogPendingOnce("PrepareForDraw");
}

bool GfxDeviceGLES20::TexGenUsesPositions(int unit)
{
    LogPendingOnce("TexGenUsesPositions");
    return false;
}

bool GfxDeviceGLES20::TexGenUsesNormals(int unit)
{
    LogPendingOnce("TexGenUsesNormals");
    return false;
}

bool GfxDeviceGLES20::AnyTexGenUsesPositions()
{
    LogPendingOnce("AnyTexGenUsesPositions");
    return false;
}

bool GfxDeviceGLES20::AnyTexGenUsesNormals()
{
    LogPendingOnce("AnyTexGenUsesNormals");
    return false;
}

void GfxDeviceGLES20::ReleaseContextResources()
{
    LogPendingOnce("ReleaseContextResources");
}
