#include "Runtime/Serialize/BlockMemoryCacheWriter.h"

BlockMemoryCacheWriter::BlockMemoryCacheWriter(MemoryLabel label)
    : m_CompletedSize(0), m_LockCount(0), m_Label(label), m_Blocks(kMemFile)
{
    m_Blocks.reserve(256);
}

BlockMemoryCacheWriter::~BlockMemoryCacheWriter()
{
    ResizeBlocks(0);
}

void BlockMemoryCacheWriter::ResizeBlocks(size_t count)
{
    while (m_Blocks.size() > count)
    {
        LabeledFree(m_Blocks.back(), m_Label);
        m_Blocks.pop_back();
    }
    if (m_Blocks.capacity() < count)
        m_Blocks.reserve(2 * m_Blocks.capacity() > count ? 2 * m_Blocks.capacity() : count);
    while (m_Blocks.size() < count)
        m_Blocks.push_back(static_cast<uint8_t*>(LabeledAllocAligned(kBlockSize, 16, m_Label, 0, __FILE__, __LINE__)));
}

int32_t BlockMemoryCacheWriter::AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end)
{
    if (m_Blocks.size() < blockIndex + 1)
        ResizeBlocks(blockIndex + 1);
    *begin = m_Blocks[blockIndex];
    *end = *begin + kBlockSize;
    return ++m_LockCount;
}

bool BlockMemoryCacheWriter::CompleteWriting(size_t totalByteCount)
{
    m_CompletedSize = static_cast<uint32_t>(totalByteCount);
    ResizeBlocks(totalByteCount / kBlockSize + 1);
    return true;
}
