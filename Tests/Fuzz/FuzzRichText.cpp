// Rich-text markup from outside (chat text): the input is UTF-16 units, little endian. The parse
// must give ordered records inside the text and a format stack that ends where it began.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/Filters/Misc/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint16_t> text(size / 2);
    if (!text.empty())
        std::memcpy(text.data(), data, text.size() * 2);
    std::vector<FormatChange> changes;
    ParseFormatChanges(text.data(), int(text.size()), changes);

    FormatStack stack(1, 12);
    int previous = 0;
    for (const FormatChange& change : changes)
    {
        if (change.start < previous || change.start >= int(text.size()) || change.length < 0 ||
            change.start + change.length > int(text.size()) + 1) // a quad left open runs to the end
            std::abort();
        previous = change.start;
        stack.Apply(change);
    }
    if (stack.Top().style != 1 || stack.Top().size != 12)
        std::abort();
    return 0;
}
