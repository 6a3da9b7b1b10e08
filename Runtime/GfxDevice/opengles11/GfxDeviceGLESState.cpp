// The OpenGL ES 1.1 device's render states, clears, viewport, scissor and transforms, all through
// the state cache: a setter whose value GL already has sends nothing.
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles11/RenderSurfaceGLES11.h"
#include "Runtime/GfxDevice/opengles/GLStateObjects.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Factors fixed-function blending lacks as a source, respectively as a destination.
bool UnsupportedSource(int factor) { return factor == kBlendSrcColor || factor == kBlendOneMinusSrcColor; }
bool UnsupportedDestination(int factor)
{
    return factor == kBlendDstColor || factor == kBlendOneMinusDstColor || factor == kBlendSrcAlphaSaturate;
}

// No wrapping increment and decrement: they saturate.
GLenum StencilOpGLES11(int operation)
{
    // A wrapping increment at 255 in an 8-bit buffer would go to 0; with the substitute it stays
    // at 255.
    return StencilOpToGL(operation == kStencilOpIncrWrap   ? kStencilOpIncrSat
                         : operation == kStencilOpDecrWrap ? kStencilOpDecrSat
                                                           : operation);
}

void SetEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        gGLES2.Enable(capability);
    else
        gGLES2.Disable(capability);
}
} // namespace

DeviceBlendStateGLES11::DeviceBlendStateGLES11(const GfxBlendDesc& state)
    : DeviceBlendState(state), glAlphaFunc(CompareFunctionToGL(state.alphaTest))
{
}

DeviceDepthStateGLES11::DeviceDepthStateGLES11(const GfxDepthDesc& state)
    : DeviceDepthState(state), glFunc(CompareFunctionToGL(state.depthFunc))
{
}

// Only the front-face operations are taken, because ES 1.1 has one stencil state for both faces.
DeviceStencilStateGLES11::DeviceStencilStateGLES11(const GfxStencilDesc& state)
    : DeviceStencilState(state), glFunc(CompareFunctionToGL(state.stencilFuncFront)),
      glFail(StencilOpGLES11(state.stencilFailOpFront)), glZFail(StencilOpGLES11(state.stencilZFailOpFront)),
      glPass(StencilOpGLES11(state.stencilPassOpFront))
{
}

// ApplyBlendState compares these objects by pointer, so a second object for an equal description
// would pass as a change of state.
DeviceBlendState* GfxDeviceGLES::CreateBlendStateObject(const GfxBlendDesc& state)
{
    return FindOrInsertStateObject<DeviceBlendStateGLES11>(m_BlendStates, state);
}

DeviceDepthState* GfxDeviceGLES::CreateDepthStateObject(const GfxDepthDesc& state)
{
    return FindOrInsertStateObject<DeviceDepthStateGLES11>(m_DepthStates, state);
}

DeviceStencilState* GfxDeviceGLES::CreateStencilStateObject(const GfxStencilDesc& state)
{
    return FindOrInsertStateObject<DeviceStencilStateGLES11>(m_StencilStates, state);
}

DeviceRasterState* GfxDeviceGLES::CreateRasterStateObject(const GfxRasterDesc& state)
{
    return FindOrInsertStateObject<DeviceRasterState>(m_RasterStates, state);
}

// The reference value is part of the early return because it is not stored in the state object. A
// null state only clears m_CurrentBlend and leaves GL alone. Any other object must be a
// DeviceBlendStateGLES11, as the cast below relies on it.
void GfxDeviceGLES::ApplyBlendState(const DeviceBlendState* state, float alphaRef)
{
    if (state == m_CurrentBlend && alphaRef == m_AlphaRef)
        return;
    m_CurrentBlend = state;
    if (state == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    const GfxBlendDesc& desc = state->sourceState;

    const int mask = ActiveColorIsColorFormatGLES11() ? int(desc.renderTargetWriteMask) : 0;
    if (mask != m_ColorMask)
    {
        // Red is the highest of the four bits and alpha the lowest, so 14 writes colour without
        // alpha and 15 writes all four.
        gGLES2.ColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
        m_ColorMask = mask;
    }

    bool blending = !desc.IsBlendingDisabled();
    // A factor that ES 1.1 cannot express turns blending off, so the draw comes out opaque. If
    // both are unsupported, the warning names the source.
    if (UnsupportedSource(desc.srcBlend) || UnsupportedDestination(desc.dstBlend))
    {
        LogWarningString(UnsupportedSource(desc.srcBlend)
                             ? "Blend mode not supported by OpenGLES! Check source factor"
                             : "Blend mode not supported by OpenGLES! Check destination factor");
        blending = false;
    }
    if (blending)
    {
        const GLint src = BlendFactorToGL(desc.srcBlend), dst = BlendFactorToGL(desc.dstBlend);
        const GLint srcAlpha = BlendFactorToGL(desc.srcBlendAlpha), dstAlpha = BlendFactorToGL(desc.dstBlendAlpha);
        if (src != m_SrcBlend || dst != m_DstBlend || srcAlpha != m_SrcBlendAlpha || dstAlpha != m_DstBlendAlpha)
        {
            gGLES2.BlendFunc(src, dst);
            m_SrcBlend = src;
            m_DstBlend = dst;
            m_SrcBlendAlpha = srcAlpha;
            m_DstBlendAlpha = dstAlpha;
        }
    }
    if (int(blending) != m_Blending)
    {
        SetEnabled(GL_BLEND, blending);
        m_Blending = blending;
    }

    const auto& object = static_cast<const DeviceBlendStateGLES11&>(*state);
    // Zero stands for a disabled test; it cannot clash with a GL comparison, as those start at
    // GL_NEVER, 0x0200.
    GLint function = desc.alphaTest == kFuncDisabled ? 0 : GLint(object.glAlphaFunc);
    // A greater-than test against (almost) zero costs PowerVR more than the few pixels it saves.
    if (gGraphicsCaps.es11IsPowerVR && desc.alphaTest == kFuncGreater && alphaRef <= 0.01f)
        function = 0;
    // The reference matters only while the test is on. On PowerVR, going from 0.005 to 0.5 with a
    // greater-than test changes function from 0 to GL_GREATER, so the new reference is sent with
    // it.
    if (function != m_AlphaFunc || (function != 0 && alphaRef != m_AlphaRef))
    {
        if (function == 0)
            gGLES2.Disable(GL_ALPHA_TEST);
        else
        {
            gGLES1.AlphaFunc(GLenum(function), alphaRef);
            gGLES2.Enable(GL_ALPHA_TEST);
        }
        m_AlphaFunc = function;
    }
    // Stored last, since the comparison above needs the previous reference, and stored even with
    // the test off so that the early return can match.
    m_AlphaRef = alphaRef;
}

// Does not return early for an unchanged object, because ApplyFrontFace calls it again with the
// current one to resend the culling. Only a different object counts as a state change.
void GfxDeviceGLES::ApplyRasterState(const DeviceRasterState* state)
{
    const bool changed = state != m_CurrentRaster;
    m_CurrentRaster = state;
    if (state == nullptr)
        return;
    if (changed)
        ++GetFrameStats().Counters().stateChanges;
    const GfxRasterDesc& desc = state->sourceState;
    if (desc.cullMode != m_Culling)
    {
        if (desc.cullMode == kCullOff)
            gGLES2.Disable(GL_CULL_FACE);
        else
        {
            gGLES2.CullFace(desc.cullMode == kCullFront ? GL_FRONT : GL_BACK);
            gGLES2.Enable(GL_CULL_FACE);
        }
        m_Culling = desc.cullMode;
    }
    const float factor = desc.slopeScaledDepthBias, units = desc.depthBias;
    if (factor != m_OffsetFactor || units != m_OffsetUnits)
    {
        gGLES2.PolygonOffset(factor, units);
        SetEnabled(GL_POLYGON_OFFSET_FILL, factor != 0.0f || units != 0.0f);
        m_OffsetFactor = factor;
        m_OffsetUnits = units;
    }
}

void GfxDeviceGLES::ApplyDepthState(const DeviceDepthState* state)
{
    if (state == m_CurrentDepth)
        return;
    m_CurrentDepth = static_cast<const DeviceDepthStateGLES11*>(state);
    if (state == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    // As with the alpha test, 0 means disabled. GL then writes no depth either, whatever DepthMask
    // was given.
    const GLint function = state->sourceState.depthFunc == kFuncDisabled ? 0 : GLint(m_CurrentDepth->glFunc);
    if (function != m_DepthFunc)
    {
        if (function == 0)
            gGLES2.Disable(GL_DEPTH_TEST);
        else
        {
            gGLES2.DepthFunc(GLenum(function));
            gGLES2.Enable(GL_DEPTH_TEST);
        }
        m_DepthFunc = function;
    }
    if (state->sourceState.depthWrite != m_DepthWrite)
    {
        gGLES2.DepthMask(state->sourceState.depthWrite != 0);
        m_DepthWrite = state->sourceState.depthWrite;
    }
}

// The fields are not compared one by one here: a new object or a new reference alone sends all
// four settings again.
void GfxDeviceGLES::ApplyStencilState(const DeviceStencilState* state, int stencilRef)
{
    if (state == m_CurrentStencil && stencilRef == m_StencilRef)
        return;
    m_CurrentStencil = static_cast<const DeviceStencilStateGLES11*>(state);
    m_StencilRef = stencilRef;
    if (state == nullptr)
        return;
    ++GetFrameStats().Counters().stateChanges;
    const GfxStencilDesc& desc = state->sourceState;
    SetEnabled(GL_STENCIL_TEST, desc.stencilEnable != 0);
    gGLES2.StencilFunc(m_CurrentStencil->glFunc, stencilRef, desc.readMask);
    gGLES2.StencilOp(m_CurrentStencil->glFail, m_CurrentStencil->glZFail, m_CurrentStencil->glPass);
    gGLES2.StencilMask(desc.writeMask);
}

void GfxDeviceGLES::ApplyFrontFace()
{
    // The two flags cancel out: with both or neither set the front is clockwise, with just one it
    // is counter-clockwise.
    gGLES2.FrontFace(m_UserInverted != m_Mirrored ? GL_CCW : GL_CW);
    if (m_Culling > kCullOff && m_CurrentRaster != nullptr)
    {
        const DeviceRasterState* raster = m_CurrentRaster;
        // Marking the cached mode as unknown makes ApplyRasterState send CullFace and the enable
        // again for the same object, without counting a state change.
        m_Culling = -1;
        ApplyRasterState(raster);
    }
}

void GfxDeviceGLES::SetUserInvertedWinding(bool inverted)
{
    if (inverted == m_UserInverted)
        return;
    m_UserInverted = inverted;
    ApplyFrontFace();
}

void GfxDeviceGLES::SetNormalizationAndMirror(NormalizationMode mode, bool mirrored)
{
    if (int(mode) != m_Normalization)
    {
        // At most one of the two is on, and both are off for any other mode. Rescaling is right
        // only for a uniform scale; full normalisation handles uneven ones too.
        SetEnabled(GL_RESCALE_NORMAL, mode == kNormalizationScale);
        SetEnabled(GL_NORMALIZE, mode == kNormalizationFull);
        m_Normalization = mode;
    }
    if (mirrored != m_Mirrored)
    {
        m_Mirrored = mirrored;
        ApplyFrontFace();
    }
}

void GfxDeviceGLES::ClearTargets(uint32_t clearFlags, const ColorRGBAf& color, float depth, int stencil)
{
    EnsureDefaultFramebufferGLES11();
    GLbitfield bits = 0;
    if ((clearFlags & kGfxClearColor) && ActiveColorIsColorFormatGLES11())
    {
        // A GL clear obeys the colour mask, so the mask is opened first. Dropping m_CurrentBlend
        // keeps the next ApplyBlendState from returning early with the same object; it then finds,
        // say, 14 against the cached 15 and sends the mask again.
        if (m_ColorMask != 15)
        {
            gGLES2.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            m_ColorMask = 15;
            m_CurrentBlend = nullptr;
        }
        gGLES2.ClearColor(color.r, color.g, color.b, color.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearDepth)
    {
        // The depth mask gates the clear in the same way, and dropping m_CurrentDepth lets the
        // next ApplyDepthState restore it.
        if (m_DepthWrite != 1)
        {
            gGLES2.DepthMask(GL_TRUE);
            m_DepthWrite = 1;
            m_CurrentDepth = nullptr;
        }
        gGLES2.ClearDepthf(depth);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearStencil)
    {
        gGLES2.ClearStencil(stencil);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    // An enabled scissor rectangle limits the clear too, and it is left as it is.
    gGLES2.Clear(bits);
}

void GfxDeviceGLES::ApplyViewport(int x, int y, int width, int height)
{
    m_Viewport[0] = x;
    m_Viewport[1] = y;
    m_Viewport[2] = width;
    m_Viewport[3] = height;
    // Sent on each call without a comparison; the stored copy lets ReadViewport answer without
    // asking GL.
    gGLES2.Viewport(x, y, width, height);
}

void GfxDeviceGLES::ReadViewport(int viewport[4])
{
    for (int i = 0; i < 4; ++i)
        viewport[i] = m_Viewport[i];
}

void GfxDeviceGLES::ApplyScissorRect(int x, int y, int width, int height)
{
    if (m_Scissor != 1)
    {
        gGLES2.Enable(GL_SCISSOR_TEST);
        m_Scissor = 1;
    }
    m_ScissorRect[0] = x;
    m_ScissorRect[1] = y;
    m_ScissorRect[2] = width;
    m_ScissorRect[3] = height;
    gGLES2.Scissor(x, y, width, height);
}

// The rectangle itself is kept, so ReadScissorRect still returns the last one applied.
void GfxDeviceGLES::DisableScissorRect()
{
    if (m_Scissor == 0)
        return;
    gGLES2.Disable(GL_SCISSOR_TEST);
    m_Scissor = 0;
}

bool GfxDeviceGLES::IsScissorRectEnabled() { return m_Scissor == 1; }

void GfxDeviceGLES::ReadScissorRect(int scissor[4])
{
    for (int i = 0; i < 4; ++i)
        scissor[i] = m_ScissorRect[i];
}

// Resets the world matrix to identity, so an object's world matrix has to be loaded after the
// view.
void GfxDeviceGLES::LoadViewMatrix(const Matrix4x4f& matrix)
{
    gGLES1.MatrixMode(GL_MODELVIEW);
    gGLES1.LoadMatrixf(matrix.GetPtr());
    m_World.MakeIdentity();
    m_View = matrix;
}

void GfxDeviceGLES::LoadWorldMatrix(const Matrix4x4f& matrix)
{
    m_World = matrix;
    // Multiplying in this order takes a vertex through the world matrix first. No matrix mode is
    // set here: the call relies on GL_MODELVIEW being current, as LoadViewMatrix and
    // LoadProjectionMatrix both leave it.
    gGLES1.LoadMatrixf((m_View * m_World).GetPtr());
}

void GfxDeviceGLES::LoadProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Projection = matrix;
    gGLES1.MatrixMode(GL_PROJECTION);
    gGLES1.LoadMatrixf(matrix.GetPtr());
    gGLES1.MatrixMode(GL_MODELVIEW);
}

void GfxDeviceGLES::ReadWorldViewMatrix(Matrix4x4f& out)
{
    // Reads back the matrix GL holds instead of multiplying m_View and m_World again.
    gGLES2.GetFloatv(GL_MODELVIEW_MATRIX, out.GetPtr());
}
