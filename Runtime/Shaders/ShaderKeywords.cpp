/*
 * Interns keyword names in a map from name to index, where a new name's index is the map's size at
 * that moment. Indexes are therefore dense, follow the order of arrival and are not reused while
 * the table lives. Init fills in the built-in names first, and Cleanup makes earlier indexes
 * meaningless.
 */
#include "Runtime/Shaders/ShaderKeywords.h"

#include <map>

#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/Log.h"

ShaderKeywordSet CurrentShaderKeywords;

namespace
{
// The order is the index: "SPOT" gets 0 and "LIGHTMAP_OFF" 12, matching BuiltinKeyword in the
// header.
const char* const kBuiltinKeywords[ShaderKeywords::kBuiltinKeywordCount] = {
    "SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE", "SHADOWS_OFF", "SHADOWS_DEPTH",
    "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE", "LIGHTMAP_OFF",
    "LIGHTMAP_ON", "DIRLIGHTMAP_OFF", "DIRLIGHTMAP_ON", "VERTEXLIGHT_ON", "SOFTPARTICLES_ON", "HDR_LIGHT_PREPASS_ON"};

const char* const kEngineKeywords[] = {"ENABLE_LOD_FADE"};

typedef std::map<EngineString, int, std::less<EngineString>,
                 LabeledStlAllocator<std::pair<const EngineString, int>, kMemShader>>
    KeywordMap;

KeywordMap* gKeywords = nullptr;
bool gOverflowLogged = false;
} // namespace

int ShaderKeywords::LookupOrAdd(const char* name)
{
    if (gKeywords == nullptr)
        Init();
    EngineString key(name);
    KeywordMap::iterator found = gKeywords->find(key);
    if (found != gKeywords->end())
        return found->second;
    int count = int(gKeywords->size());
    if (count >= kMaxKeywords)
    {
        if (!gOverflowLogged)
        {
            gOverflowLogged = true;
            LogErrorString("Maximum number (64) of shader keywords exceeded, keyword " + std::string(name) +
                           " will be ignored.");
        }
        // The count is 64 here, an index that ShaderKeywordSet ignores when enabling and reports
        // as not enabled.
        return count;
    }
    gKeywords->emplace(std::move(key), count);
    return count;
}

void ShaderKeywords::Init()
{
    // Assigned before the loop, because LookupOrAdd would otherwise call Init again without end.
    gKeywords = new KeywordMap();
    gOverflowLogged = false;
    for (const char* keyword : kBuiltinKeywords)
        LookupOrAdd(keyword);
}

void ShaderKeywords::Cleanup()
{
    delete gKeywords;
    gKeywords = nullptr;
}

void ShaderKeywords::InternEngineKeywords()
{
    for (const char* keyword : kEngineKeywords)
        LookupOrAdd(keyword);
}
