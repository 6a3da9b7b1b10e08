/*
 * Builds and caches the GL programs that stand in for the fixed-function pipeline, one per state
 * key. A request looks in the program cache first; on a miss it takes a vertex and a fragment
 * shader from their own caches, generating and compiling what is not there, and links them. A new
 * program then points its samplers at texture units and records its float uniforms in its
 * parameter set. Programs hold the shader names without owning them.
 */
#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"

#include <map>
#include <memory>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionShaderGenGLES20.h"
#include "Runtime/GfxDevice/opengles20/GLSLUtilitiesGLES20.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct FixedFunctionCaches
{
    // The three maps order the same key type differently, so one shader can serve several
    // programs. A shader ordering must tell apart keys whose generated source differs, because the
    // first key to arrive decides the text that later equal keys get.
    std::map<FixedFunctionStateGLES20, std::unique_ptr<FixedFunctionProgramGLES20>, FixedFunctionKeyLess> programs;
    std::map<FixedFunctionStateGLES20, GLuint, VertexShaderKeyLess> vertexShaders;
    std::map<FixedFunctionStateGLES20, GLuint, FragmentShaderKeyLess> fragmentShaders;
};

FixedFunctionCaches& Caches()
{
    static FixedFunctionCaches caches;
    return caches;
}

// A shader of the key from the cache, or generated, compiled and cached (also when it failed).
template<class Cache>
GLuint CachedShader(Cache& cache, const FixedFunctionStateGLES20& key, GLenum type,
                    std::string (*generate)(const FixedFunctionStateGLES20&))
{
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    // The compile result is not looked at here; a shader that did not compile makes the link in
    // the program's constructor fail.
    const GLuint shader = gGLES2.CreateShader(type);
    CompileShaderGLES20(shader, generate(key));
    cache.emplace(key, shader);
    return shader;
}

// The key's fields, for the one report of a program that failed.
std::string DescribeKey(const FixedFunctionStateGLES20& key)
{
    std::string text = "lighting " + std::to_string(key.lightingEnabled) + ", specular " +
                       std::to_string(key.specularEnabled) + ", directional only " +
                       std::to_string(key.onlyDirectionalLights) + ", lights " + std::to_string(key.lightCount) +
                       ", fog " + std::to_string(key.fogMode) + ", alpha test " + std::to_string(key.alphaTest) +
                       ", uniform colour " + std::to_string(key.useUniformInsteadOfVertexColor) +
                       ", colour material " + std::to_string(key.useVertexColorAsAmbientAndDiffuse) + "/" +
                       std::to_string(key.useVertexColorAsEmission) + ", units " + std::to_string(key.texUnitCount);
    char unit[96];
    for (int i = 0; i < key.texUnitCount && i < 8; ++i)
    {
        snprintf(unit, sizeof(unit), "; unit %d: cube %d, texgen %d, combiners %08x/%08x", i, int(key.texUnitCube[i]),
                 int(key.texUnitGen[i]), unsigned(key.texUnitColorCombiner[i]), unsigned(key.texUnitAlphaCombiner[i]));
        text += unit;
    }
    return text;
}
} // namespace

FixedFunctionProgramGLES20::FixedFunctionProgramGLES20(GLuint vertexShader, GLuint fragmentShader)
    : m_Program(0), m_VertexShader(vertexShader), m_FragmentShader(fragmentShader)
{
    if (!gGraphicsCaps.hasGLSL)
        return;
    m_Program = gGLES2.CreateProgram();
    // Bindings take effect only at link time, so they come before LinkProgram. Rows outside 0 to
    // maxVertexAttribs - 1 are left to the linker.
    for (const GLESAttributeRow& row : kGLESAttributes)
        if (row.location >= 0 && row.location < gGraphicsCaps.maxVertexAttribs)
            gGLES2.BindAttribLocation(m_Program, GLuint(row.location), row.name);
    gGLES2.AttachShader(m_Program, vertexShader);
    gGLES2.AttachShader(m_Program, fragmentShader);
    gGLES2.LinkProgram(m_Program);
    GLint linked = GL_FALSE;
    gGLES2.GetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        // The log belongs to the program object, so it is printed before the delete. Setting
        // m_Program back to 0 marks the failure and keeps the destructor from deleting again.
        PrintGLSLInfoLog(m_Program, kGLSLProgramLog, nullptr);
        gGLES2.DeleteProgram(m_Program);
        m_Program = 0;
        return;
    }
    RegisterUniforms();
}

FixedFunctionProgramGLES20::~FixedFunctionProgramGLES20()
{
    if (m_Program != 0)
        gGLES2.DeleteProgram(m_Program);
}

void FixedFunctionProgramGLES20::RegisterUniforms()
{
    // Uniform1i writes to the current program, so this one is made current for the setup and the
    // previous one is put back at the end.
    GLint previous = 0;
    gGLES2.GetIntegerv(GL_CURRENT_PROGRAM, &previous);
    gGLES2.UseProgram(m_Program);
    char name[1024];
    for (int unit = 0; unit < 8; ++unit)
    {
        // u_sampler3 gets the value 3 and so reads texture unit 3. Units the shader does not
        // sample give location -1 and are skipped.
        snprintf(name, sizeof(name), "u_sampler%d", unit);
        const GLint location = gGLES2.GetUniformLocation(m_Program, name);
        if (location != -1)
            gGLES2.Uniform1i(location, unit);
    }

    GLint count = 0;
    gGLES2.GetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        GLint size = 0;
        GLenum type = 0;
        gGLES2.GetActiveUniform(m_Program, GLuint(i), sizeof(name), nullptr, &size, &type, name);
        const char* alias = GlslBuiltinAlias(name);
        const char* parameter = alias != nullptr ? alias : name;
        // GL knows the uniform by its own name, so the location is asked with that, while the
        // parameter is stored under the alias if there is one.
        const GLint location = gGLES2.GetUniformLocation(m_Program, name);
        switch (type)
        {
        case GL_FLOAT: m_Params.AddVectorParam(location, 1, parameter); break;
        case GL_FLOAT_VEC2: m_Params.AddVectorParam(location, 2, parameter); break;
        case GL_FLOAT_VEC3: m_Params.AddVectorParam(location, 3, parameter); break;
        case GL_FLOAT_VEC4: m_Params.AddVectorParam(location, 4, parameter); break;
        case GL_FLOAT_MAT3: m_Params.AddMatrixParam(location, parameter, 3, 3); break;
        case GL_FLOAT_MAT4: m_Params.AddMatrixParam(location, parameter, 4, 4); break;
        default: break;
        }
    }
    m_Params.EnsureSorted();
    gGLES2.UseProgram(GLuint(previous));
}

FixedFunctionProgramGLES20& GetFixedFunctionProgram(const FixedFunctionStateGLES20& key)
{
    FixedFunctionCaches& caches = Caches();
    auto found = caches.programs.find(key);
    // Failures are found here too, so callers must check GetGLProgram() for 0. The reference
    // survives the adding of other keys, as map insertion moves no element, and ends with
    // ClearFixedFunctionCaches.
    if (found != caches.programs.end())
        return *found->second;
    const GLuint vertex = CachedShader(caches.vertexShaders, key, GL_VERTEX_SHADER, &BuildVertexShaderGLES20);
    const GLuint fragment = CachedShader(caches.fragmentShaders, key, GL_FRAGMENT_SHADER, &BuildFragmentShaderGLES20);
    auto program = std::make_unique<FixedFunctionProgramGLES20>(vertex, fragment);
    if (program->GetGLProgram() == 0)
        LogErrorString("Fixed-function program failed to build; draws of this state are skipped (" + DescribeKey(key) +
                       ")");
    return *caches.programs.emplace(key, std::move(program)).first->second;
}

void ClearFixedFunctionCaches(bool deleteGLObjects)
{
    FixedFunctionCaches& caches = Caches();
    if (deleteGLObjects)
    {
        // GL keeps an attached shader until its program goes, so shaders may be deleted before
        // programs.clear().
        for (const auto& entry : caches.vertexShaders)
            gGLES2.DeleteShader(entry.second);
        for (const auto& entry : caches.fragmentShaders)
            gGLES2.DeleteShader(entry.second);
    }
    else
        for (auto& entry : caches.programs)
            entry.second->ForgetGLProgram();
    // Runs the program destructors, which call DeleteProgram unless the name was forgotten above;
    // with deleteGLObjects the owning context must therefore be current.
    caches.programs.clear();
    caches.vertexShaders.clear();
    caches.fragmentShaders.clear();
}

size_t FixedFunctionProgramCount() { return Caches().programs.size(); }
size_t FixedFunctionVertexShaderCount() { return Caches().vertexShaders.size(); }
size_t FixedFunctionFragmentShaderCount() { return Caches().fragmentShaders.size(); }
