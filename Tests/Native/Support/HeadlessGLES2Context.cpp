#include "Tests/Native/Support/HeadlessGLES2Context.h"

#include <EGL/eglext.h>

#include <cstdio>

namespace
{
template<class Function>
bool LookUp(Function& function, const char* name, std::string& missing)
{
    function = reinterpret_cast<Function>(eglGetProcAddress(name));
    if (function == nullptr)
        missing += std::string(missing.empty() ? "" : ", ") + name;
    return function != nullptr;
}

std::string EGLFailure(const char* step)
{
    char code[16];
    snprintf(code, sizeof(code), "0x%04x", eglGetError());
    return std::string(step) + " failed with EGL error " + code;
}
} // namespace

HeadlessGLES2Context::~HeadlessGLES2Context()
{
    if (m_Display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_Surface != EGL_NO_SURFACE)
        eglDestroySurface(m_Display, m_Surface);
    if (m_Context != EGL_NO_CONTEXT)
        eglDestroyContext(m_Display, m_Context);
    // The display is one per process and stays initialised: terminating it would end every other
    // context on it, and Mesa leaves driver state behind when its driver is unloaded.
    eglReleaseThread();
}

bool HeadlessGLES2Context::Create(int width, int height, std::string& error)
{
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr)
    {
        error = "eglGetPlatformDisplayEXT is not available";
        return false;
    }
    m_Display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (m_Display == EGL_NO_DISPLAY || !eglInitialize(m_Display, &major, &minor))
    {
        error = EGLFailure("eglInitialize on the surfaceless platform");
        m_Display = EGL_NO_DISPLAY;
        return false;
    }

    const EGLint configAttributes[] = {
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (!eglChooseConfig(m_Display, configAttributes, &config, 1, &configCount) || configCount == 0)
    {
        error = "no RGBA8 / depth 24 / stencil 8 pbuffer config for OpenGL ES 2.0";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API))
    {
        error = EGLFailure("eglBindAPI");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_Context = eglCreateContext(m_Display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_Context == EGL_NO_CONTEXT)
    {
        error = EGLFailure("eglCreateContext");
        return false;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_Surface = eglCreatePbufferSurface(m_Display, config, surfaceAttributes);
    if (m_Surface == EGL_NO_SURFACE)
    {
        error = EGLFailure("eglCreatePbufferSurface");
        return false;
    }
    if (!eglMakeCurrent(m_Display, m_Surface, m_Surface, m_Context))
    {
        error = EGLFailure("eglMakeCurrent");
        return false;
    }
    if (!LoadFunctions(error))
        return false;
    m_GL.Viewport(0, 0, width, height);
    return true;
}

bool HeadlessGLES2Context::LoadFunctions(std::string& error)
{
    std::string missing;
    bool ok = true;
    ok &= LookUp(m_GL.GetString, "glGetString", missing);
    ok &= LookUp(m_GL.GetIntegerv, "glGetIntegerv", missing);
    ok &= LookUp(m_GL.GetError, "glGetError", missing);
    ok &= LookUp(m_GL.Viewport, "glViewport", missing);
    ok &= LookUp(m_GL.ClearColor, "glClearColor", missing);
    ok &= LookUp(m_GL.Clear, "glClear", missing);
    ok &= LookUp(m_GL.Finish, "glFinish", missing);
    ok &= LookUp(m_GL.ReadPixels, "glReadPixels", missing);
    ok &= LookUp(m_GL.CreateShader, "glCreateShader", missing);
    ok &= LookUp(m_GL.ShaderSource, "glShaderSource", missing);
    ok &= LookUp(m_GL.CompileShader, "glCompileShader", missing);
    ok &= LookUp(m_GL.GetShaderiv, "glGetShaderiv", missing);
    ok &= LookUp(m_GL.GetShaderInfoLog, "glGetShaderInfoLog", missing);
    ok &= LookUp(m_GL.DeleteShader, "glDeleteShader", missing);
    ok &= LookUp(m_GL.CreateProgram, "glCreateProgram", missing);
    ok &= LookUp(m_GL.AttachShader, "glAttachShader", missing);
    ok &= LookUp(m_GL.BindAttribLocation, "glBindAttribLocation", missing);
    ok &= LookUp(m_GL.LinkProgram, "glLinkProgram", missing);
    ok &= LookUp(m_GL.GetProgramiv, "glGetProgramiv", missing);
    ok &= LookUp(m_GL.GetProgramInfoLog, "glGetProgramInfoLog", missing);
    ok &= LookUp(m_GL.DeleteProgram, "glDeleteProgram", missing);
    ok &= LookUp(m_GL.UseProgram, "glUseProgram", missing);
    ok &= LookUp(m_GL.GetUniformLocation, "glGetUniformLocation", missing);
    ok &= LookUp(m_GL.Uniform4f, "glUniform4f", missing);
    ok &= LookUp(m_GL.EnableVertexAttribArray, "glEnableVertexAttribArray", missing);
    ok &= LookUp(m_GL.VertexAttribPointer, "glVertexAttribPointer", missing);
    ok &= LookUp(m_GL.DrawArrays, "glDrawArrays", missing);
    if (!ok)
        error = "GL entry points not found: " + missing;
    return ok;
}

GLuint HeadlessGLES2Context::CompileShader(GLenum type, const std::string& text, std::string& log)
{
    GLuint shader = m_GL.CreateShader(type);
    const char* source = text.c_str();
    m_GL.ShaderSource(shader, 1, &source, nullptr);
    m_GL.CompileShader(shader);
    GLint compiled = GL_FALSE;
    m_GL.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    char message[4096] = {};
    m_GL.GetShaderInfoLog(shader, sizeof(message), nullptr, message);
    log += std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " compile: " + message;
    m_GL.DeleteShader(shader);
    return 0;
}

GLuint HeadlessGLES2Context::BuildProgram(const std::string& vertexText, const std::string& fragmentText,
                                          const std::vector<std::string>& attributes, std::string& log)
{
    log.clear();
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexText, log);
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentText, log);
    GLuint program = 0;
    if (vertex && fragment)
    {
        program = m_GL.CreateProgram();
        m_GL.AttachShader(program, vertex);
        m_GL.AttachShader(program, fragment);
        for (size_t i = 0; i < attributes.size(); ++i)
            m_GL.BindAttribLocation(program, GLuint(i), attributes[i].c_str());
        m_GL.LinkProgram(program);
        GLint linked = GL_FALSE;
        m_GL.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
        {
            char message[4096] = {};
            m_GL.GetProgramInfoLog(program, sizeof(message), nullptr, message);
            log += std::string("link: ") + message;
            m_GL.DeleteProgram(program);
            program = 0;
        }
    }
    if (vertex)
        m_GL.DeleteShader(vertex);
    if (fragment)
        m_GL.DeleteShader(fragment);
    return program;
}

HeadlessGLES2Context::RGBA8 HeadlessGLES2Context::ReadPixel(int x, int y)
{
    RGBA8 pixel = {};
    m_GL.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}
