#pragma once
// Shader keywords: every keyword name gets a small fixed index (at most 64 names), and a set of
// keywords is a 64-bit mask with one bit per index. The first lookup creates the table with the
// 19 built-in keywords at indexes 0 to 18. CurrentShaderKeywords holds the keywords enabled for
// the next draw. Main thread only.

#include <cstdint>

namespace ShaderKeywords
{
enum { kMaxKeywords = 64, kBuiltinKeywordCount = 19 };
// Fixed indexes of the built-in keywords the renderer switches.
enum BuiltinKeyword
{
    kKeywordSpot = 0,
    kKeywordDirectional = 1,
    kKeywordDirectionalCookie = 2,
    kKeywordPoint = 3,
    kKeywordPointCookie = 4,
    kKeywordLightmapOff = 12,
    kKeywordLightmapOn = 13,
    kKeywordDirLightmapOff = 14,
    kKeywordDirLightmapOn = 15,
    kKeywordVertexLightOn = 16
};

// The index of a keyword name (letter case matters), added when new. With the table full a new
// name gets 64, which no set holds; the first such name is logged once per table.
int LookupOrAdd(const char* name);
// Creates the table with the built-in keywords (the first LookupOrAdd runs it).
void Init();
// Destroys the table; the next lookup creates it again with the built-ins.
void Cleanup();
// The keywords the engine itself switches beyond the built-ins ("ENABLE_LOD_FADE"), interned at
// shader-system start so that shader data cannot fill the table before them.
void InternEngineKeywords();
} // namespace ShaderKeywords

// A set of keywords: bit i of the 64-bit mask (low word indexes 0-31, high word 32-63) is set when
// the keyword with index i is in the set. Indexes of 64 and more have no bit.
class ShaderKeywordSet
{
public:
    ShaderKeywordSet() = default;
    explicit ShaderKeywordSet(uint64_t mask) : m_Low(uint32_t(mask)), m_High(uint32_t(mask >> 32)) {}

    void Enable(int index)
    {
        if (index >= 0 && index < 32)
            m_Low |= 1u << index;
        else if (index >= 32 && index < 64)
            m_High |= 1u << (index - 32);
    }
    void Disable(int index)
    {
        if (index >= 0 && index < 32)
            m_Low &= ~(1u << index);
        else if (index >= 32 && index < 64)
            m_High &= ~(1u << (index - 32));
    }
    bool IsEnabled(int index) const
    {
        if (index >= 0 && index < 32)
            return (m_Low >> index) & 1u;
        if (index >= 32 && index < 64)
            return (m_High >> (index - 32)) & 1u;
        return false;
    }
    void Reset() { m_Low = m_High = 0; }

    uint64_t GetMask() const { return uint64_t(m_High) << 32 | m_Low; }
    ShaderKeywordSet operator|(const ShaderKeywordSet& other) const
    {
        ShaderKeywordSet result;
        result.m_Low = m_Low | other.m_Low;
        result.m_High = m_High | other.m_High;
        return result;
    }
    ShaderKeywordSet& operator|=(const ShaderKeywordSet& other) { return *this = *this | other; }
    bool operator==(const ShaderKeywordSet& other) const { return m_Low == other.m_Low && m_High == other.m_High; }
    bool operator!=(const ShaderKeywordSet& other) const { return !(*this == other); }

private:
    uint32_t m_Low = 0;
    uint32_t m_High = 0;
};

// The keywords that hold for the next draw.
extern ShaderKeywordSet CurrentShaderKeywords;
