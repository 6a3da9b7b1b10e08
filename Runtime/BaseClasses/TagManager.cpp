/*
 * Moves the tag and layer tables to and from the serialized form through one Transfer template.
 * Writing first copies the tables into local lists, the shared middle part transfers those lists,
 * and reading then registers them in the tables. The field order in that middle part is the stream
 * format, so both directions must keep it.
 */
#include "Runtime/BaseClasses/TagManager.h"

#include <cstdio>

#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
constexpr TransferMetaFlags kTagsFlags = 0x800;
constexpr TransferMetaFlags kBuiltinLayerFlags = 16;

// "Builtin Layer %d" for 0 to 7, "User Layer %d" for 8 to 31.
struct LayerFieldName
{
    explicit LayerFieldName(int layer)
    {
        std::snprintf(text, sizeof(text), layer < kFirstUserLayer ? "Builtin Layer %d" : "User Layer %d", layer);
    }
    char text[32];
};

TransferMetaFlags LayerFieldFlags(int layer)
{
    return layer < kFirstUserLayer ? kBuiltinLayerFlags : kNoTransferFlags;
}
}

TagManager::TagManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

template<class TransferFunction>
void TagManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    EngineStringVector tags;
    EngineString layers[kLayerCount];
    if constexpr (TransferFunction::IsWriting())
    {
        CollectUserTags(tags);
        // Reading registers the closing empty entry as a tag too, so a collected list may already
        // end with one. Testing for it keeps the list from growing with every read and write.
        if (tags.empty() || !tags.back().empty())
            tags.push_back(EngineString());
        for (int layer = 0; layer < kLayerCount; ++layer)
            layers[layer] = LayerToName(layer);
    }

    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField("tags", "vector", &tags, kTagsFlags);
        TransferEngineStringVectorTypeTree(transfer, tags);
        transfer.EndField();
    }
    else
        VectorEngineString::Transfer(transfer, tags);
    // The name's buffer is a temporary that lives only until this call returns.
    for (int layer = 0; layer < kLayerCount; ++layer)
        transfer.Transfer(layers[layer], LayerFieldName(layer).text, LayerFieldFlags(layer));

    if constexpr (TransferFunction::IsReading())
    {
        // This empties the tables, so it must come before the user names are registered.
        RegisterDefaultTagsAndLayers();
        // The position gives the number: the third entry becomes tag 20002.
        for (size_t i = 0; i < tags.size(); ++i)
            RegisterDefaultTag(static_cast<uint32_t>(kFirstUserTag + i), tags[i]);
        for (int layer = kFirstUserLayer; layer < kLayerCount; ++layer)
            RegisterDefaultLayer(layer, layers[layer]);
    }
}

void TagManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void TagManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void TagManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "TagManager"); }

// The template's body is in this file, so a further transfer type needs its own line here.
template void TagManager::Transfer(WriteStreamTransfer&);
template void TagManager::Transfer(ReadStreamTransfer&);
template void TagManager::Transfer(TypeTreeBuildTransfer&);
