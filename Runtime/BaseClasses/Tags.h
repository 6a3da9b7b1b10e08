#pragma once
// Tag and layer names: process-wide tables from tag names to tag numbers and back, and the 32
// layer names. Empty until the TagManager is read, which refills them from the built-in defaults
// and the project's user tags (20000 + position) and user layers (8 to 31). Main thread only.

#include <cstdint>
#include "Runtime/BaseClasses/VectorEngineString.h"
#include "Runtime/Utilities/EngineString.h"

enum
{
    kUntaggedTag = 0,
    kMainCameraTag = 5,
    kFirstUserTag = 20000,
    kLastUserTag = 30000,
    kLayerCount = 32,
    kFirstUserLayer = 8,
};

// -1 for an unregistered name (the scripts' StringToTag).
int NameToTag(const EngineString& name);
// An empty string for an unregistered number (the scripts' TagToString).
const EngineString& TagToName(uint32_t tag);
// An empty string, with the error "Layer index out of bounds", for an index of 32 or more.
const EngineString& LayerToName(uint32_t layer);
inline int DefaultLayer() { return 0; }

// A duplicate name or number is logged and keeps the first registration.
void RegisterDefaultTag(uint32_t tag, const EngineString& name);
// A duplicate name is logged; an unnamed layer still takes it. A named layer keeps its name.
void RegisterDefaultLayer(uint32_t layer, const EngineString& name);
// Empties the tables, then registers the built-in tags and layers.
void RegisterDefaultTagsAndLayers();
// The names of the tags numbered 20000 to 30000, in number order.
void CollectUserTags(EngineStringVector& names);
