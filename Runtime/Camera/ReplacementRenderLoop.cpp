/*
 * Gathers a draw entry for each material of the visible nodes that finds a subshader in the
 * replacement shader, sorts the entries, then draws them in one run. ReplacementSubShaderIndex
 * makes the match, DrawsBefore gives the order and DrawEntry submits the passes. The entries live
 * for one call and hold pointers to nodes and materials, so both must stay in place until the last
 * draw. Without a current camera the call returns before it gathers anything.
 */
#include "Runtime/Camera/ReplacementRenderLoop.h"

#include <algorithm>

#include "External/vorsel/Library/IntShader.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct ReplacementDrawEntry
{
    float viewDepth; // camera-space z of the bounds centre: greater is nearer
    int subShaderIndex;
    Tarnu::Material* material;
    const VisibleNode* node;
    Shader* shader;
    int materialIndex;
};

bool DrawsBefore(const ReplacementDrawEntry& a, const ReplacementDrawEntry& b)
{
    if (a.subShaderIndex != b.subShaderIndex)
        return a.subShaderIndex < b.subShaderIndex;
    // Strict comparison, as std::sort requires: equal entries compare false both ways. Their order
    // among themselves is not fixed.
    return a.viewDepth > b.viewDepth;
}

void DrawEntry(GfxDevice& device, const ReplacementDrawEntry& entry)
{
    BaseRenderer& renderer = *entry.node->renderer;
    device.SetInverseScale(1.0f);
    ApplyCustomProperties(renderer, *entry.material, entry.shader, entry.subShaderIndex);
    Vorsel::IntShader* intShader = entry.shader->GetIntShader();
    // Without a tag, index 0 is chosen without looking at the subshader count, so a replacement
    // with no subshaders is caught here.
    if (intShader == nullptr || entry.subShaderIndex >= int(intShader->subShaders.size()))
        return;
    const int passCount = intShader->subShaders[entry.subShaderIndex]->passCount;
    for (int pass = 0; pass < passCount; ++pass)
    {
        const VertexChannelBindings* channels = entry.material->ApplyPassWithShader(pass, entry.shader, entry.subShaderIndex);
        // No bindings means this pass is not drawn; the later passes are still tried.
        if (channels == nullptr)
            continue;
        SetWorldMatrixAndType(*entry.node, entry.node->transform.transformType);
        renderer.Render(renderer.GetSubsetIndex(entry.materialIndex), *channels);
    }
}
} // namespace

int ReplacementSubShaderIndex(Shader& materialShader, Shader& replacement, int tagID, bool tagSet)
{
    if (!tagSet)
        return 0;
    const Vorsel::IntShader* shader = materialShader.GetIntShader();
    // A missing shader is treated like a missing tag value: both end as -1, and the caller then
    // drops the material.
    const int value = shader != nullptr ? shader->GetTagValue(tagID, true) : -1;
    if (value < 0)
        return -1;
    return replacement.FindSubShaderWithTag(tagID, value);
}

void RenderWithReplacementShader(const VisibleNodes& nodes, Shader& replacement, const std::string& tagName)
{
    const RenderManager* manager = RenderManagerInstance();
    Camera* camera = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    ERROR_RETURN_VOID_IF(camera == nullptr, "RenderWithReplacementShader: no camera is rendering");
    const bool tagSet = !tagName.empty();
    const int tagID = tagSet ? ShaderTagId(tagName.c_str()).id : -1;
    const Matrix4x4f view = camera->GetWorldToCameraMatrix();
    const Vector4f depthRow = view.GetRow(2);

    dynamic_array<ReplacementDrawEntry> entries;
    entries.reserve(nodes.size() / 4);
    for (const VisibleNode& node : nodes)
    {
        const Vector3f center = node.transform.worldAABB.GetCenter();
        // Only the z row of the view matrix is applied, as sorting needs nothing else. A centre at
        // z -5 sorts ahead of one at -20.
        const float viewDepth = depthRow.x * center.x + depthRow.y * center.y + depthRow.z * center.z + depthRow.w;
        BaseRenderer& renderer = *node.renderer;
        const int materialCount = renderer.GetMaterialCount();
        for (int i = 0; i < materialCount; ++i)
        {
            Tarnu::Material* material = renderer.GetMaterial(i);
            // An empty material slot is still drawn: the fallback material's shader then decides
            // the tag match.
            if (material == nullptr)
                material = Tarnu::FallbackRendererMaterial();
            const int subShader = ReplacementSubShaderIndex(*material->ShaderOrFallback(), replacement, tagID, tagSet);
            if (subShader < 0)
                continue;
            entries.push_back(ReplacementDrawEntry{viewDepth, subShader, material, &node, &replacement, i});
        }
    }
    std::sort(entries.begin(), entries.end(), DrawsBefore);

    GfxDevice& device = CurrentGfxDevice();
    device.LoadViewMatrix(view);
    for (const ReplacementDrawEntry& entry : entries)
        DrawEntry(device, entry);
}
