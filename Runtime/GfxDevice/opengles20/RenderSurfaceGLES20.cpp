/*
 * Creates render surfaces, binds them as render targets and tracks which set is active, all
 * through one static state record. Binding a set attaches its surfaces to a cached framebuffer
 * object chosen by size; an empty or incomplete set leads to the back buffer instead. The
 * platform's own framebuffer has to be recorded before the first cached one is bound, which
 * BindRenderTargetsGLES20 sees to. Destroying an active surface first switches to the back buffer,
 * so the state keeps no pointer to a deleted record. Display surfaces are only wrapped in records
 * here and own no GL objects made by this code.
 */
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"

#include <cmath>
#include <map>
#include <utility>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/BackbufferFormat.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The active render targets and the framebuffer cache. The initial values describe the back
// buffer: one colour slot holding null, no depth and face -1.
struct RenderTargetStateGLES20
{
    RenderColorSurfaceGLES20* colors[kMaxColorSurfacesGLES20] = {};
    int colorCount = 1;
    RenderDepthSurfaceGLES20* depth = nullptr;
    int face = -1;
    // Stays -1 until EnsureDefaultFramebufferGLES20 reads it. It is not assumed to be 0, as some
    // platforms render to a framebuffer object of their own.
    GLint defaultFramebuffer = -1;
    // Maps width and height to a framebuffer name.
    std::map<std::pair<int, int>, GLuint> framebuffers;
    // Keeps a set that fails on each frame from flooding the log.
    bool incompleteLogged = false;
};

RenderTargetStateGLES20& Targets()
{
    static RenderTargetStateGLES20 state;
    return state;
}

const char* const kDestroyActiveMessage =
    "RenderTexture warning: Destroying active render texture. Switching to main context.";

bool IsDepthFormat(int format) { return format == 1 || format == 3; }

struct ColorTexFormat
{
    GLenum internalFormat;
    GLenum format;
    GLenum type;
};

// OpenGL ES 2.0 wants the internal format of glTexImage2D to equal its format, so each row repeats
// one value. The sRGB request matters for format 0 only. Codes with no colour layout, such as the
// depth codes 1 and 3, give zeros.
ColorTexFormat ColorTextureFormat(int format, bool sRGB)
{
    switch (format)
    {
    case 0: return {GLenum(sRGB ? GL_SRGB_ALPHA_EXT : GL_RGBA), GLenum(sRGB ? GL_SRGB_ALPHA_EXT : GL_RGBA), GL_UNSIGNED_BYTE};
    case 2: return {GL_RGBA, GL_RGBA, GL_HALF_FLOAT_OES};
    case 4: return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case 5: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case 6: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case 13: return {GL_RG_EXT, GL_RG_EXT, GL_HALF_FLOAT_OES};
    case 15: return {GL_RED_EXT, GL_RED_EXT, GL_HALF_FLOAT_OES};
    case 16: return {GL_RED_EXT, GL_RED_EXT, GL_UNSIGNED_BYTE};
    default: return {0, 0, 0};
    }
}

// Renderbuffers take the sized storage enum, textures the unsized format with a type, so one
// record serves both kinds of depth surface.
struct DepthFormat
{
    GLenum storage;
    GLenum format;
    GLenum type;
};

// Code 1 asks for 16 bits, code 2 for 24, and other codes get plain 16. Code 2 steps down by what
// the driver has: packed 24-bit depth with stencil, then 24-bit depth alone, then 16-bit depth
// without stencil.
DepthFormat DepthSurfaceFormat(int depthFormat)
{
    const DepthFormat depth16 = {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    if (depthFormat == 1)
        return gGraphicsCaps.hasNVDepthNonlinear
                   ? DepthFormat{GL_DEPTH_COMPONENT16_NONLINEAR_NV, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT}
                   : depth16;
    if (depthFormat == 2)
    {
        if (gGraphicsCaps.hasStencil)
            return {GL_DEPTH24_STENCIL8_OES, GL_DEPTH_STENCIL_OES, GL_UNSIGNED_INT_24_8_OES};
        // GL_OES_depth_texture takes 24-bit depth as unsigned int.
        if (gGraphicsCaps.hasDepth24)
            return {GL_DEPTH_COMPONENT24_OES, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    }
    return depth16;
}

// Tells the driver that the old contents of the bound framebuffer are not needed. The surfaces
// must already be attached, since both the discard and the clear act on what is bound.
void DiscardContents(bool color, bool depth, const RenderDepthSurfaceGLES20* depthSurface)
{
    if (!color && !depth)
        return;
    if (gGraphicsCaps.hasDiscardFramebuffer && gGLES2.DiscardFramebufferEXT != nullptr)
    {
        // The order lets one array serve all three cases: the first entry alone is colour, the
        // last two are depth with stencil, and all three are everything.
        static const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
        if (color && depth)
            gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 3, attachments);
        else if (color)
            gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 1, attachments);
        else
            gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 2, attachments + 1);
    }
    // A tiled GPU otherwise loads the old pixels from memory into its tiles before drawing; a full
    // clear makes that load needless.
    if (gGraphicsCaps.rendererIsTiledGPU)
    {
        const ColorRGBAf black(0, 0, 0, 0);
        // A depth record with neither texture nor renderbuffer, as depth format 0 gives, has
        // nothing to clear, so a request for both then clears colour only. A null record counts as
        // having depth.
        if (depth && (depthSurface == nullptr || depthSurface->textureID.IsValid() || depthSurface->renderbuffer != 0))
            CurrentGfxDevice().ClearTargets((color ? kGfxClearColor : 0) | kGfxClearDepth | kGfxClearStencil, black,
                                            0, 0);
        else if (color)
            CurrentGfxDevice().ClearTargets(kGfxClearColor, black, 0, 0);
    }
}

// Needs defaultFramebuffer to be known already.
void BindBackBuffer()
{
    RenderTargetStateGLES20& targets = Targets();
    GLint current = 0;
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    // Detaching comes before the bind because these calls change whichever framebuffer is bound.
    // It keeps a cached framebuffer from holding on to surfaces that may be deleted, and the test
    // spares the platform's framebuffer from losing its attachments.
    if (current != targets.defaultFramebuffer)
    {
        gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, targets.defaultFramebuffer);
}

// Attaches the set to the framebuffer of its size; false when GL finds it incomplete.
bool AttachSurfaces(int count, RenderColorSurfaceGLES20* const* colors, RenderDepthSurfaceGLES20* depth, int face)
{
    RenderTargetStateGLES20& targets = Targets();
    RenderColorSurfaceGLES20* first = colors[0];
    // A new map entry starts at 0, a name glGenFramebuffers never returns, so 0 means not made
    // yet. Sets of one size share a framebuffer: two 256x256 targets reattach to the same one,
    // while a 512x256 target gets its own.
    GLuint& framebuffer = targets.framebuffers[{first->width, first->height}];
    if (framebuffer == 0)
        gGLES2.GenFramebuffers(1, &framebuffer);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    GLenum drawBuffers[kMaxColorSurfacesGLES20];
    for (int i = 0; i < count; ++i)
    {
        const RenderColorSurfaceGLES20* color = colors[i];
        const GLenum attachment = GL_COLOR_ATTACHMENT0 + i;
        drawBuffers[i] = attachment;
        if (IsDepthFormat(color->format) || !color->textureID.IsValid())
        {
            gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, color->renderbuffer);
            if (color->renderbuffer == 0)
                drawBuffers[i] = GL_NONE;
        }
        else
        {
            // The six face enums are consecutive, so face must be 0 to 5 for a cube surface: face
            // 3 gives GL_TEXTURE_CUBE_MAP_NEGATIVE_Y.
            const GLenum target = color->dimension == kTexDimCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
            gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, attachment, target, color->textureID.m_ID, 0);
        }
    }
    if (gGraphicsCaps.hasNVFboColorAttachments && gGLES2.DrawBuffersNV != nullptr)
        gGLES2.DrawBuffersNV(count, drawBuffers);
    // Attached even when the renderbuffer is 0, which removes the depth buffer a previous set of
    // the same size left behind.
    if (depth->textureID.IsValid())
        gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->textureID.m_ID, 0);
    else
        gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->renderbuffer);

    // A discard request counts for one bind only, so the flags are cleared at once; left set, they
    // would throw away the contents on the next bind too.
    DiscardContents(first->shouldDiscard, depth->shouldDiscard, depth);
    first->shouldDiscard = false;
    depth->shouldDiscard = false;
    return gGLES2.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Works for colour and depth records alike. A null record is allocated, an existing one is
// refilled in place so that pointers to it stay valid; fields specific to one kind are left to the
// caller.
template<class Surface>
Surface* SetUpRecord(Surface* record, TextureID texture, int width, int height)
{
    if (record == nullptr)
        record = new Surface();
    record->textureID = texture;
    record->width = width;
    record->height = height;
    record->shouldDiscard = false;
    return record;
}
} // namespace

// The first call records whatever framebuffer is bound at that moment, so it has to happen while
// the platform's own is bound. Later calls return the stored name without asking GL.
GLuint EnsureDefaultFramebufferGLES20()
{
    RenderTargetStateGLES20& targets = Targets();
    if (targets.defaultFramebuffer < 0)
        gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &targets.defaultFramebuffer);
    return GLuint(targets.defaultFramebuffer);
}

void BindTextureForSetupGLES20(TextureID texture, TextureDimension dimension)
{
    // Through the device's unit cache when there is one, so that its record of unit 0 stays true.
    if (HasCurrentGfxDevice())
    {
        CurrentGfxDevice().BindTextureUnit(kGpuProgramFragment, 0, 0, texture, dimension, INFINITY);
        return;
    }
    // Without a device the texture goes straight to unit 0, which also stays the active unit.
    // Dimensions other than 2D and cube bind nothing here.
    gGLES2.ActiveTexture(GL_TEXTURE0);
    if (dimension == kTexDimCube)
        gGLES2.BindTexture(GL_TEXTURE_CUBE_MAP, texture.m_ID);
    else if (dimension == kTexDim2D)
        gGLES2.BindTexture(GL_TEXTURE_2D, texture.m_ID);
}

// Allocates level 0 storage for the texture, or for all six cube faces, and returns a new record
// to be released with DestroyRenderSurfaceGLES20. Returns null when the format cannot be rendered
// to.
RenderColorSurfaceGLES20* CreateRenderColorSurfaceGLES20(TextureID texture, GLuint renderbuffer, int width, int height,
                                                         TextureDimension dimension, uint32_t flags, int format)
{
    // The range test must come before the array lookup, which would otherwise read outside the
    // table.
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRenderTextureFormatCount ||
        !gGraphicsCaps.supportedRenderTextureFormats[format])
        return nullptr;
    RenderColorSurfaceGLES20* surface = SetUpRecord<RenderColorSurfaceGLES20>(nullptr, texture, width, height);
    surface->renderbuffer = renderbuffer;
    surface->dimension = dimension;
    surface->flags = flags;
    surface->format = format;

    if (IsDepthFormat(format))
    {
        // A depth-only target still needs a colour attachment.
        gGLES2.GenRenderbuffers(1, &surface->renderbuffer);
        gGLES2.BindRenderbuffer(GL_RENDERBUFFER, surface->renderbuffer);
        // GL_RGBA4 is renderable in core OpenGL ES 2.0 and takes 2 bytes a pixel, so a 1024x1024
        // shadow map costs 2 MB extra. The size has to equal that of the depth attachment.
        gGLES2.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, width, height);
        return surface;
    }
    const ColorTexFormat gl = ColorTextureFormat(format, (flags & kSurfaceCreateSRGB) != 0);
    BindTextureForSetupGLES20(texture, dimension);
    if (dimension == kTexDimCube)
    {
        for (int face = 0; face < 6; ++face)
            gGLES2.TexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, gl.internalFormat, width, height, 0, gl.format,
                              gl.type, nullptr);
        return surface;
    }
    // Nearest filtering and clamping make the texture complete without mipmaps and at sizes that
    // are not powers of two.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gGLES2.TexImage2D(GL_TEXTURE_2D, 0, gl.internalFormat, width, height, 0, gl.format, gl.type, nullptr);
    if (flags & kSurfaceCreateMipmap)
    {
        PrintToConsole("WARNING: Render target created with mip-map chain - potential performance penalty!\n");
        // Builds the whole chain now; BindRenderTargetsGLES20 rebuilds it from the drawn image
        // each time the target is switched away from.
        gGLES2.GenerateMipmap(GL_TEXTURE_2D);
    }
    return surface;
}

// With a valid texture the depth lives in that texture and can be sampled; otherwise it goes into
// a renderbuffer made here. Depth format 0 without a texture allocates nothing and yields a record
// with no depth storage of its own.
RenderDepthSurfaceGLES20* CreateRenderDepthSurfaceGLES20(TextureID texture, GLuint renderbuffer, int width, int height,
                                                         uint32_t flags, int depthFormat)
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return nullptr;
    RenderDepthSurfaceGLES20* surface = SetUpRecord<RenderDepthSurfaceGLES20>(nullptr, texture, width, height);
    surface->renderbuffer = renderbuffer;
    surface->flags = flags;
    surface->depthFormat = depthFormat;

    const DepthFormat gl = DepthSurfaceFormat(depthFormat);
    if (texture.IsValid())
    {
        BindTextureForSetupGLES20(texture, kTexDim2D);
        gGLES2.TexImage2D(GL_TEXTURE_2D, 0, gl.format, width, height, 0, gl.format, gl.type, nullptr);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (flags & kSurfaceCreateShadowMap)
        {
            // Sampling then returns the result of comparing the reference depth with the stored
            // one: lit where the reference is less or equal.
            gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_EXT, GL_COMPARE_REF_TO_TEXTURE_EXT);
            gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_EXT, GL_LEQUAL);
        }
    }
    else if (depthFormat != 0)
    {
        gGLES2.GenRenderbuffers(1, &surface->renderbuffer);
        gGLES2.BindRenderbuffer(GL_RENDERBUFFER, surface->renderbuffer);
        gGLES2.RenderbufferStorage(GL_RENDERBUFFER, gl.storage, width, height);
    }
    return surface;
}

// Accepts a null pointer or a pointer to null, and sets the caller's pointer to null after the
// delete.
void DestroyRenderSurfaceGLES20(RenderSurfaceBase** pointer)
{
    if (pointer == nullptr || *pointer == nullptr)
        return;
    RenderSurfaceBase* surface = *pointer;
    if (surface->textureID.IsValid())
        CurrentGfxDevice().FreeTextureObject(surface->textureID);

    RenderTargetStateGLES20& targets = Targets();
    bool active = surface == targets.depth;
    for (int i = 0; i < targets.colorCount; ++i)
        active = active || surface == targets.colors[i];
    // The targets must be switched before the record is deleted, since the state would otherwise
    // keep a dangling pointer that the next bind reads.
    if (active)
    {
        LogErrorString(kDestroyActiveMessage);
        RenderSurfaceBase* none = nullptr;
        BindRenderTargetsGLES20(1, &none, nullptr, -1);
    }

    // The renderbuffer field sits in the derived records, so the colorSurface flag has to pick the
    // right cast.
    GLuint renderbuffer = surface->colorSurface ? static_cast<RenderColorSurfaceGLES20*>(surface)->renderbuffer
                                                : static_cast<RenderDepthSurfaceGLES20*>(surface)->renderbuffer;
    if (renderbuffer != 0)
        gGLES2.DeleteRenderbuffers(1, &renderbuffer);
    delete surface;
    *pointer = nullptr;
}

// Returns true when the targets changed and false when the same set was already active. The array
// needs at least one entry, which may be null; a null colour or depth selects the back buffer.
bool BindRenderTargetsGLES20(int count, RenderSurfaceBase* const* colorSurfaces, RenderSurfaceBase* depthSurface,
                             int face)
{
    RenderTargetStateGLES20& targets = Targets();
    // A count out of range falls back to the first surface alone.
    if (count < 1 || count > kMaxColorSurfacesGLES20)
        count = 1;
    RenderColorSurfaceGLES20* colors[kMaxColorSurfacesGLES20] = {};
    for (int i = 0; i < count; ++i)
        colors[i] = static_cast<RenderColorSurfaceGLES20*>(colorSurfaces[i]);
    auto* depth = static_cast<RenderDepthSurfaceGLES20*>(depthSurface);

    bool same = count == targets.colorCount && depth == targets.depth && face == targets.face;
    for (int i = 0; same && i < count; ++i)
        same = colors[i] == targets.colors[i];
    // Skips all GL work for a repeated set. The face is part of the comparison, so moving from
    // face 0 to face 1 of one cube map still rebinds.
    if (same)
        return false;

    // Has to come before AttachSurfaces binds a framebuffer, or that one would be recorded as the
    // default.
    EnsureDefaultFramebufferGLES20();
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().GetFrameStats().Counters().renderTargetChanges++;

    if (colors[0] != nullptr && depth != nullptr)
    {
        if (!AttachSurfaces(count, colors, depth, face))
        {
            if (!targets.incompleteLogged)
                LogErrorString("Render target framebuffer is incomplete; rendering to the back buffer instead");
            targets.incompleteLogged = true;
            BindBackBuffer();
            // The fallback is recorded as the back buffer, not as the requested set. A later
            // request for the same set therefore differs from the state and is tried again, though
            // the error is logged only once.
            for (int i = 0; i < count; ++i)
                colors[i] = nullptr;
            depth = nullptr;
            count = 1;
            face = -1;
        }
    }
    else
        BindBackBuffer();

    // The state still holds the old targets here, and the framebuffer has been switched already,
    // so the finished image can fill the smaller mip levels.
    RenderColorSurfaceGLES20* previous = targets.colors[0];
    if (previous != nullptr && (previous->flags & kSurfaceCreateMipmap) && previous->textureID.IsValid())
    {
        BindTextureForSetupGLES20(previous->textureID, kTexDim2D);
        gGLES2.GenerateMipmap(GL_TEXTURE_2D);
    }

    targets.colorCount = count;
    // Slots past count are emptied so that no pointer from a larger earlier set remains.
    for (int i = 0; i < kMaxColorSurfacesGLES20; ++i)
        targets.colors[i] = i < count ? colors[i] : nullptr;
    targets.depth = depth;
    targets.face = face;
    return true;
}

// Null while the back buffer is the target.
RenderColorSurfaceGLES20* ActiveColorSurfaceGLES20() { return Targets().colors[0]; }
RenderDepthSurfaceGLES20* ActiveDepthSurfaceGLES20() { return Targets().depth; }

// The back buffer counts as a colour format.
bool ActiveColorIsColorFormat()
{
    const RenderColorSurfaceGLES20* color = Targets().colors[0];
    return color == nullptr || !IsDepthFormat(color->format);
}

// Copies from the framebuffer bound for rendering: the rectangle at x, y lands at the texture's
// corner 0, 0. The texture needs storage of at least width by height, since this call only
// overwrites existing texels.
void CopyFramebufferToTextureGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth, int x, int y, int width,
                                    int height)
{
    (void)depth; // only a multisampled display resolve needs it, and no display here is multisampled
    if (color == nullptr)
        return;
    BindTextureForSetupGLES20(color->textureID, kTexDim2D);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gGLES2.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

int ActiveRenderFormatGLES20()
{
    const RenderColorSurfaceGLES20* color = Targets().colors[0];
    return color != nullptr ? color->format : BackbufferColorFormatFromBits();
}

// Describes a display buffer without creating GL storage. Passing the earlier record back reuses
// it, for instance after a size change; null allocates one.
RenderColorSurfaceGLES20* WrapDisplayColorSurfaceGLES20(RenderColorSurfaceGLES20* record, TextureID texture,
                                                        GLuint renderbuffer, int width, int height, bool is32Bit)
{
    record = SetUpRecord(record, texture, width, height);
    record->renderbuffer = renderbuffer;
    record->dimension = kTexDim2D;
    record->flags = 0;
    // Code 0 is 8 bits a channel, code 4 is 5-6-5.
    record->format = is32Bit ? 0 : 4;
    return record;
}

RenderDepthSurfaceGLES20* WrapDisplayDepthSurfaceGLES20(RenderDepthSurfaceGLES20* record, TextureID texture,
                                                        GLuint renderbuffer, int width, int height, bool is24Bit)
{
    record = SetUpRecord(record, texture, width, height);
    record->renderbuffer = renderbuffer;
    record->flags = 0;
    // The same codes as in DepthSurfaceFormat: 2 for 24 bits, 1 for 16.
    record->depthFormat = is24Bit ? 2 : 1;
    return record;
}

// Deletes the record only; the texture and renderbuffer it names are left alone, unlike in
// DestroyRenderSurfaceGLES20.
void FreeDisplayColorSurfaceGLES20(RenderColorSurfaceGLES20* record) { delete record; }
void FreeDisplayDepthSurfaceGLES20(RenderDepthSurfaceGLES20* record) { delete record; }

// Forgets the framebuffer names without deleting them in GL, along with the active targets. The
// default framebuffer returns to -1, so the next bind reads it again and must find the platform's
// own bound.
void ClearFramebufferCache()
{
    RenderTargetStateGLES20& targets = Targets();
    targets = RenderTargetStateGLES20();
}
