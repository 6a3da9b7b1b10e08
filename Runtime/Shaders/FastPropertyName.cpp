/*
 * Interns property names in a map from text to id that is created on first use. A known name
 * returns its stored id; a new one is looked up in the built-in tables first and otherwise takes
 * the next ordinary number. The reverse lookup reads the built-in tables or scans the map.
 */
#include "Runtime/Shaders/FastPropertyName.h"

#include <cstring>
#include <map>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"

namespace
{
// The keys are pointers, so without this the map would order them by address and miss equal text
// held elsewhere.
struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

typedef std::map<const char*, int32_t, CStringLess, LabeledStlAllocator<std::pair<const char* const, int32_t>, kMemShader>>
    NameMap;

NameMap* gNames = nullptr;
int32_t gNextOrdinaryId = 0;

// The map needs its own copy because a caller's text may be short-lived, like the local string in
// FastPropertyName::Transfer.
char* CopyName(const char* name)
{
    size_t length = std::strlen(name) + 1;
    char* copy = static_cast<char*>(LabeledAlloc(length, kMemShader, false, __FILE__, __LINE__));
    std::memcpy(copy, name, length);
    return copy;
}

int32_t NewId(const char* name)
{
    int index;
    if (LookupBuiltinVectorParam(name, index))
        return int32_t(kBuiltinVectorTag | uint32_t(index));
    if (LookupBuiltinMatrixParam(name, index))
        return int32_t(kBuiltinMatrixTag | uint32_t(index));
    if (LookupBuiltinTextureParam(name, index))
        return int32_t(kBuiltinTexEnvTag | uint32_t(index));
    // Built-in names do not advance the counter: an ordinary, a built-in and another ordinary name
    // give 0, a tagged index and 1.
    return gNextOrdinaryId++;
}

const char* BuiltinName(FastPropertyName name)
{
    int index = name.BuiltinIndex();
    const char* text = name.IsBuiltinVector()   ? BuiltinVectorName(index)
                       : name.IsBuiltinMatrix() ? BuiltinMatrixName(index)
                                                : BuiltinTextureName(index);
    return text != nullptr ? text : "<noninit>";
}
} // namespace

void FastPropertyName::AssignName(const char* name)
{
    if (gNames == nullptr)
    {
        // Must come before the first NewId, which searches these tables.
        BuiltinShaderParamNames::Build();
        gNames = new NameMap();
    }
    NameMap::iterator found = gNames->find(name);
    if (found != gNames->end())
    {
        index = found->second;
        return;
    }
    index = NewId(name);
    gNames->emplace(CopyName(name), index);
}

const char* FastPropertyName::GetName() const
{
    if (index == -1)
        return "<noninit>";
    if (IsBuiltin())
        return BuiltinName(*this);
    // The map is ordered by name, so finding an id takes a linear scan.
    if (gNames != nullptr)
        for (const NameMap::value_type& entry : *gNames)
            if (entry.second == index)
                return entry.first;
    return "<noninit>";
}

// Ordinary ids kept from before are stale afterwards, since number 0 goes to the next new ordinary
// name.
void FastPropertyName::Cleanup()
{
    if (gNames == nullptr)
        return;
    // The keys are freed while the map can still list them; deleting the map frees only its nodes.
    for (const NameMap::value_type& entry : *gNames)
        LabeledFree(const_cast<char*>(entry.first), kMemShader);
    delete gNames;
    gNames = nullptr;
    gNextOrdinaryId = 0;
}

// After the name table's globals, so that they are set up when it runs.
const FastPropertyName kWindPropertyName("_Wind");
