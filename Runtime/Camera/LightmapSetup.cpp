/*
 * Puts an object's lightmap state into the global shader keywords and the current device's
 * built-in parameters, and decides whether a pass may be drawn. The lightmap part reads the id
 * table of LightmapSettings, three ids per entry, and sets both keyword pairs on every call, so
 * nothing carries over from the object before. The pass part goes from material to active
 * subshader to the pass's light-mode word, whose required options are then compared with those of
 * the quality level.
 */
#include "Runtime/Camera/LightmapSetup.h"

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/SubShader.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderKeywords.h"

namespace
{
// Keywords are global state, so the opposite one is disabled too; otherwise both could be on after
// an earlier object.
void SwitchKeywordPair(int onKeyword, int offKeyword)
{
    CurrentShaderKeywords.Enable(onKeyword);
    CurrentShaderKeywords.Disable(offKeyword);
}

// The built-in lightmap environments and parameters, looked up by name once.
struct LightmapParams
{
    // An index of -1 marks a parameter that is not available; each use below checks for it before
    // writing.
    int textures[3] = {-1, -1, -1};
    int scaleOffset = -1;
    int matrix = -1;

    LightmapParams()
    {
        const char* const names[3] = {"tarnu_Lightmap", "tarnu_LightmapInd", "tarnu_LightmapThird"};
        for (int i = 0; i < 3; ++i)
            LookupBuiltinTextureParam(names[i], textures[i]);
        LookupBuiltinVectorParam("tarnu_LightmapST", scaleOffset);
        LookupBuiltinMatrixParam("tarnu_LightmapMatrix", matrix);
    }
};
}

bool SetupLightmapsForObject(const LightmapSettings& settings, int lightmapIndex, const Vector4f& scaleOffset, bool vertexLit)
{
    const int32_t* ids = settings.GetTextureIds();
    // The range tests must come before the read, since an empty table has no ids to look at. With
    // three entries, index 255 stops at the second test. Only the entry's first id decides; the
    // other two may be 0.
    if (lightmapIndex < 0 || lightmapIndex >= settings.GetTextureIdEntryCount() || ids[3 * lightmapIndex] == 0)
    {
        SwitchKeywordPair(ShaderKeywords::kKeywordLightmapOff, ShaderKeywords::kKeywordLightmapOn);
        SwitchKeywordPair(ShaderKeywords::kKeywordDirLightmapOff, ShaderKeywords::kKeywordDirLightmapOn);
        return false;
    }
    SwitchKeywordPair(ShaderKeywords::kKeywordLightmapOn, ShaderKeywords::kKeywordLightmapOff);
    if (settings.GetLightmapsMode() == LightmapSettings::kDirectionalLightmapsMode)
        SwitchKeywordPair(ShaderKeywords::kKeywordDirLightmapOn, ShaderKeywords::kKeywordDirLightmapOff);
    else
        SwitchKeywordPair(ShaderKeywords::kKeywordDirLightmapOff, ShaderKeywords::kKeywordDirLightmapOn);

    // Built on the first call that gets past the check above, then kept for all later calls.
    static const LightmapParams params;
    BuiltinShaderParamValues& values = CurrentGfxDevice().GetBuiltinParamValues();
    for (int k = 0; k < 3; ++k)
    {
        int id = ids[3 * lightmapIndex + k];
        // Black takes the place of a missing texture, so the one bound for an earlier object does
        // not remain. Entry 2 reads ids 6, 7 and 8.
        if (id == 0)
            id = BuiltinBlackTextureId();
        if (params.textures[k] >= 0)
            values.GetTexEnvParam(params.textures[k]).SetTextureId(TextureID(id), 1.0f, 1.0f);
    }
    if (params.scaleOffset >= 0)
        values.SetVectorParam(params.scaleOffset, scaleOffset);
    if (vertexLit && params.matrix >= 0)
    {
        // The same scale and offset in matrix form, with the offset in the last column. For (0.5,
        // 0.25, 0.1, 0.2) the coordinate (1, 1) becomes (0.6, 0.45).
        Matrix4x4f matrix;
        matrix.Get(0, 0) = scaleOffset.x;
        matrix.Get(1, 1) = scaleOffset.y;
        matrix.Get(0, 3) = scaleOffset.z;
        matrix.Get(1, 3) = scaleOffset.w;
        values.SetMatrixParam(params.matrix, matrix);
    }
    return true;
}

uint32_t EnabledPassOptions()
{
    const QualitySettings* quality = QualitySettingsInstance();
    // Without quality levels no option is enabled, so passes that require one are refused and
    // passes that require none are still drawn.
    if (quality == nullptr || quality->m_QualitySettings.empty())
        return 0;
    return quality->GetCurrentLevel().softVegetation ? kPassOptionSoftVegetation : 0;
}

bool PassLightModeOptionsSatisfied(uint32_t lightModeWord)
{
    const uint32_t required = lightModeWord & 0xFFFFu;
    // Any required bit that is not enabled refuses the pass. A requirement of 1 leaves 1 with soft
    // vegetation off and 0 with it on; a requirement of 2 is refused at every level.
    return (required & ~EnabledPassOptions()) == 0;
}

bool PassOptionsSatisfied(int passIndex, const Tarnu::Material& material)
{
    Shader* shader = material.ShaderOrFallback();
    Vorsel::IntShader* runtimeShader = shader != nullptr ? shader->GetIntShader() : nullptr;
    Vorsel::SubShader* subShader = runtimeShader != nullptr ? runtimeShader->GetActiveSubShader() : nullptr;
    // The subshader is tested first because the pass count is read from it.
    if (subShader == nullptr || passIndex < 0 || passIndex >= subShader->GetTotalPassCount())
        return false;
    return PassLightModeOptionsSatisfied(uint32_t(subShader->GetPass(passIndex)->GetLightModeWord()));
}

void SetWorldMatrixAndType(const VisibleNode& node, int transformType)
{
    CurrentGfxDevice().LoadWorldMatrixWithType(node.transform.worldMatrix, transformType);
}
