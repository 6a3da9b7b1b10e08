#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIdMap.h"

LoadedObjectAwakeQueue::LoadedObjectAwakeQueue(MemoryLabel label)
{
    for (Bucket& bucket : m_Buckets)
        bucket.set_memory_label(label);
}

int LoadedObjectAwakeQueue::BucketOfClass(int classID)
{
    switch (classID)
    {
        case ClassID_Rigidbody: return 2;
        case ClassID_MonoBehaviour: return kScriptBucket;
        case ClassID_AwakeBucket156: return 4;
        case ClassID_GameObject: return 3;
        default: break;
    }
    if (ClassRegistry::IsDerivedFrom(classID, ClassID_Component))
        return 3;
    if (ClassRegistry::IsDerivedFrom(classID, ClassID_GameManager))
        return 0;
    return 1;
}

LoadedObjectAwakeQueue::Entry& LoadedObjectAwakeQueue::Add(Object& object)
{
    // Objects of a load are queued before they are registered: ask the class, not the flag bits.
    return Add(object, object.GetInstanceID(), object.QueryClassID());
}

LoadedObjectAwakeQueue::Entry& LoadedObjectAwakeQueue::Add(Object& object, int32_t instanceID, int classID)
{
    Bucket& bucket = m_Buckets[BucketOfClass(classID)];
    bucket.push_back(Entry{ &object, instanceID, classID });
    m_AllRegistered = false;
    return bucket.back();
}

namespace
{
// The buckets of the classes met so far, by the class id's low bits: a load holds few classes.
class BucketMemo
{
public:
    int Of(int classID)
    {
        Slot& slot = m_Slots[static_cast<uint32_t>(classID) % kSlots];
        if (slot.classID != classID)
            slot = Slot{ classID, LoadedObjectAwakeQueue::BucketOfClass(classID) };
        return slot.bucket;
    }

private:
    struct Slot
    {
        int classID;
        int bucket;
    };
    static constexpr size_t kSlots = 16;
    Slot m_Slots[kSlots] = { { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 },
                             { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 }, { -1, 0 } };
};
}

void LoadedObjectAwakeQueue::AddBatch(Bucket& entries)
{
    if (entries.empty())
        return;
    BucketMemo memo;
    size_t counts[kBucketCount] = {};
    for (const Entry& entry : entries)
        ++counts[memo.Of(entry.classID)];
    m_AllRegistered = false;
    const int first = memo.Of(entries[0].classID);
    if (counts[first] == entries.size() && m_Buckets[first].empty())
    {
        m_Buckets[first].swap(entries);
        entries.clear();
        return;
    }
    for (int b = 0; b < kBucketCount; ++b)
        m_Buckets[b].reserve(m_Buckets[b].size() + counts[b]);
    for (const Entry& entry : entries)
        m_Buckets[memo.Of(entry.classID)].push_back(entry);
    entries.clear();
}

void LoadedObjectAwakeQueue::Reserve(size_t count)
{
    for (int i = 1; i < kBucketCount; ++i)
        m_Buckets[i].reserve(count);
}

void LoadedObjectAwakeQueue::RegisterObjects()
{
    ObjectMapLock lock;
    size_t count = 0;
    for (const Bucket& bucket : m_Buckets)
        count += bucket.size();
    ReserveObjectMapUnlocked(count);
    bool all = true;
    for (const Bucket& bucket : m_Buckets)
        all = RegisterLoadedObjectsUnlocked(bucket.data(), bucket.size()) == bucket.size() && all;
    m_AllRegistered = all;
    m_RegisteredAtChange = InstanceIdMap::ChangeCount();
}

void LoadedObjectAwakeQueue::AwakeBucket(int bucket, int mode)
{
    // The id is resolved again once the map changed: an object destroyed by an earlier awake is
    // skipped.
    for (size_t i = 0; i < m_Buckets[bucket].size(); ++i)
    {
        const Entry& entry = m_Buckets[bucket][i];
        Object* object = m_AllRegistered && InstanceIdMap::ChangeCount() == m_RegisteredAtChange ? entry.object
                                                                                                 : PPtr<Object>(entry.instanceID).Resolve();
        if (object != nullptr)
            object->PostLoadAwake(mode);
    }
}

void LoadedObjectAwakeQueue::AwakeAll(int mode)
{
    // Scripts by execution order, then the larger instance id first; each order is asked once.
    Bucket& scripts = m_Buckets[kScriptBucket];
    std::vector<std::pair<int, Entry>> ordered;
    ordered.reserve(scripts.size());
    for (const Entry& entry : scripts)
        ordered.emplace_back(GetScriptExecutionOrder(entry.instanceID), entry);
    std::sort(ordered.begin(), ordered.end(), [](const std::pair<int, Entry>& a, const std::pair<int, Entry>& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.instanceID > b.second.instanceID;
    });
    for (size_t i = 0; i < ordered.size(); ++i)
        scripts[i] = ordered[i].second;
    for (int i = 0; i < kBucketCount; ++i)
        AwakeBucket(i, mode);
}

void LoadedObjectAwakeQueue::AwakeBucketSortedByID(int bucket, int mode)
{
    // A level's objects mostly come in id order already.
    auto byID = [](const Entry& a, const Entry& b) { return a.instanceID < b.instanceID; };
    if (!std::is_sorted(m_Buckets[bucket].begin(), m_Buckets[bucket].end(), byID))
        std::sort(m_Buckets[bucket].begin(), m_Buckets[bucket].end(), byID);
    AwakeBucket(bucket, mode);
}

void LoadedObjectAwakeQueue::AwakeAllSortedByID(int mode)
{
    for (int i = 0; i < kBucketCount; ++i)
        AwakeBucketSortedByID(i, mode);
}

void LoadedObjectAwakeQueue::ClearBucket(int bucket)
{
    Bucket released(m_Buckets[bucket].get_memory_label());
    m_Buckets[bucket].swap(released);
}

void LoadedObjectAwakeQueue::ClearAll()
{
    for (int i = 0; i < kBucketCount; ++i)
        ClearBucket(i);
}

void CallPostLoadAwake(Object& object, int mode)
{
    object.PostLoadAwake(mode);
}
