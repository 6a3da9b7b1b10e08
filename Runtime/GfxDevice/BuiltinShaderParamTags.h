#pragma once
// The sizes of the built-in parameter tables and the class tags of built-in property ids.

#include <cstdint>

enum
{
    kBuiltinVectorCount = 118,
    kBuiltinMatrixCount = 15,
    kBuiltinTexEnvCount = 14,
    kBuiltinObjectMatrixCount = 15,
    kBuiltinInstanceVectorCount = 1
};

// A built-in parameter's property id is its index with its kind in the top two bits; ids below
// kBuiltinVectorTag (and -1) are ordinary properties.
enum BuiltinParamTag : uint32_t
{
    kBuiltinVectorTag = 0x40000000u,
    kBuiltinMatrixTag = 0x80000000u,
    kBuiltinTexEnvTag = 0xC0000000u,
    kBuiltinTagMask = 0xC0000000u
};
