#pragma once
// Reads a NUL-terminated string from a memory range without looking at or beyond its end.

#include <cstdint>
#include <string>

// The bytes from readPointer up to the first NUL or end; readPointer is left one past the stop.
bool ReadNullTerminatedString(std::string& out, const uint8_t*& readPointer, const uint8_t* end);
