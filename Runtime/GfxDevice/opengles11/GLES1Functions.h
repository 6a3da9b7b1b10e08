#pragma once
// The OpenGL ES 1.1 entry points of the fixed-function device that OpenGL ES 2.0 lacks, and the
// OES framebuffer-object ones, in one table filled through eglGetProcAddress. The calls both APIs
// share (textures, blending, clears, buffers, read-back) go through the gGLES2 table, loaded on
// the same context.

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <string>

// Core OpenGL ES 1.1 functions: X(Name) for glName.
#define GLES1_CORE_FUNCTIONS(X) \
    X(AlphaFunc) X(ClientActiveTexture) X(Color4f) X(ColorPointer) X(DisableClientState) X(EnableClientState) \
    X(Fogf) X(Fogfv) X(Fogx) X(GetLightfv) X(GetMaterialfv) X(GetTexEnvfv) X(GetTexEnviv) X(LightModelf) \
    X(LightModelfv) X(Lightf) X(Lightfv) X(LoadIdentity) X(LoadMatrixf) X(Materialf) X(Materialfv) X(MatrixMode) \
    X(NormalPointer) X(TexCoordPointer) X(TexEnvf) X(TexEnvfv) X(TexEnvi) X(VertexPointer)

// GL_OES_framebuffer_object; null without the extension.
#define GLES1_FRAMEBUFFER_FUNCTIONS(X) \
    X(BindFramebufferOES, BINDFRAMEBUFFEROES) X(BindRenderbufferOES, BINDRENDERBUFFEROES) \
    X(CheckFramebufferStatusOES, CHECKFRAMEBUFFERSTATUSOES) X(DeleteFramebuffersOES, DELETEFRAMEBUFFERSOES) \
    X(DeleteRenderbuffersOES, DELETERENDERBUFFERSOES) X(FramebufferRenderbufferOES, FRAMEBUFFERRENDERBUFFEROES) \
    X(FramebufferTexture2DOES, FRAMEBUFFERTEXTURE2DOES) X(GenFramebuffersOES, GENFRAMEBUFFERSOES) \
    X(GenRenderbuffersOES, GENRENDERBUFFERSOES) X(GenerateMipmapOES, GENERATEMIPMAPOES) \
    X(GetFramebufferAttachmentParameterivOES, GETFRAMEBUFFERATTACHMENTPARAMETERIVOES) \
    X(RenderbufferStorageOES, RENDERBUFFERSTORAGEOES)

struct GLES1Functions
{
#define GLES1_CORE_FIELD(name) decltype(&::gl##name) name = nullptr;
#define GLES1_EXTENSION_FIELD(name, NAME) PFNGL##NAME##PROC name = nullptr;
    GLES1_CORE_FUNCTIONS(GLES1_CORE_FIELD)
    GLES1_FRAMEBUFFER_FUNCTIONS(GLES1_EXTENSION_FIELD)
#undef GLES1_CORE_FIELD
#undef GLES1_EXTENSION_FIELD
};

extern GLES1Functions gGLES1;

// Fills gGLES1, and gGLES2 for the shared calls, from the current context's driver. False (with
// the missing core names listed) when a core function cannot be found.
bool LoadGLES1Functions(std::string& missing);
