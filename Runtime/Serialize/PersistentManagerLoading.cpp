// Object loading and activation: loads on the calling thread, loads on the loading thread into the
// activation list, the main thread's budgeted integration of that list, and rereads.
// Lock order: main lock, activation lock, instance-map lock.

#include "Runtime/Serialize/PersistentManager.h"

#include <algorithm>
#include <unordered_set>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"
#include "Runtime/Utilities/WakeSignal.h"

namespace
{
// The longest wait on the loading signal for the main thread to integrate.
constexpr double kIntegrationWaitSeconds = 0.1;

void AdvanceProgress(LoadProgress* progress)
{
    if (progress != nullptr)
        progress->Advance(1.0f);
}

void RunThreadedPostLoad(Object* object)
{
    if (object != nullptr)
        object->PostLoadAwakeThreaded();
}
}

// ---- Activation entries ----

ActivationEntry* PersistentManager::AddActivationEntry(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return m_Activation.Append(instanceID);
}

Object* PersistentManager::TakeActivatedObject(int32_t instanceID)
{
    m_Activation.Lock();
    ActivationEntry* entry = m_Activation.Find(instanceID);
    if (entry == nullptr)
    {
        m_Activation.Unlock();
        return nullptr;
    }
    if (!entry->done)
    {
        m_Activation.Unlock();
        LogErrorString("Internal thread activation error. Activating object that has not been fully thread loaded.");
        return nullptr;
    }
    Object* object = entry->object;
    m_Activation.Remove(entry);
    ActivateLoadedObject(object);
    return object;
}

Object* PersistentManager::FindActivationEntryObject(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    ActivationEntry* entry = m_Activation.Find(instanceID);
    return entry != nullptr ? entry->object : nullptr;
}

bool PersistentManager::IsInActivationQueue(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return m_Activation.Find(instanceID) != nullptr || m_Activation.BatchSet().count(instanceID) != 0;
}

bool PersistentManager::HasPendingActivations()
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return !m_Activation.IsEmpty();
}

void PersistentManager::ActivateLoadedObject(Object* object)
{
    if (object != nullptr)
        RegisterLoadedObject(object);
    m_Activation.Unlock();
    if (object != nullptr)
        object->PostLoadAwake(kDidLoadThreaded);
}

// ---- Loading on the calling thread ----

Object* PersistentManager::LoadObjectOnCallingThread(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    if (Object* activated = TakeActivatedObject(instanceID))
        return activated;

    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file == nullptr)
        return nullptr;
    Object* object = nullptr;
    PushLoadingFile(identifier.serializedFileIndex);
    file->LoadObjectData(identifier.localIdentifierInFile, instanceID, CreationModeDefault, true, object);
    PopLoadingFile();
    if (object != nullptr)
        object->PostLoadAwake(kDidLoadFromDisk);
    return object;
}

bool PersistentManager::RereadObjectData(Object& object)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t instanceID = object.GetInstanceID();
    SerializedObjectIdentifier identifier;
    ERROR_RETURN_IF(!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier),
                    "Trying to reload asset from disk that is not stored on disk", false);
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    ERROR_RETURN_IF(file == nullptr || !file->IsAvailable(identifier.localIdentifierInFile),
                    "Trying to reload asset but can't find object on disk", false);
    Object* target = &object;
    PushLoadingFile(identifier.serializedFileIndex);
    file->LoadObjectData(identifier.localIdentifierInFile, instanceID, CreationModeDefault, true, target);
    PopLoadingFile();
    object.PostLoadAwake(kDidLoadFromDisk);
    return true;
}

bool PersistentManager::IsObjectAvailable(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    if (IsInActivationQueue(instanceID))
        return true;
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return false;
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file == nullptr || !file->IsAvailable(identifier.localIdentifierInFile))
        return false;
    const ClassInfo* info = ClassRegistry::Find(file->GetClassID(identifier.localIdentifierInFile));
    return info != nullptr && !info->isAbstract;
}

// ---- Loading on the loading thread ----

Object* PersistentManager::LoadIntoActivationEntry(int32_t localID, int32_t instanceID, SerializedFile& file, bool persistent)
{
    ActivationEntry* entry = AddActivationEntry(instanceID);
    return entry != nullptr ? ReadIntoActivationEntry(*entry, localID, file, persistent) : nullptr;
}

ActivationEntry* PersistentManager::AppendActivationEntryUnlessBatched(int32_t instanceID)
{
    return instanceID != 0 && m_Activation.BatchSet().count(instanceID) == 0 ? m_Activation.Append(instanceID) : nullptr;
}

Object* PersistentManager::ReadActivationObject(const ActivationEntry& entry, int32_t localID, SerializedFile::ObjectReader& reader,
                                                bool persistent)
{
    Object* object = nullptr;
    reader.Load(localID, entry.instanceID, persistent, object);
    RunThreadedPostLoad(object);
    return object;
}

void PersistentManager::CompleteActivationEntry(ActivationEntry& entry, Object* object)
{
    entry.object = object;
    entry.classID = object != nullptr ? object->QueryClassID() : 0;
    entry.done = true;
}

Object* PersistentManager::ReadIntoActivationEntry(ActivationEntry& entry, int32_t localID, SerializedFile& file, bool persistent)
{
    SerializedFile::ObjectReader reader(file, CreationModeFromLoadingThread);
    Object* object = ReadActivationObject(entry, localID, reader, persistent);
    // The entry is read by the main thread only under the activation lock.
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    CompleteActivationEntry(entry, object);
    return object;
}

Object* PersistentManager::LoadObjectOnLoadingThread(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        if (ActivationEntry* entry = m_Activation.Find(instanceID))
            return entry->object;
    }
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file == nullptr)
        return nullptr;
    PushLoadingFile(identifier.serializedFileIndex);
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        m_Activation.BatchSet().insert(instanceID);
    }
    bool persistent = !m_Remapper.IsInPreallocatedRange(instanceID);
    Object* object = LoadIntoActivationEntry(identifier.localIdentifierInFile, instanceID, *file, persistent);
    PopLoadingFile();
    return object;
}

void PersistentManager::DropQueuedOrLoadedIDs(int32_t* instanceIDs, size_t count)
{
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        std::unordered_set<int32_t> queued;
        for (size_t i = 0; i < count; ++i)
        {
            if (m_Activation.Find(instanceIDs[i]) != nullptr)
                queued.insert(instanceIDs[i]);
        }
        for (size_t i = 0; i < count; ++i)
        {
            if (queued.count(instanceIDs[i]) != 0)
                instanceIDs[i] = 0;
        }
    }
    ObjectMapLock mapLock;
    ClearLoadedInstanceIDs(instanceIDs, count);
}

void PersistentManager::LoadObjectsThreaded(const int32_t* instanceIDs, int count, LoadProgress* progress)
{
    if (count <= 0)
        return;
    RecursiveMutex::AutoLock lock(m_MainLock);
    dynamic_array<int32_t> ids(kMemSerializationTemp);
    ids.assign(instanceIDs, instanceIDs + count);
    DropQueuedOrLoadedIDs(ids.data(), ids.size());

    for (int32_t instanceID : ids)
    {
        if (instanceID == 0 || IsInBatchSet(instanceID))
        {
            AdvanceProgress(progress);
            continue;
        }
        SerializedObjectIdentifier identifier;
        m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier);
        SerializedFile* file = GetStream(identifier.serializedFileIndex);
        if (file == nullptr)
        {
            AdvanceProgress(progress);
            continue;
        }
        PushLoadingFile(identifier.serializedFileIndex);
        LoadIntoActivationEntry(identifier.localIdentifierInFile, instanceID, *file, true);
        AdvanceProgress(progress);
        PopLoadingFile();
    }
    EndBatch();
}

bool PersistentManager::LoadFileCompletelyThreaded(const std::string& path, const int32_t* localIDs, int32_t* outInstanceIDs, int count,
                                                   bool freshIDs, LoadProgress* progress)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t fileIndex = InsertPathName(path, true);
    SerializedFile* file = GetStream(fileIndex);
    if (file == nullptr)
        return true;

    dynamic_array<int32_t> fileLocalIDs(kMemSerializationTemp);
    dynamic_array<int32_t> temporaryOut(kMemSerializationTemp);
    if (count == -1)
    {
        file->GetLoadableLocalIDs(fileLocalIDs);
        localIDs = fileLocalIDs.data();
        count = static_cast<int>(fileLocalIDs.size());
        if (progress != nullptr)
            progress->total += static_cast<float>(count);
        temporaryOut.resize_uninitialized(fileLocalIDs.size());
        outInstanceIDs = temporaryOut.data();
    }
    if (count < 0)
        return true;

    if (freshIDs)
    {
        int32_t largestLocalID = 0;
        for (int i = 0; i < count; ++i)
            largestLocalID = std::max(largestLocalID, localIDs[i]);
        int32_t firstID = m_Remapper.GetHighestInstanceID() + 2;
        int32_t lastID = firstID + 2 * largestLocalID;
        m_Remapper.SetPreallocatedRange(firstID, lastID, fileIndex);
        m_Remapper.SetHighestInstanceID(lastID);
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = firstID + 2 * localIDs[i];
    }
    else
    {
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = m_Remapper.SerializedObjectIdentifierToInstanceID({ fileIndex, localIDs[i] });
        DropQueuedOrLoadedIDs(outInstanceIDs, static_cast<size_t>(count));
    }

    PushLoadingFile(fileIndex);
    // The objects' memory at once, by class.
    ObjectMemoryBatch objectMemory(kMemBaseObject);
    file->ReserveObjectMemory(localIDs, static_cast<size_t>(count), objectMemory);
    SerializedFile::ObjectReader reader(*file, CreationModeFromLoadingThread);
    // One lock an object: it publishes the object just read and appends the next one's entry.
    ActivationEntry* entry = nullptr;
    if (count > 0)
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        entry = AppendActivationEntryUnlessBatched(outInstanceIDs[0]);
    }
    for (int i = 0; i < count; ++i)
    {
        Object* object = entry != nullptr ? ReadActivationObject(*entry, localIDs[i], reader, !freshIDs) : nullptr;
        {
            RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
            if (entry != nullptr)
                CompleteActivationEntry(*entry, object);
            entry = i + 1 < count ? AppendActivationEntryUnlessBatched(outInstanceIDs[i + 1]) : nullptr;
        }
        AdvanceProgress(progress);
    }
    PopLoadingFile();
    EndBatch();
    if (freshIDs)
        m_Remapper.ClearPreallocatedRange();
    return false;
}

bool PersistentManager::IsInBatchSet(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return m_Activation.BatchSet().count(instanceID) != 0;
}

void PersistentManager::EndBatch()
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    m_Activation.BatchSet().clear();
}

// ---- Integration on the main thread ----

void PersistentManager::IntegrateLoadedObjects(float budgetSeconds)
{
    if (!m_Activation.TryLock())
        return;
    if (!m_Activation.IsIntegrationAllowed())
    {
        m_Activation.Unlock();
        return;
    }
    double start = PlatformRealtimeSeconds();
    bool integrated = false;
    while (!m_Activation.IsEmpty() && m_Activation.IsIntegrationAllowed())
    {
        ActivationEntry* entry = m_Activation.First();
        if (!entry->done)
        {
            LogErrorString("Stalling Integration because ThreadAwake for object is not completed");
            break;
        }
        Object* object = entry->object;
        m_Activation.Remove(entry);
        ActivateLoadedObject(object); // releases the lock
        integrated = true;
        if (!m_Activation.TryLock())
        {
            GetLoadingWakeSignal().Notify();
            return;
        }
        if (!m_Activation.IsIntegrationAllowed())
            break;
        if (PlatformRealtimeSeconds() - start > budgetSeconds)
            break;
    }
    m_Activation.Unlock();
    if (integrated)
        GetLoadingWakeSignal().Notify();
}

void PersistentManager::AllowIntegrationAndWait()
{
    {
        RecursiveMutex::AutoLock lock(m_Activation.GetLock());
        m_Activation.SetIntegrationAllowed(true);
    }
    WakeSignal& signal = GetLoadingWakeSignal();
    signal.Notify();
    for (uint64_t generation = signal.Generation(); HasPendingActivations(); generation = signal.Generation())
        signal.WaitPast(generation, kIntegrationWaitSeconds);
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    m_Activation.SetIntegrationAllowed(false);
}

void PersistentManager::ExtractAwakeQueue(LoadedObjectAwakeQueue& queue)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    queue.Reserve(m_Activation.Count());
    for (ActivationEntry* entry = m_Activation.First(); entry != nullptr; entry = entry->next)
    {
        if (entry->object != nullptr)
            queue.Add(*entry->object, entry->instanceID, entry->classID);
    }
    m_Activation.RemoveAll();
}

void PersistentManager::IntegrateAllThreadedObjects()
{
    LoadedObjectAwakeQueue queue;
    ExtractAwakeQueue(queue);
    queue.RegisterObjects();
    queue.AwakeAllSortedByID(kDidLoadThreaded);
}

void PersistentManager::PostLoadAwakeQueue(LoadedObjectAwakeQueue& queue)
{
    queue.AwakeAllSortedByID(kDidLoadThreaded);
}
