#pragma once
// ResourceManager: the global manager (slot 13) behind loading assets by path at run time. It maps
// lower-case paths to assets and lists, for each asset, the objects that must be in memory with it.

#include <map>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/EngineString.h"

struct ResourceManager_Dependency
{
    PPtr<Object> m_Object;
    std::vector<PPtr<Object>> m_Dependencies;

    static const char* GetTypeString() { return "ResourceManager_Dependency"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class ResourceManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_ResourceManager;
    // Ordered by byte-wise comparison of the paths; equal paths keep their insertion order.
    typedef std::multimap<EngineString, PPtr<Object>> Container;
    typedef std::pair<Container::iterator, Container::iterator> Range;

    ResourceManager(MemoryLabel label, ObjectCreationMode mode);

    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // The entries stored under the path lower-cased (ASCII letters only); stored paths are lowered
    // when read.
    Range GetPathRange(const char* path);
    Range GetAllRange() { return Range(m_Container.begin(), m_Container.end()); }
    // Brings every object the asset depends on, directly or through other listed assets, into memory.
    void PreloadDependencies(int instanceID);

    Container& GetContainer() { return m_Container; }
    // Sorted by the instance id of m_Object after every read.
    std::vector<ResourceManager_Dependency>& GetDependentAssets() { return m_DependentAssets; }

private:
    std::vector<ResourceManager_Dependency> m_DependentAssets;
    Container m_Container;
};

// The manager of slot 13; null before the global managers are loaded.
ResourceManager* ResourceManagerInstance();
