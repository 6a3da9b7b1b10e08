#include "Runtime/Streaming/CompressedFileStreamDiskCache.h"

#include <algorithm>

void AddDiskCacheEntry(FileStream& stream, const std::string& name, int32_t startOffset, int32_t endOffset)
{
    if (!WebStreamDiskCacheWriter::IsValidEntryName(name))
    {
        stream.SetError(kCacheFileWriteError);
        return;
    }
    stream.GetEntries().push_back(FileStreamEntry{name, endOffset, nullptr, startOffset});
}

CompressedFileStreamDiskCache::CompressedFileStreamDiskCache(const std::string& url, int cacheVersion)
    : m_Writer(url, cacheVersion)
{
}

void CompressedFileStreamDiskCache::AddFile(const std::string& name, int32_t startOffset, int32_t endOffset)
{
    AddDiskCacheEntry(*this, name, startOffset, endOffset);
}

void CompressedFileStreamDiskCache::WriteDecompressed(int length)
{
    int64_t position = GetProcessedSize();
    if (position == 0)
    {
        if (!m_Writer.MakeRoom(*this, GetCompleteSize()))
            return;
        if (!ParseDirectory(GetOutputBuffer(), length) || !m_Error.empty())
            return;
    }
    int64_t count = std::min<int64_t>(length, int64_t(GetCompleteSize()) - position);
    m_Writer.WriteBlock(*this, position, GetOutputBuffer(), count);
}

void CompressedFileStreamDiskCache::Finish()
{
    m_Writer.Publish(*this);
    CompressedFileStream::Finish();
}
