/*
 * Fills the table of navigation areas with defaults and moves it through the engine's
 * serialisation. Reading and writing share one Transfer template, so field names and order agree
 * in both directions, and the same template is instantiated for the type tree builder. Each entry
 * is transferred in turn under a name made from its index, and the entry's own edit bits decide
 * how its fields are flagged.
 */
#include "Runtime/NavMesh/NavMeshLayers.h"

#include <cstdio>

#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Fields a user may not edit are marked for the inspector.
constexpr TransferMetaFlags kNotEditableFlag = 0x10;
// Includes the kNotEditableFlag bit, so the edit mask itself is not editable either.
constexpr TransferMetaFlags kEditTypeFlags = 0x11;

struct BuiltinLayer
{
    const char* name;
    float cost;
    int32_t editType;
};
const BuiltinLayer kBuiltinLayers[NavMeshLayers::kBuiltinLayerCount] = {
    {"Default", 1.0f, NavMeshLayerData::kCostEditable},
    {"Not Walkable", 1.0f, 0},
    {"Jump", 2.0f, NavMeshLayerData::kCostEditable},
};

// "Built-in Layer %d" for 0 to 2, "User Layer %d" from 0 for the rest.
struct LayerFieldName
{
    explicit LayerFieldName(int layer)
    {
        // Layer 2 gives "Built-in Layer 2", layer 3 gives "User Layer 0" and layer 31 gives "User
        // Layer 28".
        if (layer < NavMeshLayers::kBuiltinLayerCount)
            std::snprintf(text, sizeof(text), "Built-in Layer %d", layer);
        else
            std::snprintf(text, sizeof(text), "User Layer %d", layer - NavMeshLayers::kBuiltinLayerCount);
    }
    char text[32];
};
}

template<class TransferFunction>
void NavMeshLayerData::Transfer(TransferFunction& transfer)
{
    // The flags follow editType as it stands before this call, because editType itself is
    // transferred last.
    transfer.Transfer(name, "name", (editType & kNameEditable) ? kNoTransferFlags : kNotEditableFlag);
    transfer.Transfer(cost, "cost", (editType & kCostEditable) ? kNoTransferFlags : kNotEditableFlag);
    transfer.Transfer(editType, "editType", kEditTypeFlags);
}

NavMeshLayers::NavMeshLayers(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

void NavMeshLayers::ResetToDefaults()
{
    for (int i = 0; i < kLayerCount; ++i)
    {
        NavMeshLayerData& layer = m_Layers[i];
        // The three built-in entries come from the table. "Not Walkable" has edit bits 0, so
        // neither its name nor its cost can be edited.
        if (i < kBuiltinLayerCount)
        {
            layer.name = kBuiltinLayers[i].name;
            layer.cost = kBuiltinLayers[i].cost;
            layer.editType = kBuiltinLayers[i].editType;
        }
        else
        {
            // User layers get cost and edit bits here; their names are left as they are.
            layer.cost = 1.0f;
            layer.editType = NavMeshLayerData::kNameEditable | NavMeshLayerData::kCostEditable;
        }
    }
}

template<class TransferFunction>
void NavMeshLayers::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    // The entries go out as 32 separately named fields, not as one array. The temporary holding
    // the name lives until the call returns.
    for (int i = 0; i < kLayerCount; ++i)
        transfer.Transfer(m_Layers[i], LayerFieldName(i).text);
}

void NavMeshLayers::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void NavMeshLayers::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void NavMeshLayers::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "NavMeshLayers"); }

// The template's body is in this file, so the stream types it is used with are instantiated here.
template void NavMeshLayers::Transfer(WriteStreamTransfer&);
template void NavMeshLayers::Transfer(ReadStreamTransfer&);
template void NavMeshLayers::Transfer(TypeTreeBuildTransfer&);
