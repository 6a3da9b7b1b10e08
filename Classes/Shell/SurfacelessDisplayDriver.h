#pragma once
// The offscreen display: an OpenGL ES context on Mesa's surfaceless EGL platform with no drawable
// at all (the rendering surface keeps its own framebuffer as the system framebuffer), of a fixed
// size ("-offscreen <w>x<h>"). Presenting flushes.

#include <EGL/egl.h>

#include <string>

#include "Classes/Shell/DisplayDriver.h"

class SurfacelessDisplayDriver : public DisplayDriver
{
public:
    SurfacelessDisplayDriver(unsigned width, unsigned height) : m_Width(width), m_Height(height) {}
    ~SurfacelessDisplayDriver() override;
    SurfacelessDisplayDriver(const SurfacelessDisplayDriver&) = delete;
    SurfacelessDisplayDriver& operator=(const SurfacelessDisplayDriver&) = delete;

    // A context of the API (2 or 1) with an explicit 8-8-8-8, depth 24, stencil 8 config, made
    // current, the engine's GL table filled. False with the reason in error.
    bool CreateContext(int api, std::string& error);

    void MakeCurrent() override;
    void GetDrawableSize(unsigned& width, unsigned& height) override { width = m_Width, height = m_Height; }
    void Resize(unsigned width, unsigned height) override { m_Width = width, m_Height = height; }
    bool HasWindowFramebuffer() const override { return false; }
    void SwapBuffers() override;
    int ContextAPI() const override { return m_API; }
    bool ReplaceContext(std::string& error) override;

private:
    void DestroyContext();

    unsigned m_Width;
    unsigned m_Height;
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    int m_API = 2;
};

// Parses "<w>x<h>" (both above 0); false for anything else.
bool ParseOffscreenSize(const char* text, unsigned& width, unsigned& height);
