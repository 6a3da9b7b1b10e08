#pragma once
// The vocabulary that crosses the graphics device interface: the code sets (all 32-bit integers;
// back ends translate them to GL values), the render-state descriptors and the objects made from
// them, texture ids, render surfaces, and the light and fog records.

#include <cstdint>
#include <tuple>

#include "Runtime/GfxDevice/FogMode.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector4.h"

// Depth, stencil and alpha-test comparisons. A depth function of never (0 or 1) turns the depth
// test off.
enum CompareFunction
{
    kFuncDisabled = 0,
    kFuncNever = 1,
    kFuncLess = 2,
    kFuncEqual = 3,
    kFuncLEqual = 4,
    kFuncGreater = 5,
    kFuncNotEqual = 6,
    kFuncGEqual = 7,
    kFuncAlways = 8,
    kFuncCount
};

enum BlendMode
{
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendDstColor = 2,
    kBlendSrcColor = 3,
    kBlendOneMinusDstColor = 4,
    kBlendSrcAlpha = 5,
    kBlendOneMinusSrcColor = 6,
    kBlendDstAlpha = 7,
    kBlendOneMinusDstAlpha = 8,
    kBlendSrcAlphaSaturate = 9,
    kBlendOneMinusSrcAlpha = 10,
    kBlendCount
};

// Min and max only where GraphicsCaps::hasBlendMinMax is set; otherwise the equation is kept.
enum BlendOp
{
    kBlendOpAdd = 0,
    kBlendOpSub = 1,
    kBlendOpRevSub = 2,
    kBlendOpMin = 3,
    kBlendOpMax = 4,
    kBlendOpCount
};

enum StencilOp
{
    kStencilOpKeep = 0,
    kStencilOpZero = 1,
    kStencilOpReplace = 2,
    kStencilOpIncrSat = 3,
    kStencilOpDecrSat = 4,
    kStencilOpInvert = 5,
    kStencilOpIncrWrap = 6,
    kStencilOpDecrWrap = 7,
    kStencilOpCount
};

enum CullMode
{
    kCullOff = 0,
    kCullFront = 1,
    kCullBack = 2
};

enum GfxPrimitiveType
{
    kPrimitiveTriangles = 0,
    kPrimitiveTriangleStrip = 1,
    kPrimitiveQuads = 2, // drawn as two triangles each
    kPrimitiveLines = 3,
    kPrimitiveLineStrip = 4,
    kPrimitivePoints = 5
};

// Primitives drawn for count indices or vertices of a topology: triangles n/3, a strip n-2, quads
// n/4*2, lines n/2, a line strip n-1, points n; any other topology 0. Strips too short for one
// primitive count 0. Every statistics update counts with it.
int CountPrimitives(int topology, int count);

enum TextureDimension
{
    kTexDim2D = 2,
    kTexDim3D = 3,
    kTexDimCube = 4
};

enum GfxClearFlags
{
    kGfxClearColor = 1,
    kGfxClearDepth = 2,
    kGfxClearStencil = 4,
    kGfxClearAll = 7
};

enum TexGenMode
{
    kTexGenDisabled = 0,
    kTexGenSphereMap = 1,
    kTexGenObject = 2,
    kTexGenEyeLinear = 3,
    kTexGenCubeReflect = 4,
    kTexGenCubeNormal = 5
};

enum NormalizationMode
{
    kNormalizationDisabled = 0,
    kNormalizationScale = 1, // uniform scale: rescale normals
    kNormalizationFull = 2   // non-uniform scale: normalize normals
};

// 2 (ambient and diffuse) is the only enabled mode the GL back ends accept.
enum ColorMaterialMode
{
    kColorMatDisabled = 0,
    kColorMatAmbientAndDiffuse = 2
};

// The API a device drives; GPU program creation reads it.
enum GfxDeviceRenderer
{
    kGfxRendererOpenGLES = 7,
    kGfxRendererOpenGLES20 = 8
};

// Matrix type bits of a world matrix: the normalization mode and a mirrored (negative determinant)
// flag.
enum MatrixTypeBits
{
    kMatrixTypeNormalizationMask = 3,
    kMatrixTypeMirrored = 4
};

// A pass binds up to six GPU programs, one per kind (1 vertex, 2 fragment); each kind has its
// own built-in parameter location record.
enum GpuProgramKind
{
    kGpuProgramVertex = 1,
    kGpuProgramFragment = 2,
    kGpuProgramKindCount = 6
};

// ---- Render-state descriptors; equal descriptors give the same state object ----

struct GfxBlendDesc
{
    int32_t srcBlend = kBlendOne;
    int32_t dstBlend = kBlendZero;
    int32_t srcBlendAlpha = kBlendOne;
    int32_t dstBlendAlpha = kBlendZero;
    int32_t blendOp = kBlendOpAdd;
    int32_t blendOpAlpha = kBlendOpAdd;
    uint32_t renderTargetWriteMask = 15; // bit 3 red, 2 green, 1 blue, 0 alpha
    int32_t alphaTest = kFuncDisabled;
    int32_t flags = 0; // carried; takes part in the object's identity

    // One, zero, one, zero: no blending.
    bool IsBlendingDisabled() const
    {
        return srcBlend == kBlendOne && dstBlend == kBlendZero && srcBlendAlpha == kBlendOne &&
               dstBlendAlpha == kBlendZero;
    }
    auto Key() const
    {
        return std::tie(srcBlend, dstBlend, srcBlendAlpha, dstBlendAlpha, blendOp, blendOpAlpha,
                        renderTargetWriteMask, alphaTest, flags);
    }
};

struct GfxDepthDesc
{
    int32_t depthWrite = 1;
    int32_t depthFunc = kFuncLEqual;

    auto Key() const { return std::tie(depthWrite, depthFunc); }
};

struct GfxStencilDesc
{
    int32_t stencilEnable = 0;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;
    int32_t stencilFuncFront = kFuncAlways;
    int32_t stencilPassOpFront = kStencilOpKeep;
    int32_t stencilFailOpFront = kStencilOpKeep;
    int32_t stencilZFailOpFront = kStencilOpKeep;
    int32_t stencilFuncBack = kFuncAlways;
    int32_t stencilPassOpBack = kStencilOpKeep;
    int32_t stencilFailOpBack = kStencilOpKeep;
    int32_t stencilZFailOpBack = kStencilOpKeep;

    auto Key() const
    {
        return std::tie(stencilEnable, readMask, writeMask, stencilFuncFront, stencilPassOpFront, stencilFailOpFront,
                        stencilZFailOpFront, stencilFuncBack, stencilPassOpBack, stencilFailOpBack, stencilZFailOpBack);
    }
};

// Both biases zero: no polygon offset.
struct GfxRasterDesc
{
    int32_t cullMode = kCullBack;
    float depthBias = 0.0f;
    float slopeScaledDepthBias = 0.0f;

    auto Key() const { return std::tie(cullMode, depthBias, slopeScaledDepthBias); }
};

inline bool operator<(const GfxBlendDesc& a, const GfxBlendDesc& b) { return a.Key() < b.Key(); }
inline bool operator<(const GfxDepthDesc& a, const GfxDepthDesc& b) { return a.Key() < b.Key(); }
inline bool operator<(const GfxStencilDesc& a, const GfxStencilDesc& b) { return a.Key() < b.Key(); }
inline bool operator<(const GfxRasterDesc& a, const GfxRasterDesc& b) { return a.Key() < b.Key(); }

// State objects: made once per distinct descriptor by the device and applied by pointer. Back ends
// derive from them to keep their translated values.
struct DeviceBlendState
{
    explicit DeviceBlendState(const GfxBlendDesc& state) : sourceState(state) {}
    virtual ~DeviceBlendState() = default;
    GfxBlendDesc sourceState;
};
struct DeviceDepthState
{
    explicit DeviceDepthState(const GfxDepthDesc& state) : sourceState(state) {}
    virtual ~DeviceDepthState() = default;
    GfxDepthDesc sourceState;
};
struct DeviceStencilState
{
    explicit DeviceStencilState(const GfxStencilDesc& state) : sourceState(state) {}
    virtual ~DeviceStencilState() = default;
    GfxStencilDesc sourceState;
};
struct DeviceRasterState
{
    explicit DeviceRasterState(const GfxRasterDesc& state) : sourceState(state) {}
    virtual ~DeviceRasterState() = default;
    GfxRasterDesc sourceState;
};

// ---- Textures and render surfaces ----

// Names a texture to the device: positive, handed out by GfxDevice::AllocateTextureId, never
// reused. 0 is no texture.
struct TextureID
{
    int32_t m_ID = 0;

    TextureID() = default;
    explicit TextureID(int32_t id) : m_ID(id) {}
    bool IsValid() const { return m_ID != 0; }
    bool operator==(TextureID other) const { return m_ID == other.m_ID; }
    bool operator!=(TextureID other) const { return m_ID != other.m_ID; }
    bool operator<(TextureID other) const { return m_ID < other.m_ID; }
};

// What every back end's colour or depth surface records; back ends derive their own.
struct RenderSurfaceBase
{
    virtual ~RenderSurfaceBase() = default;

    TextureID textureID;
    int width = 0;
    int height = 0;
    bool colorSurface = true;
    bool shouldDiscard = false; // contents not worth keeping
};

// An opaque surface handle; null is none, and binding null handles binds the back buffer.
struct RenderSurfaceHandle
{
    RenderSurfaceBase* object = nullptr;

    RenderSurfaceHandle() = default;
    explicit RenderSurfaceHandle(RenderSurfaceBase* surface) : object(surface) {}
    bool IsValid() const { return object != nullptr; }
    void Reset() { object = nullptr; }
    bool operator==(RenderSurfaceHandle other) const { return object == other.object; }
    bool operator!=(RenderSurfaceHandle other) const { return object != other.object; }
};

// Flags of GfxDevice::NewRenderColorSurface and NewRenderDepthSurface.
enum SurfaceCreateFlags
{
    kSurfaceCreateMipmap = 1 << 1,
    kSurfaceCreateSRGB = 1 << 2,
    kSurfaceCreateShadowMap = 1 << 3,
    kSurfaceCreateExtraFlag = 1 << 4,
    kSurfaceCreateDepthFlag = 1 << 5
};

// ---- Records handed to the fixed-function path ----

struct DeviceLightRecord
{
    Vector4f position;      // w = 0: directional, xyz the direction it shines in
    Vector4f spotDirection;
    ColorRGBAf color;
    float range = 0.0f;
    float quadAtten = 0.0f;
    float spotAngle = -1.0f; // degrees; -1 for a light that is not a spot
    int32_t type = 0;        // 1 directional
};

struct GfxFogParams
{
    FogMode mode = kFogDisabled;
    ColorRGBAf color;
    float start = 0.0f;
    float end = 0.0f;
    float density = 0.0f;
};
