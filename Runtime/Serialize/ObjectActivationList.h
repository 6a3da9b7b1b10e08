#pragma once
// The objects loaded on the loading thread and not yet activated, in load order, with the set of
// ids loaded one by one since the last batch ended and the flag that lets the main thread
// integrate. Part of the persistent manager; every operation here requires the activation lock
// (Lock/TryLock), which nests inside the manager's main lock and outside the instance-map lock.

#include <cstdint>
#include <set>

#include "Runtime/Utilities/Int32PointerMap.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/Mutex.h"

class Object;

struct ActivationEntry
{
    ActivationEntry* next;
    ActivationEntry* previous;
    int32_t instanceID;
    Object* object; // null when it could not be produced
    bool done;      // read and threaded post-load step finished
    // The object's class, noted while the load has it in cache: the main thread queues the
    // objects for their awakes without touching each again.
    int32_t classID;
};

class ObjectActivationList
{
public:
    ObjectActivationList();
    ~ObjectActivationList();
    ObjectActivationList(const ObjectActivationList&) = delete;
    ObjectActivationList& operator=(const ObjectActivationList&) = delete;

    void Lock() { m_Lock.Lock(); }
    bool TryLock() { return m_Lock.TryLock(); }
    void Unlock() { m_Lock.Unlock(); }
    RecursiveMutex& GetLock() { return m_Lock; }

    // Appends a new entry (no object, not done); null when the pool is out of memory.
    ActivationEntry* Append(int32_t instanceID);
    // The entry of the id, or null.
    ActivationEntry* Find(int32_t instanceID) const;
    ActivationEntry* First() const { return m_First; }
    bool IsEmpty() const { return m_First == nullptr; }
    size_t Count() const { return m_Count; }
    // Unlinks the entry and returns it to the pool.
    void Remove(ActivationEntry* entry);
    // Empties the list, returning every entry to the pool.
    void RemoveAll();

    // The ids loaded one by one since the last batch ended.
    std::set<int32_t>& BatchSet() { return m_BatchSet; }
    bool IsIntegrationAllowed() const { return m_IntegrationAllowed; }
    void SetIntegrationAllowed(bool allowed) { m_IntegrationAllowed = allowed; }

private:
    RecursiveMutex m_Lock;
    MemoryPool m_Pool;
    ActivationEntry* m_First;
    ActivationEntry* m_Last;
    // Several entries of one id are possible only through misuse; the map keeps the latest. Open
    // addressing: a level load appends and removes thousands of entries without a node each.
    Int32PointerMap<ActivationEntry> m_ByID;
    size_t m_Count;
    std::set<int32_t> m_BatchSet;
    bool m_IntegrationAllowed;
};
