#pragma once
// Walks a CacheReaderBase within an allowed byte range, keeping one block locked. Values inside
// the locked block are copied inline; only values crossing a block edge take the slow path.
// An out-of-range read is reported once, sets the failure flag and yields zeros from then on.

#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheReaderBase;

class BlockReadCursor
{
public:
    BlockReadCursor();

    // streamStart is where the serialized stream begins in the source: Align counts from there.
    void Init(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart = 0);
    // Range check of the position reached, releases the block; returns the absolute position.
    size_t Finish();
    // For reading ranges of one reader one after another: Retarget is Init for the next range,
    // keeping the block it holds when that range starts in it; FinishRange is Finish keeping the
    // block; Release lets it go at the end.
    void Retarget(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart)
    {
        if (m_Reader == &reader && m_BlockIndex != kNoBlock && position / m_BlockSize == m_BlockIndex)
            RetargetInBlock(position, byteCount, streamStart);
        else
            RetargetToOtherBlock(reader, position, byteCount, streamStart);
    }
    size_t FinishRange()
    {
        size_t position = Position();
        CheckRange(position, 0);
        return position;
    }
    void Release();

    void Read(void* destination, size_t byteCount)
    {
        if (byteCount <= static_cast<size_t>(m_BlockEnd - m_Current))
        {
            std::memcpy(destination, m_Current, byteCount);
            m_Current += byteCount;
        }
        else
            ReadSlow(destination, byteCount);
    }

    // A value of exactly sizeof(T) bytes: the inline path of every basic read.
    // The value is copied through a local and stored with its own type, so that the compiler
    // knows the store leaves the cursor alone and keeps the cursor in registers over a walk.
    template<class T> void ReadValue(T& value)
    {
        uint8_t* current = m_Current;
        if (sizeof(T) <= static_cast<size_t>(m_BlockEnd - current))
        {
            T read;
            std::memcpy(&read, current, sizeof(T));
            value = read;
            m_Current = current + sizeof(T);
        }
        else
            ReadSpanningBlocks(&value, sizeof(T));
    }

    void ReadSpanningBlocks(void* destination, size_t byteCount);
    // The next byteCount bytes where they lie in a source that is one buffer in memory, the cursor
    // moved past them; null, the cursor unmoved, for any other source. Bytes beyond the range
    // report the corruption and give null.
    const uint8_t* ReadInPlace(size_t byteCount);
    void Skip(size_t byteCount);
    // To a multiple of 4 bytes from the stream's start.
    void Align();
    void Seek(size_t position);

    size_t Position() const { return m_BlockIndex * m_BlockSize + static_cast<size_t>(m_Current - m_BlockBegin); }
    // Bytes left before the end of the allowed range (0 once past it).
    size_t RemainingInRange() const;
    // Reports and sets the failure flag when [position, position + byteCount) leaves the range or the source.
    bool CheckRange(size_t position, size_t byteCount)
    {
        size_t end = position + byteCount;
        if (!m_Failed && end <= m_TotalLength && end <= m_RangeEnd && position >= m_RangeBegin)
            return true;
        return ReportOutOfRange(position, byteCount);
    }
    bool HasFailed() const { return m_Failed; }
    CacheReaderBase* GetReader() const { return m_Reader; }

private:
    static constexpr size_t kNoBlock = static_cast<size_t>(-1);

    void RetargetInBlock(size_t position, size_t byteCount, size_t streamStart);
    void RetargetToOtherBlock(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart);
    void LockCurrentBlock();
    // Ends the locked block's reads at the range's end when the range ends inside it.
    void ClampBlockToRange();
    void AcquireCurrentBlock();
    void ReleaseCurrentBlock();
    void ReadSlow(void* destination, size_t byteCount);
    // CheckRange's refusal: reports once and sets the failure flag; false.
    bool ReportOutOfRange(size_t position, size_t byteCount);

    uint8_t* m_Current;
    uint8_t* m_BlockBegin;
    uint8_t* m_BlockEnd;
    uint8_t* m_BlockLimit; // the locked block's own end
    CacheReaderBase* m_Reader;
    size_t m_BlockIndex; // kNoBlock when none is locked
    size_t m_BlockSize;
    size_t m_RangeBegin;
    size_t m_RangeEnd;
    size_t m_StreamStart;
    size_t m_TotalLength; // the reader's, taken at Init: a reader's length stays while it is read
    bool m_Failed;
};
