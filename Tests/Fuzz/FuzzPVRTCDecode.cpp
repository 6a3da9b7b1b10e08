// Software decoding of compressed texture levels: format, level size and destination size come
// from the first bytes, the compressed data from the rest. The destination is allocated at exactly
// the size it claims, so any write beyond it is caught.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Graphics/ImageDecompression.h"

namespace
{
// Signed 16-bit sizes, so that negative and zero sizes are tried as well.
int ReadSize(const uint8_t* p) { return int(int16_t(uint16_t(p[0] | p[1] << 8))); }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t kHeader = 9;
    if (size < kHeader)
        return 0;
    int format = data[0];
    int width = ReadSize(data + 1), height = ReadSize(data + 3);
    int destinationWidth = ReadSize(data + 5), destinationHeight = ReadSize(data + 7);
    // Keeps each input's allocation small.
    if (destinationWidth < 0 || destinationHeight < 0 || destinationWidth * destinationHeight > 512 * 512)
        return 0;
    std::vector<uint8_t> destination(size_t(destinationWidth) * destinationHeight * 4);
    DecompressCompressedImage(format, width, height, 0, data + kHeader, size - kHeader, destinationWidth,
                              destinationHeight, destination.empty() ? nullptr : destination.data());
    return 0;
}
