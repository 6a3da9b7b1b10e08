#pragma once
// Serialized forms beside the common containers: std::set as "set" (its elements in ascending
// order, walked as an array) and uint64_t as the 8-byte "UInt64".

#include <set>
#include <vector>

#include "Runtime/Serialize/SerializeTraits.h"

template<>
struct SerializeTraits<uint64_t> : SerializeTraitsForBasicType<uint64_t>
{
    static const char* GetTypeString() { return "UInt64"; }
};

// A read or a written-back remap replaces the contents.
template<class T, class Compare, class Allocator>
struct SerializeTraits<std::set<T, Compare, Allocator>> : SerializeTraitsBase<std::set<T, Compare, Allocator>>
{
    typedef std::set<T, Compare, Allocator> value_type;
    static constexpr bool kMightContainPPtr = SerializeTraits<T>::kMightContainPPtr;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "set"; }
    template<class TransferFunction> static void Transfer(value_type& data, TransferFunction& transfer)
    {
        std::vector<T> elements(data.begin(), data.end());
        transfer.TransferSTLStyleArray(elements);
        bool storeBack = TransferFunction::IsReading();
        if constexpr (TransferFunction::IsRemapping())
            storeBack = transfer.IsWritingBack();
        if (storeBack)
            data = value_type(elements.begin(), elements.end());
    }
};
