#pragma once
// The GL objects of a display's rendering surface: the system framebuffer (the window's
// framebuffer 0, or an own framebuffer with a colour renderbuffer when the surface is offscreen),
// the lower-resolution render target, the multisample target and the depth buffer, rebuilt only
// where the settings changed. Every build checks framebuffer completeness. GL goes through the
// engine's OpenGL ES 2.0 table on the caller's current context.

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

struct RenderSurfaceBase;

struct RenderingSurface
{
    // The device's wrappers of the colour buffer the engine renders into and of the depth buffer,
    // renewed after each rebuild (the OpenGL ES 1.1 device's records on a contextAPI 1 context).
    RenderSurfaceBase* colorSurface = nullptr;
    RenderSurfaceBase* depthSurface = nullptr;
    int contextAPI = 2;
    GLuint systemFramebuffer = 0;
    GLuint systemColorbuffer = 0; // 0 for a window's own framebuffer
    GLuint targetFramebuffer = 0; // 0 when the render size equals the system size
    GLuint targetTexture = 0;
    GLuint msaaFramebuffer = 0; // 0 without multisampling
    GLuint msaaColorbuffer = 0;
    GLuint depthbuffer = 0;
    unsigned systemW = 0, systemH = 0;
    unsigned targetW = 0, targetH = 0;
    GLenum colorFormat = 0; // 0x8058 RGBA8 or 0x8D62 RGB565
    GLenum depthFormat = 0; // 0x81A6 24-bit or 0x81A5 16-bit
    int msaaSamples = 0;
    bool use32bitColor = false;
    bool use24bitDepth = false;
    bool isEngineSurface = false;
    bool hasSystemBuffers = false;
    // The window system supplies framebuffer 0 as the system framebuffer (no own objects).
    bool windowFramebuffer = false;
};

// What a rebuild renews.
struct SurfaceRebuildPlan
{
    bool system = false;
    bool target = false;
    bool depth = false;
};

// The multisample and discard extensions, read from the current context.
struct SurfaceExtensions
{
    bool multisample = false; // "GL_APPLE_framebuffer_multisample"
    bool discard = false;     // "GL_EXT_discard_framebuffer"
    bool robustness = false;  // "GL_EXT_robustness": the driver reports a reset of the context
};
SurfaceExtensions DetectGLExtensions();
// Whether the driver reported that the current context was reset (its objects are gone); false
// without the robustness extension.
bool ContextWasReset(const SurfaceExtensions& extensions);

// The rules of a rebuild against the values stored so far: the system buffers when there are
// none, the size or the colour changed; with a changed render size the target and the depth
// buffer; else the target when the samples or the colour changed and the depth buffer when the
// size, the samples or the depth changed. Samples count only where multisampling is supported.
SurfaceRebuildPlan PlanSurfaceRebuild(const RenderingSurface& surface, unsigned screenW, unsigned screenH, bool color32,
                                      bool depth24, int samples, int renderW, int renderH, bool multisample);

// Rebuilds what the plan names for a screenW x screenH system size and a render size (renderW or
// renderH 0 or less: the system size). False, with the error logged, when a framebuffer is
// incomplete; the surface is then destroyed. An error that GL reports is printed and the rebuild
// goes on.
bool RecreateSurface(RenderingSurface& surface, const SurfaceExtensions& extensions, unsigned screenW, unsigned screenH,
                     bool color32, bool depth24, int samples, int renderW, int renderH);
// Wraps the colour buffer the engine renders into (multisample, else target texture, else system
// renderbuffer) and the depth buffer, both of the render size, reusing the previous records; the
// API switch of WrapDisplayColorSurface and WrapDisplayDepthSurface is here (the device frees its
// own wrappers, FreeDisplayColorSurface and FreeDisplayDepthSurface, in DestroySurface).
void WrapSurfacesForDevice(RenderingSurface& surface);
// Deletes every GL object and the wrappers and clears the surface (the window flag and the API stay).
void DestroySurface(RenderingSurface& surface);

// The framebuffer the engine renders into: multisample, else target, else system (the caller binds
// it, as BindRenderingFramebuffer does).
GLuint RenderingFramebuffer(const RenderingSurface& surface);
// The framebuffer shown at present: the target when there is one, else the system framebuffer
// (after the multisample resolve).
GLuint PresentedSourceFramebuffer(const RenderingSurface& surface);

// The two steps before presenting. First the multisample target is resolved into the target
// (else system) framebuffer; then a lower-resolution target is drawn over the system framebuffer
// and, with discarding, the attachments that are not shown are dropped, the system framebuffer
// left bound.
// The main surface's resolve for screenshots (ResolveMainMSAAInto, MainSurfaceNeedsResolve) is this
// resolve before the frame is read back.
void ResolveMultisample(const RenderingSurface& surface, const SurfaceExtensions& extensions);
void BlitAndDiscard(const RenderingSurface& surface, const SurfaceExtensions& extensions);
