#pragma once
// The window display: an SDL2 window with an OpenGL ES context; the window's framebuffer 0 is
// the system framebuffer and presenting swaps the window.

#include <SDL2/SDL_video.h>

#include <string>

#include "Classes/Shell/DisplayDriver.h"

class SDLDisplayDriver : public DisplayDriver
{
public:
    SDLDisplayDriver() = default;
    ~SDLDisplayDriver() override;
    SDLDisplayDriver(const SDLDisplayDriver&) = delete;
    SDLDisplayDriver& operator=(const SDLDisplayDriver&) = delete;

    // Opens a resizable width x height window with a context of the API (2 or 1), depth 24 and
    // stencil 8, made current, the engine's GL table filled. False with the reason in error (no
    // display, or the context refused).
    bool Open(const char* title, int width, int height, int api, std::string& error);
    // A window on another screen (SDL's display index) whose context shares the current one's objects.
    bool OpenOnDisplay(const char* title, int displayIndex, int api, std::string& error);
    int DisplayIndex() const { return m_DisplayIndex; }

    void MakeCurrent() override;
    void GetDrawableSize(unsigned& width, unsigned& height) override;
    void Resize(unsigned width, unsigned height) override;
    bool HasWindowFramebuffer() const override { return true; }
    void SwapBuffers() override;
    // The display's diagonal DPI, or 0 when SDL does not know it.
    float GetDisplayDPI() const;
    int ContextAPI() const override { return m_API; }
    bool ReplaceContext(std::string& error) override;
    SDL_Window* Window() const { return m_Window; }

private:
    // The window's context (the attributes set by Open), made current, the GL table filled.
    bool CreateContext(std::string& error);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_VideoStarted = false;
    int m_API = 2;
    SDL_Rect m_Position = {};
    int m_DisplayIndex = 0;
};
