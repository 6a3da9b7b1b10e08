#pragma once
// The MD5 digest (nettle's).

#include <cstddef>
#include <cstdint>

// Writes the 16-byte digest of data[0, length) to output; returns 1.
int ComputeMD5(const void* data, size_t length, uint8_t output[16]);
