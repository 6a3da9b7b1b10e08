#pragma once
// Vorsel::Program: the keyword variants of one program of a pass, each with the keyword set it was
// compiled for. At draw time it picks the variant that best fits CurrentShaderKeywords: +1 for
// each enabled keyword the variant uses, -16 for each keyword it needs that is not enabled; the
// earliest variant wins ties. The last choice is cached per keyword set.

#include <cstdint>

#include "External/vorsel/Library/ThreadSharedObject.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace Vorsel
{
class SubProgram;

class Program : public ThreadSharedObject
{
public:
    explicit Program(int capacity);
    // Every variant goes to the device's DisposeSubProgram.
    ~Program() override;

    // Null (no variant made) changes nothing. A variant whose GPU program is missing or
    // unsupported marks the program failed and is destroyed; otherwise it is stored.
    void AddSubProgram(SubProgram* subProgram, const ShaderKeywordSet& keywords);
    // Some variant was offered and none failed.
    bool IsUsable() const { return m_HasVariants && !m_SomeVariantFailed; }
    // Whether a variant is keyed by "SHADOWS_DEPTH", "SHADOWS_CUBE" or "SHADOWS_SCREEN".
    bool ComputeUsesShadowKeywords();
    bool UsesShadowKeywords() const { return m_UsesShadowKeywords; }
    // The vertex components all variants read (0 without variants).
    uint32_t ChannelMask();
    // The variant for CurrentShaderKeywords, or null without variants.
    SubProgram* SelectSubProgram();

    int GetVariantCount() const { return int(m_Variants.size()); }
    SubProgram* GetVariant(int index) const { return m_Variants[index]; }
    const ShaderKeywordSet& GetVariantKeywords(int index) const { return m_Keywords[index]; }

private:
    dynamic_array<SubProgram*> m_Variants;
    dynamic_array<ShaderKeywordSet> m_Keywords;
    ShaderKeywordSet m_CachedKeywords;
    int32_t m_CachedIndex = -1;
    bool m_HasVariants = false;
    bool m_SomeVariantFailed = false;
    bool m_UsesShadowKeywords = false;
};
} // namespace Vorsel
