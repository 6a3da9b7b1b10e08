#pragma once
// SHA-1 of a byte range as 40 lower-case hex digits; names the download cache's entries.

#include <cstddef>
#include <string>

void ComputeSHA1Hex(std::string& out, const void* data, size_t length);
