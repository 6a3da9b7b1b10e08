/*
 * Creates an OpenGL ES context on EGL's surfaceless platform and makes it current with no surface.
 * CreateContext goes from display to config to context and then fills the global gGLES2 table.
 * ReplaceContext destroys the old context and runs the same path with the API remembered in m_API.
 * ParseOffscreenSize stands apart and checks the size given as text.
 */
#include "Classes/Shell/SurfacelessDisplayDriver.h"

#include <EGL/eglext.h>

#include <cstdio>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Utilities/FormatString.h"

namespace
{
// eglGetError reports the latest EGL call and resets the code, so this has to run right after the
// failing step.
std::string EGLFailure(const char* step) { return FormatString("%s failed with EGL error 0x%04x", step, eglGetError()); }
}

SurfacelessDisplayDriver::~SurfacelessDisplayDriver()
{
    if (m_Display == EGL_NO_DISPLAY)
        return;
    DestroyContext();
    // The surfaceless display is one per process and stays initialised for its other contexts.
    eglReleaseThread();
}

void SurfacelessDisplayDriver::DestroyContext()
{
    // EGL puts off destroying a context that is still current, so it is released first.
    if (eglGetCurrentContext() == m_Context)
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_Context != EGL_NO_CONTEXT)
        eglDestroyContext(m_Display, m_Context);
    m_Context = EGL_NO_CONTEXT;
}

bool SurfacelessDisplayDriver::ReplaceContext(std::string& error)
{
    if (m_Display != EGL_NO_DISPLAY)
        DestroyContext();
    return CreateContext(m_API, error);
}

bool SurfacelessDisplayDriver::CreateContext(int api, std::string& error)
{
    m_API = api == 1 ? 1 : 2;
    // This is an extension entry point, so it is looked up at run time and can be absent.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
        return error = "eglGetPlatformDisplayEXT is not available", false;
    m_Display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // Initialising a display that is already initialised is allowed in EGL, which lets
    // ReplaceContext come through here again.
    if (m_Display == EGL_NO_DISPLAY || !eglInitialize(m_Display, &major, &minor))
    {
        // Reset so that the destructor skips its EGL calls for a display that never came up.
        m_Display = EGL_NO_DISPLAY;
        return error = EGLFailure("eglInitialize on the surfaceless platform"), false;
    }
    // EGL_SURFACE_TYPE defaults to window support; the explicit 0 drops that demand, since nothing
    // is drawn to an EGL surface.
    const EGLint configAttributes[] = { EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_RENDERABLE_TYPE,
                                        api == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE };
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(m_Display, configAttributes, &config, 1, &count) || count == 0)
        return error = FormatString("no RGBA8 / depth 24 / stencil 8 config for OpenGL ES %d", api), false;
    // eglCreateContext makes a context for the API bound at that moment, so ES is bound first.
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        return error = EGLFailure("eglBindAPI"), false;
    const EGLint contextAttributes[] = { EGL_CONTEXT_CLIENT_VERSION, api, EGL_NONE };
    m_Context = eglCreateContext(m_Display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_Context == EGL_NO_CONTEXT)
        return error = EGLFailure("eglCreateContext"), false;
    if (!eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context))
        return error = EGLFailure("eglMakeCurrent without a surface"), false;
    std::string missing;
    if (!LoadGLES2Functions(gGLES2, missing))
        return error = "GL entry points not found: " + missing, false;
    return true;
}

void SurfacelessDisplayDriver::MakeCurrent()
{
    if (m_Context != EGL_NO_CONTEXT && eglGetCurrentContext() != m_Context)
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context);
}

void SurfacelessDisplayDriver::SwapBuffers()
{
    // There is no surface to swap, so a flush submits the queued commands instead.
    if (m_Context != EGL_NO_CONTEXT)
        gGLES2.Flush();
}

bool ParseOffscreenSize(const char* text, unsigned& width, unsigned& height)
{
    if (text == nullptr)
        return false;
    unsigned w = 0, h = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "640x480" converts two fields and passes, "640x480p"
    // converts three and "640" only one. A negative number wraps to a huge unsigned value and
    // fails the 16384 limit. The outputs are written only on success.
    if (std::sscanf(text, "%ux%u%c", &w, &h, &rest) != 2 || w == 0 || h == 0 || w > 16384 || h > 16384)
        return false;
    width = w, height = h;
    return true;
}
