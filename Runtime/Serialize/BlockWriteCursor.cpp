#include "Runtime/Serialize/BlockWriteCursor.h"

#include "Runtime/Serialize/CacheWriterBase.h"

BlockWriteCursor::BlockWriteCursor()
    : m_Current(nullptr), m_BlockBegin(nullptr), m_BlockEnd(nullptr), m_BlockIndex(0), m_Writer(nullptr), m_BlockSize(1)
{
}

void BlockWriteCursor::Init(CacheWriterBase& writer)
{
    m_Writer = &writer;
    m_BlockSize = writer.GetBlockSize();
    m_BlockIndex = 0;
    m_Writer->AcquireBlock(0, &m_BlockBegin, &m_BlockEnd);
    m_Current = m_BlockBegin;
}

bool BlockWriteCursor::Finish()
{
    size_t position = Position();
    m_Writer->ReleaseBlock(m_BlockIndex);
    return m_Writer->CompleteWriting(position);
}

void BlockWriteCursor::MoveToPosition(size_t position)
{
    size_t blockIndex = position / m_BlockSize;
    if (blockIndex != m_BlockIndex)
    {
        m_Writer->ReleaseBlock(m_BlockIndex);
        m_BlockIndex = blockIndex;
        m_Writer->AcquireBlock(m_BlockIndex, &m_BlockBegin, &m_BlockEnd);
    }
    m_Current = m_BlockBegin + (position - m_BlockIndex * m_BlockSize);
}

void BlockWriteCursor::WriteSpanningBlocks(const void* source, size_t byteCount)
{
    const uint8_t* in = static_cast<const uint8_t*>(source);
    size_t start = Position();
    size_t room = static_cast<size_t>(m_BlockEnd - m_Current);
    size_t first = byteCount < room ? byteCount : room;
    std::memcpy(m_Current, in, first);
    MoveToPosition(start + byteCount);
    if (first < byteCount)
        std::memcpy(m_BlockBegin, in + first, byteCount - first);
}

void BlockWriteCursor::WriteInPieces(const void* source, size_t byteCount)
{
    const uint8_t* in = static_cast<const uint8_t*>(source);
    while (byteCount > 0)
    {
        size_t piece = byteCount < m_BlockSize ? byteCount : m_BlockSize;
        WriteSpanningBlocks(in, piece);
        in += piece;
        byteCount -= piece;
    }
}

void BlockWriteCursor::Align()
{
    static const uint8_t zero = 0;
    while ((static_cast<size_t>(m_Current - m_BlockBegin) & 3) != 0)
        WriteValue(zero);
}
