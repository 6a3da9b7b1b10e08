#pragma once
// What the object model needs of the persistent manager: loading objects that belong to
// serialized files, forgetting destroyed ones, and translating references between instance ids
// and (m_FileID, m_PathID) pairs of the file being written or read. The persistent manager
// installs itself at start-up; without one no object is loaded, no positive id is available
// unless it is in memory, and references translate to (0, 0) and back to 0.

#include <cstdint>

class Object;

struct FileAndPathID
{
    int32_t fileID;
    int32_t pathID;
};

class PersistentObjectProvider
{
public:
    virtual ~PersistentObjectProvider() = default;
    // Whether a loaded file lists the id with a registered, non-abstract class, or the id waits for activation.
    virtual bool IsObjectAvailable(int instanceID) = 0;
    // Loads the object on the calling thread and runs its post-load awake; null when it cannot.
    virtual Object* LoadObjectOnCallingThread(int instanceID) = 0;
    // Loads the object from a thread other than the main thread.
    virtual Object* LoadObjectOnLoadingThread(int instanceID) = 0;
    // Forgets the object's file entry; markDestroyed records the object as destroyed in its file.
    virtual void DetachObjectFromFile(int instanceID, bool markDestroyed) = 0;
    // In the frame of the file being written; (0, 0) for an id it does not know.
    virtual FileAndPathID InstanceIDToFileAndPathID(int instanceID) = 0;
    // Relative to the file being read; 0 for path id 0, the null reference (which the read
    // transfer resolves without asking).
    virtual int FileAndPathIDToInstanceID(FileAndPathID id) = 0;
};

void SetPersistentObjectProvider(PersistentObjectProvider* provider);
PersistentObjectProvider* GetPersistentObjectProvider();
