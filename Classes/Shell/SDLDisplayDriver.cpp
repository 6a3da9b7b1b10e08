/*
 * Opens an SDL window, gives it an OpenGL ES context and fills the engine's global GL table,
 * gGLES2. OpenOnDisplay looks up a screen's bounds and hands over to Open, which starts SDL video,
 * sets the context attributes, makes the window and ends in CreateContext. ReplaceContext goes
 * through CreateContext again on the same window. The remaining methods act on the window or
 * context and do nothing, or report zero, while there is none.
 */
#include "Classes/Shell/SDLDisplayDriver.h"

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Input/SDLLibrary.h"

namespace
{
// The library, open whenever a window or its video is (Open loads it).
const SDLLibrary& Sdl() { return *GetSDLLibrary(); }

const char kNoLibrary[] = "the window system library is not available";
}

// Teardown runs backwards through Open: context, window, then video. Each step checks its own
// member, so an Open that failed halfway is undone only as far as it got.
SDLDisplayDriver::~SDLDisplayDriver()
{
    if (m_Context != nullptr)
        Sdl().GL_DeleteContext(m_Context);
    if (m_Window != nullptr)
        Sdl().DestroyWindow(m_Window);
    // SDL counts subsystem starts, so this gives back one start and video stays up for other
    // windows that hold their own.
    if (m_VideoStarted)
        Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

bool SDLDisplayDriver::OpenOnDisplay(const char* title, int displayIndex, int api, std::string& error)
{
    if (GetSDLLibrary() == nullptr)
        return error = kNoLibrary, false;
    SDL_Rect bounds = {};
    // SDL can answer this only while video is already running, so another window has to be open
    // first.
    if (Sdl().GetDisplayBounds(displayIndex, &bounds) != 0)
        return error = std::string("no such screen: ") + Sdl().GetError(), false;
    // Sharing is a global SDL attribute read when a context is created. It is on only around Open
    // and is cleared whether or not Open succeeds, so that later contexts do not share by
    // accident.
    Sdl().GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    m_Position = bounds;
    m_DisplayIndex = displayIndex;
    bool opened = Open(title, bounds.w, bounds.h, api, error);
    Sdl().GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    return opened;
}

bool SDLDisplayDriver::Open(const char* title, int width, int height, int api, std::string& error)
{
    if (GetSDLLibrary() == nullptr)
        return error = kNoLibrary, false;
    // The engine's GL table comes from eglGetProcAddress: the window's context must be an EGL one.
    Sdl().SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL consults the hints while it brings up video and the window, so both are set ahead of
    // InitSubSystem.
    Sdl().SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0)
        return error = std::string("no display: ") + Sdl().GetError(), false;
    m_VideoStarted = true;
    m_API = api == 1 ? 1 : 2;
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, api == 1 ? 1 : 2);
    // API 1 asks for an ES 1.1 context, any other value for ES 2.0.
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api == 1 ? 1 : 0);
    Sdl().GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    Sdl().GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    Sdl().GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Sdl().GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Only OpenOnDisplay stores bounds, so a zero width means no screen was chosen and the window
    // manager places the window.
    const bool placed = m_Position.w > 0;
    m_Window = Sdl().CreateWindow(title, placed ? m_Position.x : SDL_WINDOWPOS_UNDEFINED, placed ? m_Position.y : SDL_WINDOWPOS_UNDEFINED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window == nullptr)
        return error = std::string("the window could not be created: ") + Sdl().GetError(), false;
    return CreateContext(error);
}

bool SDLDisplayDriver::CreateContext(std::string& error)
{
    m_Context = Sdl().GL_CreateContext(m_Window);
    if (m_Context == nullptr)
        return error = std::string("the OpenGL ES context was refused: ") + Sdl().GetError(), false;
    Sdl().GL_MakeCurrent(m_Window, m_Context);
    std::string missing;
    if (!LoadGLES2Functions(gGLES2, missing))
        return error = "GL entry points not found: " + missing, false;
    return true;
}

bool SDLDisplayDriver::ReplaceContext(std::string& error)
{
    if (m_Window == nullptr)
        return error = "the window is not open", false;
    if (m_Context != nullptr)
        Sdl().GL_DeleteContext(m_Context);
    // Cleared before the new attempt, so that a refused context leaves null and not a deleted
    // handle for MakeCurrent or the destructor.
    m_Context = nullptr;
    return CreateContext(error);
}

void SDLDisplayDriver::MakeCurrent()
{
    if (m_Context != nullptr && Sdl().GL_GetCurrentContext() != m_Context)
        Sdl().GL_MakeCurrent(m_Window, m_Context);
}

void SDLDisplayDriver::GetDrawableSize(unsigned& width, unsigned& height)
{
    // The size stays 0 x 0 when there is no window.
    int w = 0, h = 0;
    if (m_Window != nullptr)
        Sdl().GL_GetDrawableSize(m_Window, &w, &h);
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
}

void SDLDisplayDriver::Resize(unsigned width, unsigned height)
{
    if (m_Window != nullptr)
        Sdl().SetWindowSize(m_Window, static_cast<int>(width), static_cast<int>(height));
}

void SDLDisplayDriver::SwapBuffers()
{
    if (m_Window != nullptr)
        Sdl().GL_SwapWindow(m_Window);
}

float SDLDisplayDriver::GetDisplayDPI() const
{
    float diagonal = 0.0f;
    // Only the diagonal value is wanted; SDL accepts null for the horizontal and vertical ones.
    if (m_Window == nullptr || Sdl().GetDisplayDPI(Sdl().GetWindowDisplayIndex(m_Window), &diagonal, nullptr, nullptr) != 0)
        return 0.0f;
    return diagonal;
}
