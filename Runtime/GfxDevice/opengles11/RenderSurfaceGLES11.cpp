/*
 * Creates, binds and destroys the ES 1.1 render surfaces and remembers which pair is active. The
 * active pair, its face and the default framebuffer's name sit in one shared record, which binding
 * writes and the queries read. The default name is taken from the live binding the first time it
 * is needed, so that must happen before another framebuffer is bound. Binding attaches a full pair
 * to the caller's framebuffer object or else returns to the default one, and destroying an active
 * surface first goes back through the same path.
 */
#include "Runtime/GfxDevice/opengles11/RenderSurfaceGLES11.h"

#include <cmath>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/BackbufferFormat.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct RenderTargetStateGLES11
{
    RenderColorSurfaceGLES11* color = nullptr;
    RenderDepthSurfaceGLES11* depth = nullptr;
    int face = 0;
    // -1 means not read yet; 0 cannot serve for that, as it is a valid framebuffer name.
    GLint defaultFramebuffer = -1;
};

RenderTargetStateGLES11& Targets()
{
    static RenderTargetStateGLES11 state;
    return state;
}

// These are format codes of colour surfaces. The depthFormat of a depth surface counts
// differently: there 1 is 16-bit depth and 3 has no meaning.
bool IsDepthFormat(int format) { return format == 1 || format == 3; }

struct ColorTexFormat
{
    GLenum format;
    GLenum type;
};

ColorTexFormat ColorTextureFormat(int format)
{
    switch (format)
    {
    case 0: return {GL_RGBA, GL_UNSIGNED_BYTE};
    case 4: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case 5: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case 6: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    default: return {0, 0};
    }
}

void BindTexture(TextureID texture)
{
    CurrentGfxDevice().BindTextureUnit(kGpuProgramFragment, 0, 0, texture, kTexDim2D, INFINITY);
}

// Fills a given record or allocates one when it is null. A reused record keeps its other fields,
// so the callers set those themselves.
template<class Surface>
Surface* SetUpRecord(Surface* record, TextureID texture, int width, int height)
{
    if (record == nullptr)
        record = new Surface();
    record->textureID = texture;
    record->width = width;
    record->height = height;
    return record;
}

// Leaves the device framebuffer empty before switching to the default one. GL does not detach an
// object deleted while its framebuffer is unbound, so an attachment left here could outlive its
// surface. The detaching calls act on the bound framebuffer and must therefore come before the
// final bind.
void BindBackBuffer()
{
    RenderTargetStateGLES11& targets = Targets();
    // The fallback is the default name itself, so a failed read counts as already being on the
    // default framebuffer and nothing is detached from it.
    const GLuint current = ReadFramebufferBindingGLES11(GLuint(targets.defaultFramebuffer));
    if (current != GLuint(targets.defaultFramebuffer))
    {
        GLint type = GL_NONE;
        gGLES1.GetFramebufferAttachmentParameterivOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                                      GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_OES, &type);
        // Colour may be a texture or a renderbuffer, and each is detached with its own call; depth
        // needs no query, being a renderbuffer every time.
        if (type == GL_RENDERBUFFER_OES)
            gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, 0);
        else if (type == GL_TEXTURE)
            gGLES1.FramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, 0, 0);
        gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, 0);
    }
    gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(targets.defaultFramebuffer));
}
} // namespace

GLuint ReadFramebufferBindingGLES11(GLuint fallback)
{
    // Drains errors left by earlier calls, one flag per GetError, so that the check after
    // GetIntegerv reports on that call alone.
    while (gGLES2.GetError() != GL_NO_ERROR)
    {
    }
    if (!gGraphicsCaps.hasRenderToTexture)
        return 0;
    GLint binding = 0;
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &binding);
    return gGLES2.GetError() != GL_NO_ERROR ? fallback : GLuint(binding);
}

GLuint EnsureDefaultFramebufferGLES11()
{
    RenderTargetStateGLES11& targets = Targets();
    if (targets.defaultFramebuffer < 0)
        targets.defaultFramebuffer = GLint(ReadFramebufferBindingGLES11(0));
    return GLuint(targets.defaultFramebuffer);
}

// Makes no GL call, so it works without a context. The next EnsureDefaultFramebufferGLES11 reads
// the name afresh.
void ClearRenderTargetStateGLES11() { Targets() = RenderTargetStateGLES11(); }

RenderColorSurfaceGLES11* ActiveColorSurfaceGLES11() { return Targets().color; }
RenderDepthSurfaceGLES11* ActiveDepthSurfaceGLES11() { return Targets().depth; }

bool ActiveColorIsColorFormatGLES11()
{
    const RenderColorSurfaceGLES11* color = Targets().color;
    return color == nullptr || !IsDepthFormat(color->format);
}

int ActiveRenderFormatGLES11()
{
    const RenderColorSurfaceGLES11* color = Targets().color;
    return color != nullptr ? color->format : BackbufferColorFormatFromBits();
}

RenderColorSurfaceGLES11* CreateRenderColorSurfaceGLES11(TextureID texture, int width, int height,
                                                         TextureDimension dimension, uint32_t flags, int format)
{
    // The range check has to stand before the table lookup, which the format indexes.
    if (!gGraphicsCaps.hasRenderToTexture || format < 0 || format >= kRenderTextureFormatCount ||
        !gGraphicsCaps.supportedRenderTextureFormats[format])
        return nullptr;
    RenderColorSurfaceGLES11* surface = SetUpRecord<RenderColorSurfaceGLES11>(nullptr, texture, width, height);
    surface->format = format;
    surface->dimension = dimension;
    surface->flags = flags;
    // For these the caller gets a filled record with renderbuffer 0 and no texture storage.
    if (IsDepthFormat(format) || dimension != kTexDim2D)
        return surface;
    const ColorTexFormat gl = ColorTextureFormat(format);
    BindTexture(texture);
    // The default minifying filter of GL samples mipmaps, and a texture with only level 0 would be
    // incomplete under it; nearest needs no further levels.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gGLES2.TexImage2D(GL_TEXTURE_2D, 0, GLint(gl.format), width, height, 0, gl.format, gl.type, nullptr);
    if (flags & kSurfaceCreateMipmap)
        gGLES1.GenerateMipmapOES(GL_TEXTURE_2D);
    return surface;
}

RenderDepthSurfaceGLES11* CreateRenderDepthSurfaceGLES11(TextureID texture, int width, int height, int depthFormat)
{
    if (!gGraphicsCaps.hasRenderToTexture)
        return nullptr;
    // No depth textures on this API: the id is kept for the owner, the depth lives in a renderbuffer.
    RenderDepthSurfaceGLES11* surface = SetUpRecord<RenderDepthSurfaceGLES11>(nullptr, texture, width, height);
    surface->depthFormat = depthFormat;
    if (depthFormat == 0)
        return surface;
    // A 24-bit request on a driver without that storage quietly gets 16 bits, while the record
    // still says 2.
    const GLenum storage =
        depthFormat == 2 && gGraphicsCaps.es11HasDepth24 ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16_OES;
    gGLES1.GenRenderbuffersOES(1, &surface->renderbuffer);
    gGLES1.BindRenderbufferOES(GL_RENDERBUFFER_OES, surface->renderbuffer);
    gGLES1.RenderbufferStorageOES(GL_RENDERBUFFER_OES, storage, width, height);
    return surface;
}

void DestroyRenderSurfaceGLES11(RenderSurfaceBase** pointer)
{
    if (pointer == nullptr || *pointer == nullptr)
        return;
    RenderSurfaceBase* surface = *pointer;
    // A depth surface's id names no GL texture of ours.
    if (surface->colorSurface && surface->textureID.IsValid())
        CurrentGfxDevice().FreeTextureObject(surface->textureID);
    RenderTargetStateGLES11& targets = Targets();
    // The active record must be replaced before the renderbuffer and the surface are deleted, or
    // Targets() would keep a dangling pointer.
    if (surface == targets.color || surface == targets.depth)
    {
        LogErrorString("RenderTexture warning: Destroying active render texture. Switching to main context.");
        BindRenderTargetsGLES11(nullptr, nullptr, 0, 0);
    }
    // The base type has no renderbuffer field, so colorSurface decides which derived type the cast
    // names.
    GLuint renderbuffer = surface->colorSurface ? static_cast<RenderColorSurfaceGLES11*>(surface)->renderbuffer
                                                : static_cast<RenderDepthSurfaceGLES11*>(surface)->renderbuffer;
    if (renderbuffer != 0)
        gGLES1.DeleteRenderbuffersOES(1, &renderbuffer);
    delete surface;
    *pointer = nullptr;
}

bool BindRenderTargetsGLES11(RenderSurfaceBase* colorSurface, RenderSurfaceBase* depthSurface, int face,
                             GLuint deviceFramebuffer)
{
    auto* color = static_cast<RenderColorSurfaceGLES11*>(colorSurface);
    auto* depth = static_cast<RenderDepthSurfaceGLES11*>(depthSurface);
    RenderTargetStateGLES11& targets = Targets();
    if (color == targets.color && depth == targets.depth && face == targets.face)
        return false;
    // Must precede the bind below: once the device framebuffer is bound, a first read would take
    // its name for the default one.
    EnsureDefaultFramebufferGLES11();
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().GetFrameStats().Counters().renderTargetChanges++;
    if (color != nullptr && depth != nullptr && deviceFramebuffer != 0)
    {
        gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, deviceFramebuffer);
        // Without a colour texture to attach, the record's renderbuffer is used. For a
        // depth-format surface created here that is 0, which leaves the framebuffer with depth
        // alone.
        if (color->textureID.IsValid() && !IsDepthFormat(color->format))
            gGLES1.FramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                           GLuint(color->textureID.m_ID), 0);
        else
            gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                              color->renderbuffer);
        gGLES1.FramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES,
                                          depth->renderbuffer);
    }
    else
        BindBackBuffer();
    // Mipmaps of the outgoing target are built now, when drawing into it has ended, so that they
    // are derived from the finished level 0.
    RenderColorSurfaceGLES11* previous = targets.color;
    if (previous != nullptr && (previous->flags & kSurfaceCreateMipmap) && previous->textureID.IsValid())
    {
        BindTexture(previous->textureID);
        gGLES1.GenerateMipmapOES(GL_TEXTURE_2D);
    }
    targets.color = color;
    targets.depth = depth;
    targets.face = face;
    return true;
}

RenderColorSurfaceGLES11* WrapDisplayColorSurfaceGLES(RenderColorSurfaceGLES11* record, TextureID texture,
                                                      GLuint renderbuffer, int width, int height, bool is32Bit)
{
    record = SetUpRecord(record, texture, width, height);
    record->renderbuffer = renderbuffer;
    // In the codes of ColorTextureFormat, 0 is 8 bits per channel RGBA and 4 is RGB 5-6-5.
    record->format = is32Bit ? 0 : 4;
    record->dimension = kTexDim2D;
    return record;
}

RenderDepthSurfaceGLES11* WrapDisplayDepthSurfaceGLES(RenderDepthSurfaceGLES11* record, TextureID texture,
                                                      GLuint renderbuffer, int width, int height, bool is24Bit)
{
    record = SetUpRecord(record, texture, width, height);
    record->renderbuffer = renderbuffer;
    record->depthFormat = is24Bit ? 2 : 1;
    return record;
}

// Deletes just the record; the texture and renderbuffer names it carries stay with whoever
// supplied them.
void FreeDisplayColorSurfaceGLES(RenderColorSurfaceGLES11* record) { delete record; }
void FreeDisplayDepthSurfaceGLES(RenderDepthSurfaceGLES11* record) { delete record; }
