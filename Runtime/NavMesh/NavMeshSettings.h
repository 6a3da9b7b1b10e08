#pragma once
// NavMeshSettings: the level's reference to its navigation asset. Awaking it hands the asset's
// mesh to the navigation manager; its class callbacks create and destroy that manager.

#include <cstdint>

#include "Runtime/BaseClasses/GameManager.h"

class NavMeshSettings : public LevelGameManager
{
public:
    static constexpr int kClassID = ClassID_NavMeshSettings;

    NavMeshSettings(MemoryLabel label, ObjectCreationMode mode);

    // Mode 0 while the world plays leaves the crowd alone; otherwise the manager loads the mesh.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    int32_t GetNavMeshInstanceID() const { return m_NavMesh; }
    void SetNavMeshInstanceID(int32_t instanceID) { m_NavMesh = instanceID; }

    template<class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    int32_t m_NavMesh;   // instance id of the level's navigation asset
};
