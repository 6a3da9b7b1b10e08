/*
 * Holds the keyword variants of a program and picks one for the current keywords. AddSubProgram
 * takes over each variant and either stores or disposes of it; SelectSubProgram scores the stored
 * ones and remembers its choice until the keywords change or a variant is added. Variants and
 * keyword sets lie in two parallel arrays, so both must change together.
 */
#include "External/vorsel/Library/Program.h"

#include <climits>

#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GpuProgram.h"

namespace Vorsel
{
Program::Program(int capacity) : m_Variants(kMemShader), m_Keywords(kMemShader)
{
    if (capacity > 0)
    {
        m_Variants.reserve(size_t(capacity));
        m_Keywords.reserve(size_t(capacity));
    }
}

Program::~Program()
{
    for (SubProgram* variant : m_Variants)
        DisposeSubProgram(variant);
}

void Program::AddSubProgram(SubProgram* subProgram, const ShaderKeywordSet& keywords)
{
    if (subProgram == nullptr)
        return;
    m_HasVariants = true;
    GpuProgram* gpuProgram = subProgram->GetGpuProgram();
    if (gpuProgram == nullptr || !gpuProgram->IsSupported())
    {
        // The failure is remembered although the variant is gone, so IsUsable stays false even if
        // later variants work.
        m_SomeVariantFailed = true;
        DisposeSubProgram(subProgram);
        return;
    }
    m_Variants.push_back(subProgram);
    m_Keywords.push_back(keywords);
    m_CachedIndex = -1;
}

bool Program::ComputeUsesShadowKeywords()
{
    static const int kShadowDepth = ShaderKeywords::LookupOrAdd("SHADOWS_DEPTH");
    static const int kShadowCube = ShaderKeywords::LookupOrAdd("SHADOWS_CUBE");
    static const int kShadowScreen = ShaderKeywords::LookupOrAdd("SHADOWS_SCREEN");
    m_UsesShadowKeywords = false;
    for (const ShaderKeywordSet& keywords : m_Keywords)
        if (keywords.IsEnabled(kShadowDepth) || keywords.IsEnabled(kShadowCube) || keywords.IsEnabled(kShadowScreen))
            m_UsesShadowKeywords = true;
    return m_UsesShadowKeywords;
}

uint32_t Program::ChannelMask()
{
    // Refreshes the shadow keyword flag as a side effect, so UsesShadowKeywords is current after
    // this call.
    ComputeUsesShadowKeywords();
    uint32_t mask = 0;
    for (const SubProgram* variant : m_Variants)
        mask |= variant->GetChannels().GetSourceMask();
    return mask;
}

SubProgram* Program::SelectSubProgram()
{
    const ShaderKeywordSet current = CurrentShaderKeywords;
    if (m_CachedIndex != -1 && m_CachedKeywords == current)
        return m_Variants[m_CachedIndex];
    m_CachedKeywords = current;
    if (m_Variants.empty())
    {
        m_CachedIndex = -1;
        return nullptr;
    }
    const uint64_t enabled = current.GetMask();
    int bestIndex = 0;
    int64_t bestScore = INT_MIN;
    // With A and B enabled, a variant for A and B scores 2, one without keywords 0, and one for A
    // and C 1 - 16 = -15, so here the plain variant beats the one that needs a disabled keyword.
    for (size_t i = 0; i < m_Keywords.size(); ++i)
    {
        const uint64_t needed = m_Keywords[i].GetMask();
        int64_t score = int64_t(__builtin_popcountll(enabled & needed)) - 16 * int64_t(__builtin_popcountll(needed & ~enabled));
        if (score > bestScore)
        {
            bestScore = score;
            bestIndex = int(i);
        }
    }
    m_CachedIndex = bestIndex;
    return m_Variants[bestIndex];
}
} // namespace Vorsel
