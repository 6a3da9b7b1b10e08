/*
 * Maps the names of built-in shader parameters to indices and back. In the name tables a string's
 * position is its index, and alias tables add further names for some of those indices. On the
 * first lookup these are merged into one array per parameter kind, built under a mutex and shared
 * until Destroy. The TrySet methods use the lookups to record where a shader keeps a built-in
 * parameter, while the index-to-name functions read the tables directly and need no build.
 */
#include "Runtime/GfxDevice/BuiltinShaderParams.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

namespace
{
// The order is part of the contract: moving an entry changes the index its name resolves to, and
// kVectorAliases refers to positions by number. Names with a dot, such as those starting with
// _glesFrontMaterial, are matched as whole strings.
const char* const kVectorNames[] = {
    "tarnu_LightColor0", "tarnu_LightColor1", "tarnu_LightColor2", "tarnu_LightColor3",
    "tarnu_LightColor4", "tarnu_LightColor5", "tarnu_LightColor6", "tarnu_LightColor7",
    "tarnu_LightPosition0", "tarnu_LightPosition1", "tarnu_LightPosition2", "tarnu_LightPosition3",
    "tarnu_LightPosition4", "tarnu_LightPosition5", "tarnu_LightPosition6", "tarnu_LightPosition7",
    "glstate_light0_spotDirection", "glstate_light1_spotDirection", "glstate_light2_spotDirection",
    "glstate_light3_spotDirection", "glstate_light4_spotDirection", "glstate_light5_spotDirection",
    "glstate_light6_spotDirection", "glstate_light7_spotDirection",
    "tarnu_LightAtten0", "tarnu_LightAtten1", "tarnu_LightAtten2", "tarnu_LightAtten3",
    "tarnu_LightAtten4", "tarnu_LightAtten5", "tarnu_LightAtten6", "tarnu_LightAtten7",
    "glstate_lightmodel_ambient", "_WorldSpaceLightPos0", "_LightColor0", "_WorldSpaceCameraPos",
    "_ProjectionParams", "_ScreenParams", "_ZBufferParams", "_LightPositionRange", "tarnu_Ambient",
    "tarnu_LightmapFade",
    "_ShadowOffsets0", "_ShadowOffsets1", "_ShadowOffsets2", "_ShadowOffsets3", "_LightShadowData",
    "tarnu_LightShadowBias", "_LightSplitsNear", "_LightSplitsFar", "tarnu_ShadowSplitSpheres0",
    "tarnu_ShadowSplitSpheres1", "tarnu_ShadowSplitSpheres2", "tarnu_ShadowSplitSpheres3",
    "tarnu_ShadowSplitSqRadii", "tarnu_ShadowFadeCenterAndType",
    "tarnu_SHAr", "tarnu_SHAg", "tarnu_SHAb", "tarnu_SHBr", "tarnu_SHBg", "tarnu_SHBb", "tarnu_SHC",
    "_Time", "_SinTime", "_CosTime", "_PiTime", "tarnu_DeltaTime",
    "tarnu_4LightPosX0", "tarnu_4LightPosY0", "tarnu_4LightPosZ0", "tarnu_4LightAtten0",
    "tarnu_LightmapST",
    "tarnu_FogStart", "tarnu_FogEnd", "tarnu_FogDensity", "tarnu_FogColor",
    "tarnu_ColorSpaceGrey", "tarnu_NPOTScale",
    "tarnu_CameraWorldClipPlanes0", "tarnu_CameraWorldClipPlanes1", "tarnu_CameraWorldClipPlanes2",
    "tarnu_CameraWorldClipPlanes3", "tarnu_CameraWorldClipPlanes4", "tarnu_CameraWorldClipPlanes5",
    "white_TexelSize", "black_TexelSize", "red_TexelSize", "gray_TexelSize", "grey_TexelSize",
    "grayscaleRamp_TexelSize", "greyscaleRamp_TexelSize", "bump_TexelSize", "lightmap_TexelSize",
    "tarnu_Lightmap_TexelSize", "tarnu_LightmapInd_TexelSize", "tarnu_LightmapThird_TexelSize",
    "_LightTextureB0_TexelSize", "_GUIClipTexture_TexelSize", "_DitherMaskLOD_TexelSize",
    "tarnu_RandomRotation16_TexelSize",
    "_glesFFColor", "_glesTextureEnvColor0", "_glesTextureEnvColor1", "_glesTextureEnvColor2",
    "_glesTextureEnvColor3", "_glesTextureEnvColor4", "_glesTextureEnvColor5", "_glesTextureEnvColor6",
    "_glesTextureEnvColor7", "_glesFrontMaterial.emission", "_glesFrontMaterial.ambient",
    "_glesFrontMaterial.diffuse", "_glesFrontMaterial.specular", "_glesFrontMaterial.shininess",
    "_glesAlphaTestReference", "_glesFogColor", "_glesFogParams"};
// The array takes its size from its initializer, so a name added or removed without changing the
// constant stops the build. Swapped names are not detected.
static_assert(sizeof(kVectorNames) / sizeof(kVectorNames[0]) == kBuiltinVectorCount, "one name per index");

// Here too the position is the index; kMatrixAliases depends on the four _World2Shadow entries
// staying at 5 to 8.
const char* const kMatrixNames[] = {
    "tarnu_MatrixV", "glstate_matrix_projection", "tarnu_MatrixVP", "_WorldToCamera", "_CameraToWorld",
    "_World2Shadow", "_World2Shadow1", "_World2Shadow2", "_World2Shadow3", "tarnu_LightmapMatrix",
    "_Projector", "_ProjectorDistance", "_ProjectorClip", "_GUIClipTextureMatrix", "_LightMatrix0"};
static_assert(sizeof(kMatrixNames) / sizeof(kMatrixNames[0]) == kBuiltinMatrixCount, "one name per index");

const char* const kObjectMatrixNames[] = {
    "glstate_matrix_mvp", "glstate_matrix_modelview0", "_Object2World", "_World2Object",
    "glstate_matrix_transpose_modelview0", "glstate_matrix_invtrans_modelview0",
    "glstate_matrix_texture0", "glstate_matrix_texture1", "glstate_matrix_texture2", "glstate_matrix_texture3",
    "glstate_matrix_texture4", "glstate_matrix_texture5", "glstate_matrix_texture6", "glstate_matrix_texture7",
    "_glesNormalMatrix"};
static_assert(sizeof(kObjectMatrixNames) / sizeof(kObjectMatrixNames[0]) == kBuiltinObjectMatrixCount, "one name per index");

// These positions do not run parallel to the _TexelSize names among the vectors: _DitherMaskLOD is
// entry 12 here, but its texel size is the fifteenth of that group. One index cannot be derived
// from the other by a fixed offset.
const char* const kTextureNames[] = {
    "white", "black", "red", "gray", "grey", "grayscaleRamp", "greyscaleRamp", "bump", "lightmap",
    "tarnu_Lightmap", "tarnu_LightmapInd", "tarnu_LightmapThird", "_DitherMaskLOD", "tarnu_RandomRotation16"};
static_assert(sizeof(kTextureNames) / sizeof(kTextureNames[0]) == kBuiltinTexEnvCount, "one name per index");

const char* const kInstanceVectorNames[] = {"tarnu_Scale"};
static_assert(sizeof(kInstanceVectorNames) / sizeof(kInstanceVectorNames[0]) == kBuiltinInstanceVectorCount, "one name per index");

// One searchable name and the index it stands for. The name is a pointer to a string literal, so
// copying or deleting entries leaves the text alone.
struct NameAlias
{
    const char* name;
    int index;
};

// Each index is a position in kVectorNames: glstate_light0_position gives 8, the same as
// tarnu_LightPosition0, and glstate_light0_attenuation gives 24, the same as tarnu_LightAtten0.
const NameAlias kVectorAliases[] = {
    {"glstate_light0_diffuse", 0}, {"glstate_light1_diffuse", 1}, {"glstate_light2_diffuse", 2},
    {"glstate_light3_diffuse", 3}, {"glstate_light0_position", 8}, {"glstate_light1_position", 9},
    {"glstate_light2_position", 10}, {"glstate_light3_position", 11}, {"glstate_light0_attenuation", 24},
    {"glstate_light1_attenuation", 25}, {"glstate_light2_attenuation", 26}, {"glstate_light3_attenuation", 27}};

// tarnu_World2Shadow and tarnu_World2Shadow0 both give 5, the index of _World2Shadow.
const NameAlias kMatrixAliases[] = {
    {"tarnu_World2Shadow", 5}, {"tarnu_World2Shadow0", 5}, {"tarnu_World2Shadow1", 6},
    {"tarnu_World2Shadow2", 7}, {"tarnu_World2Shadow3", 8}};

typedef std::vector<NameAlias> LookupArray;

struct LookupArrays
{
    // Build fills these by position, and they share one type, so a changed order here would still
    // compile but send lookups to the wrong table.
    LookupArray objectMatrices, instanceVectors, vectors, matrices, textures;
};

// Null until the first Build and again after Destroy; both change it while holding gArraysMutex.
LookupArrays* gArrays = nullptr;
std::mutex gArraysMutex;

// Names with their positions, then the aliases with their targets, sorted byte-wise by name.
template<size_t NameCount>
LookupArray MakeArray(const char* const (&names)[NameCount], const NameAlias* aliases = nullptr, size_t aliasCount = 0)
{
    LookupArray array;
    for (size_t i = 0; i < NameCount; ++i)
        array.push_back({names[i], int(i)});
    // With the default arguments this inserts an empty range. Names must be unique within one
    // array, aliases included, because std::sort does not keep equal names in a fixed order.
    array.insert(array.end(), aliases, aliases + aliasCount);
    std::sort(array.begin(), array.end(),
              [](const NameAlias& a, const NameAlias& b) { return std::strcmp(a.name, b.name) < 0; });
    return array;
}

// Building on demand means lookups need no setup call, and a lookup after Destroy creates the
// arrays again. The reference is valid until Destroy deletes them.
const LookupArrays& Arrays()
{
    BuiltinShaderParamNames::Build();
    return *gArrays;
}

bool Lookup(const LookupArray& array, const char* name, int& index)
{
    // Null and empty names are refused before strcmp sees them. On failure index keeps the value
    // the caller gave it.
    if (name == nullptr || name[0] == '\0')
        return false;
    for (const NameAlias& entry : array)
    {
        // The match is exact and case-sensitive, so no prefix or array suffix is accepted.
        if (std::strcmp(entry.name, name) == 0)
        {
            index = entry.index;
            return true;
        }
    }
    return false;
}

// Expects a plain index without the kind bits of a property id: a tagged value is either negative
// as an int or far above the count, and gives null. The strings are literals, so a returned
// pointer outlives Destroy.
const char* NameAt(const char* const* names, int count, int index)
{
    return index >= 0 && index < count ? names[index] : nullptr;
}
} // namespace

BuiltinShaderParamValues::BuiltinShaderParamValues()
{
    // Matrices start as zero, not as identity, until a value is set.
    for (Matrix4x4f& matrix : m_Matrices)
        std::fill(matrix.m_Data, matrix.m_Data + 16, 0.0f);
    // Covers the first four of the eight light positions and sets just x to 1.
    for (int light = 0; light < 4; ++light)
        m_Vectors[kShaderVecLightPosition0 + light].x = 1.0f;
}

// Accepts object matrices alone: a name such as tarnu_MatrixV belongs to another table and returns
// false with nothing changed, so the caller can try other kinds. A match lies within 0 to
// kBuiltinObjectMatrixCount - 1 and selects the entry of mat to fill.
bool BuiltinShaderParamIndices::TrySetMatrix(const char* name, int location, int rows, int columns)
{
    int index = 0;
    if (!LookupBuiltinObjectMatrixParam(name, index))
        return false;
    mat[index].gpuIndex = location;
    mat[index].rows = uint16_t(rows);
    mat[index].cols = uint16_t(columns);
    return true;
}

bool BuiltinShaderParamIndices::TrySetInstanceVector(const char* name, int location, int dimension)
{
    int index = 0;
    if (!LookupBuiltinInstanceVectorParam(name, index))
        return false;
    // There is a single instance vector, so the result goes to one pair of fields and the index
    // found is not needed to choose a slot.
    vecIndex = location;
    vecSize = uint16_t(dimension);
    return true;
}

void BuiltinShaderParamNames::Build()
{
    // The lock is taken before the null test, so threads that arrive together build the arrays
    // once and the later ones return.
    std::lock_guard<std::mutex> lock(gArraysMutex);
    if (gArrays != nullptr)
        return;
    // The order must follow the members of LookupArrays. Vectors and matrices are the two kinds
    // with aliases.
    gArrays = new LookupArrays{MakeArray(kObjectMatrixNames), MakeArray(kInstanceVectorNames),
                               MakeArray(kVectorNames, kVectorAliases, std::size(kVectorAliases)), MakeArray(kMatrixNames, kMatrixAliases, std::size(kMatrixAliases)),
                               MakeArray(kTextureNames)};
}

void BuiltinShaderParamNames::Destroy()
{
    std::lock_guard<std::mutex> lock(gArraysMutex);
    delete gArrays;
    // Resetting the pointer lets a later Build start afresh and makes a second Destroy harmless,
    // as deleting null does nothing.
    gArrays = nullptr;
}

bool LookupBuiltinObjectMatrixParam(const char* name, int& index) { return Lookup(Arrays().objectMatrices, name, index); }
bool LookupBuiltinInstanceVectorParam(const char* name, int& index) { return Lookup(Arrays().instanceVectors, name, index); }
bool LookupBuiltinVectorParam(const char* name, int& index) { return Lookup(Arrays().vectors, name, index); }
bool LookupBuiltinMatrixParam(const char* name, int& index) { return Lookup(Arrays().matrices, name, index); }
bool LookupBuiltinTextureParam(const char* name, int& index) { return Lookup(Arrays().textures, name, index); }

// These return the table name even for an index found through an alias: tarnu_World2Shadow0 looks
// up as 5, and BuiltinMatrixName(5) gives _World2Shadow.
const char* BuiltinObjectMatrixName(int index) { return NameAt(kObjectMatrixNames, kBuiltinObjectMatrixCount, index); }
const char* BuiltinMatrixName(int index) { return NameAt(kMatrixNames, kBuiltinMatrixCount, index); }
const char* BuiltinVectorName(int index) { return NameAt(kVectorNames, kBuiltinVectorCount, index); }
const char* BuiltinTextureName(int index) { return NameAt(kTextureNames, kBuiltinTexEnvCount, index); }
