#pragma once
// The machine's IPv4 addresses as dotted texts in zero-filled 16-byte slots, loopback not counted.

#include <cstdint>
#include <vector>

// Fills up to maxCount slots of 16 bytes; returns the number written (the bytes hold exactly that
// many slots). A failing interface listing prints its system error and yields none.
std::vector<uint8_t> GatherLocalIPv4Addresses(int maxCount);
