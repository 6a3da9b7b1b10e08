#pragma once
// The objects loaded on the loading thread and not yet activated, in load order, with the set of
// ids loaded one by one since the last batch ended and the flag that lets the main thread
// integrate. Part of the persistent manager; every operation here requires the activation lock
// (Lock/TryLock), which nests inside the manager's main lock and outside the instance-map lock.
// An object loaded on its own has an entry of its own; the objects of one file's load are read
// into an ActivationBatch first and published together, as one entry, once all are read.

#include <cstdint>
#include <set>

#include "Runtime/BaseClasses/LoadedObjectEntry.h"
#include "Runtime/Utilities/Int32PointerMap.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/Mutex.h"

class Object;

// The objects one load read from a file, in load order (objects that could not be produced left
// out). Filled by the loading thread alone, then published whole; afterwards its objects leave it
// one by one (integration, a calling-thread request) or all at once (an awake queue).
class ActivationBatch
{
public:
    explicit ActivationBatch(size_t capacity);

    void Add(Object& object, int32_t instanceID, int32_t classID)
    {
        m_Objects.push_back(LoadedObjectEntry{ &object, instanceID, classID });
        ++m_Left;
    }
    // Readies the look-up by id; called once, before the batch is published.
    void Seal();
    // The object of the id that is still in the batch, or null.
    Object* Find(int32_t instanceID) const;
    // Takes the object of the id out of the batch; null when it is not there.
    Object* Take(int32_t instanceID);
    // Takes the next object in load order out of the batch; null when none is left.
    Object* TakeNext();
    bool IsEmpty() const { return m_Left == 0; }
    // The objects still in the batch, in load order (taken ones have a null object).
    dynamic_array<LoadedObjectEntry, 4>& Remaining();

private:
    LoadedObjectEntry* FindEntry(int32_t instanceID) const;

    dynamic_array<LoadedObjectEntry, 4> m_Objects;
    // The first object not yet taken in load order; objects before it are gone.
    size_t m_Next;
    // The objects still in the batch.
    size_t m_Left;
    // Positions of the objects in ascending id order; empty when the load order is that order.
    dynamic_array<uint32_t> m_ByID;
};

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
    // A published file's objects instead of one object (instance id 0, no object, done).
    ActivationBatch* batch;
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
    // Publishes a sealed batch as one entry, which owns it from then on; false (the batch freed)
    // when the pool is out of memory.
    bool AppendBatch(ActivationBatch* batch);
    // The entry of an object loaded on its own, or null.
    ActivationEntry* Find(int32_t instanceID) const;
    // The entry of the published batch that still holds the id's object, or null.
    ActivationEntry* FindBatch(int32_t instanceID) const;
    ActivationEntry* First() const { return m_First; }
    bool IsEmpty() const { return m_First == nullptr; }
    size_t Count() const { return m_Count; }
    // Unlinks the entry and returns it to the pool (freeing its batch).
    void Remove(ActivationEntry* entry);
    // Empties the list, returning every entry to the pool.
    void RemoveAll();

    // The ids loaded one by one since the last batch ended.
    std::set<int32_t>& BatchSet() { return m_BatchSet; }
    bool IsIntegrationAllowed() const { return m_IntegrationAllowed; }
    void SetIntegrationAllowed(bool allowed) { m_IntegrationAllowed = allowed; }

private:
    void Link(ActivationEntry* entry);
    void FreeEntry(ActivationEntry* entry);

    RecursiveMutex m_Lock;
    MemoryPool m_Pool;
    ActivationEntry* m_First;
    ActivationEntry* m_Last;
    // Several entries of one id are possible only through misuse; the map keeps the latest. Open
    // addressing: a level load appends and removes thousands of entries without a node each.
    Int32PointerMap<ActivationEntry> m_ByID;
    size_t m_Count;
    // The entries of published batches, in list order: a few at a time, searched by id.
    dynamic_array<ActivationEntry*> m_Batches;
    std::set<int32_t> m_BatchSet;
    bool m_IntegrationAllowed;
};
