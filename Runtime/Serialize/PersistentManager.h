#pragma once
// The one registry of serialized files and of the objects that come from them. Every file gets a
// file index by its path; the file is opened on first use and closed on request. Every object of a
// file, named (file index, local id), maps to the instance id it has at run time, and back.
// References inside a file carry file ids local to that file (0 = itself, n = its n-th external
// reference); the manager translates them to and from file indexes relative to the file on top of
// the loading stack.
//
// Locking: operations take the recursive main lock unless noted; the memory-files set has a lock
// of its own, always taken last. Order: main lock, activation lock (ObjectActivationList), then the
// instance-map lock (ObjectMapLock). Loading takes the map lock under the main lock, so code that
// holds the map lock never asks for the main lock: it takes PersistentManagerLock first.
// The concrete class, which keeps the table of paths, is PathNamePersistentManager.

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Serialize/FileIndexTable.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/ObjectActivationList.h"
#include "Runtime/Serialize/PersistentManagerObjectProvider.h"
#include "Runtime/Serialize/Remapper.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Utilities/Mutex.h"

class LoadedObjectAwakeQueue;
class Object;

// A reference as a file stores it: (local file id, local id).
struct LocalSerializedObjectIdentifier
{
    int32_t localSerializedFileIndex;
    int32_t localIdentifierInFile;
};

// One per file index: the open file (null while it is not open) and the resource images found
// beside it on first open. Images outlive closing the file, since objects read from it may still
// use their bytes; they go with the manager.
struct SerializedFileSlot
{
    SerializedFile* stream = nullptr;
    ResourceImage* images[kResourceImageCount] = { nullptr, nullptr, nullptr };
    bool imagesLoaded = false;
    // The file on disk did not open: it is not tried again before UnloadUnusedStreams, or before a
    // memory stream takes the slot.
    bool openFailed = false;
};

// The path of the built-in resources file, matched ignoring case.
extern const char* const kDefaultResourcesPath;

class PersistentManager
{
public:
    explicit PersistentManager(int cachedBlockCount);
    virtual ~PersistentManager();
    PersistentManager(const PersistentManager&) = delete;
    PersistentManager& operator=(const PersistentManager&) = delete;

    // The path table (PathNamePersistentManager). Unknown paths without create give -1.
    virtual int32_t InsertFileIdentifier(const ExternalReference& reference, bool create) = 0;
    virtual int32_t InsertPathName(const std::string& path, bool create) = 0;
    virtual std::string PathIDToPathName(int32_t fileIndex) = 0;
    virtual ExternalReference PathIDToFileIdentifier(int32_t fileIndex) = 0;

    void Lock() { m_MainLock.Lock(); }
    void Unlock() { m_MainLock.Unlock(); }

    // ---- Files ----
    // The slot's open file, opened on first use; null when the path is not a readable serialized
    // file. No lock: callers hold the main lock.
    SerializedFile* GetStream(int32_t fileIndex);
    // Registers the path, then GetStream. No lock.
    SerializedFile* GetSerializedFile(const std::string& path);
    bool IsStreamLoaded(const std::string& path);
    // True when the path names, in any case, the built-in resources or a file of the data folder (or
    // of a remapped path): a file opened over memory never takes such a file's place.
    bool IsGameFilePath(const std::string& path);
    // Opens a file over memory blocks [startOffset, endOffset); callers check IsStreamLoaded first.
    // A game file's path is refused (logged).
    bool LoadExternalStream(const std::string& path, uint8_t** blocks, uint32_t startOffset, uint32_t endOffset);
    // Only the memory-files lock.
    bool IsMemoryStream(const std::string& path);
    void UnloadStream(const std::string& path);
    // Closes every open file not held over memory and prints the counts.
    void UnloadUnusedStreams();
    // Start-up only (no lock); an empty replacement removes the entry. Compared ignoring case.
    void SetPathRemap(const std::string& path, const std::string& replacement);
    // The remapped path, else the path resolved against the working folder. No lock.
    std::string RemapToAbsolutePath(const std::string& path) const;
    // An empty slot and two empty id tables for the next file index. No lock.
    void AddStreamSlot();

    // ---- Identifiers ----
    // The object's id without loading it.
    int32_t ResolveInstanceIDInFile(const std::string& path, int32_t localID);
    // The class id of a listed, undestroyed object; -1 otherwise.
    int GetClassIDInFile(const std::string& path, int32_t localID);
    // The class id of the object behind a persistent id without loading it; -1 when unknown.
    int GetClassIDOfInstance(int32_t instanceID);
    // False for an unknown path; loaded objects stay loaded, without a file.
    bool ForgetFileInstanceIDs(const std::string& path);
    void GetLoadedInstanceIDsOfFile(const std::string& path, std::set<int32_t>& instanceIDs);
    // Nothing for a loaded object that is not persistent.
    void DetachObjectFromFile(int32_t instanceID, bool markDestroyed);
    // No lock.
    void MarkObjectDestroyedInFile(int32_t instanceID);
    // Persistent ids from here on exceed 10000. No lock.
    void ReserveLowInstanceIDs();

    // ---- Reference translation during a read or write (no lock; the caller holds it and has
    // pushed the file being read or written) ----
    int32_t LocalIDToInstanceID(LocalSerializedObjectIdentifier localIdentifier);
    int32_t LocalIDToInstanceIDInFile(int32_t fileIndex, LocalSerializedObjectIdentifier localIdentifier);
    LocalSerializedObjectIdentifier InstanceIDToLocalID(int32_t instanceID);
    LocalSerializedObjectIdentifier GlobalToLocalIdentifier(const SerializedObjectIdentifier& identifier);
    void PushLoadingFile(int32_t fileIndex) { m_LoadingStack.push_back(fileIndex); }
    void PopLoadingFile() { m_LoadingStack.pop_back(); }

    // ---- Loading and activation (PersistentManagerLoading.cpp) ----
    // Produces, reads and awakes (mode 1) the object of the id, or activates its finished
    // thread-loaded entry; null when it has no file or entry.
    Object* LoadObjectOnCallingThread(int32_t instanceID);
    // Produces and reads the object into the activation list without making it visible.
    Object* LoadObjectOnLoadingThread(int32_t instanceID);
    void LoadObjectsThreaded(const int32_t* instanceIDs, int count, LoadProgress* progress);
    // count -1 loads every loadable object of the file. freshIDs gives the objects new,
    // non-persistent ids in a range of their own. True when the file is not available.
    bool LoadFileCompletelyThreaded(const std::string& path, const int32_t* localIDs, int32_t* outInstanceIDs, int count,
                                    bool freshIDs, LoadProgress* progress);
    // Reads the object's fields again from its file and awakes it (mode 1).
    bool RereadObjectData(Object& object);
    // In the activation list or batch, or listed undestroyed with a registered, non-abstract class.
    bool IsObjectAvailable(int32_t instanceID);

    // Main thread: activates finished entries while integration is allowed, for about budget seconds.
    void IntegrateLoadedObjects(float budgetSeconds);
    // Loading thread: lets the main thread integrate and waits until the list is empty.
    void AllowIntegrationAndWait();
    bool HasPendingActivations();
    // Moves every entry's object into the queue, unregistered and not awoken.
    void ExtractAwakeQueue(LoadedObjectAwakeQueue& queue);
    void IntegrateAllThreadedObjects();
    // Every bucket in ascending instance-id order, mode 3.
    void PostLoadAwakeQueue(LoadedObjectAwakeQueue& queue);

    ActivationEntry* AddActivationEntry(int32_t instanceID);
    Object* TakeActivatedObject(int32_t instanceID);
    Object* FindActivationEntryObject(int32_t instanceID);
    bool IsInActivationQueue(int32_t instanceID);

    Remapper& GetRemapper() { return m_Remapper; }
    size_t GetStreamSlotCount() const { return m_Streams.size(); }

protected:
    // Registers the open file's external references in its id tables.
    void PostLoadStream(int32_t fileIndex);
    void CloseStream(int32_t fileIndex);

private:
    // Registers the object of an unlinked entry, releases the activation lock, then awakes it (mode 3).
    void ActivateLoadedObject(Object* object);
    // Reads one object into a new activation entry on the loading thread; the caller has pushed its file.
    Object* LoadIntoActivationEntry(int32_t localID, int32_t instanceID, SerializedFile& file, bool persistent);
    // Reads the entry's object, runs its threaded post-load step outside the activation lock and
    // marks the entry done.
    Object* ReadIntoActivationEntry(ActivationEntry& entry, int32_t localID, SerializedFile& file, bool persistent);
    // The object of an id that waits for activation: its own entry's (null when it was not
    // produced), a published batch's or the batch being read's; false when the id does not wait.
    // The caller holds the main lock and the activation lock.
    bool FindQueuedObject(int32_t instanceID, Object*& object) const;
    // Zeroes the ids that wait for activation or are in the instance-id map.
    void DropQueuedOrLoadedIDs(int32_t* instanceIDs, size_t count);
    bool IsInBatchSet(int32_t instanceID);
    // Empties the batch set.
    void EndBatch();

private:
    typedef std::pair<std::string, std::string> PathRemap;

    std::vector<SerializedFileSlot> m_Streams;
    std::vector<FileIndexTable> m_GlobalToLocal;
    std::vector<FileIndexTable> m_LocalToGlobal;
    Remapper m_Remapper;
    std::vector<PathRemap> m_PathRemaps; // sorted by path, ignoring case
    int m_CachedBlockCount;
    std::deque<int32_t> m_LoadingStack;
    std::set<std::string> m_MemoryFiles;
    RecursiveMutex m_MainLock;
    RecursiveMutex m_MemoryFilesLock;
    PersistentManagerObjectProvider m_ObjectProvider;
    ObjectActivationList m_Activation;
    // The objects of the file a batch load is reading, published when it ends: seen only by the
    // holder of the main lock (which the load holds throughout).
    ActivationBatch* m_LoadingBatch = nullptr;
};

// The manager; null before it is created and after it is destroyed.
PersistentManager* PersistentManagerInstance();

// Holds the manager's main lock for a scope (nothing when there is no manager).
class PersistentManagerLock
{
public:
    explicit PersistentManagerLock(PersistentManager* manager) : m_Manager(manager)
    {
        if (m_Manager != nullptr)
            m_Manager->Lock();
    }
    ~PersistentManagerLock()
    {
        if (m_Manager != nullptr)
            m_Manager->Unlock();
    }
    PersistentManagerLock(const PersistentManagerLock&) = delete;
    PersistentManagerLock& operator=(const PersistentManagerLock&) = delete;

private:
    PersistentManager* m_Manager;
};
