#pragma once
// A compressed web stream written into the download cache, one file per directory entry.

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/WebStreamDiskCacheWriter.h"

class CompressedFileStreamDiskCache : public CompressedFileStream
{
public:
    CompressedFileStreamDiskCache(const std::string& url, int cacheVersion);

    // Records every entry whose name can be a cache file name (without a block table).
    void AddFile(const std::string& name, int32_t startOffset, int32_t endOffset) override;
    // Publishes the cache entry, then releases the decoder.
    void Finish() override;
    int GetKind() const override { return kCompressedFileStreamDiskCache; }

    const std::string& GetTempFolder() const { return m_Writer.GetTempFolder(); }

protected:
    void WriteDecompressed(int length) override;

private:
    WebStreamDiskCacheWriter m_Writer;
};

// Shared by both disk-cached streams: records the entry, or refuses a name that cannot be a file
// of the entry folder with kCacheFileWriteError.
void AddDiskCacheEntry(FileStream& stream, const std::string& name, int32_t startOffset, int32_t endOffset);
