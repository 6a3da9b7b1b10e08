/*
 * Produces the input for the streaming tests: repeatable pattern data, its LZMA encoding, and the
 * finished file with a header in front. The same seed and size give the same bytes in each run.
 */
#include "Tests/Native/Streaming/WebStreamBuilder.h"

#include <lzma.h>

#include <cstdlib>

Bytes LzmaAloneEncode(const Bytes& data)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6); // 8 MB dictionary
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        std::abort();
    // Encoding is done in a single call, so the output must have room for data that does not
    // shrink; running out of space would end in the abort below.
    Bytes out(data.size() + data.size() / 2 + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
        std::abort();
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    uint64_t size = data.size();
    // Little-endian, after the 5 property bytes: 300000 (0x493E0) is stored as E0 93 04 and five
    // zeros.
    for (int i = 0; i < 8; ++i)
        out[5 + i] = uint8_t(size >> (8 * i));
    return out;
}

Bytes BuildWebStream(const Bytes& data, const WebStreamLayout& layout)
{
    return BuildWebStreamAroundPayload(layout.compressed ? LzmaAloneEncode(data) : data, uint32_t(data.size()), layout);
}

Bytes PatternBytes(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i)
    {
        // The arithmetic wraps at 32 bits by design; the letter is taken from the top byte, as the
        // low bits of such a generator repeat quickly.
        state = state * 1664525u + 1013904223u;
        bytes[i] = uint8_t((state >> 24) % 16 + 'a'); // 16 letters: about 2:1 compression
    }
    return bytes;
}
