#include "Classes/Shell/LowerResBlit.h"

#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kVertexShader =
    "attribute vec2 position;\n"
    "varying vec2 uv;\n"
    "void main() { uv = position * 0.5 + 0.5; gl_Position = vec4(position, 0.0, 1.0); }\n";
const char* const kFragmentShader =
    "precision mediump float;\n"
    "uniform sampler2D source;\n"
    "varying vec2 uv;\n"
    "void main() { gl_FragColor = texture2D(source, uv); }\n";

GLuint CompileShader(GLenum type, const char* text)
{
    GLuint shader = gGLES2.CreateShader(type);
    gGLES2.ShaderSource(shader, 1, &text, nullptr);
    gGLES2.CompileShader(shader);
    GLint compiled = 0;
    gGLES2.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0)
    {
        gGLES2.DeleteShader(shader);
        return 0;
    }
    return shader;
}
}

LowerResBlit::~LowerResBlit()
{
    if (m_Program != 0 && gGLES2.DeleteProgram != nullptr)
        gGLES2.DeleteProgram(m_Program);
}

bool LowerResBlit::EnsureProgram()
{
    if (m_Program != 0)
        return true;
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = gGLES2.CreateProgram();
    gGLES2.AttachShader(program, vertex);
    gGLES2.AttachShader(program, fragment);
    gGLES2.BindAttribLocation(program, 0, "position");
    gGLES2.LinkProgram(program);
    gGLES2.DeleteShader(vertex);
    gGLES2.DeleteShader(fragment);
    GLint linked = 0;
    gGLES2.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (vertex == 0 || fragment == 0 || linked == 0)
    {
        gGLES2.DeleteProgram(program);
        ERROR_RETURN_IF(true, "The lower-resolution blit program could not be built", false);
    }
    m_Program = program;
    m_TextureUniform = gGLES2.GetUniformLocation(program, "source");
    return true;
}

bool LowerResBlit::Draw(GLuint texture, unsigned systemW, unsigned systemH)
{
    if (!EnsureProgram())
        return false;
    static const GLfloat kQuad[] = { -1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f };
    gGLES2.Viewport(0, 0, static_cast<GLsizei>(systemW), static_cast<GLsizei>(systemH));
    gGLES2.Disable(GL_SCISSOR_TEST);
    gGLES2.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gGLES2.Clear(GL_COLOR_BUFFER_BIT);
    gGLES2.Disable(GL_DEPTH_TEST);
    gGLES2.Disable(GL_BLEND);
    gGLES2.UseProgram(m_Program);
    gGLES2.ActiveTexture(GL_TEXTURE0);
    gGLES2.BindTexture(GL_TEXTURE_2D, texture);
    gGLES2.Uniform1i(m_TextureUniform, 0);
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGLES2.EnableVertexAttribArray(0);
    gGLES2.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kQuad);
    gGLES2.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gGLES2.DisableVertexAttribArray(0);
    return true;
}
