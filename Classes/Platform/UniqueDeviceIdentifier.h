#pragma once
// The unique device identifier: the MD5 of the primary network interface's hardware address.

#include <cstdint>
#include <string>

// The 32 lower-case hexadecimal digits of the MD5 of the address written "%02X:...:%02X".
std::string UniqueIdentifierFromHardwareAddress(const uint8_t address[6]);
// The identifier of this machine, from the first non-loopback interface (by index) that has a
// six-byte hardware address. Computed until it succeeds once; each failing step prints its
// message on standard output and answers the empty string.
const char* GetUniqueDeviceIdentifier();
