/*
 * Keeps the name tables for tags and layers, with a map for each direction of the tag lookup.
 * Registration adds to both directions separately, logs clashes and keeps what was there first. A
 * refill starts with RegisterDefaultTagsAndLayers, which clears everything, and the user names are
 * added after it. Lookups return references into the tables, so a caller should not hold one
 * across a refill.
 */
#include "Runtime/BaseClasses/Tags.h"

#include <map>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Utilities/Log.h"

namespace
{
std::map<EngineString, int> gTagNumberByName;
std::map<uint32_t, EngineString> gTagNameByNumber;
std::map<EngineString, int> gLayerIndexByName;
EngineString gLayerNames[kLayerCount];
// Returned by reference for failed lookups, so it has to outlive the call.
const EngineString gEmptyString;

struct BuiltinName
{
    uint32_t number;
    const char* name;
};

const BuiltinName kBuiltinTags[] = {
    { 0, "Untagged" }, { 1, "Respawn" }, { 2, "Finish" }, { 3, "EditorOnly" }, { 5, "MainCamera" }, { 7, "GameController" }, { 6, "Player" },
};

const BuiltinName kBuiltinLayers[] = {
    { 0, "Default" }, { 1, "TransparentFX" }, { 2, "Ignore Raycast" }, { 4, "Water" },
};

// Duplicates are plain log entries carrying the TagManager's instance id.
void LogDuplicate(const std::string& message)
{
    GameManager* tagManager = FindGameManager(ManagerContext_TagManager);
    LogString(message, __LINE__, tagManager != nullptr ? tagManager->GetInstanceID() : 0);
}
}

int NameToTag(const EngineString& name)
{
    auto found = gTagNumberByName.find(name);
    return found != gTagNumberByName.end() ? found->second : -1;
}

const EngineString& TagToName(uint32_t tag)
{
    auto found = gTagNameByNumber.lower_bound(tag);
    // lower_bound gives the first number not below the tag, so the key must be compared: with only
    // the built-in tags, asking for 4 lands on 5.
    return found != gTagNameByNumber.end() && found->first == tag ? found->second : gEmptyString;
}

const EngineString& LayerToName(uint32_t layer)
{
    // The index is unsigned, so a negative int passed in becomes a huge value and is refused here
    // as well.
    if (layer < kLayerCount)
        return gLayerNames[layer];
    LogErrorString("Layer index out of bounds", __LINE__);
    return gEmptyString;
}

void RegisterDefaultTag(uint32_t tag, const EngineString& name)
{
    // A name already taken still gets its number entry below. With a user tag "Player" at 20000,
    // NameToTag gives 6 while TagToName(20000) gives "Player". Empty names may repeat without a
    // log entry.
    if (!gTagNumberByName.insert(std::make_pair(name, static_cast<int>(tag))).second && !name.empty())
        LogDuplicate(std::string("Default GameObject Tag: ") + name.c_str() + " already registered");
    if (!gTagNameByNumber.insert(std::make_pair(tag, name)).second)
        LogDuplicate(std::string("Default GameObject Tag for name: ") + name.c_str() + " already registered");
}

void RegisterDefaultLayer(uint32_t layer, const EngineString& name)
{
    if (layer >= kLayerCount)
    {
        LogErrorString("Layer index out of bounds", __LINE__);
        return;
    }
    if (!gLayerIndexByName.insert(std::make_pair(name, static_cast<int>(layer))).second && !name.empty())
        LogDuplicate(std::string("Default GameObject BitMask: ") + name.c_str() + " already registered");
    // An empty name counts as a free slot, which is why the refill clears the names first.
    if (gLayerNames[layer].empty())
        gLayerNames[layer] = name;
    else
        LogDuplicate(std::string("Default GameObject BitMask for name: ") + name.c_str() + " already registered");
}

void RegisterDefaultTagsAndLayers()
{
    gTagNumberByName.clear();
    gTagNameByNumber.clear();
    gLayerIndexByName.clear();
    for (EngineString& name : gLayerNames)
        name.clear();
    for (const BuiltinName& tag : kBuiltinTags)
        RegisterDefaultTag(tag.number, EngineString(tag.name));
    for (const BuiltinName& layer : kBuiltinLayers)
        RegisterDefaultLayer(layer.number, EngineString(layer.name));
}

void CollectUserTags(EngineStringVector& names)
{
    // Both ends are included, and the names are appended to whatever the list already holds.
    for (auto it = gTagNameByNumber.lower_bound(kFirstUserTag); it != gTagNameByNumber.end() && it->first <= kLastUserTag; ++it)
        names.push_back(it->second);
}
