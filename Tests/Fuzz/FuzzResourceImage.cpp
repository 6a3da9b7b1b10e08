// Resource images beside a serialized file: the input's first byte says where it splits; the first
// part becomes the file's "resG" and "res" images, read from disk as the player reads them, and
// the rest is a stream of (size, offset) references resolved through the images in turn, each
// resolved range read whole.
#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return 0;
    static const std::string path = JoinPath(FuzzScratchFolder(), "level1");
    size_t imageSize = (size - 1) * bytes[0] / 255;
    const uint8_t* image = bytes + 1;
    WriteScratchFile(path + ".resG", image, imageSize);
    WriteScratchFile(path + ".res", image, imageSize / 2);

    ResourceImage* images[kResourceImageCount] = {};
    LoadResourceImages(path, images);
    dynamic_array<uint8_t> stream;
    stream.assign(image + imageSize, bytes + size);
    MemoryCacheReader reader(stream);
    ReadStreamTransfer transfer;
    transfer.SetResourceImages(images);
    transfer.SetReader(reader, 0, stream.size());
    uint32_t sum = 0;
    for (size_t i = 0; i < stream.size() / 8; ++i)
    {
        transfer.SetActiveResourceImage(static_cast<ResourceImageGroup>(i % kResourceImageCount));
        uint32_t length = 0;
        if (const uint8_t* data = transfer.TransferResourceImageReference(length))
            for (uint32_t p = 0; p < length; ++p)
                sum += data[p];
    }
    transfer.Finish();
    for (ResourceImage* resourceImage : images)
        delete resourceImage;
    volatile uint32_t kept = sum;
    (void)kept;
    return 0;
}
