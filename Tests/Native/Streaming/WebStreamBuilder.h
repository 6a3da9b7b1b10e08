#pragma once
// Builds web streams in memory for the tests over the data writer's web stream writer: the LZMA
// payload and deterministic contents.

#include <cstdint>
#include <vector>

#include "Tools/DataWriter/WebStreamWriter.h"

typedef std::vector<uint8_t> Bytes;

// liblzma's 13-byte-header encoder; its unknown-size field is replaced by the real length, as
// the bundle builder writes it.
Bytes LzmaAloneEncode(const Bytes& data);

// Header, then the (compressed) payload; complete size is the whole file.
Bytes BuildWebStream(const Bytes& data, const WebStreamLayout& layout = WebStreamLayout());
// Deterministic bytes that compress moderately.
Bytes PatternBytes(size_t size, uint32_t seed);
