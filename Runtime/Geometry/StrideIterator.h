#pragma once
// A walk over one vertex channel in interleaved data: a pointer and a byte stride.

#include <cstddef>
#include <cstdint>
#include <type_traits>

template<class T>
struct StrideIterator
{
    T* pointer;
    int stride;

    T& operator*() const { return *pointer; }
    T* operator->() const { return pointer; }
    T& operator[](size_t i) const { return *reinterpret_cast<T*>(Bytes() + i * stride); }
    StrideIterator& operator++() { pointer = reinterpret_cast<T*>(Bytes() + stride); return *this; }
    bool operator!=(const StrideIterator& other) const { return pointer != other.pointer; }
    bool IsNull() const { return pointer == nullptr; }

private:
    typedef typename std::conditional<std::is_const<T>::value, const uint8_t, uint8_t>::type Byte;
    Byte* Bytes() const { return reinterpret_cast<Byte*>(pointer); }
};
