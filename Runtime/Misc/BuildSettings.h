#pragma once
// BuildSettings: what the build holds. The level list (scene paths in build order) and the data
// file of each level, a few build flags, the version of the engine that built the data and the
// serialization hashes of the engine classes that asset bundles are checked against.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"

class BuildSettings : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_BuildSettings;

    // One entry of "runtimeClassHashes"; serialized as a map's "pair" of "first" and "second".
    struct ClassHash
    {
        int32_t classID;
        uint32_t hash;
        static const char* GetTypeString() { return "pair"; }
        template<class TransferFunction> void Transfer(TransferFunction& transfer);
    };

    BuildSettings(MemoryLabel label, ObjectCreationMode mode);

    // Empty for an index outside the list.
    std::string GetLevelDataFile(int index) const;
    // The scene file name without its folder and extension; empty outside the list.
    std::string GetLevelShortName(int index) const;
    // The first level whose short name equals name ignoring case; -1 when none.
    int FindLevelIndex(const std::string& name) const;
    int GetLevelCount() const { return static_cast<int>(m_Levels.size()); }
    // The runtime class hash (GetRuntimeClassHash); 0 for a class that is not listed.
    uint32_t GetClassHash(int classID) const;

    bool GetUsesOnMouseEvents() const { return m_UsesOnMouseEvents; }
    bool GetEnableDynamicBatching() const { return m_EnableDynamicBatching; }
    void SetEnableDynamicBatching(bool enable) { m_EnableDynamicBatching = enable; }
    bool GetIsDebugBuild() const { return m_IsDebugBuild; }
    bool GetIsEmbedded() const { return m_IsEmbedded; }
    const std::string& GetVersion() const { return m_Version; }
    uint32_t GetIntVersion() const { return m_IntVersion; }
    const std::string& GetAuthToken() const { return m_AuthToken; }

    // Builds the level data files and parses the version.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // Type-tree version 2.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    std::vector<std::string> m_Levels;
    std::vector<ClassHash> m_RuntimeClassHashes;   // sorted by class id

private:
    std::vector<std::string> m_LevelDataFiles;
    bool m_EnableDynamicBatching;
    bool m_IsEmbedded;
    bool m_IsDebugBuild;
    bool m_UsesOnMouseEvents;
    // Read and written with the data, not used here.
    bool m_UnusedFlags[8];
    std::string m_AuthToken;
    uint32_t m_IntVersion;
    std::string m_Version;
};

// The manager in ManagerTable slot 11.
BuildSettings& GetBuildSettings();
BuildSettings* BuildSettingsInstance();
