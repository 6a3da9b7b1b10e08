// libFuzzer target: arbitrary bytes read as the kitchen-sink object through the read transfer,
// over one contiguous buffer and over small separately allocated blocks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Serialize/KitchenSink.h"

namespace
{
bool DropLogEntry(const char*, const char*, int, int)
{
    return false;
}

void ReadKitchenSink(CacheReaderBase& reader, size_t count)
{
    KitchenSink sink;
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, count);
    transfer.TransferRoot(sink, "KitchenSink");
    transfer.Finish();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetLogEntryHook(&DropLogEntry);
    // One long-lived block keeps the heap's first pool alive, so that each input does not map,
    // clear and unmap a fresh pool.
    static dynamic_array<uint8_t> poolPin(1, 0);

    dynamic_array<uint8_t> exact;
    exact.assign(data, data + size);
    exact.shrink_to_fit();
    MemoryCacheReader memoryReader(exact);
    ReadKitchenSink(memoryReader, size);

    const size_t kBlockSize = 12;
    std::vector<std::vector<uint8_t>> storage;
    std::vector<uint8_t*> blocks;
    for (size_t at = 0; at < size; at += kBlockSize)
        storage.emplace_back(data + at, data + (size - at < kBlockSize ? size : at + kBlockSize));
    for (auto& block : storage)
        blocks.push_back(block.data());
    blocks.push_back(nullptr);
    MemoryCacherReadBlocks blockReader(blocks.data(), static_cast<uint32_t>(size), kBlockSize);
    ReadKitchenSink(blockReader, size + 16);
    return 0;
}
