#pragma once
// The engine's growable array of plain (memcpy-movable) elements.
// Layout: data pointer, memory label, element count, capacity. The top bit of the capacity marks
// memory the array does not own (external memory): it is never freed or reallocated by the
// array, and growing copies it into owned memory first.

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "Runtime/Utilities/MemoryManager.h"

template<class T, size_t Alignment = (alignof(T) > 16 ? alignof(T) : 16)>
class dynamic_array
{
public:
    typedef T value_type;
    typedef T* iterator;
    typedef const T* const_iterator;
    typedef size_t size_type;

    explicit dynamic_array(MemoryLabel label = kMemDynamicArray)
        : m_Data(nullptr), m_Label(label), m_Size(0), m_Capacity(0) {}

    dynamic_array(size_t count, const T& value, MemoryLabel label = kMemDynamicArray)
        : dynamic_array(label) { resize_initialized(count, value); }

    dynamic_array(const dynamic_array& other) : dynamic_array(other.m_Label) { assign(other.begin(), other.end()); }

    dynamic_array(dynamic_array&& other) noexcept
        : m_Data(other.m_Data), m_Label(other.m_Label), m_Size(other.m_Size), m_Capacity(other.m_Capacity)
    {
        other.m_Data = nullptr;
        other.m_Size = 0;
        other.m_Capacity = 0;
    }

    ~dynamic_array() { release_owned(); }

    dynamic_array& operator=(const dynamic_array& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }

    dynamic_array& operator=(dynamic_array&& other) noexcept
    {
        if (this != &other)
        {
            release_owned();
            m_Data = other.m_Data;
            m_Label = other.m_Label;
            m_Size = other.m_Size;
            m_Capacity = other.m_Capacity;
            other.m_Data = nullptr;
            other.m_Size = 0;
            other.m_Capacity = 0;
        }
        return *this;
    }

    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity & ~kExternalBit; }
    bool empty() const { return m_Size == 0; }
    bool owns_data() const { return (m_Capacity & kExternalBit) == 0; }
    MemoryLabel get_memory_label() const { return m_Label; }
    // Only meaningful before the array owns memory (the memory is freed with the label it came from).
    void set_memory_label(MemoryLabel label) { m_Label = label; }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    iterator begin() { return m_Data; }
    iterator end() { return m_Data + m_Size; }
    const_iterator begin() const { return m_Data; }
    const_iterator end() const { return m_Data + m_Size; }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    T& front() { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& front() const { return m_Data[0]; }
    const T& back() const { return m_Data[m_Size - 1]; }

    void push_back(const T& value)
    {
        if (m_Size == capacity())
        {
            T copy = value; // value may live inside the array being grown
            grow_to(m_Size == 0 ? 1 : m_Size * 2);
            if (m_Size == capacity())
                return; // out of memory, already reported
            new (m_Data + m_Size) T(copy);
        }
        else
            new (m_Data + m_Size) T(value);
        ++m_Size;
    }

    void pop_back() { --m_Size; }
    void clear() { m_Size = 0; }

    // Makes room for at least `count` elements without changing the size.
    void reserve(size_t count)
    {
        if (count > capacity())
            grow_to(count);
    }

    // New elements are left uninitialised.
    void resize_uninitialized(size_t count)
    {
        reserve(count);
        m_Size = count <= capacity() ? count : capacity();
    }

    void resize_initialized(size_t count, const T& value = T())
    {
        reserve(count);
        if (count > capacity())
            count = capacity();
        for (size_t i = m_Size; i < count; ++i)
            new (m_Data + i) T(value);
        m_Size = count;
    }

    // Reduces owned capacity to the size; external memory is left as it is.
    void shrink_to_fit()
    {
        if (owns_data() && capacity() > m_Size)
            reallocate_owned(m_Size);
    }

    void assign(const T* first, const T* last)
    {
        size_t count = static_cast<size_t>(last - first);
        if (count > capacity() || !owns_data())
        {
            release_owned();
            m_Data = nullptr;
            m_Capacity = 0;
            m_Size = 0;
            grow_to(count);
            if (count > capacity())
                count = 0;
        }
        if (count)
            std::memmove(m_Data, first, count * sizeof(T));
        m_Size = count;
    }

    // Gives an array without storage an owned block of its label and alignment, of room for
    // capacity elements, to use and free as its own.
    void adopt_storage(T* block, size_t capacity)
    {
        m_Data = block;
        m_Capacity = capacity;
    }

    // Points the array at memory it does not own; the caller keeps it alive.
    void assign_external(T* first, T* last)
    {
        release_owned();
        m_Data = first;
        m_Size = static_cast<size_t>(last - first);
        m_Capacity = m_Size | kExternalBit;
    }

    iterator insert(iterator position, const T* first, const T* last)
    {
        size_t index = static_cast<size_t>(position - m_Data);
        size_t count = static_cast<size_t>(last - first);
        // An empty range may be two null pointers, and an empty array has no storage to move.
        if (count == 0)
            return m_Data + index;
        if (m_Size + count > capacity())
        {
            dynamic_array copy(first, last, m_Label); // source may live inside this array
            grow_to(larger(m_Size + count, m_Size * 2));
            if (m_Size + count > capacity())
                return m_Data + index;
            std::memmove(m_Data + index + count, m_Data + index, (m_Size - index) * sizeof(T));
            std::memcpy(m_Data + index, copy.data(), count * sizeof(T));
        }
        else
        {
            std::memmove(m_Data + index + count, m_Data + index, (m_Size - index) * sizeof(T));
            std::memmove(m_Data + index, first, count * sizeof(T));
        }
        m_Size += count;
        return m_Data + index;
    }

    iterator insert(iterator position, const T& value) { T copy = value; return insert(position, &copy, &copy + 1); }

    iterator erase(iterator first, iterator last)
    {
        size_t index = static_cast<size_t>(first - m_Data);
        size_t count = static_cast<size_t>(last - first);
        if (count == 0)
            return m_Data + index;
        std::memmove(m_Data + index, m_Data + index + count, (m_Size - index - count) * sizeof(T));
        m_Size -= count;
        return m_Data + index;
    }

    iterator erase(iterator position) { return erase(position, position + 1); }

    void swap(dynamic_array& other) noexcept
    {
        std::swap(m_Data, other.m_Data);
        std::swap(m_Label, other.m_Label);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Capacity, other.m_Capacity);
    }

private:
    static constexpr size_t kExternalBit = size_t(1) << (sizeof(size_t) * 8 - 1);

    dynamic_array(const T* first, const T* last, MemoryLabel label) : dynamic_array(label) { assign(first, last); }

    static size_t larger(size_t a, size_t b) { return a > b ? a : b; }

    void release_owned()
    {
        if (owns_data() && m_Data)
            LabeledFree(m_Data, m_Label);
    }

    // Grows to exactly `count` elements of owned memory; external contents are copied over.
    void grow_to(size_t count)
    {
        if (owns_data())
        {
            reallocate_owned(count);
            return;
        }
        T* fresh = static_cast<T*>(LabeledAllocAligned(count * sizeof(T), Alignment, m_Label, 0, __FILE__, __LINE__));
        if (fresh == nullptr)
            return;
        if (m_Size)
            std::memcpy(fresh, m_Data, m_Size * sizeof(T));
        m_Data = fresh;
        m_Capacity = count;
    }

    void reallocate_owned(size_t count)
    {
        if (count == 0)
        {
            release_owned();
            m_Data = nullptr;
            m_Capacity = 0;
            return;
        }
        // A first block is a plain allocation: no old block to look up.
        T* fresh = static_cast<T*>(m_Data == nullptr ? LabeledAllocAligned(count * sizeof(T), Alignment, m_Label, 0, __FILE__, __LINE__)
                                                     : LabeledRealloc(m_Data, count * sizeof(T), Alignment, m_Label, 0, __FILE__, __LINE__));
        if (fresh == nullptr)
            return; // out of memory was reported by the memory manager; keep the old block
        m_Data = fresh;
        m_Capacity = count;
    }

    T* m_Data;
    MemoryLabel m_Label;
    size_t m_Size;
    size_t m_Capacity;
};
