#include "Runtime/Serialize/CacheReaderBase.h"

#include <cstring>

#include "Runtime/Serialize/SerializeLog.h"

void* CacheReaderBase::GetAddressOfMemory()
{
    ReportSerializeError("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}

void CacheReaderBase::ReadBlockRange(CacheReaderBase& reader, void* destination, size_t position, size_t size)
{
    if (size == 0)
        return;
    uint8_t* out = static_cast<uint8_t*>(destination);
    size_t blockSize = reader.GetBlockSize();
    size_t end = position + size;
    for (size_t i = position / blockSize; i <= (end - 1) / blockSize; ++i)
    {
        uint8_t* begin = nullptr;
        uint8_t* blockEnd = nullptr;
        reader.AcquireBlock(i, &begin, &blockEnd);
        size_t blockStart = i * blockSize;
        size_t from = position > blockStart ? position : blockStart;
        size_t to = blockStart + static_cast<size_t>(blockEnd - begin);
        if (to > end)
            to = end;
        if (begin != nullptr && to > from)
            std::memcpy(out + (from - position), begin + (from - blockStart), to - from);
        reader.ReleaseBlock(i);
    }
}
