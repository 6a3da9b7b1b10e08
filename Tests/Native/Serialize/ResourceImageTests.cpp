// Resource images beside a serialized file, and reading data through them.
#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/EngineString.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// Owns the images that LoadResourceImages puts into the array. Slots without a companion file stay
// null, which delete accepts.
struct Images
{
    ResourceImage* images[kResourceImageCount] = {};
    ~Images()
    {
        for (ResourceImage* image : images)
            delete image;
    }
};

// Builds a stream of little-endian 32-bit words: 3 becomes 03 00 00 00.
dynamic_array<uint8_t> Words(std::initializer_list<uint32_t> words)
{
    dynamic_array<uint8_t> bytes;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(w >> (8 * i)));
    return bytes;
}
}

TEST(ResourceImage, OnlyExistingCompanionsAreCreated)
{
    TempFile file("sharedassets0.assets", { 1, 2, 3 });
    file.WriteSibling("sharedassets0.assets.resS", { 9, 9, 9, 9 });
    // No .resG is written, so the GPU slot must stay null; the empty .res still counts as present.
    file.WriteSibling("sharedassets0.assets.res", {});
    Images images;
    LoadResourceImages(file.Path(), images.images);
    EXPECT_EQ(nullptr, images.images[kResourceImageGPU]);
    ASSERT_NE(nullptr, images.images[kResourceImageMemory]);
    EXPECT_EQ(0, images.images[kResourceImageMemory]->GetByteCount()); // an empty "res"
    ASSERT_NE(nullptr, images.images[kResourceImageStreamed]);
    // The streamed image keeps just its path: the file has four bytes, but none are loaded or
    // counted.
    EXPECT_EQ(nullptr, images.images[kResourceImageStreamed]->GetBytes());
    EXPECT_EQ(0, images.images[kResourceImageStreamed]->GetByteCount());
    EXPECT_EQ(file.Path() + ".resS", images.images[kResourceImageStreamed]->GetPath());
}

TEST(ReadStreamTransfer, ResolvesDataThroughTheActiveImage)
{
    TempFile file("level1", {});
    file.WriteSibling("level1.resG", { 10, 11, 12, 13, 14, 15, 16, 17 });
    file.WriteSibling("level1.resS", { 0 });
    // Declared after the file, so the images are destroyed before the folder is removed.
    Images images;
    LoadResourceImages(file.Path(), images.images);
    ASSERT_NE(nullptr, images.images[kResourceImageGPU]);
    EXPECT_EQ(8, images.images[kResourceImageGPU]->GetByteCount());

    // (size, offset) pairs: inside the image, past its end, then a string left untouched.
    dynamic_array<uint8_t> stream = Words({ 3, 4, 6, 4, 2, 1 });
    MemoryCacheReader reader(stream);
    ReadStreamTransfer transfer;
    transfer.SetResourceImages(images.images);
    transfer.SetReader(reader, 0, stream.size());
    LogCapture log;

    transfer.SetActiveResourceImage(kResourceImageGPU);
    uint32_t size = 0;
    const uint8_t* data = transfer.TransferResourceImageReference(size);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3u, size);
    // Offset 4 into the image, whose bytes start at 10.
    EXPECT_EQ(14, data[0]);
    EXPECT_EQ(0u, log.Count());

    transfer.SetActiveResourceImage(kResourceImageGPU);
    EXPECT_EQ(nullptr, transfer.TransferResourceImageReference(size)); // 4 + 6 > 8
    EXPECT_EQ(1u, log.CountContaining("Resource image for 'MemoryStream' couldn't be loaded!"));

    // With no image to read from, the string keeps its value, but its (2, 1) pair is still
    // consumed; otherwise Finish below would not reach the end of the 24-byte stream.
    EngineString text = "kept";
    transfer.SetActiveResourceImage(kResourceImageMemory); // no "res" beside the file
    transfer.Transfer(text, "text");
    EXPECT_EQ("kept", text);
    // One report from the range past the end and one from the missing image.
    EXPECT_EQ(2u, log.CountContaining("couldn't be loaded!"));
    EXPECT_EQ(stream.size(), transfer.Finish());

    StreamedResource streamed;
    // Here offset and size are passed in rather than read from the stream, and the result names
    // the companion file without loading data.
    transfer.SetActiveResourceImage(kResourceImageStreamed);
    transfer.GetStreamedResourceInfo(100, 20, streamed);
    EXPECT_EQ(100u, streamed.offset);
    EXPECT_EQ(20u, streamed.size);
    EXPECT_EQ(file.Path() + ".resS", streamed.path);
}
