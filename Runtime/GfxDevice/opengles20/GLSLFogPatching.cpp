/*
 * Adds fog to a pair of GLSL texts by plain text search and insertion, without parsing them.
 * PatchGLSLForFog first prepends the declarations, then inserts the fog computation after the
 * vertex position statement, and last reroutes the fragment output through a local that is blended
 * and written back. The premultiplied flag indexes each string table, so both texts must be
 * patched with the same value for their varyings to match. Offsets into a text go stale with each
 * insertion, which dictates the order of steps.
 */
#include "Runtime/GfxDevice/opengles20/GLSLFogPatching.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
const char kFragColorLocal[] = "_patchFragColor";
// Kept as an array, not a pointer, because PatchFragmentProgram takes its length with sizeof.
const char kFragColorLocalDeclaration[] = "lowp vec4 _patchFragColor;\n";

const char* const kVertexDeclarations[2] = {
    "uniform highp vec4 _tarnu_FogParams;\nvarying lowp float _tarnu_FogVar;\n",
    "uniform highp vec4 _tarnu_FogParams;\nuniform lowp vec4 _tarnu_FogColor;\n"
    "varying lowp vec4 _tarnu_FogColorPreMul;\nvarying lowp vec4 _tarnu_FogVar;\n"};

const char* const kFragmentDeclarations[2] = {
    "uniform lowp vec4 _tarnu_FogColor;\nvarying lowp float _tarnu_FogVar;\n",
    "varying lowp vec4 _tarnu_FogColorPreMul;\nvarying lowp vec4 _tarnu_FogVar;\n"};

// The fog factor computation by mode (1-3) and variant (blended, premultiplied).
const char* const kFogComputation[3][2] = {
    {"  _tarnu_FogVar = clamp (_tarnu_FogParams.z * gl_Position.z + _tarnu_FogParams.w, 0.0, 1.0);\n",
     "  _tarnu_FogVar = vec4(clamp (_tarnu_FogParams.z * gl_Position.z + _tarnu_FogParams.w, 0.0, 1.0)); _tarnu_FogVar.a = 1.0;\n"
     "  _tarnu_FogColorPreMul = _tarnu_FogColor * (vec4(1.0)-_tarnu_FogVar);\n"},
    {"  float _patchFog = _tarnu_FogParams.y * gl_Position.z;\n"
     "  _tarnu_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n",
     "  float _patchFog = _tarnu_FogParams.y * gl_Position.z;\n"
     "  _tarnu_FogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _tarnu_FogVar.a = 1.0;\n"
     "  _tarnu_FogColorPreMul = _tarnu_FogColor * (vec4(1.0)-_tarnu_FogVar);\n"},
    {"  float _patchFog = _tarnu_FogParams.x * gl_Position.z;\n"
     "  _patchFog = _patchFog * _patchFog;\n"
     "  _tarnu_FogVar = clamp (exp2(-_patchFog), 0.0, 1.0);\n",
     "  float _patchFog = _tarnu_FogParams.x * gl_Position.z;\n"
     "  _patchFog = _patchFog * _patchFog;\n"
     "  _tarnu_FogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _tarnu_FogVar.a = 1.0;\n"
     "  _tarnu_FogColorPreMul = _tarnu_FogColor * (vec4(1.0)-_tarnu_FogVar);\n"}};

const char* const kFogBlend[2] = {
    "  _patchFragColor.rgb = mix (_tarnu_FogColor.rgb, _patchFragColor.rgb, _tarnu_FogVar); ",
    "  _patchFragColor = _patchFragColor * _tarnu_FogVar + _tarnu_FogColorPreMul; "};

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || (c >= 10 && c <= 13); }

// Where the local colour is declared: just after the nearest '{' or ';' before the first write,
// past any white space, so the declaration opens the statement that writes the output.
size_t LocalDeclarationPosition(const std::string& text, size_t firstWrite)
{
    // The prepended declarations contain a ';', so this backward scan finds a stop before the
    // start of the text. In "{\n  _patchFragColor = c;" it stops at '{', then skips the line break
    // and two spaces to the name.
    size_t position = firstWrite;
    while (position > 0 && text[position] != '{' && text[position] != ';')
        --position;
    ++position;
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    return position;
}

bool PatchVertexProgram(std::string& text, FogMode mode, bool premultiplied)
{
    size_t position = text.find("gl_Position");
    ERROR_RETURN_IF(position == std::string::npos, "Fog patching failed: vertex program does not write gl_Position", false);
    // The computation reads gl_Position.z, so it has to follow the statement that sets it. Text
    // that ends there lacks even the closing brace of main.
    ERROR_RETURN_IF(!SkipPastStatementEnd(text, position), "Fog patching failed: vertex program ends after its gl_Position statement", false);
    // The range check also keeps mode - 1 within the table's rows 0 to 2.
    if (mode >= kFogLinear && mode <= kFogExp2)
        text.insert(position, kFogComputation[mode - 1][premultiplied]);
    return true;
}

bool PatchFragmentProgram(std::string& text, bool premultiplied)
{
    const char* output = "gl_FragData[0]";
    size_t firstWrite = text.find(output);
    if (firstWrite == std::string::npos)
    {
        output = "gl_FragColor";
        firstWrite = text.find(output);
    }
    ERROR_RETURN_IF(firstWrite == std::string::npos, "Fog patching failed: fragment program writes neither gl_FragData[0] nor gl_FragColor", false);
    // The first occurrence keeps its offset, so firstWrite stays valid. This must precede the
    // write-back, whose real output name would otherwise be replaced too.
    ReplaceAllOccurrences(text, output, kFragColorLocal);

    size_t statementEnd = firstWrite;
    ERROR_RETURN_IF(!SkipPastStatementEnd(text, statementEnd), "Fog patching failed: fragment program ends after its colour output statement", false);

    size_t declaration = LocalDeclarationPosition(text, firstWrite);
    text.insert(declaration, kFragColorLocalDeclaration);
    // The declaration went in at or before firstWrite, so the statement end moves by its full
    // length; the - 1 leaves out the terminating null.
    statementEnd += sizeof(kFragColorLocalDeclaration) - 1;

    std::string writeBack = kFogBlend[premultiplied];
    writeBack += output;
    writeBack += " = _patchFragColor;\n";
    text.insert(statementEnd, writeBack);
    return true;
}
} // namespace

bool PatchGLSLForFog(std::string& vertexText, std::string& fragmentText, FogMode mode, bool premultiplied)
{
    vertexText.insert(0, kVertexDeclarations[premultiplied]);
    fragmentText.insert(0, kFragmentDeclarations[premultiplied]);
    // The fragment text is left with just its declarations when the vertex text fails.
    return PatchVertexProgram(vertexText, mode, premultiplied) && PatchFragmentProgram(fragmentText, premultiplied);
}

// Meant for the text before patching, since a patched text already holds the fog varyings and
// would count them twice. With a limit of 8, six occurrences pass (6 + 2) and seven do not.
bool VaryingCountWithinLimit(const std::string& vertexText)
{
    int count = 0;
    for (size_t position = vertexText.find("varying "); position != std::string::npos;
         position = vertexText.find("varying ", position + 1))
        ++count;
    return count + 2 <= gGraphicsCaps.maxVaryings;
}

bool IsArrayUniformName(const char* name, size_t length, int arraySize, bool& endsInZero)
{
    endsInZero = length >= 4 && name[length - 3] == '[' && name[length - 2] == '0' && name[length - 1] == ']';
    // Either sign is enough: "weights" with size 4 and "weights[0]" with size 1 both count as
    // arrays.
    return arraySize > 1 || endsInZero;
}

bool SkipPastStatementEnd(const std::string& text, size_t& position)
{
    size_t semicolon = text.find(';', position);
    if (semicolon == std::string::npos)
    {
        position = text.size();
        return false;
    }
    position = semicolon + 1;
    while (position < text.size() && IsLineBreak(text[position]))
        ++position;
    // In "a;\n}" the position moves from 0 to 3, the brace, and the result is true; without the
    // brace it would equal the size and the result be false.
    return position < text.size();
}
