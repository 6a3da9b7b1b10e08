#include "Runtime/Serialize/MemoryCacheReader.h"

#include <cstring>

void MemoryCacheReader::ReadRange(void* destination, size_t position, size_t byteCount)
{
    std::memcpy(destination, m_Data->data() + position, byteCount);
}

int32_t MemoryCacheReader::AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end)
{
    size_t start = blockIndex * kBlockSize;
    size_t size = m_Data->size();
    if (start < size)
    {
        *begin = m_Data->data() + start;
        *end = *begin + (size - start < kBlockSize ? size - start : kBlockSize);
    }
    else
        *begin = *end = nullptr;
    return ++m_LockCount;
}
