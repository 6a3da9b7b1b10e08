/*
 * Builds, checks, resolves and tears down the framebuffers of one display, with the state kept in
 * the RenderingSurface that is passed in. RecreateSurface plans against the stored settings,
 * renews system, target and depth buffers in that order, checks completeness and renews the
 * device's wrappers. The engine then draws into RenderingFramebuffer; ResolveMultisample and after
 * it BlitAndDiscard bring the picture to the system framebuffer. A name of 0 means an absent
 * object, or for systemFramebuffer also the window's own.
 */
#include "Classes/Shell/RenderingSurface.h"

#include <EGL/egl.h>

#include <cstring>
#include <string>

#include "Classes/Shell/GLErrorCheck.h"
#include "Classes/Shell/LowerResBlit.h"
#include "Runtime/GfxDevice/opengles11/RenderSurfaceGLES11.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const GLenum kRGBA8 = 0x8058;
const GLenum kRGB565 = 0x8D62;
const GLenum kDepth24 = 0x81A6;
const GLenum kDepth16 = 0x81A5;
const GLenum kReadFramebuffer = 0x8CA8; // the multisample extension's read and draw bindings
const GLenum kDrawFramebuffer = 0x8CA9;
const GLenum kDepthExt = 0x1801, kStencilExt = 0x1802; // the window framebuffer's attachments

void DeleteFramebuffer(GLuint& name)
{
    if (name != 0)
        GLES_CHK(gGLES2.DeleteFramebuffers(1, &name));
    name = 0;
}

void DeleteRenderbuffer(GLuint& name)
{
    if (name != 0)
        GLES_CHK(gGLES2.DeleteRenderbuffers(1, &name));
    name = 0;
}

GLuint NewFramebuffer()
{
    GLuint name = 0;
    GLES_CHK(gGLES2.GenFramebuffers(1, &name));
    GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, name));
    return name;
}

// Sample counts of 0 and 1 both give plain storage, so the multisample entry point is reached only
// for 2 or more. The new renderbuffer stays bound.
GLuint NewRenderbuffer(GLenum format, unsigned width, unsigned height, int samples)
{
    GLuint name = 0;
    GLES_CHK(gGLES2.GenRenderbuffers(1, &name));
    GLES_CHK(gGLES2.BindRenderbuffer(GL_RENDERBUFFER, name));
    if (samples > 1)
        GLES_CHK(gGLES2.RenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER, samples, format, width, height));
    else
        GLES_CHK(gGLES2.RenderbufferStorage(GL_RENDERBUFFER, format, width, height));
    return name;
}

void DestroySystemBuffers(RenderingSurface& surface)
{
    GLES_CHK(gGLES2.BindRenderbuffer(GL_RENDERBUFFER, 0));
    GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, 0));
    DeleteRenderbuffer(surface.systemColorbuffer);
    // Without a target or a multisample framebuffer the depth buffer hangs on the system one.
    if (surface.targetFramebuffer == 0 && surface.msaaFramebuffer == 0)
        DeleteRenderbuffer(surface.depthbuffer);
    DeleteFramebuffer(surface.systemFramebuffer);
    surface.hasSystemBuffers = false;
}

void CreateSystemBuffers(RenderingSurface& surface)
{
    DestroySystemBuffers(surface);
    // CreateTargetBuffers reads this format for the multisample colour buffer; a colour change
    // plans both steps, so the two stay in the same format.
    surface.colorFormat = surface.use32bitColor ? kRGBA8 : kRGB565;
    // Set for a window too, where no object is made; otherwise each later plan would ask for the
    // system buffers again.
    surface.hasSystemBuffers = true;
    if (surface.windowFramebuffer)
    {
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, 0));
        return;
    }
    // Offscreen: GLES 2.0 has no RGBA8 renderbuffer in core, but Mesa's OES_rgb8_rgba8 takes it.
    surface.systemColorbuffer = NewRenderbuffer(surface.colorFormat, surface.systemW, surface.systemH, 0);
    surface.systemFramebuffer = NewFramebuffer();
    GLES_CHK(gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.systemColorbuffer));
}

void CreateTargetBuffers(RenderingSurface& surface, const SurfaceExtensions& extensions)
{
    // The old target and multisample objects go first whatever the new settings are, so a switch
    // to no multisampling leaves their names at 0.
    if (surface.targetTexture != 0)
        GLES_CHK(gGLES2.DeleteTextures(1, &surface.targetTexture));
    surface.targetTexture = 0;
    DeleteFramebuffer(surface.targetFramebuffer);
    DeleteRenderbuffer(surface.msaaColorbuffer);
    DeleteFramebuffer(surface.msaaFramebuffer);
    if (surface.targetW != surface.systemW || surface.targetH != surface.systemH)
    {
        GLES_CHK(gGLES2.GenTextures(1, &surface.targetTexture));
        GLES_CHK(gGLES2.BindTexture(GL_TEXTURE_2D, surface.targetTexture));
        // The texture has a single level, and core OpenGL ES 2.0 samples sizes that are not powers
        // of two only with a filter without mipmaps and with clamped edges.
        GLES_CHK(gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
        GLES_CHK(gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
        GLES_CHK(gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
        GLES_CHK(gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
        if (surface.use32bitColor)
            GLES_CHK(gGLES2.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.targetW, surface.targetH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr));
        else
            GLES_CHK(gGLES2.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, surface.targetW, surface.targetH, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr));
        surface.targetFramebuffer = NewFramebuffer();
        GLES_CHK(gGLES2.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.targetTexture, 0));
    }
    // Resolving does not scale, so this buffer has the render size, not the system size.
    if (extensions.multisample && surface.msaaSamples > 1)
    {
        surface.msaaColorbuffer = NewRenderbuffer(surface.colorFormat, surface.targetW, surface.targetH, surface.msaaSamples);
        surface.msaaFramebuffer = NewFramebuffer();
        GLES_CHK(gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.msaaColorbuffer));
    }
}

// The depth buffer goes on the rendering framebuffer (multisample, else target, else system). The
// window's framebuffer 0 has the window system's depth buffer and takes no attachment.
void CreateDepthBuffer(RenderingSurface& surface)
{
    DeleteRenderbuffer(surface.depthbuffer);
    surface.depthbuffer = 0;
    if (RenderingFramebuffer(surface) == 0)
        return;
    surface.depthFormat = surface.use24bitDepth ? kDepth24 : kDepth16;
    // Size and sample count follow the colour buffer it is paired with, because GL reports a
    // framebuffer with mixed sample counts as incomplete. msaaSamples is already 0 here when the
    // extension is absent.
    surface.depthbuffer = NewRenderbuffer(surface.depthFormat, surface.targetW, surface.targetH, surface.msaaSamples);
    GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(surface)));
    GLES_CHK(gGLES2.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depthbuffer));
}

// Completeness of each own framebuffer; the window's framebuffer 0 is the window system's.
bool CheckSurfaceFramebuffers(const RenderingSurface& surface)
{
    const GLuint framebuffers[] = { surface.systemFramebuffer, surface.targetFramebuffer, surface.msaaFramebuffer };
    for (GLuint framebuffer : framebuffers)
    {
        if (framebuffer == 0)
            continue;
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, framebuffer));
        GLenum status = gGLES2.CheckFramebufferStatus(GL_FRAMEBUFFER);
        CheckGLError(__FILE__, __LINE__);
        ERROR_RETURN_IF(status != GL_FRAMEBUFFER_COMPLETE,
                        FormatString("Rendering surface framebuffer %u is incomplete (status 0x%04X)", framebuffer, status), false);
    }
    return true;
}

typedef GLenum (*GraphicsResetStatus)();

GraphicsResetStatus GraphicsResetStatusFunction()
{
    // Looked up once and kept. eglGetProcAddress may return an address for a function the driver
    // does not support, so DetectGLExtensions asks for the extension's name as well.
    static const GraphicsResetStatus function = reinterpret_cast<GraphicsResetStatus>(eglGetProcAddress("glGetGraphicsResetStatusEXT"));
    return function;
}

bool HasExtension(const char* extensions, const char* name)
{
    size_t length = std::strlen(name);
    // A substring hit is not enough: a search for GL_EXT_robustness also hits a longer name that
    // begins with it. Such a hit fails the test behind it, and the search goes on one character
    // further.
    for (const char* found = std::strstr(extensions, name); found != nullptr; found = std::strstr(found + 1, name))
    {
        bool starts = found == extensions || found[-1] == ' ';
        bool ends = found[length] == ' ' || found[length] == '\0';
        if (starts && ends)
            return true;
    }
    return false;
}
}

SurfaceExtensions DetectGLExtensions()
{
    SurfaceExtensions extensions;
    const char* names = reinterpret_cast<const char*>(gGLES2.GetString(GL_EXTENSIONS));
    CheckGLError(__FILE__, __LINE__);
    if (names == nullptr)
        return extensions;
    extensions.multisample = HasExtension(names, "GL_APPLE_framebuffer_multisample") &&
                             gGLES2.RenderbufferStorageMultisampleAPPLE != nullptr && gGLES2.ResolveMultisampleFramebufferAPPLE != nullptr;
    extensions.discard = HasExtension(names, "GL_EXT_discard_framebuffer") && gGLES2.DiscardFramebufferEXT != nullptr;
    extensions.robustness = HasExtension(names, "GL_EXT_robustness") && GraphicsResetStatusFunction() != nullptr;
    return extensions;
}

bool ContextWasReset(const SurfaceExtensions& extensions)
{
    // robustness is set only when the function was found, so the left side guards the call on the
    // right.
    return extensions.robustness && GraphicsResetStatusFunction()() != GL_NO_ERROR;
}

SurfaceRebuildPlan PlanSurfaceRebuild(const RenderingSurface& surface, unsigned screenW, unsigned screenH, bool color32,
                                      bool depth24, int samples, int renderW, int renderH, bool multisample)
{
    bool sizeChanged = screenW != surface.systemW || screenH != surface.systemH;
    // Without multisampling RecreateSurface stores 0, so a request for 4 samples would differ from
    // it on every call and force a rebuild each time.
    bool samplesChanged = multisample && samples != surface.msaaSamples;
    bool colorChanged = color32 != surface.use32bitColor;
    bool depthChanged = depth24 != surface.use24bitDepth;
    // A render size of 0 or less asks for the system size: with a stored 1920x1080 system and
    // 960x540 target, renderW 0 finds 960 against 1920 and reports a change.
    bool targetChanged = (renderW > 0 && static_cast<unsigned>(renderW) != surface.targetW) ||
                         (renderH > 0 && static_cast<unsigned>(renderH) != surface.targetH) ||
                         (renderW <= 0 && surface.targetW != surface.systemW) || (renderH <= 0 && surface.targetH != surface.systemH);
    SurfaceRebuildPlan plan;
    plan.system = !surface.hasSystemBuffers || sizeChanged || colorChanged;
    plan.target = targetChanged || samplesChanged || colorChanged;
    plan.depth = targetChanged || sizeChanged || samplesChanged || depthChanged;
    return plan;
}

bool RecreateSurface(RenderingSurface& surface, const SurfaceExtensions& extensions, unsigned screenW, unsigned screenH,
                     bool color32, bool depth24, int samples, int renderW, int renderH)
{
    // Planned before the fields below are overwritten; afterwards the comparisons would meet the
    // new values and see no change of size or colour.
    SurfaceRebuildPlan plan =
        PlanSurfaceRebuild(surface, screenW, screenH, color32, depth24, samples, renderW, renderH, extensions.multisample);
    surface.use32bitColor = color32;
    surface.use24bitDepth = depth24;
    surface.systemW = screenW;
    surface.systemH = screenH;
    // Each side falls back on its own: renderW 0 with renderH 540 on a 1920x1080 screen gives a
    // 1920x540 target.
    surface.targetW = renderW > 0 ? static_cast<unsigned>(renderW) : screenW;
    surface.targetH = renderH > 0 ? static_cast<unsigned>(renderH) : screenH;
    surface.msaaSamples = extensions.multisample ? samples : 0;
    // The order matters: the system step sets colorFormat, which the target step uses, and the
    // depth step attaches to whichever framebuffer RenderingFramebuffer names once the other two
    // are done.
    if (plan.system)
        CreateSystemBuffers(surface);
    if (plan.target)
        CreateTargetBuffers(surface, extensions);
    if (plan.depth)
        CreateDepthBuffer(surface);
    if (!(plan.system || plan.target || plan.depth))
        return true;
    if (CheckSurfaceFramebuffers(surface))
    {
        WrapSurfacesForDevice(surface);
        // The build and the check leave whichever framebuffer they used last bound, so the one to
        // draw into is bound here.
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(surface)));
        return true;
    }
    // This also clears hasSystemBuffers, so the next call builds from the start instead of taking
    // the incomplete surface as up to date.
    DestroySurface(surface);
    return false;
}

void WrapSurfacesForDevice(RenderingSurface& surface)
{
    TextureID texture;
    GLuint colorbuffer = surface.systemColorbuffer;
    // Multisampling wins even when a target texture exists, since the texture then only receives
    // the resolve.
    if (surface.msaaFramebuffer != 0)
        colorbuffer = surface.msaaColorbuffer;
    else if (surface.targetFramebuffer != 0)
    {
        texture = TextureID(static_cast<int32_t>(surface.targetTexture));
        colorbuffer = 0;
    }
    const int width = static_cast<int>(surface.targetW), height = static_cast<int>(surface.targetH);
    // The stored wrappers have the record types of the device that made them, and the casts rely
    // on contextAPI for that, so it must not change while wrappers exist. DestroySurface makes the
    // same choice.
    if (surface.contextAPI == 1)
    {
        surface.colorSurface = WrapDisplayColorSurfaceGLES(static_cast<RenderColorSurfaceGLES11*>(surface.colorSurface),
                                                           texture, colorbuffer, width, height, surface.use32bitColor);
        surface.depthSurface = WrapDisplayDepthSurfaceGLES(static_cast<RenderDepthSurfaceGLES11*>(surface.depthSurface),
                                                           TextureID(), surface.depthbuffer, width, height, surface.use24bitDepth);
        return;
    }
    surface.colorSurface = WrapDisplayColorSurfaceGLES20(static_cast<RenderColorSurfaceGLES20*>(surface.colorSurface),
                                                         texture, colorbuffer, width, height, surface.use32bitColor);
    surface.depthSurface = WrapDisplayDepthSurfaceGLES20(static_cast<RenderDepthSurfaceGLES20*>(surface.depthSurface),
                                                         TextureID(), surface.depthbuffer, width, height, surface.use24bitDepth);
}

void DestroySurface(RenderingSurface& surface)
{
    // Kept aside because the reset at the end would turn both to their defaults, a surface with
    // own buffers on API 2.
    bool window = surface.windowFramebuffer;
    int api = surface.contextAPI;
    if (api == 1)
    {
        FreeDisplayColorSurfaceGLES(static_cast<RenderColorSurfaceGLES11*>(surface.colorSurface));
        FreeDisplayDepthSurfaceGLES(static_cast<RenderDepthSurfaceGLES11*>(surface.depthSurface));
    }
    else
    {
        FreeDisplayColorSurfaceGLES20(static_cast<RenderColorSurfaceGLES20*>(surface.colorSurface));
        FreeDisplayDepthSurfaceGLES20(static_cast<RenderDepthSurfaceGLES20*>(surface.depthSurface));
    }
    if (surface.targetTexture != 0)
        GLES_CHK(gGLES2.DeleteTextures(1, &surface.targetTexture));
    DeleteFramebuffer(surface.targetFramebuffer);
    DeleteRenderbuffer(surface.msaaColorbuffer);
    DeleteFramebuffer(surface.msaaFramebuffer);
    // Deleted before the system buffers; the name is then 0, so DestroySystemBuffers, which may
    // also delete it, finds nothing left.
    DeleteRenderbuffer(surface.depthbuffer);
    DestroySystemBuffers(surface);
    surface = RenderingSurface();
    surface.windowFramebuffer = window;
    surface.contextAPI = api;
}

GLuint RenderingFramebuffer(const RenderingSurface& surface)
{
    if (surface.msaaFramebuffer != 0)
        return surface.msaaFramebuffer;
    return surface.targetFramebuffer != 0 ? surface.targetFramebuffer : surface.systemFramebuffer;
}

GLuint PresentedSourceFramebuffer(const RenderingSurface& surface)
{
    return surface.targetFramebuffer != 0 ? surface.targetFramebuffer : surface.systemFramebuffer;
}

void ResolveMultisample(const RenderingSurface& surface, const SurfaceExtensions& extensions)
{
    if (surface.msaaSamples > 1 && extensions.multisample && surface.msaaFramebuffer != 0)
    {
        // The resolve reads from the read binding and writes to the draw binding, so the two are
        // set apart here. They stay apart until a later bind of GL_FRAMEBUFFER, which sets both.
        GLES_CHK(gGLES2.BindFramebuffer(kReadFramebuffer, surface.msaaFramebuffer));
        GLES_CHK(gGLES2.BindFramebuffer(kDrawFramebuffer, PresentedSourceFramebuffer(surface)));
        GLES_CHK(gGLES2.ResolveMultisampleFramebufferAPPLE());
    }
}

void BlitAndDiscard(const RenderingSurface& surface, const SurfaceExtensions& extensions)
{
    // With multisampling the texture holds the finished picture only after ResolveMultisample, so
    // that step must come first.
    if (surface.targetTexture != 0)
    {
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, surface.systemFramebuffer));
        DrawLowerResBlit(surface.targetTexture, surface.targetW, surface.targetH, surface.systemW, surface.systemH);
    }
    if (!extensions.discard)
    {
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, surface.systemFramebuffer));
        return;
    }
    // Colour stands first, so attachments + 1 with a count of 2 names depth and stencil alone and
    // keeps the colour of an offscreen system framebuffer.
    const GLenum attachments[] = { GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT };
    if (surface.msaaFramebuffer != 0)
    {
        GLES_CHK(gGLES2.BindFramebuffer(kReadFramebuffer, surface.msaaFramebuffer));
        GLES_CHK(gGLES2.DiscardFramebufferEXT(kReadFramebuffer, 3, attachments));
    }
    // The target's colour is dropped too, so this has to stay behind the blit that samples its
    // texture.
    if (surface.targetFramebuffer != 0)
    {
        GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, surface.targetFramebuffer));
        GLES_CHK(gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 3, attachments));
    }
    GLES_CHK(gGLES2.BindFramebuffer(GL_FRAMEBUFFER, surface.systemFramebuffer));
    if (surface.windowFramebuffer)
    {
        // The extension names the buffers of framebuffer 0 by these values instead of attachment
        // points. Colour is left out because it is the picture to be presented.
        const GLenum windowAttachments[] = { kDepthExt, kStencilExt };
        GLES_CHK(gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 2, windowAttachments));
    }
    else
        GLES_CHK(gGLES2.DiscardFramebufferEXT(GL_FRAMEBUFFER, 2, attachments + 1));
}
