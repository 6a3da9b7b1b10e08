#include "Runtime/Serialize/MemoryCacherReadBlocks.h"

void MemoryCacherReadBlocks::ReadRange(void* destination, size_t position, size_t byteCount)
{
    ReadBlockRange(*this, destination, position, byteCount);
}

int32_t MemoryCacherReadBlocks::AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end)
{
    size_t start = blockIndex * m_BlockSize;
    if (start >= m_TotalLength)
    {
        // Past the last block: an empty range instead of a pointer beyond the block array.
        *begin = *end = nullptr;
        return 0;
    }
    size_t length = m_TotalLength - start < m_BlockSize ? m_TotalLength - start : m_BlockSize;
    *begin = m_Blocks[blockIndex];
    *end = *begin + length;
    return 0;
}
