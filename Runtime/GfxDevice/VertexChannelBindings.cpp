/*
 * Keeps one source per target in m_SourceForTarget, with bit masks and a default flag beside it so
 * that callers can test the bindings without walking the array.
 */
#include "Runtime/GfxDevice/VertexChannelBindings.h"

#include <strings.h>

namespace
{
bool IsDefaultPair(int source, int target)
{
    // Indexed by source; normal and colour cross over, so source 1 goes to target 3 and source 2
    // to target 2.
    static const int kDefaultTarget[] = {1, 3, 2, 5, 6, 7};
    return source >= 0 && source < 6 && kDefaultTarget[source] == target;
}
} // namespace

int VertexComponentFromName(const char* name)
{
    static const char* const kNames[] = {"VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1", "TANGENT"};
    for (int component = 0; component < 6; ++component)
        if (strcasecmp(name, kNames[component]) == 0)
            return component;
    return -1;
}

VertexChannelBindings::VertexChannelBindings() : m_TargetMask(0), m_SourceMask(0), m_AllDefault(true)
{
    for (uint8_t& source : m_SourceForTarget)
        source = kUnbound;
}

void VertexChannelBindings::Bind(int source, int target)
{
    // A source of 32 or more would shift past the end of the 32-bit mask.
    if (target < 0 || target >= kTargetCount || source < 0 || source >= 32)
        return;
    m_SourceForTarget[target] = uint8_t(source);
    m_TargetMask |= 1u << target;
    m_SourceMask |= 1u << source;
    m_AllDefault = m_AllDefault && IsDefaultPair(source, target);
}

void VertexChannelBindings::Unbind(int target)
{
    if (target < 0 || target >= kTargetCount)
        return;
    m_TargetMask &= ~(1u << target);
    m_SourceForTarget[target] = kUnbound;
    // The removed pair may have been the only one off its default, so the flag is worked out
    // afresh; with nothing bound it is true.
    m_AllDefault = true;
    for (int t = 0; t < kTargetCount && m_AllDefault; ++t)
        if (m_SourceForTarget[t] != kUnbound)
            m_AllDefault = IsDefaultPair(m_SourceForTarget[t], t);
}
