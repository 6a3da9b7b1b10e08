/*
 * Writes the GLSL ES source of the vertex and fragment shader that reproduce one fixed-function
 * state. The vertex side emits transform, texture coordinate, fog and lighting code as the key
 * asks; the fragment side samples the units in order, runs their combiners, then applies fog and
 * the alpha test. Combiners arrive as packed 32-bit words, which the small field readers take
 * apart and WriteCombinerStatement turns into one assignment. The two shaders are generated apart,
 * so the names and types of their varyings must be kept in step by hand.
 */
#include "Runtime/GfxDevice/opengles20/FixedFunctionShaderGenGLES20.h"

#include <sstream>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* MatrixName(int objectMatrix) { return BuiltinObjectMatrixName(objectMatrix); }
// Adding the unit to the first id relies on the texture matrix ids being consecutive;
// LightVectorName relies on the same for the light vectors.
const char* TextureMatrixName(int unit) { return BuiltinObjectMatrixName(kShaderObjMatTexture0 + unit); }
const char* LightVectorName(int base, int light) { return BuiltinVectorName(base + light); }

bool IsCube(const FixedFunctionStateGLES20& key, int unit) { return key.texUnitCube[unit]; }

// ---- CombinerWord fields ----
int Arg1Source(uint32_t word) { return word & 3; }
// The word holds, from the low bit up: argument 1 source (2 bits) and operand (6), the operation
// (7), the blend-form flag (bit 15), argument 0 source (2) and operand (6), and the scale (8).
// Example: 0x01010100 has scale 1, argument 0 source 1 (texture), operation 1 (modulate) and
// argument 1 source 0 (prev), so over rgba it becomes "color = (texture).rgba * (prev).rgba;".
int Arg1Operand(uint32_t word) { return (word >> 2) & 0x3F; }
int Arg0Source(uint32_t word) { return (word >> 16) & 3; }
int Arg0Operand(uint32_t word) { return (word >> 18) & 0x3F; }
int Scale(uint32_t word) { return int(word >> 24); }
bool IsBlendForm(uint32_t word) { return (word & 0x8000u) != 0; }
int PlainOperation(uint32_t word) { return (word >> 8) & 0x7F; }
// In blend form the operation bits are reused for a third argument, the interpolant, and a two-bit
// kind, so these three readers mean something only when IsBlendForm is true.
int InterpolantSource(uint32_t word) { return (word >> 8) & 3; }
// Gives odd codes only: field 0 becomes operand 1, alpha, and field 1 becomes operand 3, one minus
// alpha.
int InterpolantOperand(uint32_t word) { return 1 + 2 * ((word >> 11) & 3); }
int BlendKind(uint32_t word) { return (word >> 13) & 3; }

enum
{
    // PlainOperation's result is compared with these values directly, so they are part of the word
    // format and cannot be renumbered.
    kOpReplace = 0, kOpModulate = 1, kOpAdd = 2, kOpAddSigned = 3, kOpSubtract = 4, kOpLerp = 5,
    kOpDot3 = 6, kOpDot3RGBA = 7, kOpMultiplyAdd = 8, kOpMultiplySubtract = 9
};

// Brings both forms to one operation code, so the statement writer needs a single switch. Example:
// 0x01018100 has bit 15 set and kind 0, so it is a lerp.
int CombinerOperation(uint32_t word)
{
    if (!IsBlendForm(word))
        return PlainOperation(word);
    switch (BlendKind(word))
    {
    case 1: return kOpMultiplyAdd;
    case 3: return kOpMultiplySubtract;
    case 2: LogErrorString("Combiner function not supported by OpenGLES, defaulting to LERP!"); return kOpLerp;
    default: return kOpLerp;
    }
}

const char* ChannelSwizzle(CombinerChannel channel, int operand)
{
    // Operands 0 to 3 are colour, alpha, one minus colour and one minus alpha. The swizzle covers
    // only the alpha part of that; WriteCombinerArgument writes the "one minus". For the alpha
    // channel colour and alpha operands come out the same, as ".a".
    const bool alphaOperand = operand == 1 || operand == 3;
    switch (channel)
    {
    case kCombinerAlpha: return ".a";
    case kCombinerRGB: return alphaOperand ? ".aaa" : ".rgb";
    default: return alphaOperand ? ".aaaa" : ".rgba";
    }
}

std::string WriteCombinerArgument(int unit, CombinerChannel channel, int operand, int source)
{
    std::ostringstream out;
    out << "(";
    // The subtraction stays inside the brackets so that the swizzle applies to its result: operand
    // 3 of source 1 for rgb gives "(vec4(1.0) - texture).aaa".
    if (operand == 2 || operand == 3)
        out << "vec4(1.0) - ";
    switch (source)
    {
    case 0: out << "prev"; break;
    case 1: out << "texture"; break;
    case 2: out << "_glesTextureEnvColor" << unit; break;
    case 3: out << "v_color"; break;
    default:
        PrintToConsole("Error: Unsupported combiner source %d\n", source);
        out << "vec4(1.0)";
        break;
    }
    out << ")";
    if (operand <= 3)
        out << ChannelSwizzle(channel, operand);
    return out.str();
}

const char* ChannelTarget(CombinerChannel channel)
{
    return channel == kCombinerRGB ? "        color.rgb" : channel == kCombinerAlpha ? "        color.a" : "        color";
}

const char* ChannelType(CombinerChannel channel)
{
    return channel == kCombinerRGB ? "vec3" : channel == kCombinerAlpha ? "float" : "vec4";
}

// Both combiner statements of a unit: one over rgba when the words agree, else rgb then a.
void WriteCombiners(std::ostringstream& out, int unit, uint32_t color, uint32_t alpha)
{
    // The alpha statement may follow the rgb one because arguments read prev, a copy taken before
    // the unit, and not the color being written.
    if (color == alpha)
        out << WriteCombinerStatement(color, unit, kCombinerRGBA);
    else
        out << WriteCombinerStatement(color, unit, kCombinerRGB) << WriteCombinerStatement(alpha, unit, kCombinerAlpha);
}

// The light structs, uniforms and functions of the vertex shader.
void WriteLightingDeclarations(std::ostringstream& out, const FixedFunctionStateGLES20& key, const char* diffuse)
{
    out << "struct LightModelParameters {\n"
           "    vec4 ambient;\n"
           "};\n"
           "struct MaterialParameters {\n"
           "    vec4 emission;\n"
           "    vec4 ambient;\n"
           "    vec4 diffuse;\n"
           "    vec4 specular;\n"
           "    float shininess;\n"
           "};\n"
           "uniform LightModelParameters _glesLightModel;\n"
           "uniform MaterialParameters _glesFrontMaterial;\n";
    // Emission and ambient need only the declarations above, so a lit state without lights stops
    // here.
    if (key.lightCount <= 0)
        return;
    out << "struct LightSourceParameters {\n"
           "    vec4 diffuse;\n"
           "    vec4 position;\n"
           "    vec3 spotDirection;\n"
           "    vec4 atten;\n"
           "};\n";
    out << "uniform vec4 " << BuiltinVectorName(kShaderVecLightModelAmbient) << ";\n";
    // Four lights are declared whatever the count; main() reads only the first lightCount of them.
    for (int light = 0; light < 4; ++light)
    {
        out << "uniform vec4 " << LightVectorName(kShaderVecLightColor0, light) << ";\n";
        out << "uniform vec4 " << LightVectorName(kShaderVecLightPosition0, light) << ";\n";
        out << "uniform vec4 " << LightVectorName(kShaderVecLightSpotDirection0, light) << ";\n";
        out << "uniform vec4 " << LightVectorName(kShaderVecLightAtten0, light) << ";\n";
    }
    out << "uniform mat3 _glesNormalMatrix;\n";
    // Works on homogeneous points without dividing. From (0,0,-5,1) to (0,3,-5,1) gives (0,3,0); a
    // light with w 0 gives its xyz scaled by from.w, so a directional light also fits.
    out << "\nvec3 direction (vec4 from, vec4 to)\n"
           "{\n"
           "    return (to.xyz * from.w - from.xyz * to.w);\n"
           "}\n";
    // The diffuse text is pasted into the body. It may be "vertexColor", so the parameter must
    // keep that name, as must the local variable in main().
    out << "\nvec3 computeLighting(LightSourceParameters light, vec3 dirToLight, vec3 eyeNormal, vec4 vertexColor)\n"
           "{\n"
           "    float NdotL = max(dot(eyeNormal, dirToLight), 0.0);\n"
           "    vec3 color = NdotL * "
        << diffuse << ".rgb * light.diffuse.rgb;\n";
    // The half vector uses the fixed view direction (0,0,1) instead of the vertex's own, which
    // spares the eye position. Surfaces facing away from the light get no highlight.
    if (key.specularEnabled)
        out << "    if (NdotL > 0.0)\n"
               "    {\n"
               "        vec3 h = normalize(dirToLight + vec3(0.0, 0.0, 1.0));\n"
               "\t\tfloat HdotN = max(dot(eyeNormal, h), 0.0);\n"
               "        color += pow(HdotN, _glesFrontMaterial.shininess) * _glesFrontMaterial.specular.rgb * "
               "light.diffuse.rgb;\n"
               "    }\n";
    out << "    return color;\n"
           "}\n";
    // Uses position.xyz as the direction to the light without normalizing it, so it must be
    // uploaded as a unit vector. Distance and spot terms are left out.
    out << "\nvec3 computeDirLight(LightSourceParameters light, vec3 eyeNormal, vec4 vertexColor)\n"
           "{\n"
           "    vec3 dirToLight = light.position.xyz;\n"
           "    return clamp(computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n"
           "}\n";
    // The squared distance is taken before dirToLight is normalized, as both the attenuation and
    // the normalizing need it. With atten.z 0.25 at distance 2, att is 1 / (1 + 0.25 * 4) = 0.5.
    // The cone term rises from 0 at rho = atten.x with slope atten.y: x 0.5 and y 4 give 0.5 at
    // rho 0.625 and 1 from rho 0.75 on. An x of -1 with y 1 gives 1 for any rho, which switches
    // the cone off.
    out << "\nvec3 computeSpotLight(LightSourceParameters light, vec4 eyePosition, vec3 eyeNormal, vec4 vertexColor)\n"
           "{\n"
           "    vec3 dirToLight = direction(eyePosition, light.position);\n"
           "    float distSqr = dot(dirToLight, dirToLight);\n"
           "    float att = 1.0 / (1.0 + light.atten.z * distSqr);\n"
           "    dirToLight *= inversesqrt(distSqr);\n"
           "    float rho = max(dot(dirToLight, light.spotDirection), 0.0);\n"
           "    float spotAtt = (rho - light.atten.x) * light.atten.y;\n"
           "    spotAtt = clamp(spotAtt, 0.0, 1.0);\n"
           "    return clamp(att * spotAtt * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n"
           "}\n";
}
} // namespace

std::string WriteCombinerStatement(uint32_t word, int unit, CombinerChannel channel)
{
    const int operation = CombinerOperation(word);
    // The alpha word can be dropped only if it is itself a dot product; another alpha operation
    // still follows and overwrites the alpha written by the colour statement.
    const bool dot3 = !IsBlendForm(word) && (operation == kOpDot3 || operation == kOpDot3RGBA);
    // A dot product writes every channel: its colour statement covers all four, its alpha none.
    if (dot3 && channel == kCombinerAlpha)
        return std::string();
    if (dot3)
        channel = kCombinerRGBA;

    // Read after the channel change above, so that a dot product gets the vec4 type matching its
    // target.
    const char* type = ChannelType(channel);
    auto arg0 = [&](CombinerChannel c) { return WriteCombinerArgument(unit, c, Arg0Operand(word), Arg0Source(word)); };
    auto arg1 = [&](CombinerChannel c) { return WriteCombinerArgument(unit, c, Arg1Operand(word), Arg1Source(word)); };

    std::ostringstream out;
    out << ChannelTarget(channel) << " = ";
    // Sums and differences are bracketed because the scale factor is appended behind them and must
    // multiply the whole result.
    switch (operation)
    {
    case kOpReplace: out << arg0(channel); break;
    case kOpModulate: out << arg0(channel) << " * " << arg1(channel); break;
    case kOpAdd: out << "(" << arg0(channel) << " + " << arg1(channel) << ")"; break;
    case kOpAddSigned: out << "(" << arg0(channel) << " + " << arg1(channel) << " - " << type << "(0.5)" << ")"; break;
    case kOpSubtract: out << "(" << arg0(channel) << " - " << arg1(channel) << ")"; break;
    // mix() returns its second value at weight 1, so argument 0 is placed second: the interpolant
    // is the share of argument 0. It is written for the alpha channel to give a single float.
    // 0x01018100 gives "mix((prev).rgba, (texture).rgba, (texture).a)".
    case kOpLerp:
        out << "mix(" << arg1(channel) << ", " << arg0(channel) << ", "
            << WriteCombinerArgument(unit, kCombinerAlpha, InterpolantOperand(word), InterpolantSource(word)) << ")";
        break;
    // Inputs are moved from 0..1 to -0.5..0.5 and the 4 makes up for the halving of both: (1, 0.5,
    // 0.5) with itself gives 4 * 0.25 = 1. This form takes alpha from argument 0, whereas the RGBA
    // form spreads the dot product over all four channels.
    case kOpDot3:
        out << "vec4" << "(vec3(4.0 * dot(" << arg0(kCombinerRGB) << " - vec3(0.5), " << arg1(kCombinerRGB)
            << " - vec3(0.5))), " << arg0(kCombinerAlpha) << ")";
        break;
    case kOpDot3RGBA:
        out << type << "(4.0 * dot(" << arg0(kCombinerRGB) << " - vec3(0.5), " << arg1(kCombinerRGB)
            << " - vec3(0.5)))";
        break;
    case kOpMultiplyAdd:
    case kOpMultiplySubtract:
        out << "(" << arg0(channel) << " * "
            << WriteCombinerArgument(unit, channel, InterpolantOperand(word), InterpolantSource(word))
            << (operation == kOpMultiplyAdd ? " + " : " - ") << arg1(channel) << ")";
        break;
    default:
        // A constant of the right type keeps the shader compilable.
        LogErrorString(("Error: Unsupported combiner operation " + std::to_string(operation) + "\n").c_str());
        out << type << "(1.0)";
        break;
    }
    // Only a field of 1 leaves the result unscaled; 2 appends " * float(2.0)".
    if (Scale(word) != 1)
        out << " * float(" << Scale(word) << ".0)";
    out << ";\n";
    return out.str();
}

std::string BuildVertexShaderGLES20(const FixedFunctionStateGLES20& key)
{
    bool cubeReflection = false;
    for (int unit = 0; unit < key.texUnitCount; ++unit)
        cubeReflection = cubeReflection || key.texUnitGen[unit] == kTexGenCubeReflect;
    const bool fog = key.fogMode > 0;
    // Fog, positional lights and cube reflection read eyePosition. The same flag guards the matrix
    // uniform and the computation in main(), so a new user of eyePosition must be added here.
    const bool eyePosition = fog || (key.lightingEnabled && key.lightCount > 0 && !key.onlyDirectionalLights) ||
                             cubeReflection;
    const char* mvp = MatrixName(kShaderObjMatMVP);
    const char* modelView = MatrixName(kShaderObjMatMV);
    const char* diffuse = key.useVertexColorAsAmbientAndDiffuse ? "vertexColor" : "_glesFrontMaterial.diffuse";
    const char* ambient = key.useVertexColorAsAmbientAndDiffuse ? "vertexColor" : "_glesFrontMaterial.ambient";
    const char* emission = key.useVertexColorAsEmission ? "vertexColor" : "_glesFrontMaterial.emission";

    std::ostringstream out;
    out << "uniform highp mat4 " << mvp << ";\n";
    if (eyePosition)
        out << "uniform highp mat4 " << modelView << ";\n";
    out << "attribute highp vec4 _glesVertex;\n"
           "attribute mediump vec3 _glesNormal;\n";
    // Main() copies either source into the local vertexColor, so the code after it need not know
    // which one is used.
    out << (key.useUniformInsteadOfVertexColor ? "uniform lowp vec4 _glesFFColor;\n" : "attribute lowp vec4 _glesColor;\n");
    out << "varying lowp vec4 v_color;\n";
    if (fog)
        out << "uniform highp vec4 _glesFogParams;\n"
               "varying lowp float _glesFogFactor;\n";
    for (int unit = 0; unit < key.texUnitCount; ++unit)
    {
        out << "attribute highp vec4 _glesMultiTexCoord" << unit << ";\n";
        // The fragment shader tests the key in this order too. A varying whose type differs
        // between the two shaders makes the link fail.
        if (IsCube(key, unit))
            out << "varying highp vec3 v_texCoord" << unit << ";\n";
        else if (key.texUnitGen[unit] == kTexGenObject)
            out << "varying highp vec4 v_texGenObjCoord" << unit << ";\n";
        else
            out << "varying highp vec2 v_texCoord" << unit << ";\n";
        out << "uniform highp mat4 " << TextureMatrixName(unit) << ";\n";
    }
    if (key.lightingEnabled)
        WriteLightingDeclarations(out, key, diffuse);

    out << "\nvoid main()\n"
           "{\n"
           "    gl_Position = "
        << mvp << " * _glesVertex;\n";
    out << (key.useUniformInsteadOfVertexColor ? "    vec4 vertexColor = _glesFFColor;\n"
                                               : "    vec4 vertexColor = _glesColor;\n");
    if (eyePosition)
        out << "    highp vec4 eyePosition  = " << modelView << " * _glesVertex;\n";

    // Plain coordinates are divided by w here, per vertex. Object-generated ones pass on all four
    // components, and the fragment shader divides per pixel, which keeps projected textures
    // correct across a triangle.
    for (int unit = 0; unit < key.texUnitCount; ++unit)
    {
        const char* matrix = TextureMatrixName(unit);
        if (IsCube(key, unit))
        {
            out << "    v_texCoord" << unit << " = " << "vec3(" << matrix << " * _glesMultiTexCoord" << unit << ");\n";
            // The transformed coordinate serves as the normal about which the eye-space position
            // is reflected. The reflect() function expects a unit normal, so the coordinate stream
            // and texture matrix have to supply one. The inner braces let several units declare
            // their own n.
            if (key.texUnitGen[unit] == kTexGenCubeReflect)
                out << "{\n"
                       "    vec3 n = v_texCoord"
                    << unit << ".xyz;\n"
                    << "    v_texCoord" << unit << " = reflect(eyePosition.xyz * eyePosition.w, n);\n"
                    << "}\n";
        }
        else if (key.texUnitGen[unit] == kTexGenObject)
            out << "    v_texGenObjCoord" << unit << " = " << "(" << matrix << " * _glesMultiTexCoord" << unit
                << ").xyzw;\n";
        else
            out << "    vec4 tmpTexCoord" << unit << " = (" << matrix << " * _glesMultiTexCoord" << unit << ").xyzw;\n"
                << "    v_texCoord" << unit << " = tmpTexCoord" << unit << ".xy / tmpTexCoord" << unit << ".w;\n";
    }

    if (fog)
    {
        // Fog uses the true distance from the eye, not the depth along the view axis, so it does
        // not change as the camera turns.
        out << "\tfloat fogFragCoord = length(eyePosition.xyz);\n";
        // A factor of 1 means no fog and 0 full fog. Each mode reads its own part of
        // _glesFogParams: x for squared exponential, y for exponential, z and w for linear. A
        // squared-exponential argument of 1 gives 0.5 and one of 2 gives 0.0625. For linear fog
        // from 10 to 20, z is -0.1 and w is 2, so distance 15 gives 0.5.
        if (key.fogMode == kFogExp2)
            out << "\tfloat _fogArg = _glesFogParams.x * fogFragCoord;\n"
                   "\t_glesFogFactor = clamp(exp2(-_fogArg*_fogArg), 0.0, 1.0);\n";
        else if (key.fogMode == kFogExp)
            out << "\tfloat _fogArg = _glesFogParams.y * fogFragCoord;\n"
                   "\t_glesFogFactor = clamp(exp2(-_fogArg), 0.0, 1.0);\n";
        else if (key.fogMode == kFogLinear)
            out << "\t_glesFogFactor = clamp(_glesFogParams.z * fogFragCoord + _glesFogParams.w, 0.0, 1.0);\n";
    }

    if (key.lightingEnabled)
    {
        out << "    vec3 color        = " << emission << ".rgb + " << ambient << ".rgb * _glesLightModel.ambient.rgb;\n";
        if (key.lightCount > 0)
        {
            out << "    vec3 eyeNormal    = normalize(_glesNormalMatrix * _glesNormal);\n";
            // The limit of 4 matches the uniforms that WriteLightingDeclarations declares.
            for (int light = 0; light < key.lightCount && light < 4; ++light)
            {
                out << "    LightSourceParameters light" << light << ";\n";
                out << "    light" << light << ".diffuse = " << LightVectorName(kShaderVecLightColor0, light) << ";\n";
                out << "    light" << light << ".position = " << LightVectorName(kShaderVecLightPosition0, light)
                    << ";\n";
                out << "    light" << light
                    << ".spotDirection = " << LightVectorName(kShaderVecLightSpotDirection0, light) << ".xyz;\n";
                out << "    light" << light << ".atten = " << LightVectorName(kShaderVecLightAtten0, light) << ";\n";
                if (key.onlyDirectionalLights)
                    out << "    color += computeDirLight(light" << light << ", eyeNormal, vertexColor);\n";
                else
                    out << "    color += computeSpotLight(light" << light << ", eyePosition, eyeNormal, vertexColor);\n";
            }
        }
        // Lights change only rgb; alpha comes straight from the diffuse colour.
        out << "    float alpha = " << diffuse << ".a;\n";
        out << "    v_color = vec4(color, alpha);\n";
    }
    else
        out << "    v_color = vertexColor;\n";
    out << "}\n";
    return out.str();
}

std::string BuildFragmentShaderGLES20(const FixedFunctionStateGLES20& key)
{
    const int alphaTest = key.alphaTest;
    // A disabled test and one that always passes get the same shader, with neither the reference
    // uniform nor a discard.
    const bool testsAlpha = alphaTest != kFuncDisabled && alphaTest != kFuncAlways;
    const bool fog = key.fogMode > 0;

    std::ostringstream out;
    out << "varying lowp vec4 v_color;\n";
    if (testsAlpha)
        out << "uniform lowp float _glesAlphaTestReference;\n";
    if (fog)
        out << "uniform lowp vec4 _glesFogColor;\n"
               "varying lowp float _glesFogFactor;\n";
    for (int unit = 0; unit < key.texUnitCount; ++unit)
    {
        if (IsCube(key, unit))
            out << "varying highp vec3 v_texCoord" << unit << ";\n"
                << "uniform samplerCube u_sampler" << unit << ";\n";
        else
        {
            if (key.texUnitGen[unit] == kTexGenObject)
                out << "varying highp vec4 v_texGenObjCoord" << unit << ";\n";
            else
                out << "varying highp vec2 v_texCoord" << unit << ";\n";
            out << "uniform sampler2D u_sampler" << unit << ";\n";
        }
        out << "uniform lowp vec4 _glesTextureEnvColor" << unit << ";\n";
    }

    out << "\nvoid main()\n"
           "{\n"
           "    lowp vec4 color = v_color;\n";
    // Declares a local under the usual coordinate name, so the sampling code below is the same for
    // both kinds of 2D unit. The division by w comes here, after interpolation.
    for (int unit = 0; unit < key.texUnitCount; ++unit)
        if (!IsCube(key, unit) && key.texUnitGen[unit] == kTexGenObject)
            out << "\thighp vec2 v_texCoord" << unit << " = v_texGenObjCoord" << unit << ".xy / v_texGenObjCoord"
                << unit << ".w;\n";

    for (int unit = 0; unit < key.texUnitCount; ++unit)
    {
        // Each unit gets its own block so that the names texture and prev can be declared again.
        out << "    {\n        /* Combiner " << unit << " */\n";
        out << "        lowp vec4 texture = " << (IsCube(key, unit) ? "textureCube" : "texture2D") << "(u_sampler"
            << unit << ", v_texCoord" << unit << ");\n";
        // Chains the units: the first starts from the vertex colour, a later one from the result
        // before it.
        out << "        lowp vec4 prev = " << (unit == 0 ? "v_color" : "color") << ";\n";
        WriteCombiners(out, unit, key.texUnitColorCombiner[unit], key.texUnitAlphaCombiner[unit]);
        out << "    }\n";
    }

    // Fog comes after the last combiner and leaves alpha alone, so blending is not affected by
    // distance.
    out << (fog ? "    gl_FragColor = vec4 (mix(_glesFogColor.rgb, color.rgb, _glesFogFactor), color.a);\n"
                : "    gl_FragColor = color;\n");

    if (testsAlpha)
    {
        // Holds the opposite of each compare function, since the shader discards what fails. Value
        // 7 picks "<", which drops alpha below the reference and keeps the rest. The table is
        // indexed by the enum value, so it must follow the enum's order; the first two entries are
        // fillers that are not read.
        static const char* const kRejecting[] = {"", "", ">=", "!=", ">", "<=", "==", "<"};
        if (alphaTest == kFuncNever)
            out << "        discard;\n";
        else if (alphaTest > kFuncNever && alphaTest < kFuncAlways)
            out << "    if (color.a " << kRejecting[alphaTest] << "_glesAlphaTestReference)\n"
                << "        discard;\n";
    }
    out << "}\n";
    return out.str();
}
