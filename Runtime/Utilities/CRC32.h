#pragma once
// The reflected CRC-32 of IEEE 802.3 (zlib's crc32), one byte at a time through a 256-entry table
// built on first use.

#include <cstddef>
#include <cstdint>

inline uint32_t CRC32Begin() { return 0xFFFFFFFFu; }
uint32_t CRC32Update(uint32_t crc, const uint8_t* bytes, size_t length);
inline uint32_t CRC32End(uint32_t crc) { return ~crc; }
