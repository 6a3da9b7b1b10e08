#include "Runtime/Serialize/MemoryCacheWriter.h"

int32_t MemoryCacheWriter::AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end)
{
    size_t start = blockIndex * kBlockSize;
    size_t size = m_Data->size() > start + kBlockSize ? m_Data->size() : start + kBlockSize;
    if (size > m_Data->capacity())
        m_Data->reserve(size > 2 * m_Data->capacity() ? size : 2 * m_Data->capacity());
    m_Data->resize_uninitialized(size);
    *begin = m_Data->data() + start;
    *end = *begin + kBlockSize;
    return ++m_LockCount;
}

bool MemoryCacheWriter::CompleteWriting(size_t totalByteCount)
{
    m_Data->resize_uninitialized(totalByteCount);
    m_Data->shrink_to_fit();
    return m_Data->size() == totalByteCount;
}
