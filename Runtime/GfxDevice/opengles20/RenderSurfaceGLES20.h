#pragma once
// Render surfaces of the OpenGL ES 2.0 device (the colour and depth surfaces of render textures
// and the records wrapping the display's own buffers) and binding them as the render target
// through one framebuffer object per surface size. The active target is process-wide.

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

class GfxDevice;

enum { kMaxColorSurfacesGLES20 = 4 };

struct RenderColorSurfaceGLES20 : RenderSurfaceBase
{
    RenderColorSurfaceGLES20() { colorSurface = true; }
    uint32_t flags = 0; // kSurfaceCreateMipmap, kSurfaceCreateSRGB
    GLuint renderbuffer = 0;
    int format = 0;
    TextureDimension dimension = kTexDim2D;
};

struct RenderDepthSurfaceGLES20 : RenderSurfaceBase
{
    RenderDepthSurfaceGLES20() { colorSurface = false; }
    uint32_t flags = 0; // kSurfaceCreateShadowMap
    GLuint renderbuffer = 0;
    int depthFormat = 0; // 0 none, 1 16-bit, 2 24-bit
};

// Null when render-to-texture or (colour) the format is unsupported. A null record allocates one.
RenderColorSurfaceGLES20* CreateRenderColorSurfaceGLES20(TextureID texture, GLuint renderbuffer, int width, int height,
                                                         TextureDimension dimension, uint32_t flags, int format);
RenderDepthSurfaceGLES20* CreateRenderDepthSurfaceGLES20(TextureID texture, GLuint renderbuffer, int width, int height,
                                                         uint32_t flags, int depthFormat);
// Frees the texture and renderbuffer, falls back to the back buffer when the surface is active,
// deletes the record and clears the pointer.
void DestroyRenderSurfaceGLES20(RenderSurfaceBase** surface);

// Returns false (and sends nothing) when the same set is already active. A set without a first
// colour surface or without a depth record binds the back buffer. An incomplete framebuffer logs
// once and the back buffer is bound instead.
bool BindRenderTargetsGLES20(int count, RenderSurfaceBase* const* colors, RenderSurfaceBase* depth, int face);
RenderColorSurfaceGLES20* ActiveColorSurfaceGLES20();
RenderDepthSurfaceGLES20* ActiveDepthSurfaceGLES20();
// No colour surface active, or the active one is not of a depth format.
bool ActiveColorIsColorFormat();
void CopyFramebufferToTextureGLES20(RenderSurfaceBase* color, RenderSurfaceBase* depth, int x, int y, int width,
                                    int height);

// The active colour surface's format, else the back buffer's.
int ActiveRenderFormatGLES20();

// The display's own buffers, wrapped for the platform layer; no GL object is made.
RenderColorSurfaceGLES20* WrapDisplayColorSurfaceGLES20(RenderColorSurfaceGLES20* record, TextureID texture,
                                                        GLuint renderbuffer, int width, int height, bool is32Bit);
RenderDepthSurfaceGLES20* WrapDisplayDepthSurfaceGLES20(RenderDepthSurfaceGLES20* record, TextureID texture,
                                                        GLuint renderbuffer, int width, int height, bool is24Bit);
void FreeDisplayColorSurfaceGLES20(RenderColorSurfaceGLES20* record);
void FreeDisplayDepthSurfaceGLES20(RenderDepthSurfaceGLES20* record);

// Reads the default framebuffer name once.
GLuint EnsureDefaultFramebufferGLES20();
// Forgets the framebuffer objects without deleting them (the context that owned them is gone),
// the default framebuffer name and the active target.
void ClearFramebufferCache();
// Binds a texture on unit 0 for set-up and upload.
void BindTextureForSetupGLES20(TextureID texture, TextureDimension dimension);
