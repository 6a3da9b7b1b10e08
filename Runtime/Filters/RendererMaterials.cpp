// A renderer's materials and the two per-object routines the render loops run before a draw: the
// renderer's property overrides applied to its material, and the LOD-fade and scale set-up.

#include <algorithm>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/SubShader.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ShaderKeywords.h"

using Tarnu::Material;

namespace
{
// The LOD fade of an object that is not fading.
constexpr float kNoLODFade = 0.999f;
}

Material* Renderer::GetMaterial(int index) const
{
    // An index outside the slots gives null instead of an error, which MaterialInstanceAt relies
    // on for slots that do not exist yet.
    return index >= 0 && index < GetMaterialCount() ? m_Materials[index].Resolve() : nullptr;
}

Material* Renderer::MaterialInstanceAt(int index, bool quiet)
{
    (void)quiet; // the instance is made silently either way
    Material* material = GetMaterial(index);
    Material* instance = Material::GetInstanceFor(material, this);
    // An unchanged pointer means there is nothing to store, including the case where both are
    // null.
    if (instance != material)
    {
        // Grows the array but never shrinks it: index 2 with one slot makes three slots, leaving
        // slot 1 empty.
        SetMaterialCount(std::max(GetMaterialCount(), index + 1));
        StoreMaterialAt(PPtr<Material>(instance), index);
    }
    return instance;
}

bool ApplyCustomProperties(const BaseRenderer& renderer, Material& material, Shader* shader, int subShaderIndex)
{
    const CustomPropertyBlock* block = renderer.GetCustomProperties();
    if (block == nullptr)
        return false;
    Vorsel::IntShader* runtime = shader != nullptr ? shader->GetIntShader() : nullptr;
    if (runtime == nullptr || subShaderIndex < 0 || subShaderIndex >= static_cast<int>(runtime->subShaders.size()))
        return true;
    const Vorsel::UsedProperties& used = runtime->subShaders[subShaderIndex]->usedProperties;
    if (used.empty())
        return true;
    // Values are written into the material passed in, and nothing here puts the earlier ones back.
    for (const CustomPropertyBlock::Entry& entry : block->entries)
    {
        FastPropertyName name(entry.nameID);
        if (std::find(used.begin(), used.end(), name) == used.end())
            continue;
        // All entries share one float array. A single float at offset 0 may be followed by a
        // colour at offset 1, which reads elements 1 to 4. Other combinations of kind and columns
        // are passed over.
        const float* values = block->values.data() + entry.offset;
        if (entry.kind == CustomPropertyBlock::kNumeric && entry.columns == 1)
            material.SetFloatProperty(name, values[0]);
        else if (entry.kind == CustomPropertyBlock::kNumeric && entry.columns == 4)
            material.SetColorProperty(name, ColorRGBAf(values[0], values[1], values[2], values[3]));
        else if (entry.kind == CustomPropertyBlock::kMatrix && entry.columns == 4)
            material.SetMatrixProperty(name, values);
    }
    // Reached even when no entry matched the subshader's properties.
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().ForgetCachedCombiners(0);
    return true;
}

void SetObjectLODFadeAndScale(GfxDevice& device, float fade, float inverseScale)
{
    // The keyword is looked up on the first call only, as this runs for every object drawn.
    static const int lodFadeKeyword = ShaderKeywords::LookupOrAdd("ENABLE_LOD_FADE");
    device.SetInverseScale(inverseScale);
    device.GetBuiltinParamValues().SetInstanceVectorParam(Vector4f(0.0f, 0.0f, fade, inverseScale));
    // An exact comparison: a fade of 1.0 counts as fading. The keyword set is shared between
    // draws, so the other branch must switch off what an earlier object switched on.
    if (fade != kNoLODFade)
        CurrentShaderKeywords.Enable(lodFadeKeyword);
    else
        CurrentShaderKeywords.Disable(lodFadeKeyword);
}
