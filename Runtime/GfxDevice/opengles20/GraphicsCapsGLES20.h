#pragma once
// Filling GraphicsCaps from an OpenGL ES 2.0 driver: limits, extension flags (each extension whose
// entry points the driver lacks stays off), renderer quirks and the render probes of the 16-bit
// colour formats.

#include <GLES2/gl2.h>

struct GraphicsCaps;

// Reads everything into caps from the current context through gGLES2 (loaded first).
void InitGraphicsCapsGLES20(GraphicsCaps& caps);

// The renderer quirk flags from substrings of caps.rendererString (case-sensitive).
void ApplyRendererQuirksGLES20(GraphicsCaps& caps);

// Whether glAlphaFuncQCOM can be called: "GL_QCOM_alpha_test" present and its entry point found.
bool ResolveAlphaFuncQCOM();

// The bindings found on entry, a probe framebuffer with an 8x8 16-bit depth renderbuffer and one
// texture, for as long as the probes run; everything is restored and deleted on destruction.
class FormatProbeTarget
{
public:
    FormatProbeTarget();
    ~FormatProbeTarget();
    FormatProbeTarget(const FormatProbeTarget&) = delete;
    FormatProbeTarget& operator=(const FormatProbeTarget&) = delete;

    // True when an 8x8 texture of the format as colour attachment 0, with the probe depth buffer,
    // makes a complete framebuffer.
    bool ProbeRenderableFormat(GLenum internalFormat, GLenum format, GLenum type);

private:
    GLint m_PreviousFramebuffer;
    GLint m_PreviousRenderbuffer;
    GLuint m_Framebuffer;
    GLuint m_DepthRenderbuffer;
    GLuint m_Texture;
};
