#pragma once
// Draws the lower-resolution render target over the whole system framebuffer (linear filtering):
// one textured full-screen quad with a program built on first use.

#include "Runtime/GfxDevice/opengles20/GLES2Functions.h"

class LowerResBlit
{
public:
    LowerResBlit() = default;
    ~LowerResBlit();
    LowerResBlit(const LowerResBlit&) = delete;
    LowerResBlit& operator=(const LowerResBlit&) = delete;

    // Clears the bound framebuffer to (0, 0, 0, 0) and fills systemW x systemH with the texture,
    // depth test off. False (logged) when the program cannot be built.
    bool Draw(GLuint texture, unsigned systemW, unsigned systemH);

private:
    bool EnsureProgram();

    GLuint m_Program = 0;
    GLint m_TextureUniform = -1;
};
