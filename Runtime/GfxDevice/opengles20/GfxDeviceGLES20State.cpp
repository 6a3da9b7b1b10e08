// The OpenGL ES 2.0 device's render states, clears, viewport and scissor, all through the state
// cache: a setter whose value GL already has sends nothing.
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"

namespace
{
bool UsesMinMax(int equation) { return equation == kBlendOpMin || equation == kBlendOpMax; }
} // namespace

// Makes the cache forget what GL holds, so that the next setters send their state again instead of
// relying on old records. ApplyFrontFace reads the two winding flags as Invalidate leaves them, so
// it has to run after it.
void GfxDeviceGLES20::InvalidateStateCache()
{
    m_State.Invalidate();
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();
    for (int matrix : {int(kShaderMatView), int(kShaderMatProj), int(kShaderMatViewProj)})
        builtins.GetWritableMatrixParam(matrix).MakeIdentity();
    ApplyFrontFace();
    ResetVertexAttributes();
}

// Two flags can flip the winding: the mirrored transform from SetNormalizationAndMirror and the
// user setting from SetUserInvertedWinding. Equal flags give GL_CW, so a mirrored object under
// inverted winding cancels out; exactly one set flag gives GL_CCW. The call is sent without a
// cache test, so both setters check for a change first.
void GfxDeviceGLES20::ApplyFrontFace()
{
    gGLES2.FrontFace(m_State.appBackfaceMode == m_State.userBackfaceMode ? GL_CW : GL_CCW);
}

void GfxDeviceGLES20::DisableDepthTestCached()
{
    // GL_NEVER is the cache's mark for a disabled depth test, the same one ApplyDepthState records
    // when it turns the test off.
    m_State.depthFunc = GL_NEVER;
    gGLES2.Disable(GL_DEPTH_TEST);
}

// Creates the framebuffer on the first request and returns the same name afterwards. The result is
// 0 without render to texture; GL reads that name as the default framebuffer, so a caller has to
// check it before binding.
GLuint GfxDeviceGLES20::GetScratchFramebuffer()
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return 0;
    if (m_State.scratchFramebuffer == 0)
        gGLES2.GenFramebuffers(1, &m_State.scratchFramebuffer);
    return m_State.scratchFramebuffer;
}

DeviceBlendState* GfxDeviceGLES20::CreateBlendStateObject(const GfxBlendDesc& state)
{
    return FindOrInsertStateObject<DeviceBlendState>(m_State.blendStates, state);
}

DeviceDepthState* GfxDeviceGLES20::CreateDepthStateObject(const GfxDepthDesc& state)
{
    // ApplyDepthState casts down to this GLES20 type without a check and reads its GL function, so
    // it may only be given objects of this type. The stencil states below follow the same rule.
    return FindOrInsertStateObject<DeviceDepthStateGLES20>(m_State.depthStates, state);
}

DeviceStencilState* GfxDeviceGLES20::CreateStencilStateObject(const GfxStencilDesc& state)
{
    return FindOrInsertStateObject<DeviceStencilStateGLES20>(m_State.stencilStates, state);
}

DeviceRasterState* GfxDeviceGLES20::CreateRasterStateObject(const GfxRasterDesc& state)
{
    return FindOrInsertStateObject<DeviceRasterState>(m_State.rasterStates, state);
}

// Sends the differences between the wanted blend state and the cached GL values. The quick exit
// needs both the same object and the same alpha reference, because the reference is not part of
// the description. A null state only clears the current pointer: GL keeps its settings, and the
// next real state is compared field by field.
void GfxDeviceGLES20::ApplyBlendState(const DeviceBlendState* state, float alphaRef)
{
    if (state == m_State.currentBlend && alphaRef == m_State.alphaValue)
        return;
    m_State.currentBlend = state;
    if (state == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    const GfxBlendDesc& desc = state->sourceState;
    const bool blendingOff = desc.IsBlendingDisabled();

    // A depth-only target takes no colour (isIPad2OnIOS43 never holds here, so the mask stands).
    const int mask = ActiveColorIsColorFormat() ? int(desc.renderTargetWriteMask) : 0;
    if (mask != m_State.colorWriteMask)
    {
        // Red has the mask value 8, green 4, blue 2 and alpha 1: 15 writes all channels, 14 leaves
        // alpha alone.
        gGLES2.ColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
        m_State.colorWriteMask = mask;
    }

    if (blendingOff)
    {
        // Blending is tested against 0 here and against 1 below, so a cached value that is neither
        // makes both branches send their call.
        if (m_State.blending != 0)
        {
            gGLES2.Disable(GL_BLEND);
            m_State.blending = 0;
        }
    }
    else
    {
        const GLint src = BlendFactorToGL(desc.srcBlend), dst = BlendFactorToGL(desc.dstBlend);
        const GLint srcAlpha = BlendFactorToGL(desc.srcBlendAlpha), dstAlpha = BlendFactorToGL(desc.dstBlendAlpha);
        if (src != m_State.srcBlend || dst != m_State.dstBlend || srcAlpha != m_State.srcBlendAlpha ||
            dstAlpha != m_State.dstBlendAlpha)
        {
            gGLES2.BlendFuncSeparate(src, dst, srcAlpha, dstAlpha);
            m_State.srcBlend = src;
            m_State.dstBlend = dst;
            m_State.srcBlendAlpha = srcAlpha;
            m_State.dstBlendAlpha = dstAlpha;
        }
        const GLint op = BlendEquationToGL(desc.blendOp), opAlpha = BlendEquationToGL(desc.blendOpAlpha);
        // When the driver lacks min and max, the equation call is skipped and the cache keeps the
        // old values, since these are still what GL uses.
        const bool allowed = gGraphicsCaps.hasBlendMinMax || (!UsesMinMax(desc.blendOp) && !UsesMinMax(desc.blendOpAlpha));
        if ((op != m_State.blendOp || opAlpha != m_State.blendOpAlpha) && allowed)
        {
            gGLES2.BlendEquationSeparate(op, opAlpha);
            m_State.blendOp = op;
            m_State.blendOpAlpha = opAlpha;
        }
        if (m_State.blending != 1)
        {
            gGLES2.Enable(GL_BLEND);
            m_State.blending = 1;
        }
    }

    int alphaFunc = desc.alphaTest;
    // On these GPUs a greater-than test with a reference up to 0.01 is dropped: 0.005 turns it
    // off, 0.5 keeps it. The changed function is also what gets stored below, so readers of the
    // cached state see the test as disabled too.
    if (gGraphicsCaps.rendererIsPowerVROrAdreno && alphaFunc == kFuncGreater && double(alphaRef) <= 0.01)
        alphaFunc = kFuncDisabled;
    if (gGraphicsCaps.hasAlphaFuncQCOM && gGLES2.AlphaFuncQCOM != nullptr &&
        (alphaFunc != m_State.alphaFunc || alphaRef != m_State.alphaValue))
    {
        if (alphaFunc == kFuncDisabled)
            gGLES2.Disable(GL_ALPHA_TEST_QCOM);
        else
        {
            gGLES2.AlphaFuncQCOM(CompareFunctionToGL(alphaFunc), alphaRef);
            gGLES2.Enable(GL_ALPHA_TEST_QCOM);
        }
    }
    // Without the extension the generated shaders perform the test from these values.
    m_State.alphaFunc = alphaFunc;
    m_State.alphaValue = alphaRef;
}

// There is no early return for an unchanged object: each field is still compared with the cache,
// and the pointer only decides whether the frame counter rises.
void GfxDeviceGLES20::ApplyRasterState(const DeviceRasterState* state)
{
    const bool changed = state != m_State.currentRaster;
    m_State.currentRaster = state;
    if (state == nullptr)
        return;
    if (changed)
        ++GetFrameStats().Counters().stateChanges;
    const GfxRasterDesc& desc = state->sourceState;
    if (desc.cullMode != m_State.culling)
    {
        switch (desc.cullMode)
        {
        case kCullOff: gGLES2.Disable(GL_CULL_FACE); break;
        case kCullFront:
            gGLES2.CullFace(GL_FRONT);
            gGLES2.Enable(GL_CULL_FACE);
            break;
        case kCullBack:
            gGLES2.CullFace(GL_BACK);
            gGLES2.Enable(GL_CULL_FACE);
            break;
        default: break;
        }
        m_State.culling = desc.cullMode;
    }
    const float factor = desc.slopeScaledDepthBias, units = desc.depthBias;
    if (factor != m_State.offsetFactor || units != m_State.offsetUnits)
    {
        gGLES2.PolygonOffset(factor, units);
        // Both values at zero shift nothing, so the fill offset is turned off then; one non-zero
        // value is enough to keep it on.
        if (factor == 0.0f && units == 0.0f)
            gGLES2.Disable(GL_POLYGON_OFFSET_FILL);
        else
            gGLES2.Enable(GL_POLYGON_OFFSET_FILL);
        m_State.offsetFactor = factor;
        m_State.offsetUnits = units;
    }
}

void GfxDeviceGLES20::ApplyDepthState(const DeviceDepthState* state)
{
    if (state == m_State.currentDepth)
        return;
    const auto* depth = static_cast<const DeviceDepthStateGLES20*>(state);
    m_State.currentDepth = depth;
    if (depth == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    if (GLint(depth->glFunc) != m_State.depthFunc)
    {
        // GL_NEVER stands for no depth test at all here, not for a test that rejects everything.
        if (depth->glFunc == GL_NEVER)
            gGLES2.Disable(GL_DEPTH_TEST);
        else
        {
            gGLES2.DepthFunc(depth->glFunc);
            gGLES2.Enable(GL_DEPTH_TEST);
        }
        m_State.depthFunc = depth->glFunc;
    }
    const int write = depth->sourceState.depthWrite & 1;
    if (write != m_State.depthWrite)
    {
        gGLES2.DepthMask(write ? GL_TRUE : GL_FALSE);
        m_State.depthWrite = write;
    }
}

// Unlike depth, a changed object or reference sends the whole stencil setup, since only these two
// are compared. With a null state the stored reference stays as it was.
void GfxDeviceGLES20::ApplyStencilState(const DeviceStencilState* state, int stencilRef)
{
    if (state == m_State.currentStencil && stencilRef == m_State.stencilRef)
        return;
    const auto* stencil = static_cast<const DeviceStencilStateGLES20*>(state);
    m_State.currentStencil = stencil;
    if (stencil == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    const GfxStencilDesc& desc = stencil->sourceState;
    if (desc.stencilEnable)
        gGLES2.Enable(GL_STENCIL_TEST);
    else
        gGLES2.Disable(GL_STENCIL_TEST);
    if (gGraphicsCaps.hasTwoSidedStencil)
    {
        gGLES2.StencilFuncSeparate(GL_FRONT, stencil->glFuncFront, stencilRef, desc.readMask);
        gGLES2.StencilOpSeparate(GL_FRONT, stencil->glFailFront, stencil->glZFailFront, stencil->glPassFront);
        gGLES2.StencilFuncSeparate(GL_BACK, stencil->glFuncBack, stencilRef, desc.readMask);
        gGLES2.StencilOpSeparate(GL_BACK, stencil->glFailBack, stencil->glZFailBack, stencil->glPassBack);
    }
    else
    {
        // Without separate faces the front settings serve both sides and the back ones are
        // ignored.
        gGLES2.StencilFunc(stencil->glFuncFront, stencilRef, desc.readMask);
        gGLES2.StencilOp(stencil->glFailFront, stencil->glZFailFront, stencil->glPassFront);
    }
    gGLES2.StencilMask(desc.writeMask);
    m_State.stencilRef = stencilRef;
}

void GfxDeviceGLES20::SetUserInvertedWinding(bool inverted)
{
    if (inverted == m_State.userBackfaceMode)
        return;
    m_State.userBackfaceMode = inverted;
    ApplyFrontFace();
}

// GL applies the colour and depth write masks to a clear as well, so both are opened before the
// call. An enabled scissor rectangle limits the clear too and is left as it is.
void GfxDeviceGLES20::ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil)
{
    EnsureDefaultFramebufferGLES20();
    GLbitfield bits = 0;
    if ((clearFlags & kGfxClearColor) && ActiveColorIsColorFormat())
    {
        if (m_State.colorWriteMask != 15)
        {
            gGLES2.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            m_State.colorWriteMask = 15;
            // Forgetting the blend state makes the next ApplyBlendState run through its
            // comparisons and put the mask back, even when it gets the same object as before the
            // clear.
            m_State.currentBlend = nullptr;
        }
        gGLES2.ClearColor(color.r, color.g, color.b, color.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearDepth)
    {
        gGLES2.DepthMask(GL_TRUE);
        m_State.depthWrite = 1;
        // The next ApplyDepthState must not take its early exit, or a state without depth writes
        // would keep them on.
        m_State.currentDepth = nullptr;
        gGLES2.ClearDepthf(depth);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearStencil)
    {
        gGLES2.ClearStencil(stencil);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits != 0)
        gGLES2.Clear(bits);
}

void GfxDeviceGLES20::ApplyViewport(int x, int y, int width, int height)
{
    m_State.viewport[0] = x;
    m_State.viewport[1] = y;
    m_State.viewport[2] = width;
    m_State.viewport[3] = height;
    gGLES2.Viewport(x, y, width, height);
}

void GfxDeviceGLES20::ReadViewport(int viewport[4])
{
    for (int i = 0; i < 4; ++i)
        viewport[i] = m_State.viewport[i];
}

// Only the enable is filtered by the cache; the rectangle is sent on every call. The test is
// against 1 here and against 0 in DisableScissorRect, so a cached value that is neither makes
// either of them send.
void GfxDeviceGLES20::ApplyScissorRect(int x, int y, int width, int height)
{
    if (m_State.scissor != 1)
    {
        gGLES2.Enable(GL_SCISSOR_TEST);
        m_State.scissor = 1;
    }
    m_State.scissorRect[0] = x;
    m_State.scissorRect[1] = y;
    m_State.scissorRect[2] = width;
    m_State.scissorRect[3] = height;
    gGLES2.Scissor(x, y, width, height);
}

void GfxDeviceGLES20::DisableScissorRect()
{
    if (m_State.scissor == 0)
        return;
    gGLES2.Disable(GL_SCISSOR_TEST);
    m_State.scissor = 0;
}

bool GfxDeviceGLES20::IsScissorRectEnabled() { return m_State.scissor == 1; }

// Returns the last rectangle stored, also after DisableScissorRect, which leaves the numbers
// alone.
void GfxDeviceGLES20::ReadScissorRect(int scissor[4])
{
    for (int i = 0; i < 4; ++i)
        scissor[i] = m_State.scissorRect[i];
}
