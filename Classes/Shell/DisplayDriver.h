#pragma once
// What a display connection needs of the window system: a GL context made current, the
// drawable's size in pixels, whether the window supplies framebuffer 0, and presenting. The
// player has a window driver and an offscreen one; the engine never asks which. The driver stands
// for the mobile shell's UIScreen, UIWindow and views (UIView, GLView, MainGLView): an SDL window or
// an EGL pbuffer here.

#include <string>

class DisplayDriver
{
public:
    virtual ~DisplayDriver() {}
    virtual void MakeCurrent() = 0;
    virtual void GetDrawableSize(unsigned& width, unsigned& height) = 0;
    // Asks for a drawable of a new size (a turned view); the window system may apply it later.
    virtual void Resize(unsigned width, unsigned height) = 0;
    // True when the window's framebuffer 0 is presented; false when the surface keeps its own.
    virtual bool HasWindowFramebuffer() const = 0;
    virtual void SwapBuffers() = 0;
    // The OpenGL ES major version of the context (1 or 2).
    virtual int ContextAPI() const = 0;
    // A new context of the same API in place of a lost one, made current, the engine's GL table
    // filled; false with the reason in error. A driver that cannot replace its context refuses.
    virtual bool ReplaceContext(std::string& error)
    {
        error = "this display cannot replace its context";
        return false;
    }
};
