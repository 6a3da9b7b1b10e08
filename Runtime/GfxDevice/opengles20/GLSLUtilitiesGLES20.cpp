/*
 * Holds the name tables that tie GLSL programs to engine inputs, and the helpers that compile
 * shaders, report their logs and upload parameter values. A failed compile goes through
 * PrintGLSLInfoLog, which picks the GL query by log kind. ApplyValueParamsGLES20 works on
 * whichever program is in use, choosing the uniform call from each parameter's row and column
 * counts. GL is reached through the gGLES2 table, which must be loaded first.
 */
#include "Runtime/GfxDevice/opengles20/GLSLUtilitiesGLES20.h"

#include <cstring>

#include "External/vorsel/Library/PropertySheet.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"
#include "Runtime/Utilities/Log.h"

// The placeholder row takes an index but no location, so locations run one behind the row index
// after it: _glesMultiTexCoord0 is row 4, location 3. The source index is the row index plus 1
// throughout.
const GLESAttributeRow kGLESAttributes[kGLESAttributeRowCount] = {
    {"_glesVertex", 0, "Vertex", 1},
    {"_glesColor", 1, "Color", 2},
    {"_glesNormal", 2, "Normal", 3},
    {"_gles_unused__", -1, "", 4},
    {"_glesMultiTexCoord0", 3, "TexCoord", 5},
    {"_glesMultiTexCoord1", 4, "TexCoord1", 6},
    {"_glesMultiTexCoord2", 5, "TexCoord2", 7},
    {"_glesMultiTexCoord3", 6, "TexCoord3", 8},
    {"_glesMultiTexCoord4", 7, "TexCoord4", 9},
    {"_glesMultiTexCoord5", 8, "TexCoord5", 10},
    {"_glesMultiTexCoord6", 9, "TexCoord6", 11},
    {"_glesMultiTexCoord7", 10, "TexCoord7", 12},
};

namespace
{
struct Alias
{
    const char* glslName;
    const char* builtinName;
};

// Names are matched whole, so the order of rows is free even though gl_ModelViewMatrix is a prefix
// of two others. Light entries include the array index and field in the name.
const Alias kGlslBuiltinAliases[] = {
    {"gl_ProjectionMatrix", "glstate_matrix_projection"},
    {"gl_NormalMatrix", "_glesNormalMatrix"},
    {"gl_ModelViewProjectionMatrix", "glstate_matrix_mvp"},
    {"gl_ModelViewMatrixTranspose", "glstate_matrix_transpose_modelview0"},
    {"gl_ModelViewMatrixInverseTranspose", "glstate_matrix_invtrans_modelview0"},
    {"gl_ModelViewMatrix", "glstate_matrix_modelview0"},
    {"gl_TextureMatrix0", "glstate_matrix_texture0"},
    {"gl_TextureMatrix1", "glstate_matrix_texture1"},
    {"gl_TextureMatrix2", "glstate_matrix_texture2"},
    {"gl_TextureMatrix3", "glstate_matrix_texture3"},
    {"gl_TextureMatrix4", "glstate_matrix_texture4"},
    {"gl_TextureMatrix5", "glstate_matrix_texture5"},
    {"gl_TextureMatrix6", "glstate_matrix_texture6"},
    {"gl_TextureMatrix7", "glstate_matrix_texture7"},
    {"_glesLightSource[0].diffuse", "tarnu_LightColor0"},
    {"_glesLightSource[1].diffuse", "tarnu_LightColor1"},
    {"_glesLightSource[2].diffuse", "tarnu_LightColor2"},
    {"_glesLightSource[3].diffuse", "tarnu_LightColor3"},
    {"_glesLightSource[0].position", "tarnu_LightPosition0"},
    {"_glesLightSource[1].position", "tarnu_LightPosition1"},
    {"_glesLightSource[2].position", "tarnu_LightPosition2"},
    {"_glesLightSource[3].position", "tarnu_LightPosition3"},
    {"_glesLightSource[0].spotDirection", "glstate_light0_spotDirection"},
    {"_glesLightSource[1].spotDirection", "glstate_light1_spotDirection"},
    {"_glesLightSource[2].spotDirection", "glstate_light2_spotDirection"},
    {"_glesLightSource[3].spotDirection", "glstate_light3_spotDirection"},
    {"_glesLightSource[0].atten", "tarnu_LightAtten0"},
    {"_glesLightSource[1].atten", "tarnu_LightAtten1"},
    {"_glesLightSource[2].atten", "tarnu_LightAtten2"},
    {"_glesLightSource[3].atten", "tarnu_LightAtten3"},
    {"_glesLightModel.ambient", "glstate_lightmodel_ambient"},
};
// Adding or removing a row means changing this number too.
static_assert(sizeof(kGlslBuiltinAliases) / sizeof(kGlslBuiltinAliases[0]) == 31, "31 aliases");
} // namespace

const char* GlslBuiltinAlias(const char* glslName)
{
    for (const Alias& alias : kGlslBuiltinAliases)
        if (std::strcmp(alias.glslName, glslName) == 0)
            return alias.builtinName;
    // A match points to a string literal, so callers neither free it nor worry about its lifetime.
    return nullptr;
}

void PrintGLSLInfoLog(GLuint object, int mode, const char* source)
{
    // Zeroed so that a query that writes nothing reads as an empty log. GL cuts longer logs to
    // fit, including the terminating null.
    char log[4096] = {};
    switch (mode)
    {
    case kGLSLProgramLog: gGLES2.GetProgramInfoLog(object, sizeof(log), nullptr, log); break;
    case kGLSLVertexShaderLog:
    case kGLSLFragmentShaderLog: gGLES2.GetShaderInfoLog(object, sizeof(log), nullptr, log); break;
    default: LogErrorString("Unknown error type"); return;
    }
    if (log[0] == '\0')
        return;
    if (source != nullptr)
    {
        PrintToConsole("-------- GLSL source: \n");
        PrintLongText(source);
    }
    PrintToConsole("-------- GLSL error: %s\n\n", log);
}

bool CompileShaderGLES20(GLuint shader, const std::string& source)
{
    const char* text = source.c_str();
    // A null length array tells GL the string is null-terminated. GL copies the text, so the
    // source need not outlive the call.
    gGLES2.ShaderSource(shader, 1, &text, nullptr);
    gGLES2.CompileShader(shader);
    // Starting from GL_FALSE makes a query that writes nothing count as a failure.
    GLint compiled = GL_FALSE;
    gGLES2.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return true;
    // The kind is asked of the shader object itself, so callers need not pass it. The object is
    // not deleted on failure; that stays with the caller.
    GLint type = 0;
    gGLES2.GetShaderiv(shader, GL_SHADER_TYPE, &type);
    PrintGLSLInfoLog(shader, type == GL_FRAGMENT_SHADER ? kGLSLFragmentShaderLog : kGLSLVertexShaderLog, text);
    return false;
}

void ApplyValueParamsGLES20(GpuProgramParamSet& params, const Vorsel::PropertySheet* sheet)
{
    // Done before the loop so that the list is not reordered while it is being walked.
    params.EnsureSorted();
    for (const GpuValueParam& param : params.GetValueParams())
    {
        if (param.m_RowCount == 1 && param.m_ColCount == 1)
            gGLES2.Uniform1fv(param.m_Index, 1, Vorsel::PropertySheet::ResolveFloat(sheet, param.m_Name));
        else if (param.m_RowCount == 1)
        {
            const float* vector = Vorsel::PropertySheet::ResolveVector(sheet, param.m_Name)->GetPtr();
            switch (param.m_ColCount)
            {
            case 2: gGLES2.Uniform2fv(param.m_Index, 1, vector); break;
            case 3: gGLES2.Uniform3fv(param.m_Index, 1, vector); break;
            // Takes 4 columns; sizes 2 and 3 need their own calls because GL rejects a vector call
            // that does not match the uniform's declared size.
            default: gGLES2.Uniform4fv(param.m_Index, 1, vector); break;
            }
        }
        else
        {
            int delivered = 0;
            const float* m = Vorsel::PropertySheet::ResolveMatrix(sheet, param.m_Name, 16, delivered);
            if (param.m_RowCount == 3 && param.m_ColCount == 3)
            {
                // The matrix is stored by columns of four, so the 3x3 part skips elements 3, 7 and
                // 11 and the whole last column, 12 to 15, where a transform keeps its translation.
                const float upper[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
                // OpenGL ES 2.0 accepts only GL_FALSE for the transpose argument, so the data must
                // already be in column order.
                gGLES2.UniformMatrix3fv(param.m_Index, 1, GL_FALSE, upper);
            }
            else
                gGLES2.UniformMatrix4fv(param.m_Index, 1, GL_FALSE, m);
        }
    }
}
