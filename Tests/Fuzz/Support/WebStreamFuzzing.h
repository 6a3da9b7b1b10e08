#pragma once
// Shared by the web-stream targets: the allocation limits of an input and the read-back of the
// decoded entries.

#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/WebStreamHeader.h"

class FileStream;

// False when the header or the LZMA properties ask for more than a fuzz input may allocate: the
// data length and the dictionary size come straight from the input.
bool IsWithinFuzzLimits(const WebStreamHeader& header, const uint8_t* payload, size_t payloadSize);
// The sum of every byte of every entry the stream keeps, so each is read whole.
uint32_t SumOfEntryBytes(FileStream& stream);
