#pragma once
// Generated fixed-function programs and the process-wide caches of them and of their shaders.
// Shaders and programs live until ClearFixedFunctionCaches (context resources released); nothing
// is evicted. A program that failed to link stays cached as a failure: it is reported once with
// its key, and the draws of that state are skipped instead of running with no program.

#include "Runtime/GfxDevice/opengles20/FixedFunctionStateGLES20.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"

namespace Vorsel
{
class PropertySheet;
}

class FixedFunctionProgramGLES20
{
public:
    // Links the two shaders (owned by the caches) with the fixed attribute locations.
    FixedFunctionProgramGLES20(GLuint vertexShader, GLuint fragmentShader);
    ~FixedFunctionProgramGLES20();
    FixedFunctionProgramGLES20(const FixedFunctionProgramGLES20&) = delete;
    FixedFunctionProgramGLES20& operator=(const FixedFunctionProgramGLES20&) = delete;

    // 0 when linking failed.
    GLuint GetGLProgram() const { return m_Program; }
    GLuint GetVertexShader() const { return m_VertexShader; }
    GLuint GetFragmentShader() const { return m_FragmentShader; }
    // Its uniforms; the per-object matrices in the set's built-in record.
    GpuProgramParamSet& GetParamSet() { return m_Params; }
    const GpuProgramParamSet& GetParamSet() const { return m_Params; }
    // The context that owned the program is gone: destruction deletes nothing.
    void ForgetGLProgram() { m_Program = 0; }

private:
    void RegisterUniforms();

    GLuint m_Program;
    GLuint m_VertexShader;
    GLuint m_FragmentShader;
    GpuProgramParamSet m_Params;
};

// The cached program of a key, generating and compiling what is missing.
FixedFunctionProgramGLES20& GetFixedFunctionProgram(const FixedFunctionStateGLES20& key);
// Empties the caches. With deleteGLObjects every cached shader and program is deleted first; a
// lost context's names are only forgotten, since the same names may already name objects of the
// new context.
void ClearFixedFunctionCaches(bool deleteGLObjects);
// Cache sizes, for tests and statistics.
size_t FixedFunctionProgramCount();
size_t FixedFunctionVertexShaderCount();
size_t FixedFunctionFragmentShaderCount();
