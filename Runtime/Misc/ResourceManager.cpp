/*
 * Finds assets by path and loads what an asset depends on. Reading prepares both lookups: path
 * keys are lower-cased for GetPathRange, and dependency records are sorted by instance ID for the
 * binary search in PreloadDependencies. Code that adds entries in another way must keep both
 * forms, or the searches can miss them.
 */
#include "Runtime/Misc/ResourceManager.h"

#include <algorithm>
#include <unordered_set>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/AsciiLowerCase.h"

template<class TransferFunction>
void ResourceManager_Dependency::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Object, "m_Object");
    transfer.Transfer(m_Dependencies, "m_Dependencies");
}

ResourceManager::ResourceManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

template<class TransferFunction>
void ResourceManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Container, "m_Container");
    transfer.Transfer(m_DependentAssets, "m_DependentAssets");
    if constexpr (TransferFunction::IsReading())
    {
        LowerCaseKeys(m_Container);
        // Stable, so records with the same ID keep their stored order, and the binary search then
        // lands on the first of them.
        std::stable_sort(m_DependentAssets.begin(), m_DependentAssets.end(),
                         [](const ResourceManager_Dependency& a, const ResourceManager_Dependency& b) {
                             return a.m_Object.GetInstanceID() < b.m_Object.GetInstanceID();
                         });
    }
}

void ResourceManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ResourceManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ResourceManager::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ResourceManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ResourceManager"); }

ResourceManager::Range ResourceManager::GetPathRange(const char* path)
{
    // The query is lower-cased like the keys, so ASCII case does not matter. An unknown path gives
    // an empty range.
    return m_Container.equal_range(AsciiLowerCopy(EngineString(path)));
}

// The starting object is not loaded by this call itself, only what its record lists, directly or
// through other records. If 10 lists 20 and 30, and 20 lists 10, the order is 20, then 10, whose
// walk stops at once as visited, then 30.
void ResourceManager::PreloadDependencies(int instanceID)
{
    std::unordered_set<int> visited;
    // Depth first in stored order: each dependency is loaded before its own list is walked.
    struct Walk
    {
        ResourceManager& manager;
        std::unordered_set<int>& visited;
        void operator()(int id)
        {
            if (visited.count(id) != 0)
                return;
            auto& assets = manager.m_DependentAssets;
            auto record = std::lower_bound(assets.begin(), assets.end(), id, [](const ResourceManager_Dependency& entry, int key) {
                return entry.m_Object.GetInstanceID() < key;
            });
            if (record == assets.end() || record->m_Object.GetInstanceID() != id)
                return;
            // Marked before the recursion, so that a cycle ends. IDs without a record are not
            // marked, as they have nothing to walk.
            visited.insert(id);
            // Indexed rather than iterated, so the walk stays valid whatever loading a dependency does.
            size_t index = static_cast<size_t>(record - assets.begin());
            for (size_t i = 0; i < assets[index].m_Dependencies.size(); ++i)
            {
                // A copy, so its ID can still be read after Deref even if loading changes the
                // vector.
                PPtr<Object> dependency = assets[index].m_Dependencies[i];
                dependency.Deref();
                (*this)(dependency.GetInstanceID());
            }
        }
    };
    Walk { *this, visited }(instanceID);
}

ResourceManager* ResourceManagerInstance()
{
    GameManager* manager = ManagerTable::Instance().Find(ManagerContext_ResourceManager);
    // The class is checked before the cast, so null covers both an empty slot and a manager of
    // another class.
    if (manager == nullptr || manager->GetClassID() != ClassID_ResourceManager)
        return nullptr;
    return static_cast<ResourceManager*>(manager);
}

template void ResourceManager::Transfer(WriteStreamTransfer&);
template void ResourceManager::Transfer(ReadStreamTransfer&);
template void ResourceManager::Transfer(ReferenceRemapTransfer&);
template void ResourceManager::Transfer(TypeTreeBuildTransfer&);
