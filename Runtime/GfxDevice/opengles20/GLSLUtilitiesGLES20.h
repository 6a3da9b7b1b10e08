#pragma once
// What the GLSL programs of passes and the generated fixed-function programs share: the fixed
// attribute table, the GLSL-name aliases of built-in parameters, shader compilation and the
// printing of info logs.

#include <string>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

class GpuProgramParamSet;
namespace Vorsel
{
class PropertySheet;
}

struct GLESAttributeRow
{
    const char* name;
    int location; // -1: a placeholder that is never bound
    const char* channelName;
    int sourceIndex; // the input the sub-program's channel bindings record
};
enum { kGLESAttributeRowCount = 12 };
extern const GLESAttributeRow kGLESAttributes[kGLESAttributeRowCount];

// The built-in parameter name of a GLSL uniform name ("gl_ModelViewMatrix" ->
// "glstate_matrix_modelview0"), or null when it has none.
const char* GlslBuiltinAlias(const char* glslName);

enum GLSLInfoLogMode
{
    kGLSLVertexShaderLog = 0,
    kGLSLFragmentShaderLog = 1,
    kGLSLProgramLog = 2
};
// Prints a non-empty log, after the source when one is given.
void PrintGLSLInfoLog(GLuint object, int mode, const char* source);
// Compiles one source string into the shader; false (log printed with the source) on failure.
bool CompileShaderGLES20(GLuint shader, const std::string& source);
// Uploads every value parameter of the set (the program must be in use) from the sheet, which
// resolves built-in names to the device's built-in values: a single float, a vector of 2 to 4
// floats, or a 3x3 or 4x4 matrix.
void ApplyValueParamsGLES20(GpuProgramParamSet& params, const Vorsel::PropertySheet* sheet);
