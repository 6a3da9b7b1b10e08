#include "Runtime/Streaming/UncompressedFileStreamDiskCache.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/CompressedFileStreamDiskCache.h"
#include "Runtime/Utilities/MemoryManager.h"

UncompressedFileStreamDiskCache::UncompressedFileStreamDiskCache(const std::string& url, int cacheVersion)
    : m_Writer(url, cacheVersion), m_DirectoryParsed(false), m_Staging(nullptr)
{
}

UncompressedFileStreamDiskCache::~UncompressedFileStreamDiskCache()
{
    LabeledFree(m_Staging, kMemFile);
}

void UncompressedFileStreamDiskCache::AddFile(const std::string& name, int32_t startOffset, int32_t endOffset)
{
    AddDiskCacheEntry(*this, name, startOffset, endOffset);
}

void UncompressedFileStreamDiskCache::Feed(const uint8_t* data, int length)
{
    if (m_Staging == nullptr)
        m_Staging = static_cast<uint8_t*>(LabeledAllocAligned(kLzmaOutputBufferSize, 16, kMemFile, 0, __FILE__, __LINE__));
    if (m_Staging == nullptr || GetProcessedSize() > m_CompleteSize || length <= 0)
        return;
    while (length > 0 && m_Error.empty())
    {
        int piece = std::min(length, kLzmaOutputBufferSize);
        std::memcpy(m_Staging, data, static_cast<size_t>(piece));
        WritePiece(GetProcessedSize(), piece);
        m_Processed.fetch_add(piece, std::memory_order_release);
        data += piece;
        length -= piece;
    }
}

void UncompressedFileStreamDiskCache::WritePiece(int64_t position, int length)
{
    if (position == 0)
    {
        if (!ParseDirectory(m_Staging, std::min(length, m_CompleteSize)) || !m_Error.empty())
            return;
        if (!m_Writer.MakeRoom(*this, m_CompleteSize))
            return;
        m_DirectoryParsed = true;
    }
    if (m_DirectoryParsed)
        m_Writer.WriteBlock(*this, position, m_Staging, length);
}

void UncompressedFileStreamDiskCache::Finish()
{
    m_Writer.Publish(*this);
}
