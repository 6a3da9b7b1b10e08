// Serialized bytes mutated at random and read back: no crash, no read outside the buffer (the
// sanitizer build checks the latter), a finish position inside the range unless the read failed.
#include <gtest/gtest.h>

#include <random>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Tests/Native/Serialize/KitchenSink.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
void Mutate(std::vector<uint8_t>& bytes, std::mt19937& random)
{
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e)
    {
        switch (random() % 5)
        {
        case 0: // a random byte
            if (!bytes.empty())
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
            break;
        case 1: // a count-sized word set to an extreme
            if (bytes.size() >= 4)
            {
                size_t at = (random() % (bytes.size() / 4)) * 4;
                uint32_t extremes[] = { 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x10000u, 0 };
                uint32_t value = extremes[random() % 5];
                for (int i = 0; i < 4; ++i)
                    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
            }
            break;
        case 2: // truncation
            bytes.resize(random() % (bytes.size() + 1));
            break;
        case 3: // an inserted byte shifts everything after it
            bytes.insert(bytes.begin() + static_cast<long>(random() % (bytes.size() + 1)), static_cast<uint8_t>(random()));
            break;
        default: // a deleted byte
            if (!bytes.empty())
                bytes.erase(bytes.begin() + static_cast<long>(random() % bytes.size()));
            break;
        }
    }
}

void ReadKitchenSink(CacheReaderBase& reader, size_t position, size_t count)
{
    KitchenSink sink;
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, position, count);
    transfer.TransferRoot(sink, "KitchenSink");
    size_t end = transfer.Finish();
    if (!transfer.HasFailed())
    {
        EXPECT_LE(end, position + count);
    }
}
}

TEST(ReadStreamTransfer, RandomlyMutatedStreamsReadSafely)
{
    std::mt19937 random(1234);
    const std::vector<uint8_t> golden = KitchenSinkGoldenBytes();
    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        std::vector<uint8_t> bytes = golden;
        Mutate(bytes, random);
        LogCapture log;

        // An exactly sized owned buffer, so any read past it is a sanitizer error.
        dynamic_array<uint8_t> exact;
        exact.assign(bytes.data(), bytes.data() + bytes.size());
        exact.shrink_to_fit();
        MemoryCacheReader memoryReader(exact);
        ReadKitchenSink(memoryReader, 0, exact.size());

        // The same bytes as 16-byte blocks, each its own allocation.
        const uint32_t kBlockSize = 16;
        std::vector<std::vector<uint8_t>> blockStorage;
        std::vector<uint8_t*> blocks;
        for (size_t at = 0; at < bytes.size(); at += kBlockSize)
        {
            size_t length = bytes.size() - at < kBlockSize ? bytes.size() - at : kBlockSize;
            blockStorage.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
        }
        for (auto& block : blockStorage)
            blocks.push_back(block.data());
        blocks.push_back(nullptr);
        MemoryCacherReadBlocks blockReader(blocks.data(), static_cast<uint32_t>(bytes.size()), kBlockSize);
        ReadKitchenSink(blockReader, 0, bytes.size());
        // A range that claims more than the source holds.
        ReadKitchenSink(blockReader, 0, bytes.size() + 64);
    }
}
