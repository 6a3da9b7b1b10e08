#include "External/vorsel/Library/ParsedShader.h"

#include <cstdio>

#include "External/vorsel/Library/ShaderErrorList.h"

namespace Vorsel
{
namespace
{
bool IsValidBinding(int source, int target)
{
    if (target >= 13 && target <= 28)
        return true;
    if ((source == 0 && target == 1) || (source == 1 && target == 3) || (source == 2 && target == 2))
        return true;
    return source >= 3 && source <= 5 && target >= 4 && target <= 12;
}
} // namespace

void BindChannel(ParserChannelBindings& bindings, int source, int target, bool validate, ShaderErrorList* errors)
{
    if (target <= 0 || target >= ParserChannelBindings::kTargetCount)
        return;
    if (validate && !IsValidBinding(source, target))
    {
        if (errors)
        {
            char message[64];
            snprintf(message, sizeof(message), "Invalid channel binding (%d to %d)", source, target);
            errors->Add(message, 0);
        }
        return;
    }
    bindings.source[target] = source;
    bindings.targetMask |= 1u << target;
    if (source >= 0 && source < 32)
        bindings.sourceMask |= 1u << source;
}

void MergeChannelBindings(ParserChannelBindings& into, const ParserChannelBindings& from)
{
    for (int target = 0; target < ParserChannelBindings::kTargetCount; ++target)
        if (from.source[target] != -1)
        {
            into.source[target] = from.source[target];
            into.targetMask |= 1u << target;
            into.sourceMask |= 1u << from.source[target];
        }
}
} // namespace Vorsel
