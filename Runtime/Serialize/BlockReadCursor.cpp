#include "Runtime/Serialize/BlockReadCursor.h"

#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/SerializeLog.h"

namespace
{
// Stands in for a block wholly beyond the source, so that no pointer arithmetic touches null.
uint8_t sEmptyBlock[1];
}

BlockReadCursor::BlockReadCursor()
    : m_Current(sEmptyBlock), m_BlockBegin(sEmptyBlock), m_BlockEnd(sEmptyBlock), m_BlockLimit(sEmptyBlock), m_Reader(nullptr), m_BlockIndex(kNoBlock),
      m_BlockSize(1), m_RangeBegin(0), m_RangeEnd(0), m_StreamStart(0), m_TotalLength(0), m_Failed(false)
{
}

void BlockReadCursor::Init(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart)
{
    m_StreamStart = streamStart;
    m_Reader = &reader;
    m_BlockSize = reader.GetBlockSize();
    m_TotalLength = reader.GetTotalLength();
    m_BlockIndex = position / m_BlockSize;
    m_RangeBegin = position;
    m_RangeEnd = position + byteCount;
    m_Failed = false;
    LockCurrentBlock();
    m_Current = m_BlockBegin;
    if (CheckRange(position, 0))
        m_Current = m_BlockBegin + (position - m_BlockIndex * m_BlockSize);
}

void BlockReadCursor::RetargetToOtherBlock(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart)
{
    ReleaseCurrentBlock();
    Init(reader, position, byteCount, streamStart);
}

void BlockReadCursor::RetargetInBlock(size_t position, size_t byteCount, size_t streamStart)
{
    m_StreamStart = streamStart;
    m_RangeBegin = position;
    m_RangeEnd = position + byteCount;
    m_Failed = false;
    m_BlockEnd = m_BlockLimit;
    ClampBlockToRange();
    m_Current = m_BlockBegin;
    if (CheckRange(position, 0))
        m_Current = m_BlockBegin + (position - m_BlockIndex * m_BlockSize);
}

void BlockReadCursor::AcquireCurrentBlock()
{
    m_Reader->AcquireBlock(m_BlockIndex, &m_BlockBegin, &m_BlockEnd);
    if (m_BlockBegin == nullptr)
        m_BlockBegin = m_BlockEnd = sEmptyBlock;
    m_BlockLimit = m_BlockEnd;
}

void BlockReadCursor::LockCurrentBlock()
{
    AcquireCurrentBlock();
    ClampBlockToRange();
}

void BlockReadCursor::ClampBlockToRange()
{
    size_t blockStart = m_BlockIndex * m_BlockSize;
    if (m_RangeEnd < blockStart + static_cast<size_t>(m_BlockEnd - m_BlockBegin))
        m_BlockEnd = m_RangeEnd > blockStart ? m_BlockBegin + (m_RangeEnd - blockStart) : m_BlockBegin;
}

void BlockReadCursor::ReleaseCurrentBlock()
{
    if (m_BlockIndex != kNoBlock && m_Reader)
        m_Reader->ReleaseBlock(m_BlockIndex);
}

void BlockReadCursor::Seek(size_t position)
{
    if (!CheckRange(position, 0))
        return;
    size_t blockIndex = position / m_BlockSize;
    if (blockIndex != m_BlockIndex)
    {
        ReleaseCurrentBlock();
        m_BlockIndex = blockIndex;
        AcquireCurrentBlock();
    }
    m_Current = m_BlockBegin + (position - m_BlockIndex * m_BlockSize);
}

size_t BlockReadCursor::Finish()
{
    size_t position = FinishRange();
    Release();
    return position;
}

void BlockReadCursor::Release()
{
    ReleaseCurrentBlock();
    m_BlockIndex = kNoBlock;
    m_BlockBegin = m_BlockEnd = m_BlockLimit = m_Current = sEmptyBlock;
}

size_t BlockReadCursor::RemainingInRange() const
{
    size_t position = Position();
    size_t end = m_RangeEnd;
    size_t total = m_Reader ? m_TotalLength : 0;
    if (total < end)
        end = total;
    return position < end ? end - position : 0;
}

bool BlockReadCursor::ReportOutOfRange(size_t position, size_t byteCount)
{
    if (m_Failed)
        return false;
    size_t end = position + byteCount;
    size_t total = m_TotalLength;
    const char* relation = nullptr;
    size_t limit = 0;
    if (end > total)
    {
        relation = ">";
        limit = total;
    }
    else if (end > m_RangeEnd)
    {
        relation = ">";
        limit = m_RangeEnd;
    }
    else if (position < m_RangeBegin)
    {
        relation = "<";
        limit = m_RangeBegin;
    }
    if (relation == nullptr)
        return true;
    ReportSerializeError(FormatSerializeMessage(
        "The file '%s' is corrupted! Remove it and launch tarnu again!\n[Position out of bounds! %zu %s %zu]",
        m_Reader->GetSourceName().c_str(), end, relation, limit), kSerializeOnceErrorMode);
    m_Failed = true;
    m_BlockEnd = m_Current; // every later read takes the checked path and yields zeros
    return false;
}

void BlockReadCursor::ReadSlow(void* destination, size_t byteCount)
{
    uint8_t* out = static_cast<uint8_t*>(destination);
    size_t position = Position();
    if (!CheckRange(position, byteCount))
    {
        std::memset(out, 0, byteCount);
        return;
    }
    size_t offsetInBlock = position % m_BlockSize;
    if (offsetInBlock != 0)
    {
        size_t head = m_BlockSize - offsetInBlock;
        if (head > byteCount)
            head = byteCount;
        ReadSpanningBlocks(out, head);
        out += head;
        position += head;
        byteCount -= head;
    }
    // Whole blocks go straight from the source, bypassing the block cache.
    size_t total = m_TotalLength;
    size_t wholeBytes = (byteCount / m_BlockSize) * m_BlockSize;
    if (position + wholeBytes > total)
        wholeBytes = total > position ? ((total - position) / m_BlockSize) * m_BlockSize : 0;
    if (wholeBytes > 0)
    {
        m_Reader->ReadRange(out, position, wholeBytes);
        out += wholeBytes;
        position += wholeBytes;
        byteCount -= wholeBytes;
        Seek(position);
    }
    while (byteCount > 0)
    {
        size_t piece = byteCount < m_BlockSize ? byteCount : m_BlockSize;
        ReadSpanningBlocks(out, piece);
        out += piece;
        byteCount -= piece;
    }
}

void BlockReadCursor::ReadSpanningBlocks(void* destination, size_t byteCount)
{
    uint8_t* out = static_cast<uint8_t*>(destination);
    size_t position = Position();
    if (!CheckRange(position, byteCount))
    {
        std::memset(out, 0, byteCount);
        return;
    }
    Seek(position);
    size_t inBlock = static_cast<size_t>(m_BlockEnd - m_Current);
    size_t first = byteCount < inBlock ? byteCount : inBlock;
    std::memcpy(out, m_Current, first);
    m_Current += first;
    if (first < byteCount)
    {
        Seek(position + byteCount);
        size_t rest = byteCount - first;
        std::memcpy(out + first, m_BlockBegin, rest);
    }
}

const uint8_t* BlockReadCursor::ReadInPlace(size_t byteCount)
{
    const uint8_t* memory = m_Reader != nullptr ? m_Reader->GetContiguousBytes() : nullptr;
    if (memory == nullptr || m_Failed)
        return nullptr;
    const size_t position = Position();
    if (!CheckRange(position, byteCount))
        return nullptr;
    Skip(byteCount);
    return memory + position;
}

void BlockReadCursor::Skip(size_t byteCount)
{
    if (byteCount <= static_cast<size_t>(m_BlockEnd - m_Current))
        m_Current += byteCount;
    else
        Seek(Position() + byteCount);
}

void BlockReadCursor::Align()
{
    // Block sizes are multiples of 4, so the offset in the block stands for the position; a stream
    // that starts inside a word (a file at an odd offset of a web stream) shifts it.
    size_t offset = static_cast<size_t>(m_Current - m_BlockBegin) - m_StreamStart;
    size_t padding = (0 - offset) & size_t(3);
    if (padding)
        Skip(padding);
}
