// A pass's GLSL text as the OpenGL ES 2.0 program splits it: the first byte picks a fog mode, the
// rest is the text whose VERTEX and FRAGMENT blocks are cut out, then both shader texts are
// patched for that fog, as a fog variant is made.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/GfxDevice/opengles20/GLSLFogPatching.h"
#include "Runtime/GfxDevice/opengles20/GlslGpuProgramGLES20.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string vertex, fragment;
    ExtractGLSLBlock("VERTEX", rest, vertex);
    ExtractGLSLBlock("FRAGMENT", rest, fragment);
    vertex = rest + vertex;
    fragment = rest + fragment;
    PatchGLSLForFog(vertex, fragment, FogMode(data[0] & 3), VaryingCountWithinLimit(vertex));
    return 0;
}
