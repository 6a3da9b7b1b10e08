/*
 * Keeps the entry points as two X-macro lists, from which both the table's fields and the loader's
 * lookups are expanded, so one added line gives a function its pointer and its lookup and the two
 * cannot drift apart. The list a function is put in decides what its absence means: a missing core
 * function makes LoadGLES2Functions return false, while a missing extension function only leaves a
 * null pointer, which has to be ruled out before the call. LoadGLES2Functions must run on gGLES2
 * before the first call through it, since the table starts out all null.
 */
#pragma once
// The OpenGL ES 2.0 entry points the engine calls, in one table filled through eglGetProcAddress
// (nothing links libGLESv2 directly). Tests swap single entries to count or fake calls.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <string>

// Every core OpenGL ES 2.0 function: X(Name, NAME) for glName and its PFNGLNAMEPROC type.
#define GLES2_CORE_FUNCTIONS(X) \
    X(ActiveTexture, ACTIVETEXTURE) \
    X(AttachShader, ATTACHSHADER) \
    X(BindAttribLocation, BINDATTRIBLOCATION) \
    X(BindBuffer, BINDBUFFER) \
    X(BindFramebuffer, BINDFRAMEBUFFER) \
    X(BindRenderbuffer, BINDRENDERBUFFER) \
    X(BindTexture, BINDTEXTURE) \
    X(BlendColor, BLENDCOLOR) \
    X(BlendEquation, BLENDEQUATION) \
    X(BlendEquationSeparate, BLENDEQUATIONSEPARATE) \
    X(BlendFunc, BLENDFUNC) \
    X(BlendFuncSeparate, BLENDFUNCSEPARATE) \
    X(BufferData, BUFFERDATA) \
    X(BufferSubData, BUFFERSUBDATA) \
    X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS) \
    X(Clear, CLEAR) \
    X(ClearColor, CLEARCOLOR) \
    X(ClearDepthf, CLEARDEPTHF) \
    X(ClearStencil, CLEARSTENCIL) \
    X(ColorMask, COLORMASK) \
    X(CompileShader, COMPILESHADER) \
    X(CompressedTexImage2D, COMPRESSEDTEXIMAGE2D) \
    X(CompressedTexSubImage2D, COMPRESSEDTEXSUBIMAGE2D) \
    X(CopyTexImage2D, COPYTEXIMAGE2D) \
    X(CopyTexSubImage2D, COPYTEXSUBIMAGE2D) \
    X(CreateProgram, CREATEPROGRAM) \
    X(CreateShader, CREATESHADER) \
    X(CullFace, CULLFACE) \
    X(DeleteBuffers, DELETEBUFFERS) \
    X(DeleteFramebuffers, DELETEFRAMEBUFFERS) \
    X(DeleteProgram, DELETEPROGRAM) \
    X(DeleteRenderbuffers, DELETERENDERBUFFERS) \
    X(DeleteShader, DELETESHADER) \
    X(DeleteTextures, DELETETEXTURES) \
    X(DepthFunc, DEPTHFUNC) \
    X(DepthMask, DEPTHMASK) \
    X(DepthRangef, DEPTHRANGEF) \
    X(DetachShader, DETACHSHADER) \
    X(Disable, DISABLE) \
    X(DisableVertexAttribArray, DISABLEVERTEXATTRIBARRAY) \
    X(DrawArrays, DRAWARRAYS) \
    X(DrawElements, DRAWELEMENTS) \
    X(Enable, ENABLE) \
    X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) \
    X(Finish, FINISH) \
    X(Flush, FLUSH) \
    X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER) \
    X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D) \
    X(FrontFace, FRONTFACE) \
    X(GenBuffers, GENBUFFERS) \
    X(GenerateMipmap, GENERATEMIPMAP) \
    X(GenFramebuffers, GENFRAMEBUFFERS) \
    X(GenRenderbuffers, GENRENDERBUFFERS) \
    X(GenTextures, GENTEXTURES) \
    X(GetActiveAttrib, GETACTIVEATTRIB) \
    X(GetActiveUniform, GETACTIVEUNIFORM) \
    X(GetAttachedShaders, GETATTACHEDSHADERS) \
    X(GetAttribLocation, GETATTRIBLOCATION) \
    X(GetBooleanv, GETBOOLEANV) \
    X(GetBufferParameteriv, GETBUFFERPARAMETERIV) \
    X(GetError, GETERROR) \
    X(GetFloatv, GETFLOATV) \
    X(GetFramebufferAttachmentParameteriv, GETFRAMEBUFFERATTACHMENTPARAMETERIV) \
    X(GetIntegerv, GETINTEGERV) \
    X(GetProgramiv, GETPROGRAMIV) \
    X(GetProgramInfoLog, GETPROGRAMINFOLOG) \
    X(GetRenderbufferParameteriv, GETRENDERBUFFERPARAMETERIV) \
    X(GetShaderiv, GETSHADERIV) \
    X(GetShaderInfoLog, GETSHADERINFOLOG) \
    X(GetShaderPrecisionFormat, GETSHADERPRECISIONFORMAT) \
    X(GetShaderSource, GETSHADERSOURCE) \
    X(GetString, GETSTRING) \
    X(GetTexParameterfv, GETTEXPARAMETERFV) \
    X(GetTexParameteriv, GETTEXPARAMETERIV) \
    X(GetUniformfv, GETUNIFORMFV) \
    X(GetUniformiv, GETUNIFORMIV) \
    X(GetUniformLocation, GETUNIFORMLOCATION) \
    X(GetVertexAttribfv, GETVERTEXATTRIBFV) \
    X(GetVertexAttribiv, GETVERTEXATTRIBIV) \
    X(GetVertexAttribPointerv, GETVERTEXATTRIBPOINTERV) \
    X(Hint, HINT) \
    X(IsBuffer, ISBUFFER) \
    X(IsEnabled, ISENABLED) \
    X(IsFramebuffer, ISFRAMEBUFFER) \
    X(IsProgram, ISPROGRAM) \
    X(IsRenderbuffer, ISRENDERBUFFER) \
    X(IsShader, ISSHADER) \
    X(IsTexture, ISTEXTURE) \
    X(LineWidth, LINEWIDTH) \
    X(LinkProgram, LINKPROGRAM) \
    X(PixelStorei, PIXELSTOREI) \
    X(PolygonOffset, POLYGONOFFSET) \
    X(ReadPixels, READPIXELS) \
    X(ReleaseShaderCompiler, RELEASESHADERCOMPILER) \
    X(RenderbufferStorage, RENDERBUFFERSTORAGE) \
    X(SampleCoverage, SAMPLECOVERAGE) \
    X(Scissor, SCISSOR) \
    X(ShaderBinary, SHADERBINARY) \
    X(ShaderSource, SHADERSOURCE) \
    X(StencilFunc, STENCILFUNC) \
    X(StencilFuncSeparate, STENCILFUNCSEPARATE) \
    X(StencilMask, STENCILMASK) \
    X(StencilMaskSeparate, STENCILMASKSEPARATE) \
    X(StencilOp, STENCILOP) \
    X(StencilOpSeparate, STENCILOPSEPARATE) \
    X(TexImage2D, TEXIMAGE2D) \
    X(TexParameterf, TEXPARAMETERF) \
    X(TexParameterfv, TEXPARAMETERFV) \
    X(TexParameteri, TEXPARAMETERI) \
    X(TexParameteriv, TEXPARAMETERIV) \
    X(TexSubImage2D, TEXSUBIMAGE2D) \
    X(Uniform1f, UNIFORM1F) \
    X(Uniform1fv, UNIFORM1FV) \
    X(Uniform1i, UNIFORM1I) \
    X(Uniform1iv, UNIFORM1IV) \
    X(Uniform2f, UNIFORM2F) \
    X(Uniform2fv, UNIFORM2FV) \
    X(Uniform2i, UNIFORM2I) \
    X(Uniform2iv, UNIFORM2IV) \
    X(Uniform3f, UNIFORM3F) \
    X(Uniform3fv, UNIFORM3FV) \
    X(Uniform3i, UNIFORM3I) \
    X(Uniform3iv, UNIFORM3IV) \
    X(Uniform4f, UNIFORM4F) \
    X(Uniform4fv, UNIFORM4FV) \
    X(Uniform4i, UNIFORM4I) \
    X(Uniform4iv, UNIFORM4IV) \
    X(UniformMatrix2fv, UNIFORMMATRIX2FV) \
    X(UniformMatrix3fv, UNIFORMMATRIX3FV) \
    X(UniformMatrix4fv, UNIFORMMATRIX4FV) \
    X(UseProgram, USEPROGRAM) \
    X(ValidateProgram, VALIDATEPROGRAM) \
    X(VertexAttrib1f, VERTEXATTRIB1F) \
    X(VertexAttrib1fv, VERTEXATTRIB1FV) \
    X(VertexAttrib2f, VERTEXATTRIB2F) \
    X(VertexAttrib2fv, VERTEXATTRIB2FV) \
    X(VertexAttrib3f, VERTEXATTRIB3F) \
    X(VertexAttrib3fv, VERTEXATTRIB3FV) \
    X(VertexAttrib4f, VERTEXATTRIB4F) \
    X(VertexAttrib4fv, VERTEXATTRIB4FV) \
    X(VertexAttribPointer, VERTEXATTRIBPOINTER) \
    X(Viewport, VIEWPORT) 

// Extension functions; null when the driver lacks them, and their capability flag is then off.
#define GLES2_EXTENSION_FUNCTIONS(X) \
    X(MapBufferOES, MAPBUFFEROES) \
    X(UnmapBufferOES, UNMAPBUFFEROES) \
    X(GenVertexArraysOES, GENVERTEXARRAYSOES) \
    X(BindVertexArrayOES, BINDVERTEXARRAYOES) \
    X(DeleteVertexArraysOES, DELETEVERTEXARRAYSOES) \
    X(DiscardFramebufferEXT, DISCARDFRAMEBUFFEREXT) \
    X(InsertEventMarkerEXT, INSERTEVENTMARKEREXT) \
    X(PushGroupMarkerEXT, PUSHGROUPMARKEREXT) \
    X(PopGroupMarkerEXT, POPGROUPMARKEREXT) \
    X(AlphaFuncQCOM, ALPHAFUNCQCOM) \
    X(DrawBuffersNV, DRAWBUFFERSNV) \
    X(RenderbufferStorageMultisampleAPPLE, RENDERBUFFERSTORAGEMULTISAMPLEAPPLE) \
    X(ResolveMultisampleFramebufferAPPLE, RESOLVEMULTISAMPLEFRAMEBUFFERAPPLE) 

// One pointer per list entry, named without the gl prefix, so glBindBuffer is called as
// gGLES2.BindBuffer(...). The struct holds nothing but these pointers: it owns no driver resource,
// and a copy of it is an independent table that can be changed or put back entry by entry.
// LoadGLES2Functions takes its table by reference and so can fill one other than gGLES2. A second
// load overwrites every field, extension pointers included, so a function that can no longer be
// found goes back to null and an entry swapped beforehand is lost.
struct GLES2Functions
{
// Each entry spells its name twice because the preprocessor cannot change case: the first spelling
// makes the field, the second the type. X(BindBuffer, BINDBUFFER) becomes PFNGLBINDBUFFERPROC
// BindBuffer = nullptr; and that type must be declared by the GL headers, so a misspelt second
// name does not compile. A misspelt first name makes a field of that name and shows up at load
// time, when the symbol is looked up and not found. Without the nullptr, a local table that has
// not been loaded would hold indeterminate pointers.
#define GLES2_FUNCTION_FIELD(name, NAME) PFNGL##NAME##PROC name = nullptr;
    // The semicolon that ends each field is part of the macro, so the lists are expanded without
    // separators. List order sets the order of the fields and of the names in the loader's missing
    // text; the loader itself fills the table by name, not by position. A name may stand only once
    // in the two lists together, since a repeat would declare the same field twice.
    GLES2_CORE_FUNCTIONS(GLES2_FUNCTION_FIELD)
    GLES2_EXTENSION_FUNCTIONS(GLES2_FUNCTION_FIELD)
#undef GLES2_FUNCTION_FIELD
};

// The engine's table.
extern GLES2Functions gGLES2;

// Fills the table from the current context's driver. False (with the missing core names listed)
// when a core function cannot be found; missing extension functions stay null.
bool LoadGLES2Functions(GLES2Functions& table, std::string& missing);
