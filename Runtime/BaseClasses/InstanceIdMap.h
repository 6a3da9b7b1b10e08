#pragma once
// The map from instance id to object: an open-addressing hash table (empty key -1, deleted key
// -2, Robert Jenkins' 32-bit integer hash, triangular probing, grow above half full, shrink
// below a fifth but never below the initial size).
//
// One thread, the reader thread (the main thread: the thread that created the map), looks
// objects up without a lock, while writers insert and erase under the instance-map lock from any
// thread. Lookups are safe against such writers: a slot publishes its object before its key, and
// a table replaced by growth stays allocated until the reader thread itself next writes (it then
// cannot be inside a lookup); a slot erased and reused while a lookup reads it yields null, never
// another id's object. Lookups from other threads must hold the lock.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <pthread.h>

#include "Runtime/BaseClasses/LoadedObjectEntry.h"

class Object;

class InstanceIdMap
{
public:
    enum : int32_t { kEmptyKey = -1, kDeletedKey = -2 };
    static constexpr size_t kInitialBuckets = 0x20000;

    explicit InstanceIdMap(size_t minimumBuckets = kInitialBuckets);
    ~InstanceIdMap();
    InstanceIdMap(const InstanceIdMap&) = delete;
    InstanceIdMap& operator=(const InstanceIdMap&) = delete;

    Object* Find(int32_t instanceID) const;
    // False when the id is already present (the existing entry stays) or memory ran out.
    bool Insert(int32_t instanceID, Object* object);
    // Inserts a batch's objects under their ids: the table sized once for all of them, each id's
    // bucket fetched a few ahead, the change count raised once. Returns how many were inserted
    // (an id already present keeps its entry).
    size_t InsertBatch(const LoadedObjectEntry* entries, size_t count);
    bool Erase(int32_t instanceID);
    // Grows the table once, ahead of a batch of insertions, so that that many more ids fit without
    // a rehash on the way (tombstones cleared as well); false when memory ran out.
    bool Reserve(size_t additionalIDs);
    size_t size() const { return m_Live; }
    // Raised by every insertion and erasure in any map of the process: while it stays the same,
    // every id finds what it found.
    static uint64_t ChangeCount() { return s_Changes.load(std::memory_order_acquire); }
    size_t bucket_count() const
    {
        const Table* table = m_Table.load(std::memory_order_acquire);
        return table != nullptr ? table->bucketCount : 0;
    }

    // Visits (id, object) of every occupied bucket in bucket order, through the table's occupancy
    // bits: a walk reads the buckets that hold entries, not the whole (mostly empty) table.
    template<class F>
    void ForEach(F&& visit) const
    {
        const Table* table = m_Table.load(std::memory_order_acquire);
        const size_t words = table != nullptr ? OccupancyWords(table->bucketCount) : 0;
        for (size_t w = 0; w < words; ++w)
        {
            for (uint64_t bits = table->occupied[w].load(std::memory_order_acquire); bits != 0; bits &= bits - 1)
            {
                const Bucket& bucket = table->buckets[w * 64 + size_t(__builtin_ctzll(bits))];
                int32_t key = bucket.key.load(std::memory_order_acquire);
                if (key == kEmptyKey || key == kDeletedKey)
                    continue;
                Object* object = bucket.value.load(std::memory_order_acquire);
                if (object != nullptr && bucket.key.load(std::memory_order_relaxed) == key)
                    visit(key, object);
            }
        }
    }

    static uint32_t Hash(int32_t instanceID);

private:
    // A key is stored complemented, so that an empty bucket is all zero bytes: a new table comes
    // from zero-filled memory (untouched pages the system provides as they are first used) instead
    // of being written out at its full size when most of it stays empty.
    struct StoredKey
    {
        std::atomic<int32_t> complement;
        int32_t load(std::memory_order order) const { return ~complement.load(order); }
        void store(int32_t key, std::memory_order order) { complement.store(~key, order); }
    };
    struct Bucket
    {
        StoredKey key;
        std::atomic<Object*> value;
    };
    // One bit per bucket, set while the bucket holds an entry (set after its key is stored,
    // cleared after its key is erased), 64 buckets a word.
    struct Table
    {
        size_t bucketCount;
        Bucket* buckets;
        std::atomic<uint64_t>* occupied;
        Table* nextRetired;
    };
    static size_t OccupancyWords(size_t bucketCount) { return (bucketCount + 63) / 64; }
    static void MarkOccupied(Table* table, size_t index, bool occupied);
    // Clears retired tables on the reader thread and shrinks when erasures asked for it; the
    // table to write to, null when the map could not be created.
    Table* PrepareWrite();
    // Stores the id (of that Hash) in the table, which has room for it; false when it is already
    // present or no bucket is free. Does not touch the change count.
    bool InsertIntoTable(Table* table, int32_t instanceID, uint32_t hash, Object* object);

    static Table* CreateTable(size_t bucketCount);
    static void FreeTable(Table* table);
    // Moves every live entry into a new table of the given size; false when memory ran out.
    bool Rehash(size_t bucketCount);
    void MaybeShrink();
    void ReclaimRetiredTablesOnReaderThread();
    bool OnReaderThread() const;

    std::atomic<Table*> m_Table;
    size_t m_Live;        // entries holding an object
    size_t m_Deleted;     // tombstones
    size_t m_MinimumBuckets;
    bool m_ConsiderShrink;
    Table* m_Retired;     // tables replaced while the reader thread may have been inside a lookup
    static std::atomic<uint64_t> s_Changes;
    pthread_t m_ReaderThread;
};
