/*
 * Condenses device state into a small key that shader text can be generated from, and orders such
 * keys for the caches. BuildFixedFunctionKey writes a key from scratch; the three comparators then
 * look at the fields that matter to a whole program, a vertex shader or a fragment shader. They
 * share two three-way helpers. A field added to the key must join each ordering whose shader text
 * depends on it, or two different shaders would count as one entry.
 */
#include "Runtime/GfxDevice/opengles20/FixedFunctionStateGLES20.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/DeviceStateGLES20.h"
#include "Runtime/Utilities/Log.h"

// BuildFixedFunctionKey leaves the lighting fields alone when lighting is off, so these defaults
// are what unlit keys carry, and they agree with each other there.
FixedFunctionStateGLES20::FixedFunctionStateGLES20()
    : texUnitCube(), texUnitGen(), texUnitCount(0), lightingEnabled(false), specularEnabled(true),
      onlyDirectionalLights(false), lightCount(0), fogMode(0), alphaTest(0), useUniformInsteadOfVertexColor(false),
      useVertexColorAsAmbientAndDiffuse(false), useVertexColorAsEmission(false), spareFlag(false)
{
    for (int unit = 0; unit < 8; ++unit)
        texUnitColorCombiner[unit] = texUnitAlphaCombiner[unit] = 0xFFFFFFFFu;
}

namespace
{
// Compares field by field; the first difference decides. Returns from the caller when it does.
#define KEY_COMPARE(field) \
    do { if (a.field != b.field) return a.field < b.field; } while (0)

// -1 when a < b, 1 when a > b, 0 when the vertex fields are equal.
int CompareVertexFields(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b)
{
// Three-way, unlike KEY_COMPARE, so a caller can tell equal from greater and go on to the next
// group of fields. For flags, false sorts before true.
#define VERTEX_COMPARE(field) \
    do { if (a.field != b.field) return a.field < b.field ? -1 : 1; } while (0)
    VERTEX_COMPARE(lightingEnabled);
    VERTEX_COMPARE(specularEnabled);
    VERTEX_COMPARE(onlyDirectionalLights);
    VERTEX_COMPARE(lightCount);
    VERTEX_COMPARE(useUniformInsteadOfVertexColor);
    VERTEX_COMPARE(useVertexColorAsAmbientAndDiffuse);
    VERTEX_COMPARE(useVertexColorAsEmission);
    VERTEX_COMPARE(fogMode);
    VERTEX_COMPARE(texUnitCount);
    return 0;
#undef VERTEX_COMPARE
}

// Per unit below the count: cube flag and tex-gen mode, then (with combiners) both combiner words.
int CompareUnits(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b, bool combiners)
{
    // Reading the count of a alone is enough because callers have already found both counts equal.
    // The bound of 8 keeps the index inside the arrays.
    for (int unit = 0; unit < a.texUnitCount && unit < 8; ++unit)
    {
        if (a.texUnitCube[unit] != b.texUnitCube[unit])
            return a.texUnitCube[unit] < b.texUnitCube[unit] ? -1 : 1;
        if (a.texUnitGen[unit] != b.texUnitGen[unit])
            return a.texUnitGen[unit] < b.texUnitGen[unit] ? -1 : 1;
        // The vertex ordering stops here for a unit: keys that differ just in their combiner words
        // share a vertex shader.
        if (!combiners)
            continue;
        if (a.texUnitColorCombiner[unit] != b.texUnitColorCombiner[unit])
            return a.texUnitColorCombiner[unit] < b.texUnitColorCombiner[unit] ? -1 : 1;
        if (a.texUnitAlphaCombiner[unit] != b.texUnitAlphaCombiner[unit])
            return a.texUnitAlphaCombiner[unit] < b.texUnitAlphaCombiner[unit] ? -1 : 1;
    }
    return 0;
}
} // namespace

bool FixedFunctionKeyLess::operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const
{
    if (int order = CompareVertexFields(a, b))
        return order < 0;
    if (int order = CompareUnits(a, b, true))
        return order < 0;
    KEY_COMPARE(spareFlag);
    return a.alphaTest < b.alphaTest;
}

bool VertexShaderKeyLess::operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const
{
    if (int order = CompareVertexFields(a, b))
        return order < 0;
    return CompareUnits(a, b, false) < 0;
}

// Lighting and vertex-colour fields are absent, so keys that differ just in lightCount, say 2
// against 4, compare equal and share a fragment shader. The unit count has to be settled before
// CompareUnits runs.
bool FragmentShaderKeyLess::operator()(const FixedFunctionStateGLES20& a, const FixedFunctionStateGLES20& b) const
{
    KEY_COMPARE(fogMode);
    KEY_COMPARE(texUnitCount);
    if (int order = CompareUnits(a, b, true))
        return order < 0;
    KEY_COMPARE(spareFlag);
    return a.alphaTest < b.alphaTest;
}

void BuildFixedFunctionKey(const DeviceStateGLES20& state, const GfxFogParams& fog, FixedFunctionStateGLES20& key)
{
    // The colour-material flags below are set but not cleared, so a reused key would keep old ones
    // without this reset.
    key = FixedFunctionStateGLES20();
    if (state.lighting)
    {
        key.lightingEnabled = true;
        const int count = state.vertexLightCount;
        bool allDirectional = true;
        for (int light = 0; light < count; ++light)
            allDirectional = allDirectional && state.lightType[light] == 1;
        // With no lights the loop leaves this true and the count is 0. Two directional lights give
        // a count of 2; one directional and one point light give (2 + 3) / 4 * 4 = 4.
        key.onlyDirectionalLights = allDirectional;
        // One formula for point and spot lights runs over all four slots; the unused ones are black.
        key.lightCount = int8_t(allDirectional ? count : (count + 3) / 4 * 4);
        key.specularEnabled = state.separateSpecular;
        switch (state.colorMaterial)
        {
        case 0: break;
        case 1: key.useVertexColorAsEmission = true; break;
        case 2: key.useVertexColorAsAmbientAndDiffuse = true; break;
        default: LogErrorString("Unsupported color material mode"); break;
        }
    }
    key.useUniformInsteadOfVertexColor = !state.vertexColorPresent;

    key.texUnitCount = state.textureCount;
    for (int unit = 0; unit < state.textureCount && unit < kMaxTextureUnitsGLES20; ++unit)
    {
        const TextureUnitStateGLES20& texture = state.textures[unit];
        key.texUnitCube[unit] = texture.texDim == kTexDimCube;
        key.texUnitColorCombiner[unit] = texture.color;
        key.texUnitAlphaCombiner[unit] = texture.alpha;
        key.texUnitGen[unit] = texture.texGen;
    }

    key.fogMode = int8_t(fog.mode == kFogDisabled || int(fog.mode) == -1 ? 0 : int(fog.mode));

    // With the QCOM extension GL does the test; -1 (never set), disabled and always need none.
    const int alphaFunc = state.alphaFunc;
    // Several states collapse to 0 here, so they can share one fragment shader.
    key.alphaTest = int8_t(gGraphicsCaps.hasAlphaFuncQCOM || alphaFunc == -1 || alphaFunc == kFuncDisabled ||
                                   alphaFunc == kFuncAlways
                               ? 0
                               : alphaFunc);
}
