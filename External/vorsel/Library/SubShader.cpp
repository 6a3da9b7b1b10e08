/*
 * Keeps the counted passes of one subshader and derives from them its vertex channels, render
 * paths and shadow passes. The array can hold more passes than passCount, which bounds the
 * light-mode search, while channels, flags and resource release go over the whole array.
 * RemoveUnsupportedPasses changes the array and the count, so ComputeRenderPathFlags has to run
 * after it for the flags and shadow pointers to match.
 */
#include "External/vorsel/Library/SubShader.h"

#include "Runtime/Shaders/ShaderTagId.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace Vorsel
{
namespace
{
int32_t TagValueId(const ShaderTagMap& tags, const char* name)
{
    // A missing tag gives -1, which callers must tell apart from a real value id.
    const ShaderTagMap::const_iterator found = tags.find(ShaderTagId(name).id);
    return found == tags.end() ? -1 : found->second;
}
} // namespace

SubShader::~SubShader()
{
    for (Pass* pass : m_Passes)
        pass->Release();
}

void SubShader::CopyFrom(const SubShader& other)
{
    for (Pass* pass : m_Passes)
        pass->Release();
    m_Passes = other.m_Passes;
    for (Pass* pass : m_Passes)
        pass->Retain();
    passCount = other.passCount;
    tags = other.tags;
    channels = other.channels;
    lod = other.lod;
    castsShadows = other.castsShadows;
    // Derived data is not taken from other; ComputeRenderPathFlags has to run on this subshader
    // before its flags and shadow passes can be used.
    usedProperties.clear();
    renderPathFlags = 0;
    hasForwardAddPass = forwardAddUsesShadows = false;
    shadowCasterPass = shadowCollectorPass = nullptr;
}

void SubShader::AddPass(Pass* pass)
{
    m_Passes.push_back(pass);
    ++passCount;
}

void SubShader::AppendPassesNamed(const SubShader& source, const std::string& name)
{
    for (Pass* pass : source.m_Passes)
        if (pass->name == name)
        {
            pass->Retain();
            m_Passes.push_back(pass);
        }
}

void SubShader::ComputeChannels(const PropertySheet* sheet)
{
    channels = 0;
    for (Pass* pass : m_Passes)
        channels |= pass->ComputeChannels(sheet);
}

// On false the loop stops at the offending pass, and removals and count changes made before it
// remain.
bool SubShader::RemoveUnsupportedPasses(const PropertySheet* sheet)
{
    const int32_t shadowCaster = ShaderTagId("SHADOWCASTER").id;
    const int32_t shadowCollector = ShaderTagId("SHADOWCOLLECTOR").id;
    const int32_t vertexLMRGBM = ShaderTagId("VertexLMRGBM").id;
    for (size_t i = 0; i < m_Passes.size();)
    {
        Pass* pass = m_Passes[i];
        if (pass->IsSupported(sheet))
        {
            ++i;
            continue;
        }
        const int32_t lightMode = TagValueId(pass->tags, "LIGHTMODE");
        if (lightMode != -1 && (lightMode == shadowCaster || lightMode == shadowCollector))
        {
            // The pass stays in the array with its reference and only the count drops, so the
            // index moves on.
            --passCount;
            ++i;
        }
        else if (lightMode != -1 && lightMode == vertexLMRGBM)
        {
            pass->Release();
            // Erasing shifts the next pass into index i, so i must not advance or that pass would
            // go unchecked.
            m_Passes.erase(m_Passes.begin() + i);
            --passCount;
        }
        else
            return false;
    }
    return true;
}

void SubShader::ComputeRenderPathFlags()
{
    renderPathFlags = 0;
    forwardAddUsesShadows = false;
    bool sawAlways = false;
    for (Pass* pass : m_Passes)
        switch (pass->ComputeLightMode())
        {
            case kLightModeVertex: renderPathFlags |= kRenderPathVertexLit; break;
            case kLightModeVertexLM:
            case kLightModeVertexLMRGBM: renderPathFlags |= kRenderPathLightmappedVertexLit; break;
            case kLightModeForwardBase: renderPathFlags |= kRenderPathForward; break;
            case kLightModePrepassBase:
            case kLightModePrepassFinal: renderPathFlags |= kRenderPathDeferred; break;
            case kLightModeForwardAdd:
                hasForwardAddPass = true;
                forwardAddUsesShadows = forwardAddUsesShadows || pass->state.UsesShadowKeywords();
                break;
            case kLightModeAlways: sawAlways = true; break;
            default: break;
        }
    // Always passes count only when no other pass set a path bit. Always with ForwardAdd gives 1 |
    // 4 = 5, because ForwardAdd sets no bit; Always with Vertex stays 1.
    if (renderPathFlags == 0 && sawAlways)
        renderPathFlags = kRenderPathVertexLit | kRenderPathForward;
    // Both pointers borrow array entries without taking a reference, so they must be looked up
    // again after passes are removed.
    shadowCasterPass = FindPassWithLightMode(kLightModeShadowCaster);
    shadowCollectorPass = FindPassWithLightMode(kLightModeShadowCollector);
    // The tag can only switch casting off; without it castsShadows keeps its value, including one
    // taken over by CopyFrom.
    if (TagValueId(tags, "ForceNoShadowCasting") == ShaderTagId("true").id)
        castsShadows = false;
}

Pass* SubShader::FindPassWithLightMode(int mode) const
{
    const int32_t lightModeTag = ShaderTagId("LIGHTMODE").id;
    // The count and the array size are changed separately, so both bound the index.
    for (int i = 0; i < passCount && i < int(m_Passes.size()); ++i)
    {
        const ShaderTagMap::const_iterator found = m_Passes[i]->tags.find(lightModeTag);
        if (found != m_Passes[i]->tags.end() && CompareIgnoringCase(ShaderTagId::GetName(found->second), LightModeName(mode)) == 0)
            return m_Passes[i];
    }
    return nullptr;
}

const VertexChannelBindings* SubShader::ApplyShadowCasterPass(const PropertySheet* sheet)
{
    return shadowCasterPass ? shadowCasterPass->Apply(sheet) : nullptr;
}

const VertexChannelBindings* SubShader::ApplyShadowCollectorPass(const PropertySheet* sheet)
{
    return shadowCollectorPass ? shadowCollectorPass->Apply(sheet) : nullptr;
}

void SubShader::ReleaseGpuResources()
{
    // Covers passes beyond passCount too, such as those kept in the array but left out of the
    // count.
    for (Pass* pass : m_Passes)
        pass->ReleaseGpuResources();
}
} // namespace Vorsel
