/*
 * Interns tag strings in a map that ignores letter case and hands out ids from a counter starting
 * at 0.
 */
#include "Runtime/Shaders/ShaderTagId.h"

#include <map>

#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
struct IgnoringCaseLess
{
    bool operator()(const EngineString& a, const EngineString& b) const
    {
        return CompareIgnoringCase(a.c_str(), b.c_str()) < 0;
    }
};

typedef std::map<EngineString, int32_t, IgnoringCaseLess,
                 LabeledStlAllocator<std::pair<const EngineString, int32_t>, kMemShader>>
    TagMap;

TagMap& Tags()
{
    // Created on first use and never destroyed, so tags work during static initialization and
    // exit.
    static TagMap* tags = new TagMap();
    return *tags;
}

int32_t gNextTagId = 0;
} // namespace

ShaderTagId::ShaderTagId(const char* text)
{
    TagMap& tags = Tags();
    EngineString key(text);
    TagMap::iterator found = tags.find(key);
    if (found == tags.end())
        found = tags.emplace(std::move(key), gNextTagId++).first;
    id = found->second;
}

const char* ShaderTagId::GetName(int32_t id)
{
    // A linear search, as the map is ordered by text. The pointer lasts until Cleanup.
    for (const TagMap::value_type& entry : Tags())
        if (entry.second == id)
            return entry.first.c_str();
    return "<unknown tag>";
}

void ShaderTagId::Cleanup()
{
    // Ids held from before now match nothing or a different string.
    Tags().clear();
    gNextTagId = 0;
}
