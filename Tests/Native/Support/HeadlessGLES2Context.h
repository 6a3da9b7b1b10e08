#pragma once
// A headless OpenGL ES 2.0 (or, asked for client version 1, OpenGL ES 1.1) context for tests:
// Mesa's surfaceless EGL platform, an explicit
// RGBA 8-8-8-8 / depth 24 / stencil 8 config and a pbuffer surface of the requested size. GL goes
// through the engine's table (gGLES2, filled through eglGetProcAddress), so nothing links
// libGLESv2 directly. Several contexts may live in one process; they share the process's one
// surfaceless display.

#include <EGL/egl.h>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

#include <cstdint>
#include <string>
#include <vector>


class HeadlessGLES2Context
{
public:
    HeadlessGLES2Context() = default;
    ~HeadlessGLES2Context();
    HeadlessGLES2Context(const HeadlessGLES2Context&) = delete;
    HeadlessGLES2Context& operator=(const HeadlessGLES2Context&) = delete;

    // Makes the context of the client version (2 or 1) current on a width x height pbuffer. On
    // failure returns false with the reason in error.
    bool Create(int width, int height, std::string& error, int clientVersion = 2);

    const GLES2Functions& GL() const { return gGLES2; }

    // Compiles and links a program (attributes bound in the order given, from location 0).
    // Returns the program name, or 0 with the compile or link log in log.
    GLuint BuildProgram(const std::string& vertexText, const std::string& fragmentText,
                        const std::vector<std::string>& attributes, std::string& log);

    // The colour of one pixel of the surface (origin bottom left).
    struct RGBA8 { uint8_t r, g, b, a; };
    RGBA8 ReadPixel(int x, int y);

private:
    GLuint CompileShader(GLenum type, const std::string& text, std::string& log);

    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    EGLSurface m_Surface = EGL_NO_SURFACE;
};
