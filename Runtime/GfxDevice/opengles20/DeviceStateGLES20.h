#pragma once
// The OpenGL ES 2.0 device's cache of the GL state it last sent, its render-state objects, and the
// fixed-function state GL ES 2.0 lacks (transforms, lights, material, fog, texture units and
// combiners, immediate-mode vertices) that the generated programs read. A cached value equal to
// its invalidated value never matches a real setting, so after Invalidate the next setter always
// reaches GL.

#include <map>
#include <memory>
#include <vector>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/PerDrawProperties.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/GfxDevice/opengles/GLStateObjects.h"
#include "Runtime/GfxDevice/opengles20/ImmediateModeGLES20.h"
#include "Runtime/Math/Matrix4x4.h"

class GpuProgram;
class GlslGpuProgramGLES20;
namespace Vorsel
{
class PropertySheet;
}

struct DeviceDepthStateGLES20 : DeviceDepthState
{
    explicit DeviceDepthStateGLES20(const GfxDepthDesc& state);
    GLenum glFunc;
};

struct DeviceStencilStateGLES20 : DeviceStencilState
{
    explicit DeviceStencilStateGLES20(const GfxStencilDesc& state);
    // Front then back: compare, stencil-fail, depth-fail, pass.
    GLenum glFuncFront, glFailFront, glZFailFront, glPassFront;
    GLenum glFuncBack, glFailBack, glZFailBack, glPassBack;
};

enum
{
    kMaxTextureUnitsGLES20 = 8,
    kMaxLightsGLES20 = 4,
    // Dirty bits of the world-view product.
    kWorldDirty = 1,
    kViewDirty = 2
};

// One texture unit of the emulated fixed-function pipeline: what is bound and how the generated
// shader combines and addresses it.
struct TextureUnitStateGLES20
{
    void Invalidate();

    int32_t texID;
    int texDim;
    uint32_t color; // CombinerWord
    uint32_t alpha;
    Vector4f constantColor;
    int texGen;
    Matrix4x4f matrix;
    bool identityMatrix;
    bool texGenUsesPositions;
    bool texGenUsesNormals;
};

struct DeviceStateGLES20
{
    void Invalidate();
    // Points unit u's bit of the two tex-gen masks at the unit's flags.
    void UpdateTexGenMasks(int unit);

    GLuint scratchFramebuffer = 0; // kept across invalidation

    GLint depthFunc;
    int depthWrite;
    int blending;
    GLint srcBlend, dstBlend, srcBlendAlpha, dstBlendAlpha;
    GLint blendOp, blendOpAlpha;
    int alphaFunc;
    float alphaValue;
    int culling;
    bool appBackfaceMode = false; // the world matrix mirrors
    bool userBackfaceMode = false;
    int scissor;
    float offsetFactor, offsetUnits;
    int colorWriteMask;
    int viewport[4] = {0, 0, 0, 0};
    int scissorRect[4] = {0, 0, 0, 0};

    std::map<GfxBlendDesc, std::unique_ptr<DeviceBlendState>> blendStates;
    std::map<GfxDepthDesc, std::unique_ptr<DeviceDepthStateGLES20>> depthStates;
    std::map<GfxStencilDesc, std::unique_ptr<DeviceStencilStateGLES20>> stencilStates;
    std::map<GfxRasterDesc, std::unique_ptr<DeviceRasterState>> rasterStates;

    const DeviceBlendState* currentBlend = nullptr;
    const DeviceDepthStateGLES20* currentDepth = nullptr;
    const DeviceStencilStateGLES20* currentStencil = nullptr;
    int stencilRef = -1;
    const DeviceRasterState* currentRaster = nullptr;

    // Transforms (the view matrix lives in the built-in block).
    Matrix4x4f worldMatrix;
    Matrix4x4f projectionMatrix;
    Matrix4x4f worldViewMatrix;
    int transformDirty = 0;
    int normalization = kNormalizationDisabled;

    // Fixed-function lighting and material.
    bool lighting = false;
    bool separateSpecular = false;
    int colorMaterial = 0;
    ColorRGBAf matAmbient, matDiffuse, matSpecular, matEmissive;
    ColorRGBAf lightModelAmbient;
    float matShininess = 0.0f;
    ColorRGBAf fixedColor;
    int vertexLightCount = 0;
    int lightType[8] = {};
    GfxFogParams fog;

    // Texture units.
    TextureUnitStateGLES20 textures[kMaxTextureUnitsGLES20];
    int textureCount = 0;
    int activeTextureUnit = -1;
    uint32_t positionTexGen = 0;
    uint32_t normalTexGen = 0;

    // Programs: the bound GLSL program with its sheet, and the GL program in use.
    GlslGpuProgramGLES20* activeProgram = nullptr;
    const Vorsel::PropertySheet* activeProgramSheet = nullptr;
    GLuint currentGLProgram = 0;
    bool vertexColorPresent = true;

    // A renderer's per-draw values, kept until the next draw.
    std::vector<PerDrawPropertyEntry> perDrawEntries;
    std::vector<float> perDrawValues;

    ImmediateModeGLES20 imm;
};
