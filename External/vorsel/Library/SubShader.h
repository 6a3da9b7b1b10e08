#pragma once
// Vorsel::SubShader: one alternative of a runtime shader: its passes (each holding a reference),
// tags, level of detail, the render paths its light modes serve and its shadow passes.

#include <cstdint>
#include <vector>

#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/ShaderState.h"

namespace Vorsel
{
class PropertySheet;

// Render-path bits of a subshader.
enum RenderPathFlag
{
    kRenderPathVertexLit = 1,
    kRenderPathLightmappedVertexLit = 2,
    kRenderPathForward = 4,
    kRenderPathDeferred = 8
};
enum { kRenderPathCount = 4 };

class SubShader
{
public:
    SubShader() = default;
    // Releases every pass of the array.
    ~SubShader();
    SubShader(const SubShader&) = delete;
    SubShader& operator=(const SubShader&) = delete;

    // Shares other's passes (retaining each) with its pass count, tags, channels, LOD and
    // casts-shadows byte; used properties, flags and shadow passes start clear.
    void CopyFrom(const SubShader& other);
    // Takes over the reference the caller holds; the pass counts as usable.
    void AddPass(Pass* pass);
    // Appends (retaining) every pass of source named exactly name; the caller raises the pass count.
    void AppendPassesNamed(const SubShader& source, const std::string& name);

    void ComputeChannels(const PropertySheet* sheet);
    // Drops unsupported VertexLMRGBM passes and keeps unsupported shadow passes out of the count;
    // false when any other pass is unsupported.
    bool RemoveUnsupportedPasses(const PropertySheet* sheet);
    void ComputeRenderPathFlags();
    // The first usable pass whose "LIGHTMODE" tag names the mode (letter case ignored), or null.
    Pass* FindPassWithLightMode(int mode) const;
    const VertexChannelBindings* ApplyShadowCasterPass(const PropertySheet* sheet);
    const VertexChannelBindings* ApplyShadowCollectorPass(const PropertySheet* sheet);
    void ReleaseGpuResources();

    int GetTotalPassCount() const { return int(m_Passes.size()); }
    Pass* GetPass(int index) const { return m_Passes[index]; }

    int passCount = 0;
    ShaderTagMap tags;
    uint32_t channels = 0;
    UsedProperties usedProperties;
    int lod = 0;
    uint32_t renderPathFlags = 0;
    bool hasForwardAddPass = false;
    bool forwardAddUsesShadows = false;
    bool castsShadows = true;
    Pass* shadowCasterPass = nullptr;
    Pass* shadowCollectorPass = nullptr;

private:
    std::vector<Pass*> m_Passes;
};
} // namespace Vorsel
