// Text from outside (chat, names) laid out as the GUI does: UTF-16 units, little endian, with rich
// text, on the synthetic font, unwrapped and wrapped at a width taken from the first unit. Every
// layout must own one quad per character plus one, a caret per character plus one, and indices
// inside its vertices.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Support/SyntheticFont.h"

namespace
{
int FrameZero() { return 0; }

void Check(const CachedTextLayout& layout, int length)
{
    const int n = length < kMaxTextLayoutCharacters ? length : kMaxTextLayoutCharacters;
    const Mesh& mesh = *layout.GetMesh();
    if (int(layout.GetCarets().size()) != n + 1 || int(mesh.GetVertexCount()) != 4 * (n + 1))
        std::abort();
    for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh)
    {
        const uint16_t* indices = mesh.GetSubMeshIndexData(unsigned(subMesh));
        for (uint32_t i = 0; indices != nullptr && i < mesh.GetSubMesh(unsigned(subMesh)).indexCount; ++i)
            if (indices[i] >= mesh.GetVertexCount())
                std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (InitializeEngineStartup(), true);
    static Font& font = MakeSyntheticFont();
    static TextLayoutCache cache(FrameZero);
    (void)started;

    std::vector<uint16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * 2);
    UTF16String text;
    text.Assign(units.data(), int(units.size()));
    const float wrapWidth = units.empty() ? 0.0f : float(units[0] % 97);
    for (float wrap : {0.0f, wrapWidth})
        for (int alignment : {0, 1, 2})
            Check(cache.GetLayout(text, &font, 0, alignment, wrap, 16.0f, 1.0f, true, true, 0, 0), text.Length());
    cache.Clear();
    return 0;
}
