#include "Runtime/Streaming/FileStream.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Streaming/WebStreamHeader.h"
#include "Runtime/Utilities/FormatString.h"

const char* const kWebStreamDirectoryError = "Invalid Tarnu Web File (Can't read Directory).";

FileStream::FileStream() : m_ExpectedCRC(0) {}

FileStream::~FileStream() {}

bool FileStream::ParseDirectory(const uint8_t* data, int length)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Entries.clear();
    const uint8_t* cursor = data;
    const uint8_t* end = data + (length > 0 ? length : 0);
    uint32_t count = 0;
    if (!ReadBigEndianUInt32(cursor, end, count))
    {
        m_Error = kWebStreamDirectoryError;
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        std::string name;
        uint32_t offset = 0, size = 0;
        if (!ReadWebStreamString(cursor, end, name) || !ReadBigEndianUInt32(cursor, end, offset) ||
            !ReadBigEndianUInt32(cursor, end, size))
        {
            m_Error = kWebStreamDirectoryError;
            return false;
        }
        // Offsets come from the download: an entry outside the data is a broken directory.
        int64_t entryEnd = int64_t(offset) + int64_t(size);
        if (entryEnd > GetCompleteSize())
        {
            m_Error = kWebStreamDirectoryError;
            return false;
        }
        AddFile(name, static_cast<int32_t>(offset), static_cast<int32_t>(entryEnd));
    }
    return true;
}

void FileStream::CheckCRC()
{
    if (m_ExpectedCRC == 0)
        return;
    uint32_t crc = CRC32Begin();
    for (const FileStreamEntry& entry : m_Entries)
    {
        if (entry.blocks == nullptr)
            continue;
        int64_t position = entry.startOffset;
        while (position < entry.endOffset)
        {
            int64_t block = position / kWebStreamBlockSize;
            int64_t offset = position % kWebStreamBlockSize;
            int64_t count = std::min<int64_t>(kWebStreamBlockSize - offset, entry.endOffset - position);
            crc = CRC32Update(crc, entry.blocks[block] + offset, static_cast<size_t>(count));
            position += count;
        }
    }
    crc = CRC32End(crc);
    if (crc != m_ExpectedCRC)
        m_Error = FormatString("CRC Mismatch. Expected %lx, got %lx. Will not load AssetBundle",
                               static_cast<unsigned long>(m_ExpectedCRC), static_cast<unsigned long>(crc));
}

void CopyIntoBlocks(uint8_t** blocks, int64_t position, const uint8_t* data, int64_t length)
{
    while (length > 0)
    {
        int64_t block = position / kWebStreamBlockSize;
        int64_t offset = position % kWebStreamBlockSize;
        int64_t count = std::min<int64_t>(kWebStreamBlockSize - offset, length);
        std::memcpy(blocks[block] + offset, data, static_cast<size_t>(count));
        position += count;
        data += count;
        length -= count;
    }
}
