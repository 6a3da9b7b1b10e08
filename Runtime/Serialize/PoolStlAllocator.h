#pragma once
// Standard-container allocator that takes single elements (the nodes of a map or set) from a
// MemoryPool and anything larger from the memory manager under the pool's fallback label. The
// pool is shared by every copy and must outlive the container.

#include <cstddef>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemoryPool.h"

template<class T>
class PoolStlAllocator
{
public:
    typedef T value_type;

    explicit PoolStlAllocator(MemoryPool* pool) noexcept : m_Pool(pool) {}
    template<class U>
    PoolStlAllocator(const PoolStlAllocator<U>& other) noexcept : m_Pool(other.GetPool()) {}

    T* allocate(size_t count)
    {
        if (count == 1 && sizeof(T) <= m_Pool->GetBlockSize())
            return static_cast<T*>(m_Pool->AllocateBlock());
        return static_cast<T*>(LabeledAllocAligned(count * sizeof(T), alignof(T), kMemPoolAlloc, kAllocateOptionNone, __FILE__, __LINE__));
    }
    void deallocate(T* ptr, size_t count) noexcept
    {
        if (count == 1 && sizeof(T) <= m_Pool->GetBlockSize())
            m_Pool->Deallocate(ptr);
        else
            LabeledFree(ptr, kMemPoolAlloc);
    }

    MemoryPool* GetPool() const noexcept { return m_Pool; }
    template<class U>
    bool operator==(const PoolStlAllocator<U>& other) const noexcept { return m_Pool == other.GetPool(); }
    template<class U>
    bool operator!=(const PoolStlAllocator<U>& other) const noexcept { return m_Pool != other.GetPool(); }

private:
    MemoryPool* m_Pool;
};
