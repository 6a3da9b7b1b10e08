#pragma once
// The string of object data and names, allocated under label "String"; TempEngineString is the
// same string under "StringTemp". Other labels (type-tree names use "TypeTree") take LabeledString.

#include <string>

#include "Runtime/Utilities/LabeledStlAllocator.h"

template<MemoryLabel Label>
using LabeledString = std::basic_string<char, std::char_traits<char>, LabeledStlAllocator<char, Label>>;

typedef LabeledString<kMemString> EngineString;
typedef LabeledString<kMemStringTemp> TempEngineString;
