#pragma once
// A growable sequence kept in fixed blocks of BlockSize elements allocated under the label
// "Serialization": elements never move while more are appended, so references to them stay valid.

#include <cstddef>
#include <new>
#include <utility>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/dynamic_array.h"

template<class T, size_t BlockSize>
class BlockVector
{
public:
    BlockVector() : m_Blocks(kMemSerialization), m_Size(0) {}
    ~BlockVector() { clear(); }
    BlockVector(const BlockVector&) = delete;
    BlockVector& operator=(const BlockVector&) = delete;

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    T& operator[](size_t index) { return m_Blocks[index / BlockSize][index % BlockSize]; }
    const T& operator[](size_t index) const { return m_Blocks[index / BlockSize][index % BlockSize]; }

    // False (nothing appended) when a new block cannot be allocated.
    bool push_back(T value)
    {
        if (m_Size == m_Blocks.size() * BlockSize)
        {
            void* block = LabeledAlloc(sizeof(T) * BlockSize, kMemSerialization, false, __FILE__, __LINE__);
            if (block == nullptr)
                return false;
            m_Blocks.push_back(static_cast<T*>(block));
        }
        new (&(*this)[m_Size]) T(std::move(value));
        ++m_Size;
        return true;
    }

    void clear()
    {
        for (size_t i = 0; i < m_Size; ++i)
            (*this)[i].~T();
        for (T* block : m_Blocks)
            LabeledFree(block, kMemSerialization);
        m_Blocks.clear();
        m_Size = 0;
    }

private:
    dynamic_array<T*> m_Blocks;
    size_t m_Size;
};
