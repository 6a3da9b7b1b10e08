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

// One object is worth 1.0, the unit in which LoadFileCompletelyThreaded raises the total. Callers
// advance for skipped and failed objects as well, or the progress would not reach its total.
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

// Makes a batch the one being read for the scope, restoring the enclosing one (a load nested in
// a load's threaded step) afterwards.
class LoadingBatchScope
{
public:
    // The initializer list saves the enclosing batch before the body overwrites the pointer that
    // current refers to.
    LoadingBatchScope(ActivationBatch*& current, ActivationBatch* batch) : m_Current(current), m_Enclosing(current) { current = batch; }
    ~LoadingBatchScope() { m_Current = m_Enclosing; }
    LoadingBatchScope(const LoadingBatchScope&) = delete;
    LoadingBatchScope& operator=(const LoadingBatchScope&) = delete;

private:
    ActivationBatch*& m_Current;
    ActivationBatch* m_Enclosing;
};
}

// ---- Activation entries ----

ActivationEntry* PersistentManager::AddActivationEntry(int32_t instanceID)
{
    // The lock covers only the append. The listed entry is not handed out before its done flag is
    // set, which is up to ReadIntoActivationEntry.
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return m_Activation.Append(instanceID);
}

Object* PersistentManager::TakeActivatedObject(int32_t instanceID)
{
    // Locked by hand because ActivateLoadedObject releases this lock. Each way out must unlock
    // exactly once: the early returns do it themselves, the others leave it to that call.
    m_Activation.Lock();
    ActivationEntry* entry = m_Activation.Find(instanceID);
    if (entry == nullptr)
    {
        // No entry of its own, so the id may be in a published batch. Taking the last object out
        // of a batch also removes the batch's entry from the list.
        ActivationEntry* batchEntry = m_Activation.FindBatch(instanceID);
        Object* object = batchEntry != nullptr ? batchEntry->batch->Take(instanceID) : nullptr;
        if (batchEntry != nullptr && batchEntry->batch->IsEmpty())
            m_Activation.Remove(batchEntry);
        if (object == nullptr)
        {
            m_Activation.Unlock();
            return nullptr;
        }
        ActivateLoadedObject(object);
        return object;
    }
    // The loading thread may still be filling the object, so it must not be awoken yet; the entry
    // stays in the list.
    if (!entry->done)
    {
        m_Activation.Unlock();
        LogErrorString("Internal thread activation error. Activating object that has not been fully thread loaded.");
        return nullptr;
    }
    // Read before Remove, after which the entry must not be used. A finished entry may hold null,
    // when the object could not be produced; null is then returned.
    Object* object = entry->object;
    m_Activation.Remove(entry);
    ActivateLoadedObject(object);
    return object;
}

Object* PersistentManager::FindActivationEntryObject(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    // An entry of its own settles the answer, even when its object is null; batches are searched
    // only without one.
    if (ActivationEntry* entry = m_Activation.Find(instanceID))
        return entry->object;
    ActivationEntry* batchEntry = m_Activation.FindBatch(instanceID);
    return batchEntry != nullptr ? batchEntry->batch->Find(instanceID) : nullptr;
}

// Also true for ids in the batch set, which LoadObjectOnLoadingThread fills. Such an id counts as
// queued until EndBatch, even if its object has already been taken out.
bool PersistentManager::IsInActivationQueue(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return m_Activation.Find(instanceID) != nullptr || m_Activation.FindBatch(instanceID) != nullptr ||
           m_Activation.BatchSet().count(instanceID) != 0;
}

// True with a null object means that the id has an entry but no object yet. Callers must not start
// another read then, which is what ends a cycle of objects that load each other.
bool PersistentManager::FindQueuedObject(int32_t instanceID, Object*& object) const
{
    if (const ActivationEntry* entry = m_Activation.Find(instanceID))
    {
        object = entry->object;
        return true;
    }
    // The batch being read is consulted only when no published batch has the id.
    if (const ActivationEntry* batchEntry = m_Activation.FindBatch(instanceID))
        object = batchEntry->batch->Find(instanceID);
    else if (m_LoadingBatch != nullptr)
        object = m_LoadingBatch->Find(instanceID);
    else
        object = nullptr;
    return object != nullptr;
}

bool PersistentManager::HasPendingActivations()
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    return !m_Activation.IsEmpty();
}

// The caller holds the activation lock, once, and has already unlinked the object. Registering
// before the release leaves no moment in which another thread, holding that lock, finds the object
// neither queued nor registered. The awake step runs after the release, since it may load other
// objects, and that takes the main lock, which comes before the activation lock. A null object
// only releases the lock.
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
    // An object already read by the loading thread is finished here instead of being read a second
    // time.
    if (Object* activated = TakeActivatedObject(instanceID))
        return activated;

    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file == nullptr)
        return nullptr;
    Object* object = nullptr;
    // References met during the read are translated relative to the file on top of the stack, so
    // the push has to come before LoadObjectData.
    PushLoadingFile(identifier.serializedFileIndex);
    file->LoadObjectData(identifier.localIdentifierInFile, instanceID, CreationModeDefault, true, object);
    // Popped before the awake step, so that step no longer runs with this file as the context for
    // translation.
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
    // Checked before anything is read, so a failure leaves the object as it was.
    ERROR_RETURN_IF(file == nullptr || !file->IsAvailable(identifier.localIdentifierInFile),
                    "Trying to reload asset but can't find object on disk", false);
    // A non-null target makes the read fill this object, where the loading methods pass null to
    // get a new one. Its address and instance id stay the same.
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
    // Answers for waiting objects without opening a file. m_LoadingBatch may be read here because
    // the main lock is held.
    if (IsInActivationQueue(instanceID) || (m_LoadingBatch != nullptr && m_LoadingBatch->Find(instanceID) != nullptr))
        return true;
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return false;
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file == nullptr || !file->IsAvailable(identifier.localIdentifierInFile))
        return false;
    // A listed object still cannot be produced if its class is not registered or is abstract.
    const ClassInfo* info = ClassRegistry::Find(file->GetClassID(identifier.localIdentifierInFile));
    return info != nullptr && !info->isAbstract;
}

// ---- Loading on the loading thread ----

Object* PersistentManager::LoadIntoActivationEntry(int32_t localID, int32_t instanceID, SerializedFile& file, bool persistent)
{
    // Listed before the read starts, so that a nested request for the same id finds the entry and
    // does not read the object again.
    ActivationEntry* entry = AddActivationEntry(instanceID);
    return entry != nullptr ? ReadIntoActivationEntry(*entry, localID, file, persistent) : nullptr;
}

Object* PersistentManager::ReadIntoActivationEntry(ActivationEntry& entry, int32_t localID, SerializedFile& file, bool persistent)
{
    SerializedFile::ObjectReader reader(file, CreationModeFromLoadingThread);
    Object* object = nullptr;
    reader.Load(localID, entry.instanceID, persistent, object);
    // Runs without the activation lock, so the main thread is not kept from the list by a slow
    // step. The entry is not done yet, so its object cannot be activated meanwhile.
    RunThreadedPostLoad(object);
    // The entry is read by the main thread only under the activation lock.
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    entry.object = object;
    entry.classID = object != nullptr ? object->QueryClassID() : 0;
    // Set even when no object was produced: integration stops at the first entry that is not done,
    // so leaving this out would hold up everything behind it.
    entry.done = true;
    return object;
}

Object* PersistentManager::LoadObjectOnLoadingThread(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        Object* queued = nullptr;
        // May return null for an object whose read is still under way further up the call stack.
        // The inner scope releases the activation lock before any file is opened or read.
        if (FindQueuedObject(instanceID, queued))
            return queued;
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
        // Records that this id was loaded on its own, perhaps because of a reference in a file
        // being loaded. The enclosing load checks the set and skips the id when it comes to it.
        m_Activation.BatchSet().insert(instanceID);
    }
    // Ids in the preallocated range belong to a load with fresh ids, whose objects are not
    // persistent; an object pulled in by a reference has to be treated the same way.
    bool persistent = !m_Remapper.IsInPreallocatedRange(instanceID);
    Object* object = LoadIntoActivationEntry(identifier.localIdentifierInFile, instanceID, *file, persistent);
    PopLoadingFile();
    return object;
}

// Dropped ids become 0 and are not removed, so positions still match the caller's list of local
// ids: {12, 14, 16} with 14 waiting becomes {12, 0, 16}. The caller holds the main lock, which
// FindQueuedObject needs.
void PersistentManager::DropQueuedOrLoadedIDs(int32_t* instanceIDs, size_t count)
{
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        std::unordered_set<int32_t> queued;
        for (size_t i = 0; i < count; ++i)
        {
            Object* object = nullptr;
            if (FindQueuedObject(instanceIDs[i], object))
                queued.insert(instanceIDs[i]);
        }
        for (size_t i = 0; i < count; ++i)
        {
            if (queued.count(instanceIDs[i]) != 0)
                instanceIDs[i] = 0;
        }
    }
    // Taken after the activation lock's scope has closed, so the two are not held together here.
    ObjectMapLock mapLock;
    ClearLoadedInstanceIDs(instanceIDs, count);
}

void PersistentManager::LoadObjectsThreaded(const int32_t* instanceIDs, int count, LoadProgress* progress)
{
    if (count <= 0)
        return;
    RecursiveMutex::AutoLock lock(m_MainLock);
    dynamic_array<int32_t> ids(kMemSerializationTemp);
    // Works on a copy, because dropping writes zeroes and the caller's array is const.
    ids.assign(instanceIDs, instanceIDs + count);
    DropQueuedOrLoadedIDs(ids.data(), ids.size());

    for (int32_t instanceID : ids)
    {
        // The set is asked again for each id, since reading an earlier object may have loaded this
        // one through a reference.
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
    // Without this, ids loaded in this run would be skipped by the next one, even if their objects
    // had been unloaded in between.
    EndBatch();
}

// Works in three stages: settle the local and instance ids, read the objects into a private batch,
// then publish that batch. The main lock is held throughout, so other threads' requests for
// objects wait for the whole file.
bool PersistentManager::LoadFileCompletelyThreaded(const std::string& path, const int32_t* localIDs, int32_t* outInstanceIDs, int count,
                                                   bool freshIDs, LoadProgress* progress)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t fileIndex = InsertPathName(path, true);
    SerializedFile* file = GetStream(fileIndex);
    if (file == nullptr)
        return true;

    // The objects' memory at once, by class, reserved as the file's ids are listed (or for the
    // ids given); the small blocks they allocate while read are taken from it as well.
    ObjectMemoryBatch objectMemory(kMemBaseObject);
    dynamic_array<int32_t> fileLocalIDs(kMemSerializationTemp);
    dynamic_array<int32_t> temporaryOut(kMemSerializationTemp);
    // Remembered because count is overwritten with the real number below.
    const bool listed = count == -1;
    if (listed)
    {
        file->GetLoadableLocalIDs(fileLocalIDs, &objectMemory);
        // From here on the caller's two arrays are not used, so they may be null when count is -1.
        // The total is raised only in this case, where the caller could not know the number in
        // advance.
        localIDs = fileLocalIDs.data();
        count = static_cast<int>(fileLocalIDs.size());
        if (progress != nullptr)
            progress->total += static_cast<float>(count);
        temporaryOut.resize_uninitialized(fileLocalIDs.size());
        outInstanceIDs = temporaryOut.data();
    }
    if (count < 0)
        return true;
    if (!listed)
        file->ReserveObjectMemory(localIDs, static_cast<size_t>(count), objectMemory);

    if (freshIDs)
    {
        // The range is sized by the largest local id, not by the count, since ids are placed by
        // local id. With highest id 100 and local ids 1 and 3, firstID is 102 and lastID 108, and
        // the objects get 104 and 108. Sparse local ids leave gaps.
        int32_t largestLocalID = 0;
        for (int i = 0; i < count; ++i)
            largestLocalID = std::max(largestLocalID, localIDs[i]);
        int32_t firstID = m_Remapper.GetHighestInstanceID() + 2;
        int32_t lastID = firstID + 2 * largestLocalID;
        m_Remapper.SetPreallocatedRange(firstID, lastID, fileIndex);
        // Moved to the end of the range, so that the next load with fresh ids starts behind it: at
        // 110 after the example above.
        m_Remapper.SetHighestInstanceID(lastID);
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = firstID + 2 * localIDs[i];
    }
    else
    {
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = m_Remapper.SerializedObjectIdentifierToInstanceID({ fileIndex, localIDs[i] });
        // The caller sees the result: outInstanceIDs holds 0 for objects that were already loaded
        // or waiting. Fresh ids skip this step, as they are new.
        DropQueuedOrLoadedIDs(outInstanceIDs, static_cast<size_t>(count));
    }

    PushLoadingFile(fileIndex);
    SerializedFile::ObjectReader reader(*file, CreationModeFromLoadingThread);
    // The file's objects go into a batch no other thread sees until it is published whole: no
    // entry and no lock an object. The batch set changes only under the main lock, which this
    // load holds, so it is read without the activation lock.
    ActivationBatch* batch = new ActivationBatch(static_cast<size_t>(count));
    {
        LoadingBatchScope loading(m_LoadingBatch, batch);
        const std::set<int32_t>& loadedOnTheirOwn = m_Activation.BatchSet();
        for (int i = 0; i < count; ++i)
        {
            const int32_t instanceID = outInstanceIDs[i];
            // An id of 0 was dropped above. The set is looked at anew for each object because an
            // earlier object's read can add to it through LoadObjectOnLoadingThread.
            if (instanceID != 0 && (loadedOnTheirOwn.empty() || loadedOnTheirOwn.count(instanceID) == 0))
            {
                Object* object = nullptr;
                // Objects with fresh ids are read as non-persistent.
                reader.Load(localIDs[i], instanceID, !freshIDs, object);
                if (object != nullptr)
                {
                    // In the batch before its threaded step, so that the step's look-ups find it.
                    batch->Add(*object, instanceID, object->QueryClassID());
                    object->PostLoadAwakeThreaded();
                }
            }
            AdvanceProgress(progress);
        }
    }
    // The last object is in; the batch is closed before other threads can reach it.
    batch->Seal();
    {
        RecursiveMutex::AutoLock activationLock(m_Activation.GetLock());
        // The batch stays empty when each object was already loaded, loaded on its own or not
        // produced. Listing it would give the main thread an entry with nothing to take.
        if (batch->IsEmpty())
            delete batch;
        else
            m_Activation.AppendBatch(batch);
    }
    PopLoadingFile();
    EndBatch();
    // Cleared only after the last read, because LoadObjectOnLoadingThread asks about the range
    // while objects are being read.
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
    // The main thread does not wait for the loading thread here; if the lock is taken, it leaves
    // the work for a later call.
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
        // Entries are taken strictly from the front. An unfinished one stops the loop even if
        // later ones are done, which keeps the load order.
        ActivationEntry* entry = m_Activation.First();
        if (!entry->done)
        {
            LogErrorString("Stalling Integration because ThreadAwake for object is not completed");
            break;
        }
        // A batch gives its objects one at a time, in load order, so that the budget holds.
        Object* object = entry->batch != nullptr ? entry->batch->TakeNext() : entry->object;
        // Removed only after the object has been taken out. A batch keeps its entry, and its place
        // at the front, until its last object is gone.
        if (entry->batch == nullptr || entry->batch->IsEmpty())
            m_Activation.Remove(entry);
        ActivateLoadedObject(object); // releases the lock
        integrated = true;
        // The lock was released for the awake step and has to be won again. On failure it is not
        // held, so this path returns without unlocking, but still reports the objects integrated
        // so far.
        if (!m_Activation.TryLock())
        {
            GetLoadingWakeSignal().Notify();
            return;
        }
        if (!m_Activation.IsIntegrationAllowed())
            break;
        // Checked after an object, not before, so a call gets at least one finished object through
        // even with a budget of 0. A single slow object can overrun the budget.
        if (PlatformRealtimeSeconds() - start > budgetSeconds)
            break;
    }
    m_Activation.Unlock();
    // Sent after the unlock, so that a woken AllowIntegrationAndWait can take the lock to check
    // the list.
    if (integrated)
        GetLoadingWakeSignal().Notify();
}

void PersistentManager::AllowIntegrationAndWait()
{
    {
        // Must be released before the wait: IntegrateLoadedObjects only tries this lock, so a
        // caller still holding it would keep the list from emptying.
        RecursiveMutex::AutoLock lock(m_Activation.GetLock());
        m_Activation.SetIntegrationAllowed(true);
    }
    WakeSignal& signal = GetLoadingWakeSignal();
    signal.Notify();
    // The generation is read before the list is checked, in each round. A notification that
    // arrives between the check and the wait has then already moved the generation on, and is not
    // slept through. The time limit makes the loop check again even without a notification.
    for (uint64_t generation = signal.Generation(); HasPendingActivations(); generation = signal.Generation())
        signal.WaitPast(generation, kIntegrationWaitSeconds);
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    // Permission is withdrawn once the list is empty, so objects loaded later wait for the next
    // call.
    m_Activation.SetIntegrationAllowed(false);
}

void PersistentManager::ExtractAwakeQueue(LoadedObjectAwakeQueue& queue)
{
    RecursiveMutex::AutoLock lock(m_Activation.GetLock());
    queue.Reserve(m_Activation.Count());
    // Neither the done flag nor the integration permission is looked at, so the loads have to be
    // complete before this is called. Entries without an object are dropped.
    for (ActivationEntry* entry = m_Activation.First(); entry != nullptr; entry = entry->next)
    {
        if (entry->batch != nullptr)
            queue.AddBatch(entry->batch->Remaining());
        else if (entry->object != nullptr)
            queue.Add(*entry->object, entry->instanceID, entry->classID);
    }
    // The entries go, while their objects live on in the queue, which now has the only list of
    // them.
    m_Activation.RemoveAll();
}

void PersistentManager::IntegrateAllThreadedObjects()
{
    LoadedObjectAwakeQueue queue;
    ExtractAwakeQueue(queue);
    // All objects are registered before the first one awakes, so an awake step can find objects
    // that come after it in the order. IntegrateLoadedObjects, in contrast, registers and awakes
    // one object at a time.
    queue.RegisterObjects();
    queue.AwakeAllSortedByID(kDidLoadThreaded);
}

// Only awakes: unlike IntegrateAllThreadedObjects it does not register the objects, so a caller
// that used ExtractAwakeQueue has to call RegisterObjects on the queue first.
void PersistentManager::PostLoadAwakeQueue(LoadedObjectAwakeQueue& queue)
{
    queue.AwakeAllSortedByID(kDidLoadThreaded);
}
