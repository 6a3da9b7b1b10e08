#pragma once
// The OpenGL ES 2.0 device's cache of the GL state it last sent, and its render-state objects.
// A cached value equal to its invalidated value never matches a real setting, so after
// Invalidate the next setter always reaches GL.

#include <map>
#include <memory>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles20/GLES2Functions.h"

struct DeviceDepthStateGLES20 : DeviceDepthState
{
    explicit DeviceDepthStateGLES20(const GfxDepthState& state);
    GLenum glFunc;
};

struct DeviceStencilStateGLES20 : DeviceStencilState
{
    explicit DeviceStencilStateGLES20(const GfxStencilState& state);
    // Front then back: compare, stencil-fail, depth-fail, pass.
    GLenum glFuncFront, glFailFront, glZFailFront, glPassFront;
    GLenum glFuncBack, glFailBack, glZFailBack, glPassBack;
};

// Engine codes to GL enums; out-of-range codes give GL_NONE.
GLenum CompareFunctionToGL(int function);
GLenum StencilOpToGL(int operation);
GLenum BlendFactorToGL(int factor);
GLenum BlendEquationToGL(int equation);

struct DeviceStateGLES20
{
    void Invalidate();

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

    std::map<GfxBlendState, std::unique_ptr<DeviceBlendState>> blendStates;
    std::map<GfxDepthState, std::unique_ptr<DeviceDepthStateGLES20>> depthStates;
    std::map<GfxStencilState, std::unique_ptr<DeviceStencilStateGLES20>> stencilStates;
    std::map<GfxRasterState, std::unique_ptr<DeviceRasterState>> rasterStates;

    const DeviceBlendState* currentBlend = nullptr;
    const DeviceDepthStateGLES20* currentDepth = nullptr;
    const DeviceStencilStateGLES20* currentStencil = nullptr;
    int stencilRef = -1;
    const DeviceRasterState* currentRaster = nullptr;
};
