/*
 * Keeps objects under their instance ids in a hash table that one thread may probe without a lock
 * while writers change it. Insertions that find too few free buckets go through Rehash, which
 * copies the live entries into a new table and publishes it with one store to m_Table. Lookup,
 * insertion, erasure and rehash must step through the buckets in the same order, or entries become
 * unreachable. Erase leaves a tombstone and a shrink request, which the next insertion acts on in
 * PrepareWrite. The counters are plain fields, so writers have to exclude one another.
 */
#include "Runtime/BaseClasses/InstanceIdMap.h"

#include <new>

#include "Runtime/Utilities/MemoryManager.h"

// ~(-1) is 0, so the zero-filled memory from CreateTable reads as kEmptyKey; a tombstone, ~(-2),
// is stored as 1.
static_assert(~int32_t(InstanceIdMap::kEmptyKey) == 0, "an empty bucket must be all zero bytes");

namespace
{
// Bucket counts must be powers of two, since probes wrap with bucketCount - 1 as a mask. The floor
// is 4: 0 gives 4, 5 gives 8, 100 gives 128.
size_t RoundUpToPowerOfTwo(size_t n)
{
    size_t size = 4;
    while (size < n)
        size <<= 1;
    return size;
}
}

std::atomic<uint64_t> InstanceIdMap::s_Changes{0};

uint32_t InstanceIdMap::Hash(int32_t instanceID)
{
    // Unsigned, so that the sums wrap in a defined way for negative ids too.
    uint32_t a = static_cast<uint32_t>(instanceID);
    a = (a + 0x7ed55d16) + (a << 12);
    a = (a ^ 0xc761c23c) ^ (a >> 19);
    a = (a + 0x165667b1) + (a << 5);
    a = (a + 0xd3a2646c) ^ (a << 9);
    a = (a + 0xfd7046c5) + (a << 3);
    a = (a ^ 0xb55a4f09) ^ (a >> 16);
    return a;
}

InstanceIdMap::InstanceIdMap(size_t minimumBuckets)
    : m_Table(nullptr), m_Live(0), m_Deleted(0), m_MinimumBuckets(RoundUpToPowerOfTwo(minimumBuckets)),
      m_ConsiderShrink(false), m_Retired(nullptr), m_ReaderThread(pthread_self())
{
    // If the allocation failed this stores null; Find then returns null and the writers return
    // false or 0.
    m_Table.store(CreateTable(m_MinimumBuckets), std::memory_order_release);
}

// No lookup or write may still be running: the current table and the retired ones are freed
// without any check of the thread.
InstanceIdMap::~InstanceIdMap()
{
    FreeTable(m_Table.load(std::memory_order_relaxed));
    while (m_Retired != nullptr)
    {
        Table* next = m_Retired->nextRetired;
        FreeTable(m_Retired);
        m_Retired = next;
    }
}

InstanceIdMap::Table* InstanceIdMap::CreateTable(size_t bucketCount)
{
    void* header = LabeledAlloc(sizeof(Table), kMemSTL, false, __FILE__, __LINE__);
    // Zero bytes are empty buckets (an empty key and no object).
    void* buckets = LabeledCalloc(bucketCount, sizeof(Bucket), 16, kMemSTL, 0, __FILE__, __LINE__);
    // Zero words: no bucket occupied.
    void* occupied = LabeledCalloc(OccupancyWords(bucketCount), sizeof(uint64_t), 8, kMemSTL, 0, __FILE__, __LINE__);
    // One test after all three allocations: a table exists with all its arrays or not at all.
    if (header == nullptr || buckets == nullptr || occupied == nullptr)
    {
        LabeledFree(header, kMemSTL);
        LabeledFree(buckets, kMemSTL);
        LabeledFree(occupied, kMemSTL);
        return nullptr;
    }
    return new (header) Table{ bucketCount, static_cast<Bucket*>(buckets), static_cast<std::atomic<uint64_t>*>(occupied), nullptr };
}

void InstanceIdMap::FreeTable(Table* table)
{
    if (table == nullptr)
        return;
    LabeledFree(table->buckets, kMemSTL);
    LabeledFree(table->occupied, kMemSTL);
    LabeledFree(table, kMemSTL);
}

void InstanceIdMap::MarkOccupied(Table* table, size_t index, bool occupied)
{
    // Bucket 70 is bit 6 of word 1.
    const uint64_t bit = uint64_t(1) << (index % 64);
    if (occupied)
        table->occupied[index / 64].fetch_or(bit, std::memory_order_release);
    else
        table->occupied[index / 64].fetch_and(~bit, std::memory_order_release);
}

bool InstanceIdMap::OnReaderThread() const
{
    return pthread_equal(pthread_self(), m_ReaderThread) != 0;
}

Object* InstanceIdMap::Find(int32_t instanceID) const
{
    const Table* table = m_Table.load(std::memory_order_acquire);
    if (table == nullptr)
        return nullptr;
    size_t mask = table->bucketCount - 1;
    size_t index = Hash(instanceID) & mask;
    // The steps grow by one, so from bucket 0 of 4 the order is 0, 1, 3, 2: with a power-of-two
    // size, each bucket is met once. The bound ends the search even when no empty bucket is left.
    for (size_t probes = 1; probes <= table->bucketCount; ++probes)
    {
        const Bucket& bucket = table->buckets[index];
        int32_t key = bucket.key.load(std::memory_order_acquire);
        if (key == instanceID)
        {
            // A writer may erase this slot and reuse it for another id between the two loads:
            // the value counts only when the key is still ours after it was read.
            Object* object = bucket.value.load(std::memory_order_acquire);
            return bucket.key.load(std::memory_order_relaxed) == instanceID ? object : nullptr;
        }
        if (key == kEmptyKey)
            return nullptr;
        index = (index + probes) & mask;
    }
    return nullptr;
}

// Shrinking may replace the table, so callers must use the pointer returned here and not one
// loaded earlier.
InstanceIdMap::Table* InstanceIdMap::PrepareWrite()
{
    if (OnReaderThread())
        ReclaimRetiredTablesOnReaderThread();
    MaybeShrink();
    return m_Table.load(std::memory_order_relaxed);
}

bool InstanceIdMap::InsertIntoTable(Table* table, int32_t instanceID, uint32_t hash, Object* object)
{
    if (instanceID == kEmptyKey || instanceID == kDeletedKey)
        return false;
    size_t mask = table->bucketCount - 1;
    size_t index = hash & mask;
    size_t firstDeleted = SIZE_MAX;
    for (size_t probes = 1; probes <= table->bucketCount; ++probes)
    {
        int32_t key = table->buckets[index].key.load(std::memory_order_relaxed);
        if (key == instanceID)
        {
            // Present with a null object: the entry stays as it is.
            return false;
        }
        // The search goes on past a tombstone because the id may sit further along. If A and B
        // both start at bucket 5, B lies in 6; after A is erased, inserting B again must still
        // reach 6, while a new id C ends up in 5.
        if (key == kDeletedKey && firstDeleted == SIZE_MAX)
            firstDeleted = index;
        if (key == kEmptyKey)
            break;
        index = (index + probes) & mask;
    }
    // Without a tombstone, index is the empty bucket that ended the loop, or an occupied one when
    // the loop ran out; the key test below tells these apart.
    size_t slot = firstDeleted != SIZE_MAX ? firstDeleted : index;
    Bucket& bucket = table->buckets[slot];
    int32_t previous = bucket.key.load(std::memory_order_relaxed);
    if (previous != kEmptyKey && previous != kDeletedKey)
        return false; // no free slot: growth failed for lack of memory
    bucket.value.store(object, std::memory_order_release);
    bucket.key.store(instanceID, std::memory_order_release);
    MarkOccupied(table, slot, true);
    // Reusing a tombstone leaves m_Live + m_Deleted unchanged; taking an empty bucket raises the
    // sum by one.
    if (previous == kDeletedKey)
        --m_Deleted;
    ++m_Live;
    return true;
}

bool InstanceIdMap::Insert(int32_t instanceID, Object* object)
{
    if (instanceID == kEmptyKey || instanceID == kDeletedKey)
        return false;
    Table* table = PrepareWrite();
    if (table == nullptr)
        return false; // the map could not be created: out of memory, already reported
    // Tombstones count towards the load, since they lengthen probes as entries do, but not towards
    // the new size. In 4 buckets, 2 live entries give 6 > 4 and grow the table to 8; 1 live entry
    // and 1 tombstone also give 6 > 4, yet the size stays 4 and the rehash just clears the
    // tombstone.
    if ((m_Live + m_Deleted + 1) * 2 > table->bucketCount)
    {
        size_t wanted = table->bucketCount;
        while ((m_Live + 1) * 2 > wanted)
            wanted <<= 1;
        // The result is not tested: after a failure the old table is still current and may have a
        // free bucket left.
        Rehash(wanted);
        table = m_Table.load(std::memory_order_relaxed);
    }
    if (!InsertIntoTable(table, instanceID, Hash(instanceID), object))
        return false;
    s_Changes.fetch_add(1, std::memory_order_release);
    return true;
}

size_t InstanceIdMap::InsertBatch(const LoadedObjectEntry* entries, size_t count)
{
    if (count == 0 || PrepareWrite() == nullptr || !Reserve(count))
        return 0;
    // Loaded after Reserve, which may have replaced the table. InsertIntoTable does not grow it,
    // so the pointer and mask hold for the whole loop.
    Table* table = m_Table.load(std::memory_order_relaxed);
    const size_t mask = table->bucketCount - 1;
    // The ids hash to scattered buckets: fetch a few ahead, keeping their hashes for the insert.
    constexpr size_t kAhead = 8;
    uint32_t hashes[kAhead];
    for (size_t i = 0; i < kAhead && i < count; ++i)
        hashes[i] = Hash(entries[i].instanceID);
    size_t inserted = 0;
    for (size_t i = 0; i < count; ++i)
    {
        // The hashes form a ring of 8: entry 0 takes its hash from slot 0, which is then refilled
        // for entry 8. The hash must be read before the refill overwrites it.
        const uint32_t hash = hashes[i % kAhead];
        if (i + kAhead < count)
        {
            hashes[i % kAhead] = Hash(entries[i + kAhead].instanceID);
            __builtin_prefetch(&table->buckets[hashes[i % kAhead] & mask], 1);
        }
        inserted += InsertIntoTable(table, entries[i].instanceID, hash, entries[i].object) ? 1 : 0;
    }
    if (inserted != 0)
        s_Changes.fetch_add(inserted, std::memory_order_release);
    return inserted;
}

bool InstanceIdMap::Reserve(size_t additionalIDs)
{
    if (OnReaderThread())
        ReclaimRetiredTablesOnReaderThread();
    Table* table = m_Table.load(std::memory_order_relaxed);
    if (table == nullptr)
        return false;
    if ((m_Live + m_Deleted + additionalIDs) * 2 <= table->bucketCount)
        return true;
    size_t wanted = table->bucketCount;
    // Sized for live entries alone, as Rehash drops the tombstones: 3 live and 10 more need 26, so
    // 16 buckets become 32.
    while ((m_Live + additionalIDs) * 2 > wanted)
        wanted <<= 1;
    return Rehash(wanted);
}

bool InstanceIdMap::Erase(int32_t instanceID)
{
    if (OnReaderThread())
        ReclaimRetiredTablesOnReaderThread();
    Table* table = m_Table.load(std::memory_order_relaxed);
    if (table == nullptr)
        return false;
    size_t mask = table->bucketCount - 1;
    size_t index = Hash(instanceID) & mask;
    for (size_t probes = 1; probes <= table->bucketCount; ++probes)
    {
        int32_t key = table->buckets[index].key.load(std::memory_order_relaxed);
        if (key == instanceID)
        {
            // The key goes before the value: a lookup that reads the null, or an object stored
            // here later, then finds the key changed on its second read.
            table->buckets[index].key.store(kDeletedKey, std::memory_order_release);
            table->buckets[index].value.store(nullptr, std::memory_order_release);
            MarkOccupied(table, index, false);
            --m_Live;
            ++m_Deleted;
            // The shrink is left to a later insertion, so erasing does not replace the table.
            m_ConsiderShrink = true;
            s_Changes.fetch_add(1, std::memory_order_release);
            return true;
        }
        if (key == kEmptyKey)
            return false;
        index = (index + probes) & mask;
    }
    return false;
}

void InstanceIdMap::MaybeShrink()
{
    if (!m_ConsiderShrink)
        return;
    m_ConsiderShrink = false;
    Table* table = m_Table.load(std::memory_order_relaxed);
    if (table == nullptr)
        return;
    size_t wanted = table->bucketCount;
    // Halving happens only below a fifth, so the result is less than two fifths full and does not
    // call for growth at once. With a minimum of 64, 30 live entries in 512 buckets give 150 <
    // 512, then 150 < 256, and stop at 128.
    while (wanted > m_MinimumBuckets && m_Live * 5 < wanted)
        wanted >>= 1;
    if (wanted < m_MinimumBuckets)
        wanted = m_MinimumBuckets;
    if (wanted != table->bucketCount)
        Rehash(wanted);
}

// The new size must be a power of two larger than m_Live: the probe loop below has no bound and
// relies on meeting an empty bucket.
bool InstanceIdMap::Rehash(size_t bucketCount)
{
    Table* old = m_Table.load(std::memory_order_relaxed);
    Table* fresh = CreateTable(bucketCount);
    if (fresh == nullptr)
        return false;
    size_t mask = bucketCount - 1;
    // The occupancy bits lead to the live entries: a table of mostly empty buckets and tombstones
    // is walked by its words, not bucket by bucket.
    const size_t words = OccupancyWords(old->bucketCount);
    for (size_t w = 0; w < words; ++w)
    {
        // bits &= bits - 1 clears the lowest set bit, so 0b1010 yields buckets 1 and 3 of the
        // word.
        for (uint64_t bits = old->occupied[w].load(std::memory_order_relaxed); bits != 0; bits &= bits - 1)
        {
            const Bucket& from = old->buckets[w * 64 + size_t(__builtin_ctzll(bits))];
            int32_t key = from.key.load(std::memory_order_relaxed);
            if (key == kEmptyKey || key == kDeletedKey)
                continue;
            size_t index = Hash(key) & mask;
            for (size_t probes = 1; fresh->buckets[index].key.load(std::memory_order_relaxed) != kEmptyKey; ++probes)
                index = (index + probes) & mask;
            fresh->buckets[index].value.store(from.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
            fresh->buckets[index].key.store(key, std::memory_order_relaxed);
            MarkOccupied(fresh, index, true);
        }
    }
    // This release store makes the relaxed writes above visible to a lookup that loads the pointer
    // with acquire, so it must come after the copy.
    m_Table.store(fresh, std::memory_order_release);
    m_Deleted = 0;
    // On the reader thread no lookup can be in progress, so the old table goes at once; a table
    // pointer held across this call is then invalid.
    if (OnReaderThread())
        FreeTable(old);
    else
    {
        old->nextRetired = m_Retired;
        m_Retired = old;
    }
    return true;
}

void InstanceIdMap::ReclaimRetiredTablesOnReaderThread()
{
    while (m_Retired != nullptr)
    {
        Table* next = m_Retired->nextRetired;
        FreeTable(m_Retired);
        m_Retired = next;
    }
}
