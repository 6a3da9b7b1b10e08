#pragma once
// Serialized forms of the standard and engine containers: strings as "string", std::vector and
// dynamic_array as "vector", std::map as "map" (an array of pairs in key order; std::multimap likewise), std::pair as
// "pair" ("first", "second").

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/dynamic_array.h"

template<class Char, class Traits, class Allocator>
struct SerializeTraits<std::basic_string<Char, Traits, Allocator>> : SerializeTraitsBase<std::basic_string<Char, Traits, Allocator>>
{
    typedef std::basic_string<Char, Traits, Allocator> value_type;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "string"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferString(data); }
};

template<class T, class Allocator>
struct SerializeTraits<std::vector<T, Allocator>> : SerializeTraitsBase<std::vector<T, Allocator>>
{
    typedef std::vector<T, Allocator> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<T>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "vector"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferSTLStyleArray(data); }
};

template<class T, size_t Alignment>
struct SerializeTraits<dynamic_array<T, Alignment>> : SerializeTraitsBase<dynamic_array<T, Alignment>>
{
    typedef dynamic_array<T, Alignment> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<T>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "vector"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferSTLStyleArray(data); }
};

template<class First, class Second>
struct SerializeTraits<std::pair<First, Second>> : SerializeTraitsBase<std::pair<First, Second>>
{
    typedef std::pair<First, Second> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<First>::kMightContainPPtr || SerializeTraits<Second>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = SerializeTraits<First>::kMinimumByteSize + SerializeTraits<Second>::kMinimumByteSize;
    static const char* GetTypeString() { return "pair"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.first, "first");
        transfer.Transfer(data.second, "second");
    }
};

template<class Key, class Value, class Compare, class Allocator>
struct SerializeTraits<std::map<Key, Value, Compare, Allocator>> : SerializeTraitsBase<std::map<Key, Value, Compare, Allocator>>
{
    typedef std::map<Key, Value, Compare, Allocator> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<Key>::kMightContainPPtr || SerializeTraits<Value>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "map"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferSTLStyleMap(data); }
};

// std::multimap as "map" too: equal keys keep their stream order.
template<class Key, class Value, class Compare, class Allocator>
struct SerializeTraits<std::multimap<Key, Value, Compare, Allocator>> : SerializeTraitsBase<std::multimap<Key, Value, Compare, Allocator>>
{
    typedef std::multimap<Key, Value, Compare, Allocator> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<Key>::kMightContainPPtr || SerializeTraits<Value>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "map"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer) { transfer.TransferSTLStyleMap(data); }
};

// Resizing a container to a count read from a stream; new elements are value-initialised.
template<class T, class Allocator>
void ResizeSerializedContainer(std::vector<T, Allocator>& data, size_t count) { data.resize(count); }
template<class T, size_t Alignment>
void ResizeSerializedContainer(dynamic_array<T, Alignment>& data, size_t count) { data.clear(); data.resize_initialized(count); }
template<class Char, class Traits, class Allocator>
void ResizeSerializedContainer(std::basic_string<Char, Traits, Allocator>& data, size_t count) { data.resize(count); }
