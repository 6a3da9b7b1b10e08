#pragma once
// Random identifiers and their hex text.

#include <cstdint>
#include <string>

// 16 random bytes from the kernel's random source.
void GenerateUUIDBytes(uint8_t bytes[16]);
// 32 lower-case hex digits; within each word the least significant nibble comes first.
std::string UUIDToHexString(const uint32_t words[4]);
