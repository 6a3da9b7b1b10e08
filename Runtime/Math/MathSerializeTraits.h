#pragma once
// Math value types are plain data in the stream: no references inside, stream bytes equal to
// memory bytes, so arrays of them are copied whole. Each type's header declares its traits here.

#include "Runtime/Serialize/SerializeTraits.h"

#define TARNU_MATH_SERIALIZE_TRAITS(type) \
    template<> struct SerializeTraits<type> : SerializeTraitsForPlainStruct<type> \
    { \
        static const char* GetTypeString() { return type::GetTypeString(); } \
        template<class TransferFunction> static void Transfer(type& data, TransferFunction& transfer) { data.Transfer(transfer); } \
    };
