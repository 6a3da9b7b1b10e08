#pragma once
// Render surfaces of the OpenGL ES 1.1 device and binding them as the render target. Every render
// texture is attached in turn to the device's one framebuffer object (GL_OES_framebuffer_object);
// depth surfaces are renderbuffers only, as the API has no depth textures. The active target is
// process-wide.

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"

struct RenderColorSurfaceGLES11 : RenderSurfaceBase
{
    RenderColorSurfaceGLES11() { colorSurface = true; }
    GLuint renderbuffer = 0;
    int format = 0;
    TextureDimension dimension = kTexDim2D;
    uint32_t flags = 0; // kSurfaceCreateMipmap
};

struct RenderDepthSurfaceGLES11 : RenderSurfaceBase
{
    RenderDepthSurfaceGLES11() { colorSurface = false; }
    GLuint renderbuffer = 0;
    int depthFormat = 0; // 0 none, 1 16-bit, 2 24-bit
};

// Null without render-to-texture or for an unsupported format. A depth-format colour surface
// makes no GL object.
RenderColorSurfaceGLES11* CreateRenderColorSurfaceGLES11(TextureID texture, int width, int height,
                                                         TextureDimension dimension, uint32_t flags, int format);
// Null without render-to-texture. A texture id is ignored: the depth is a renderbuffer (none for
// depth format 0).
RenderDepthSurfaceGLES11* CreateRenderDepthSurfaceGLES11(TextureID texture, int width, int height, int depthFormat);
// Frees the texture and renderbuffer, falls back to the back buffer when the surface is active,
// deletes the record and clears the pointer.
void DestroyRenderSurfaceGLES11(RenderSurfaceBase** surface);

// False (nothing sent) when the same set is already active. Both surfaces: attached to the device
// framebuffer; otherwise the back buffer is bound, detaching what the framebuffer held.
bool BindRenderTargetsGLES11(RenderSurfaceBase* color, RenderSurfaceBase* depth, int face, GLuint deviceFramebuffer);
RenderColorSurfaceGLES11* ActiveColorSurfaceGLES11();
RenderDepthSurfaceGLES11* ActiveDepthSurfaceGLES11();
// No colour surface active, or the active one is not of a depth format.
bool ActiveColorIsColorFormatGLES11();
// The active colour surface's format, else the back buffer's from its bit depths.
int ActiveRenderFormatGLES11();
// Reads the default framebuffer name once.
GLuint EnsureDefaultFramebufferGLES11();
// The framebuffer binding; the fallback when reading it raises a GL error.
GLuint ReadFramebufferBindingGLES11(GLuint fallback);
// Forgets the default framebuffer name and the active target (the context is going).
void ClearRenderTargetStateGLES11();

// The display's own buffers, wrapped for the platform layer; no GL object is made.
RenderColorSurfaceGLES11* WrapDisplayColorSurfaceGLES(RenderColorSurfaceGLES11* record, TextureID texture,
                                                      GLuint renderbuffer, int width, int height, bool is32Bit);
RenderDepthSurfaceGLES11* WrapDisplayDepthSurfaceGLES(RenderDepthSurfaceGLES11* record, TextureID texture,
                                                      GLuint renderbuffer, int width, int height, bool is24Bit);
void FreeDisplayColorSurfaceGLES(RenderColorSurfaceGLES11* record);
void FreeDisplayDepthSurfaceGLES(RenderDepthSurfaceGLES11* record);
