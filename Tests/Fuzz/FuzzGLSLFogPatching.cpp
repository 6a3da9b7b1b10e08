// Fog patching of arbitrary shader texts: the first byte picks the fog mode and variant, the rest
// is the vertex text, a NUL byte, then the fragment text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/GfxDevice/opengles20/GLSLFogPatching.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const FogMode mode = FogMode(data[0] & 3);
    const bool premultiplied = (data[0] & 4) != 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = rest.find('\0');
    std::string vertex = rest.substr(0, split);
    std::string fragment = split == std::string::npos ? std::string() : rest.substr(split + 1);
    PatchGLSLForFog(vertex, fragment, mode, premultiplied);
    VaryingCountWithinLimit(vertex);
    return 0;
}
