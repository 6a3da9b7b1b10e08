/*
 * Turns a shader text with VERTEX and FRAGMENT blocks into a linked GL program, and on demand into
 * a further program for a fog mode. Construction splits the text, binds attributes, links variant
 * 0 and collects its uniforms into the owner's parameter set 0. When a program is applied, the
 * current fog picks the variant, which is linked from the saved texts on first use; then values,
 * textures and fog uniforms are sent. If a variant cannot be built, the base program stands in.
 * Variants copy the base program's attribute locations, so one set of channel bindings serves
 * them.
 */
#include "Runtime/GfxDevice/opengles20/GlslGpuProgramGLES20.h"

#include <cstring>
#include <vector>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles20/GLSLFogPatching.h"
#include "Runtime/GfxDevice/opengles20/GLSLUtilitiesGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// CollectGlslUniforms leaves these two uniforms out of the parameter sets; GetGlslFogVariant looks
// up their locations and ApplyGlslProgramGLES20 fills them from the device's fog.
const char kFogParamsName[] = "_tarnu_FogParams";
const char kFogColorName[] = "_tarnu_FogColor";
const int kMaxUniformArraySize = 99;
const int kTangentComponent = 5;

int CountOccurrences(const std::string& text, const char* word)
{
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// The cast is unchecked, so a GLES20 device must be current whenever a program is built.
GfxDeviceGLES20& Device() { return static_cast<GfxDeviceGLES20&>(CurrentGfxDevice()); }

// Every active attribute of the base program keeps its location in another variant.
void CopyAttributeLocations(GLuint from, GLuint to)
{
    GLint count = 0;
    gGLES2.GetProgramiv(from, GL_ACTIVE_ATTRIBUTES, &count);
    char name[1024];
    for (GLint i = 0; i < count; ++i)
    {
        GLint size = 0;
        GLenum type = 0;
        gGLES2.GetActiveAttrib(from, GLuint(i), sizeof(name), nullptr, &size, &type, name);
        const GLint location = gGLES2.GetAttribLocation(from, name);
        // GL reports -1 for built-in attributes, which cannot be bound. The bindings take effect
        // at the next link, so this has to run before LinkProgram.
        if (location != -1)
            gGLES2.BindAttribLocation(to, GLuint(location), name);
    }
}

void PrintShaderSource(GLuint shader, const char* title)
{
    GLint length = 0;
    gGLES2.GetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    // The reported length is 0 for a shader without source; the extra zeroed byte keeps the text
    // terminated even then.
    std::vector<char> source(size_t(length > 0 ? length : 0) + 1, '\0');
    gGLES2.GetShaderSource(shader, GLsizei(source.size()), nullptr, source.data());
    PrintToConsole("%s", title);
    PrintLongText(source.data());
}

// A result of 0 means no float scalar or vector; AddValueUniform then tries the matrices and drops
// types that match neither, such as integers.
int VectorColumns(GLenum type)
{
    switch (type)
    {
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 0;
    }
}

// One value uniform (or one element of an array) into the set.
void AddValueUniform(GpuProgramParamSet& params, GLenum type, GLint location, const char* name)
{
    if (const int columns = VectorColumns(type))
        params.AddVectorParam(location, columns, name);
    else if (type == GL_FLOAT_MAT3)
        params.AddMatrixParam(location, name, 3, 3);
    else if (type == GL_FLOAT_MAT4)
        params.AddMatrixParam(location, name, 4, 4);
}
} // namespace

// Moves the text between the opening line's name and the matching #endif into block and cuts the
// whole condition out of text. If the condition is missing or never closed, block is empty and
// text is unchanged.
void ExtractGLSLBlock(const char* name, std::string& text, std::string& block)
{
    block.clear();
    const std::string opening = std::string("#ifdef ") + name;
    const size_t start = text.find(opening);
    if (start == std::string::npos)
        return;
    const size_t bodyStart = start + opening.size();
    size_t position = bodyStart;
    int depth = 1;
    while (true)
    {
        const size_t endif = text.find("#endif", position);
        if (endif == std::string::npos)
            return;
        // Searching for "#if" also finds #ifdef and #ifndef. An opening before the next #endif
        // raises the depth: with one nested condition it goes 1, 2, 1, 0, and the block ends at
        // the second #endif. Resuming one character further keeps the same keyword from matching
        // twice.
        const size_t nestedIf = text.find("#if", position);
        if (nestedIf != std::string::npos && nestedIf < endif)
        {
            ++depth;
            position = nestedIf + 1;
            continue;
        }
        if (--depth == 0)
        {
            block = text.substr(bodyStart, endif - bodyStart);
            // The closing keyword and the character after it (normally its line break) go too.
            const size_t after = std::min(text.size(), endif + std::strlen("#endif") + 1);
            // The limit on after matters when #endif ends the text: substr throws if its start
            // lies past the end.
            text = text.substr(0, start) + text.substr(after);
            return;
        }
        position = endif + 1;
    }
}

// Gives each listed attribute whose name occurs in the vertex text its fixed location and records
// in the channels which source feeds it. GL reads these bindings only when linking, so a call
// after LinkProgram would change nothing until the next link.
void BindGLESAttributes(const std::string& vertexText, VertexChannelBindings& channels, GLuint program)
{
    for (const GLESAttributeRow& row : kGLESAttributes)
    {
        if (row.location < 0 || vertexText.find(row.name) == std::string::npos)
            continue;
        if (row.location >= gGraphicsCaps.maxVertexAttribs)
        {
            LogErrorString("Shader uses too many vertex attributes for this platform");
            break;
        }
        gGLES2.BindAttribLocation(program, GLuint(row.location), row.name);
        const int component = VertexComponentFromName(row.channelName);
        if (component >= 0)
            channels.Bind(component, row.sourceIndex);
    }
    if (CountOccurrences(vertexText, "TANGENT") < 2)
        return;
    // Sources 7 to 11 pair with locations 5 to 9, and the first one still unbound takes the
    // tangent: with 7 occupied and 8 free, the attribute goes to location 6.
    for (int source = 7; source <= 11; ++source)
    {
        if (channels.GetSourceForTarget(source) != VertexChannelBindings::kUnbound)
            continue;
        channels.Bind(kTangentComponent, source);
        gGLES2.BindAttribLocation(program, GLuint(source - 2), "_glesTANGENT");
        return;
    }
}

void CollectGlslUniforms(GfxDeviceGLES20& device, GLuint program, GpuProgramParamSet& params)
{
    // Uniform1i below writes to the current program, so this one has to be made current first, and
    // it stays so afterwards.
    device.UseGLProgramCached(program);
    GLint count = 0;
    gGLES2.GetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    char name[1024];
    for (GLint i = 0; i < count; ++i)
    {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        gGLES2.GetActiveUniform(program, GLuint(i), sizeof(name), &length, &size, &type, name);
        if (std::strcmp(name, kFogParamsName) == 0 || std::strcmp(name, kFogColorName) == 0 ||
            std::strncmp(name, "gl_", 3) == 0)
            continue;
        const char* alias = GlslBuiltinAlias(name);
        const std::string parameter = alias != nullptr ? alias : name;
        const GLint location = gGLES2.GetUniformLocation(program, name);

        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW_EXT)
        {
            // Texture uniforms take units 0, 1, 2 ... in the order GL lists them.
            const int unit = int(params.GetTextureParams().size());
            // GL keeps the unit as part of the program, so a later draw only has to bind each
            // texture to the matching unit.
            gGLES2.Uniform1i(location, unit);
            params.AddTextureParam(location, unit, parameter.c_str(), type == GL_SAMPLER_CUBE ? kTexDimCube : kTexDim2D);
            continue;
        }
        bool endsInZero = false;
        if (!IsArrayUniformName(name, size_t(length), size, endsInZero) || size < 2)
        {
            AddValueUniform(params, type, location, parameter.c_str());
            continue;
        }
        if (size > kMaxUniformArraySize)
        {
            LogErrorString("GLSL: array sizes larger than 99 not supported");
            size = kMaxUniformArraySize;
        }
        std::string base = name;
        if (endsInZero)
            base.resize(base.size() - 3);
        // GL reports an array once, with its size. Each element becomes a parameter of its own
        // without brackets: "weights[0]" of size 3 gives weights0, weights1 and weights2, located
        // through weights[0] to weights[2].
        for (int element = 0; element < size; ++element)
        {
            const std::string glName = base + "[" + std::to_string(element) + "]";
            AddValueUniform(params, type, gGLES2.GetUniformLocation(program, glName.c_str()),
                            (base + std::to_string(element)).c_str());
        }
    }
    params.EnsureSorted();
}

GlslGpuProgramGLES20::GlslGpuProgramGLES20(Vorsel::SubProgram& owner, const std::string& source)
    : GpuProgramGL(source), m_Owner(owner)
{
    m_GpuProgramType = kGpuProgramTypeGLSLES20;
    owner.SetParamSetCount(true);
    // An empty source leaves the object without a program but not marked as unsupported;
    // ApplyGlslProgramGLES20 then returns at once.
    if (source.empty())
        return;
    if (!CompileBase(source, owner.GetChannels()))
    {
        m_NotSupported = true;
        return;
    }
    GpuProgramParamSet& params = owner.GetParamSet(0);
    CollectGlslUniforms(Device(), m_Programs[0], params);
    if (int(params.GetTextureParams().size()) > gGraphicsCaps.maxTexImageUnits)
        m_NotSupported = true;
}

GlslGpuProgramGLES20::~GlslGpuProgramGLES20()
{
    for (int variant = 0; variant < kFogVariantCount; ++variant)
        DeleteVariant(variant);
}

void GlslGpuProgramGLES20::DeleteVariant(int variant)
{
    if (m_VertexShaders[variant] != 0)
        gGLES2.DeleteShader(m_VertexShaders[variant]);
    if (m_FragmentShaders[variant] != 0)
        gGLES2.DeleteShader(m_FragmentShaders[variant]);
    if (m_Programs[variant] != 0)
        gGLES2.DeleteProgram(m_Programs[variant]);
    // Zeroed names make a second call do nothing, so the destructor can run over variants that
    // were already deleted or never built.
    m_VertexShaders[variant] = m_FragmentShaders[variant] = m_Programs[variant] = 0;
}

GpuProgramParamSet& GlslGpuProgramGLES20::GetParamSet(int variant) { return m_Owner.GetParamSet(variant); }

bool GlslGpuProgramGLES20::CompileBase(const std::string& text, VertexChannelBindings& channels)
{
    if (!gGraphicsCaps.hasGLSL)
        return false;
    m_Programs[0] = gGLES2.CreateProgram();
    std::string rest = text, vertexPart, fragmentPart;
    ExtractGLSLBlock("VERTEX", rest, vertexPart);
    ExtractGLSLBlock("FRAGMENT", rest, fragmentPart);
    // Both blocks are out of the shared text by now, so each stage gets the common part plus its
    // own block and not the other's.
    const std::string vertexText = rest + vertexPart;
    const std::string fragmentText = rest + fragmentPart;
    if (LinkGlslVariant(0, vertexText, fragmentText, channels))
    {
        // Saved only on success: an empty fragment text tells GetGlslFogVariant that there is no
        // base to patch. The precision line is not included, because LinkGlslVariant adds it for
        // each variant.
        m_VertexText = vertexText;
        m_FragmentText = fragmentText;
        return true;
    }
    PrintGLSLInfoLog(m_Programs[0], kGLSLProgramLog, nullptr);
    if (m_VertexShaders[0] != 0)
        PrintShaderSource(m_VertexShaders[0], "Vertex Shader:\n");
    if (m_FragmentShaders[0] != 0)
        PrintShaderSource(m_FragmentShaders[0], "Fragment Shader:\n");
    return false;
}

// Expects m_Programs[variant] to exist already. A failure leaves the shaders made so far in their
// slots, where CompileBase can print them and DeleteVariant can free them.
bool GlslGpuProgramGLES20::LinkGlslVariant(int variant, const std::string& vertexText, const std::string& fragmentText,
                                           VertexChannelBindings& channels)
{
    const GLuint program = m_Programs[variant];
    m_VertexShaders[variant] = gGLES2.CreateShader(GL_VERTEX_SHADER);
    // The base program chooses the locations and fills the channels; a fog variant copies the
    // locations, so the same vertex setup fits either. Both must happen before LinkProgram.
    if (variant == 0)
        BindGLESAttributes(vertexText, channels, program);
    else
        CopyAttributeLocations(m_Programs[0], program);
    if (!CompileShaderGLES20(m_VertexShaders[variant], vertexText))
    {
        PrintToConsole("GLES20: failed to compile vertex shader:\n%s\n", vertexText.c_str());
        return false;
    }
    m_FragmentShaders[variant] = gGLES2.CreateShader(GL_FRAGMENT_SHADER);
    // OpenGL ES gives fragment shaders no default float precision, so one is stated ahead of the
    // text.
    const std::string precise =
        (gGraphicsCaps.rendererIsTegra ? "precision highp float;\n" : "precision mediump float;\n") + fragmentText;
    if (!CompileShaderGLES20(m_FragmentShaders[variant], precise))
    {
        PrintToConsole("GLES20: failed to compile fragment shader:\n%s\n", precise.c_str());
        return false;
    }
    gGLES2.AttachShader(program, m_VertexShaders[variant]);
    gGLES2.AttachShader(program, m_FragmentShaders[variant]);
    gGLES2.LinkProgram(program);
    GLint linked = GL_FALSE;
    gGLES2.GetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

// Returns the variant to draw with: the mode's own number, or 0 for the base program when the mode
// is out of range or its variant cannot be built. Building waits for the first request, and a
// failure is remembered so that the same patch and link are not tried again on each draw.
int GlslGpuProgramGLES20::GetGlslFogVariant(int fogMode)
{
    if (fogMode <= 0 || fogMode >= kFogVariantCount || m_VariantFailed[fogMode] || m_FragmentText.empty())
        return 0;
    if (m_Programs[fogMode] != 0)
        return fogMode;
    std::string vertexText = m_VertexText, fragmentText = m_FragmentText;
    if (!PatchGLSLForFog(vertexText, fragmentText, FogMode(fogMode), VaryingCountWithinLimit(vertexText)))
    {
        m_VariantFailed[fogMode] = true;
        return 0;
    }
    m_Programs[fogMode] = gGLES2.CreateProgram();
    if (!LinkGlslVariant(fogMode, vertexText, fragmentText, m_Owner.GetChannels()))
    {
        DeleteVariant(fogMode);
        m_VariantFailed[fogMode] = true;
        return 0;
    }
    CollectGlslUniforms(Device(), m_Programs[fogMode], m_Owner.GetParamSet(fogMode));
    m_FogParamsLocations[fogMode] = gGLES2.GetUniformLocation(m_Programs[fogMode], kFogParamsName);
    m_FogColorLocations[fogMode] = gGLES2.GetUniformLocation(m_Programs[fogMode], kFogColorName);
    return fogMode;
}

int ApplyGlslProgramGLES20(GfxDeviceGLES20& device, GlslGpuProgramGLES20& program, const Vorsel::PropertySheet* sheet)
{
    if (program.GetGLProgram(0) == 0)
        return 0;
    const GfxFogParams& fog = device.GetState().fog;
    const int variant = program.GetGlslFogVariant(int(fog.mode));
    // Choosing the variant may build a program and make it current while its uniforms are
    // collected, so this call comes after the choice and before any uniform is sent.
    device.UseGLProgramCached(program.GetGLProgram(variant));

    GpuProgramParamSet& params = program.GetParamSet(variant);
    ApplyValueParamsGLES20(params, sheet);
    int unit = 0;
    for (const GpuTextureParam& param : params.GetTextureParams())
    {
        TexEnv* texEnv = Vorsel::PropertySheet::ResolveTexEnv(sheet, param.m_Name, param.m_Dimension);
        if (texEnv != nullptr)
        {
            TexEnvBinding binding;
            TexEnv::PrepareBinding(*texEnv, unit, sheet, binding);
            ApplyTexEnvBinding(unit, unit, binding);
        }
        // The unit advances even when no texture was found, since CollectGlslUniforms numbered the
        // samplers by their place in the list; otherwise later textures would land one unit too
        // low.
        ++unit;
    }
    if (variant > 0)
    {
        // A uniform that is not active in the linked program has location -1 and is skipped.
        if (program.GetFogColorLocation(variant) != -1)
            gGLES2.Uniform4fv(program.GetFogColorLocation(variant), 1, fog.color.GetPtr());
        if (program.GetFogParamsLocation(variant) != -1)
            gGLES2.Uniform4fv(program.GetFogParamsLocation(variant), 1, FogParamsVector(fog).GetPtr());
    }
    return variant;
}
