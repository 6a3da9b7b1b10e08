/*
 * Brings up EGL without a window and offers the shader and pixel helpers that tests need. Create
 * goes through display, config, context, surface, make-current and function loading in that order,
 * since each step uses the result of the one before. Compiling, linking and reading pixels then go
 * through the global gGLES2 table and act on whichever context is current. A failed Create leaves
 * the handles made so far in the members, and the destructor releases them.
 */
#include "Tests/Native/Support/HeadlessGLES2Context.h"

#include <EGL/eglext.h>

#include <cstdio>

namespace
{
// eglGetError reports on the latest EGL call of the thread and resets the code, so this must run
// directly after the failing call.
std::string EGLFailure(const char* step)
{
    char code[16];
    snprintf(code, sizeof(code), "0x%04x", eglGetError());
    return std::string(step) + " failed with EGL error " + code;
}
} // namespace

HeadlessGLES2Context::~HeadlessGLES2Context()
{
    // No display means that Create never ran or failed at its first steps, so there is nothing to
    // release.
    if (m_Display == EGL_NO_DISPLAY)
        return;
    // EGL puts off destroying a context or surface while it is current, so both are unbound first.
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_Surface != EGL_NO_SURFACE)
        eglDestroySurface(m_Display, m_Surface);
    if (m_Context != EGL_NO_CONTEXT)
        eglDestroyContext(m_Display, m_Context);
    // The display is one per process and stays initialised: terminating it would end every other
    // context on it, and Mesa leaves driver state behind when its driver is unloaded.
    eglReleaseThread();
}

bool HeadlessGLES2Context::Create(int width, int height, std::string& error, int clientVersion)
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
        // Reset so that the destructor does not work on a display that failed to initialise.
        m_Display = EGL_NO_DISPLAY;
        return false;
    }

    // Name and value pairs ended by EGL_NONE. The sizes are minimums, and the renderable bit must
    // agree with the client version requested for the context below.
    const EGLint configAttributes[] = {
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_RENDERABLE_TYPE, clientVersion == 1 ? EGL_OPENGL_ES_BIT : EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig can succeed with no match, so the count is checked as well as the result.
    if (!eglChooseConfig(m_Display, configAttributes, &config, 1, &configCount) || configCount == 0)
    {
        error = "no RGBA8 / depth 24 / stencil 8 pbuffer config for OpenGL ES " + std::to_string(clientVersion);
        return false;
    }
    // eglCreateContext makes a context for the API bound to this thread, so the binding comes
    // first.
    if (!eglBindAPI(EGL_OPENGL_ES_API))
    {
        error = EGLFailure("eglBindAPI");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, clientVersion, EGL_NONE};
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
    std::string missing;
    // The table is global: each Create that gets this far fills it again, for other contexts in
    // the process too.
    if (!LoadGLES2Functions(gGLES2, missing))
    {
        error = "GL entry points not found: " + missing;
        return false;
    }
    gGLES2.Viewport(0, 0, width, height);
    return true;
}

GLuint HeadlessGLES2Context::CompileShader(GLenum type, const std::string& text, std::string& log)
{
    GLuint shader = gGLES2.CreateShader(type);
    const char* source = text.c_str();
    gGLES2.ShaderSource(shader, 1, &source, nullptr);
    gGLES2.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gGLES2.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    char message[4096] = {};
    gGLES2.GetShaderInfoLog(shader, sizeof(message), nullptr, message);
    // Appended rather than assigned, so when both stages fail BuildProgram returns both messages
    // in one log.
    log += std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " compile: " + message;
    gGLES2.DeleteShader(shader);
    return 0;
}

GLuint HeadlessGLES2Context::BuildProgram(const std::string& vertexText, const std::string& fragmentText,
                                          const std::vector<std::string>& attributes, std::string& log)
{
    log.clear();
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexText, log);
    // The fragment shader is compiled even if the vertex shader failed, so one run reports the
    // errors of both.
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentText, log);
    GLuint program = 0;
    if (vertex && fragment)
    {
        program = gGLES2.CreateProgram();
        gGLES2.AttachShader(program, vertex);
        gGLES2.AttachShader(program, fragment);
        // Attribute locations take effect at link time, so they must be bound before LinkProgram.
        for (size_t i = 0; i < attributes.size(); ++i)
            gGLES2.BindAttribLocation(program, GLuint(i), attributes[i].c_str());
        gGLES2.LinkProgram(program);
        GLint linked = GL_FALSE;
        gGLES2.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
        {
            char message[4096] = {};
            gGLES2.GetProgramInfoLog(program, sizeof(message), nullptr, message);
            log += std::string("link: ") + message;
            gGLES2.DeleteProgram(program);
            program = 0;
        }
    }
    // A shader attached to a program is only marked for deletion and lives until the program goes.
    // After a failed compile or link this frees the stage that did compile.
    if (vertex)
        gGLES2.DeleteShader(vertex);
    if (fragment)
        gGLES2.DeleteShader(fragment);
    return program;
}

HeadlessGLES2Context::RGBA8 HeadlessGLES2Context::ReadPixel(int x, int y)
{
    // Zeroed first, so a read that GL rejects gives 0, 0, 0, 0 rather than stack contents.
    RGBA8 pixel = {};
    gGLES2.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}
