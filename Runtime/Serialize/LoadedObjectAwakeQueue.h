#pragma once
// Objects that come into existence together (loaded, cloned, activated) run their post-load awake
// in a fixed order of kinds, one bucket after the other:
//   0 game managers, 1 assets and other objects, 2 rigidbodies, 3 game objects and components,
//   4 objects of class id 156, 5 script behaviours (by script execution order).
// A queue is the local of one operation and is filled by one thread; only RegisterObjects touches
// shared state, under the object-map lock.

#include <cstdint>

#include "Runtime/BaseClasses/LoadedObjectEntry.h"
#include "Runtime/Utilities/dynamic_array.h"

class Object;

class LoadedObjectAwakeQueue
{
public:
    enum { kBucketCount = 6, kScriptBucket = 5 };

    typedef LoadedObjectEntry Entry;
    typedef dynamic_array<Entry, 4> Bucket;

    explicit LoadedObjectAwakeQueue(MemoryLabel label = kMemDynamicArray);

    static int BucketOfClass(int classID);

    // The object must not be null.
    Entry& Add(Object& object);
    // The same with the object's instance id and class (QueryClassID) already known.
    Entry& Add(Object& object, int32_t instanceID, int classID);
    // Every entry of a load (objects not null) in its order: taken over whole when all go to one
    // empty bucket, else appended bucket by bucket with each bucket sized once. Empties entries.
    void AddBatch(Bucket& entries);
    // Room for count entries in buckets 1 to 5.
    void Reserve(size_t count);
    // Under the object-map lock: writes every object's class id bits and inserts it into the map.
    // While the map then stays unchanged, the awakes take the queued objects without looking each
    // id up again.
    void RegisterObjects();

    // Buckets 0 to 5 in insertion order, bucket 5 first sorted by script execution order.
    void AwakeAll(int mode);
    void AwakeBucketSortedByID(int bucket, int mode);
    void AwakeAllSortedByID(int mode);

    void ClearBucket(int bucket);
    void ClearAll();

    const Bucket& GetBucket(int bucket) const { return m_Buckets[bucket]; }

private:
    void AwakeBucket(int bucket, int mode);

    Bucket m_Buckets[kBucketCount];
    // InstanceIdMap::ChangeCount when every queued object was registered under its id; while the
    // count stays the same, each id still finds its queued object.
    bool m_AllRegistered = false;
    uint64_t m_RegisteredAtChange = 0;
};

// Runs one object's Object::PostLoadAwake with the mode.
void CallPostLoadAwake(Object& object, int mode);
