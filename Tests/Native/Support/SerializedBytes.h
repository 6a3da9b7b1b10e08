#pragma once
// An object's serialized bytes in memory (references as raw instance ids) and reading them back,
// for round-trip tests of a class's transfer.

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

class Object;

// The bytes the object writes; the write is expected to finish.
dynamic_array<uint8_t> WriteObjectBytes(Object& object);
// False when the read fails or leaves bytes unread.
bool ReadObjectBytes(Object& object, dynamic_array<uint8_t>& bytes);
