#pragma once
// Fills a CacheWriterBase block by block. A write that exactly fills a block moves the cursor
// into the next block, which the writer creates.

#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheWriterBase;

class BlockWriteCursor
{
public:
    BlockWriteCursor();

    void Init(CacheWriterBase& writer);
    // Releases the current block and completes the writer with the position reached.
    bool Finish();

    // An empty range writes nothing (its source may be null, as an empty array's is).
    void Write(const void* source, size_t byteCount)
    {
        if (byteCount == 0)
            return;
        if (byteCount < static_cast<size_t>(m_BlockEnd - m_Current))
        {
            std::memcpy(m_Current, source, byteCount);
            m_Current += byteCount;
        }
        else
            WriteInPieces(source, byteCount);
    }

    template<class T> void WriteValue(const T& value)
    {
        if (sizeof(T) < static_cast<size_t>(m_BlockEnd - m_Current))
        {
            std::memcpy(m_Current, &value, sizeof(T));
            m_Current += sizeof(T);
        }
        else
            WriteSpanningBlocks(&value, sizeof(T));
    }

    // A piece of at most one block that may cross the block end.
    void WriteSpanningBlocks(const void* source, size_t byteCount);
    void Align();
    size_t Position() const { return m_BlockIndex * m_BlockSize + static_cast<size_t>(m_Current - m_BlockBegin); }
    void MoveToPosition(size_t position);

private:
    void WriteInPieces(const void* source, size_t byteCount);

    uint8_t* m_Current;
    uint8_t* m_BlockBegin;
    uint8_t* m_BlockEnd;
    size_t m_BlockIndex;
    CacheWriterBase* m_Writer;
    size_t m_BlockSize;
};
