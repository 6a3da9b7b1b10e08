/*
 * Translates depth and stencil descriptions into GL enums once, at construction, and resets the
 * cached GL state so that it is sent again. DeviceStateGLES20::Invalidate resets the device-wide
 * fields, then runs the same reset on the texture units and the immediate-mode state. The
 * state-object maps, scratch framebuffer, material and active program pointers are left as they
 * were.
 */
#include "Runtime/GfxDevice/opengles20/DeviceStateGLES20.h"

DeviceDepthStateGLES20::DeviceDepthStateGLES20(const GfxDepthDesc& state)
    : DeviceDepthState(state), glFunc(CompareFunctionToGL(state.depthFunc))
{
}

DeviceStencilStateGLES20::DeviceStencilStateGLES20(const GfxStencilDesc& state)
    : DeviceStencilState(state),
      glFuncFront(CompareFunctionToGL(state.stencilFuncFront)),
      glFailFront(StencilOpToGL(state.stencilFailOpFront)),
      glZFailFront(StencilOpToGL(state.stencilZFailOpFront)),
      glPassFront(StencilOpToGL(state.stencilPassOpFront)),
      glFuncBack(CompareFunctionToGL(state.stencilFuncBack)),
      glFailBack(StencilOpToGL(state.stencilFailOpBack)),
      glZFailBack(StencilOpToGL(state.stencilZFailOpBack)),
      glPassBack(StencilOpToGL(state.stencilPassOpBack))
{
}

void TextureUnitStateGLES20::Invalidate()
{
    texID = -1;
    texDim = 0;
    color = alpha = 0xFFFFFFFFu;
    constantColor = Vector4f(-1.0f, -1.0f, -1.0f, -1.0f);
    texGen = -1;
    matrix.MakeIdentity();
    identityMatrix = true;
    texGenUsesPositions = texGenUsesNormals = false;
}

// For unit 2 the bit is 4; it is set or cleared in both masks and the other units' bits stay. Call
// it after changing a unit's flags, or the masks go stale.
void DeviceStateGLES20::UpdateTexGenMasks(int unit)
{
    const uint32_t bit = 1u << unit;
    positionTexGen = textures[unit].texGenUsesPositions ? positionTexGen | bit : positionTexGen & ~bit;
    normalTexGen = textures[unit].texGenUsesNormals ? normalTexGen | bit : normalTexGen & ~bit;
}

void DeviceStateGLES20::Invalidate()
{
    depthFunc = -1;
    depthWrite = -1;
    blending = -1;
    srcBlend = dstBlend = srcBlendAlpha = dstBlendAlpha = -1;
    blendOp = blendOpAlpha = -1;
    alphaFunc = -1;
    alphaValue = -1.0f;
    culling = -1;
    appBackfaceMode = false;
    userBackfaceMode = false;
    scissor = -1;
    // -1 is a usable polygon offset, so the marker lies far outside the usual range.
    offsetFactor = offsetUnits = -1000.0f;
    colorWriteMask = -1;
    for (int i = 0; i < 4; ++i)
        viewport[i] = scissorRect[i] = 0;
    stencilRef = -1;
    // GL's state is unknown after a context rebuild, so the same objects must apply again.
    currentBlend = nullptr;
    currentDepth = nullptr;
    currentStencil = nullptr;
    currentRaster = nullptr;

    fog.mode = kFogUnknown;
    fog.color = ColorRGBAf(-1.0f, -1.0f, -1.0f, -1.0f);
    fog.start = fog.end = fog.density = -1.0f;
    worldMatrix.MakeIdentity();
    projectionMatrix.MakeIdentity();
    worldViewMatrix.MakeIdentity();
    transformDirty = 0;
    vertexLightCount = 0;
    for (int& type : lightType)
        type = 0;

    for (TextureUnitStateGLES20& unit : textures)
        unit.Invalidate();
    textureCount = 0;
    activeTextureUnit = -1;
    // Matches the flags the units have just cleared.
    positionTexGen = normalTexGen = 0;
    // 0 is GL's name for no program, so it could not serve as the unknown value.
    currentGLProgram = ~0u;
    vertexColorPresent = true;
    imm.Invalidate();
}
