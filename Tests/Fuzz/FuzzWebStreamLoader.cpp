// The web-stream loader as a download drives it: arbitrary bytes fed to a loader kept in memory in
// two pieces split where the input's last byte says (the second marked as the last), the loader's
// thread parsing the header and feeding its file stream, then the per-frame step; every complete
// entry of the stream is read back whole. Seeds are the web-stream fixtures.
#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/TarnuWebStream.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Fuzz/Support/WebStreamFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The loader keeps lengths in ints, as downloads do.
    if (size == 0 || size > (1u << 24))
        return 0;
    WebStreamHeader header;
    if (ParseWebStreamHeader(data, data + size, header) == kWebStreamHeaderComplete
        && !IsWithinFuzzLimits(header, data + header.headerSize, size - header.headerSize))
        return 0;
    int length = static_cast<int>(size);
    int split = static_cast<int>(data[length - 1] * static_cast<size_t>(length) / 255);
    TarnuWebStream* loader = TarnuWebStream::Create(nullptr, 0, 0);
    loader->AddRef();
    loader->FeedData(data, split, 0);
    loader->FeedData(data + split, length - split, 1);
    loader->WaitAndUpdate();
    FileStream* stream = loader->GetFileStream();
    volatile uint32_t sum = stream != nullptr && !loader->HasError() ? SumOfEntryBytes(*stream) : 0;
    (void)sum;
    loader->Release();
    return 0;
}
