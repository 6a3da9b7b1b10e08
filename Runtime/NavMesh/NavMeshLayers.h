/*
 * Declares a fixed table of area entries, each carrying the bits that say which of its fields may
 * be edited, and the manager object that holds the table by value. The engine works with it
 * through the overridden virtual calls, and those that serialise lead to the Transfer templates.
 */
#pragma once
// NavMeshLayers: the project-wide names and default traversal costs of the 32 navigation areas.
// Entries 0 to 2 are built in ("Default", "Not Walkable", "Jump"), 3 to 31 are user layers.

#include <cstdint>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/EngineString.h"

struct NavMeshLayerData
{
    // Bits combined in editType: 0 locks both fields, 2 leaves just the cost editable, 3 opens
    // both.
    enum : int32_t
    {
        kNameEditable = 1 << 0,
        kCostEditable = 1 << 1
    };

    EngineString name;
    float cost = 1.0f;
    int32_t editType = 0;

    static const char* GetTypeString() { return "NavMeshLayerData"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class NavMeshLayers : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_NavMeshLayers;
    static const int kLayerCount = 32;
    static const int kBuiltinLayerCount = 3;

    NavMeshLayers(MemoryLabel label, ObjectCreationMode mode);

    // Nothing is derived from the table, so loading needs no follow-up.
    void PostLoadAwake(int) override {}
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    // The entries hold a name and two numbers but no object references, so there is nothing to
    // remap.
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    // The index is not checked; it must be 0 to 31.
    const NavMeshLayerData& GetLayer(int index) const { return m_Layers[index]; }
    NavMeshLayerData& GetLayer(int index) { return m_Layers[index]; }

    template<class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    NavMeshLayerData m_Layers[kLayerCount];
};
