#pragma once
// Instance ids and object lifetime: producing objects by class id, registering them in the
// InstanceIdMap, finding them (main thread, other threads, with loading), destroying them, and
// translating references for serialized data.
//
// Ids are even; 0 is no object. Objects of serialized files get positive ids from the persistent
// manager; objects created at run time get negative ids counting down by 2 from -12.
//
// Locking: one recursive instance-map lock (LockObjectMap). Main-thread lookups take no lock; the
// map is built so that a lookup never sees a half-done insert or growth from another thread.
// Lock order: the persistent manager's locks first, then this one.

#include <cstddef>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/LoadedObjectEntry.h"
#include "Runtime/BaseClasses/PersistentObjectProvider.h"

class InstanceIdMap;

// Creation and registration.
Object* ProduceObjectOfClass(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);
void RegisterObjectWithNewInstanceID(Object* object);
void RegisterObjectWithNewInstanceIDUnlocked(Object* object);
// Inserts (id, object) without locking; an id already in the map keeps its entry (false then).
bool InsertObjectIntoMap(Object* object);
void RegisterLoadedObject(Object* object);
// Writes the class id bits, then inserts; the caller holds the lock. False when the id already
// had another entry, which stays.
bool RegisterLoadedObjectUnlocked(Object* object);
// The same for a batch of a load (its entries' objects not null), the map sized once; returns how
// many were inserted.
size_t RegisterLoadedObjectsUnlocked(const LoadedObjectEntry* entries, size_t count);
// Sizes the object map for that many more registrations (instance-map lock held).
void ReserveObjectMapUnlocked(size_t additionalObjects);
// Moves the run-time id counter to -10000 unless it is already at or below it.
void AdvanceRuntimeInstanceIDCounter();

// Lookup.
Object* FindObjectWithInstanceID(int instanceID);
Object* FindObjectWithInstanceIDLocked(int instanceID);
// InstanceIdMap::ChangeCount: lookups made at an equal count still hold.
uint64_t InstanceIdMapChangeCount();
bool IsObjectAvailable(int instanceID);
Object* LoadPersistentObject(int instanceID);
// On the main thread exactly PPtr resolution; elsewhere a locked lookup, then the loading thread's load.
Object* ResolveInstanceIDFromAnyThread(int instanceID);
// Zeroes every id of the array that is in the map; the caller holds the lock.
void ClearLoadedInstanceIDs(int* instanceIDs, size_t count);

// Destruction.
void DeleteObject(Object* object);
void DeleteObjectLocked(Object* object);
void UnloadObjectWithInstanceID(int instanceID);
// Destroys the object in memory only: its file still holds it, so a persistent object loads again
// when next referenced. Null is ignored.
void UnloadFromMemory(Object* object);
void DeleteObjectUnlocked(Object* object);
void UnregisterObjectUnlocked(Object* object);
void DestroyUnregisteredObject(Object* object);
void SetDestroyImmediateDisallowed(bool disallowed);
bool IsDestroyImmediateDisallowed();

// The instance-map lock (recursive). It comes after the persistent manager's main lock: see
// PersistentManager.h.
void LockObjectMap();
void UnlockObjectMap();

class ObjectMapLock
{
public:
    ObjectMapLock() { LockObjectMap(); }
    ~ObjectMapLock() { UnlockObjectMap(); }
    ObjectMapLock(const ObjectMapLock&) = delete;
    ObjectMapLock& operator=(const ObjectMapLock&) = delete;
};

// References in serialized data, through the persistent manager.
FileAndPathID InstanceIDToFileAndPathID(int instanceID);
int FileAndPathIDToInstanceID(FileAndPathID id);

// The map's lifetime: created by InitializeClassRegistry, freed by RunClassCleanupCallbacks.
void CreateInstanceIdMap();
void DestroyInstanceIdMap();
InstanceIdMap* GetInstanceIdMap();
