#pragma once
// SceneSettings: the level's precomputed occlusion data (an opaque block the occlusion kit
// loads), the renderer of each occlusion object and the portal of each gate, and the query mode.
// Its post-load awake marks the scene registry dirty, which rebuilds itself from it before the
// next cull so that its first nodes are the data's objects. Its class callbacks create and
// destroy the scene registry.

#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"

struct OcclusionData;

class SceneSettings : public LevelGameManager
{
public:
    static constexpr int kClassID = ClassID_SceneSettings;

    SceneSettings(MemoryLabel label, ObjectCreationMode mode);
    // When its data is the registry's current data, the registry is marked dirty first.
    ~SceneSettings() override;

    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Releases the previous data and loads the bytes through the occlusion kit (none when it
    // refuses them).
    void SetPVSData(const uint8_t* bytes, size_t size);
    OcclusionData* GetPVSData() const { return m_PVSData; }
    uint32_t GetQueryMode() const { return m_QueryMode; }
    // Instance ids of the renderer of each occlusion object and the portal of each gate.
    std::vector<int32_t>& GetPVSObjects() { return m_PVSObjectsArray; }
    std::vector<int32_t>& GetPVSPortals() { return m_PVSPortalsArray; }

    static void InitializeClass();
    static void CleanupClass();

private:
    OcclusionData* m_PVSData;
    uint32_t m_QueryMode;
    std::vector<int32_t> m_PVSObjectsArray;
    std::vector<int32_t> m_PVSPortalsArray;
};

SceneSettings* GetSceneSettings();

// A component of gates between occlusion cells: open while its flag is set, and always while it
// has no active game object. Its class is not registered in this build (levels bring none), so
// only objects registered under kClassID by their maker are found as portals.
class OcclusionPortal : public Tarnu::Component
{
public:
    static constexpr int kClassID = 41;

    OcclusionPortal(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    int QueryClassID() const override { return kClassID; }

    uint8_t m_Open = 0;       // bit 0
    int32_t m_GateIndex = -1; // written by the scene registry's rebuild
};

bool OcclusionPortalIsOpen(OcclusionPortal& portal);
