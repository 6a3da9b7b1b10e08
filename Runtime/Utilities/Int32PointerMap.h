#pragma once
// A map from 32-bit ids to pointers for one thread (or one lock holder): open addressing with
// linear probing, the table at most half full, erasure by shifting the following entries back (no
// tombstones), a multiplicative hash. Clear keeps the table, so a map filled and emptied over and
// over (a load's entries) allocates once. The key kEmptyKey cannot be stored.

#include <cstddef>
#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

template<class T>
class Int32PointerMap
{
public:
    static constexpr int32_t kEmptyKey = INT32_MIN;

    explicit Int32PointerMap(MemoryLabel label) : m_Buckets(label), m_Count(0), m_Shift(32) {}

    // The pointer stored under the key, or null.
    T* Find(int32_t key) const
    {
        if (m_Count == 0)
            return nullptr;
        for (size_t index = IndexOf(key);; index = Next(index))
        {
            const Bucket& bucket = m_Buckets[index];
            if (bucket.key == key)
                return bucket.value;
            if (bucket.key == kEmptyKey)
                return nullptr;
        }
    }

    // Stores the pointer under the key, replacing one stored before; false for kEmptyKey or when
    // the table could not grow (out of memory, reported by the memory manager).
    bool Set(int32_t key, T* value)
    {
        if (key == kEmptyKey || ((m_Count + 1) * 2 > m_Buckets.size() && !Grow()))
            return false;
        size_t index = IndexOf(key);
        while (m_Buckets[index].key != kEmptyKey && m_Buckets[index].key != key)
            index = Next(index);
        if (m_Buckets[index].key == kEmptyKey)
            ++m_Count;
        m_Buckets[index] = Bucket{ key, value };
        return true;
    }

    // False when the key is not stored.
    bool Erase(int32_t key)
    {
        if (m_Count == 0)
            return false;
        size_t hole = IndexOf(key);
        while (m_Buckets[hole].key != key)
        {
            if (m_Buckets[hole].key == kEmptyKey)
                return false;
            hole = Next(hole);
        }
        // Later entries of the run move back into the hole unless their own place lies
        // (cyclically) after the hole and up to where they are.
        for (size_t index = Next(hole); m_Buckets[index].key != kEmptyKey; index = Next(index))
        {
            const size_t home = IndexOf(m_Buckets[index].key);
            const bool stays = hole <= index ? (hole < home && home <= index) : (hole < home || home <= index);
            if (!stays)
            {
                m_Buckets[hole] = m_Buckets[index];
                hole = index;
            }
        }
        m_Buckets[hole].key = kEmptyKey;
        --m_Count;
        return true;
    }

    void Clear()
    {
        if (m_Count == 0)
            return;
        for (Bucket& bucket : m_Buckets)
            bucket.key = kEmptyKey;
        m_Count = 0;
    }

    size_t size() const { return m_Count; }

private:
    struct Bucket
    {
        int32_t key;
        T* value;
    };
    static constexpr size_t kInitialBuckets = 64;

    // The product's top bits, as many as the table's size takes.
    size_t IndexOf(int32_t key) const { return static_cast<size_t>((static_cast<uint32_t>(key) * 0x9E3779B9u) >> m_Shift); }
    size_t Next(size_t index) const { return (index + 1) & (m_Buckets.size() - 1); }

    bool Grow()
    {
        dynamic_array<Bucket> old(m_Buckets.get_memory_label());
        old.swap(m_Buckets);
        const size_t count = old.empty() ? kInitialBuckets : old.size() * 2;
        m_Buckets.resize_initialized(count, Bucket{ kEmptyKey, nullptr });
        if (m_Buckets.size() != count)
        {
            m_Buckets.swap(old);
            return false;
        }
        m_Count = 0;
        m_Shift = 32 - __builtin_ctzll(count);
        for (const Bucket& bucket : old)
        {
            if (bucket.key != kEmptyKey)
                Set(bucket.key, bucket.value);
        }
        return true;
    }

    dynamic_array<Bucket> m_Buckets;
    size_t m_Count;
    int m_Shift; // 32 - log2(bucket count)
};
