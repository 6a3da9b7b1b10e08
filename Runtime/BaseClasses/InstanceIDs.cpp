#include "Runtime/BaseClasses/InstanceIDs.h"

#include <algorithm>
#include <new>

#include "Runtime/BaseClasses/InstanceIdMap.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Created before main runs, destroyed at exit.
RecursiveMutex gObjectMapLock;
InstanceIdMap* gInstanceIdMap = nullptr;
int gRuntimeInstanceIDCounter = -10;
bool gDestroyImmediateDisallowed = false;
PersistentObjectProvider* gPersistentObjectProvider = nullptr;

constexpr int kAdvancedRuntimeInstanceIDCounter = -10000;
}

void LockObjectMap() { gObjectMapLock.Lock(); }
void UnlockObjectMap() { gObjectMapLock.Unlock(); }

void SetPersistentObjectProvider(PersistentObjectProvider* provider) { gPersistentObjectProvider = provider; }
PersistentObjectProvider* GetPersistentObjectProvider() { return gPersistentObjectProvider; }

void CreateInstanceIdMap()
{
    if (gInstanceIdMap != nullptr)
        return;
    void* memory = LabeledAlloc(sizeof(InstanceIdMap), kMemBaseObject, false, __FILE__, __LINE__);
    if (memory != nullptr)
        gInstanceIdMap = new (memory) InstanceIdMap();
}

void DestroyInstanceIdMap()
{
    if (gInstanceIdMap == nullptr)
        return;
    gInstanceIdMap->~InstanceIdMap();
    LabeledFree(gInstanceIdMap, kMemBaseObject);
    gInstanceIdMap = nullptr;
}

InstanceIdMap* GetInstanceIdMap() { return gInstanceIdMap; }

// Creation and registration.

bool InsertObjectIntoMap(Object* object)
{
    return gInstanceIdMap != nullptr && gInstanceIdMap->Insert(object->GetInstanceID(), object);
}

void RegisterObjectWithNewInstanceIDUnlocked(Object* object)
{
    gRuntimeInstanceIDCounter -= 2;
    object->SetInstanceID(gRuntimeInstanceIDCounter);
    object->WriteClassIDBits();
    InsertObjectIntoMap(object);
}

void RegisterObjectWithNewInstanceID(Object* object)
{
    ObjectMapLock lock;
    RegisterObjectWithNewInstanceIDUnlocked(object);
}

void RegisterLoadedObject(Object* object)
{
    ObjectMapLock lock;
    InsertObjectIntoMap(object);
}

bool RegisterLoadedObjectUnlocked(Object* object)
{
    object->WriteClassIDBits();
    return InsertObjectIntoMap(object);
}

size_t RegisterLoadedObjectsUnlocked(const LoadedObjectEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        entries[i].object->WriteClassIDBits(entries[i].classID);
    return gInstanceIdMap != nullptr ? gInstanceIdMap->InsertBatch(entries, count) : 0;
}

void ReserveObjectMapUnlocked(size_t additionalObjects)
{
    if (gInstanceIdMap != nullptr)
        gInstanceIdMap->Reserve(additionalObjects);
}

void AdvanceRuntimeInstanceIDCounter()
{
    ObjectMapLock lock;
    if (gRuntimeInstanceIDCounter > kAdvancedRuntimeInstanceIDCounter)
        gRuntimeInstanceIDCounter = kAdvancedRuntimeInstanceIDCounter;
}

Object* ProduceObjectOfClass(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode)
{
    const ClassInfo* info = ClassRegistry::Find(classID);
    if (info == nullptr || info->factory == nullptr)
        return nullptr;
    Object* object = info->factory(label, mode);
    if (object == nullptr)
        return nullptr;

    if (instanceID != 0)
    {
        object->SetInstanceID(instanceID);
        object->WriteClassIDBits();
        if (mode == CreationModeUnlocked)
            InsertObjectIntoMap(object);
        else if (mode == CreationModeDefault)
        {
            ObjectMapLock lock;
            InsertObjectIntoMap(object);
        }
        // CreationModeFromLoadingThread: the loading code registers it later.
    }
    else if (mode == CreationModeUnlocked)
        RegisterObjectWithNewInstanceIDUnlocked(object);
    else
        RegisterObjectWithNewInstanceID(object);
    return object;
}

// Lookup.

Object* FindObjectWithInstanceID(int instanceID)
{
    if (gInstanceIdMap == nullptr)
        return nullptr;
    // Only the main thread may look up without the lock (see InstanceIdMap).
    if (!IsMainThread())
        return FindObjectWithInstanceIDLocked(instanceID);
    return gInstanceIdMap->Find(instanceID);
}

Object* FindObjectWithInstanceIDLocked(int instanceID)
{
    ObjectMapLock lock;
    return gInstanceIdMap != nullptr ? gInstanceIdMap->Find(instanceID) : nullptr;
}

uint64_t InstanceIdMapChangeCount()
{
    return InstanceIdMap::ChangeCount();
}

bool IsObjectAvailable(int instanceID)
{
    if (FindObjectWithInstanceID(instanceID) != nullptr)
        return true;
    return gPersistentObjectProvider != nullptr && gPersistentObjectProvider->IsObjectAvailable(instanceID);
}

Object* LoadPersistentObject(int instanceID)
{
    if (instanceID <= 0 || gPersistentObjectProvider == nullptr)
        return nullptr;
    return gPersistentObjectProvider->LoadObjectOnCallingThread(instanceID);
}

Object* DerefInstanceID(int instanceID)
{
    if (Object* object = FindObjectWithInstanceID(instanceID))
        return object;
    return LoadPersistentObject(instanceID);
}

Object* ResolveInstanceID(int instanceID)
{
    if (instanceID == 0)
        return nullptr;
    return DerefInstanceID(instanceID);
}

Object* ResolveInstanceIDFromAnyThread(int instanceID)
{
    if (IsMainThread())
        return ResolveInstanceID(instanceID);
    if (instanceID == 0)
        return nullptr;
    if (Object* object = FindObjectWithInstanceIDLocked(instanceID))
        return object;
    // The lock is released before calling into the persistent manager (lock order).
    if (instanceID < 0 || gPersistentObjectProvider == nullptr)
        return nullptr;
    return gPersistentObjectProvider->LoadObjectOnLoadingThread(instanceID);
}

void ClearLoadedInstanceIDs(int* instanceIDs, size_t count)
{
    if (gInstanceIdMap == nullptr)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        if (gInstanceIdMap->Find(instanceIDs[i]) != nullptr)
            instanceIDs[i] = 0;
    }
}

int Object::FindAllDerivedObjects(int classID, dynamic_array<int>* output, int sorted)
{
    if (gInstanceIdMap == nullptr)
        return 0;
    int count = 0;
    size_t firstAppended = output != nullptr ? output->size() : 0;
    gInstanceIdMap->ForEach([&](int32_t instanceID, Object* object) {
        if (!ClassRegistry::IsDerivedFrom(object->GetClassID(), classID))
            return;
        ++count;
        if (output != nullptr)
            output->push_back(instanceID);
    });
    if (output != nullptr && sorted == 1 && output->size() > firstAppended)
        std::sort(output->begin(), output->end());
    return count;
}

int Object::FindAllDerivedObjectPointers(int classID, dynamic_array<Object*>* output, int sorted)
{
    if (gInstanceIdMap == nullptr)
        return 0;
    int count = 0;
    size_t firstAppended = output != nullptr ? output->size() : 0;
    gInstanceIdMap->ForEach([&](int32_t, Object* object) {
        if (!ClassRegistry::IsDerivedFrom(object->GetClassID(), classID))
            return;
        ++count;
        if (output != nullptr)
            output->push_back(object);
    });
    if (output != nullptr && sorted == 1 && output->size() > firstAppended)
        std::sort(output->begin(), output->end(), [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return count;
}

// Destruction.

void UnregisterObjectUnlocked(Object* object)
{
    if (object->HasEventCallbacks())
    {
        object->FireEventCallbacks(kDestroyed);
        object->ClearEventCallbacks();
    }
    if (gInstanceIdMap != nullptr)
        gInstanceIdMap->Erase(object->GetInstanceID());
    object->SetInstanceID(0);
}

void DestroyUnregisteredObject(Object* object)
{
    MemoryLabel label = object->GetMemoryLabel();
    object->~Object();
    LabeledFree(object, label);
}

void DeleteObjectUnlocked(Object* object)
{
    if (object == nullptr)
        return;
    UnregisterObjectUnlocked(object);
    DestroyUnregisteredObject(object);
}

void DeleteObjectLocked(Object* object)
{
    ObjectMapLock lock;
    DeleteObjectUnlocked(object);
}

void DeleteObject(Object* object)
{
    if (object == nullptr)
        return;
    // The persistent manager's lock comes before the instance-map lock.
    if (object->IsPersistent() && gPersistentObjectProvider != nullptr)
        gPersistentObjectProvider->DetachObjectFromFile(object->GetInstanceID(), true);
    DeleteObjectLocked(object);
}

void UnloadObjectWithInstanceID(int instanceID)
{
    if (gPersistentObjectProvider != nullptr)
        gPersistentObjectProvider->DetachObjectFromFile(instanceID, false);
    if (Object* object = FindObjectWithInstanceID(instanceID))
        DeleteObjectLocked(object);
}

void UnloadFromMemory(Object* object) { DeleteObjectLocked(object); }

void SetDestroyImmediateDisallowed(bool disallowed) { gDestroyImmediateDisallowed = disallowed; }
bool IsDestroyImmediateDisallowed() { return gDestroyImmediateDisallowed; }

// References in serialized data.

FileAndPathID InstanceIDToFileAndPathID(int instanceID)
{
    if (instanceID == 0 || gPersistentObjectProvider == nullptr)
        return FileAndPathID{ 0, 0 };
    return gPersistentObjectProvider->InstanceIDToFileAndPathID(instanceID);
}

int FileAndPathIDToInstanceID(FileAndPathID id)
{
    if (gPersistentObjectProvider == nullptr)
        return 0;
    return gPersistentObjectProvider->FileAndPathIDToInstanceID(id);
}
