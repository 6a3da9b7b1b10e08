#pragma once
// A plain web stream written into the download cache through a 256 KB staging buffer.

#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Runtime/Streaming/WebStreamDiskCacheWriter.h"

class UncompressedFileStreamDiskCache : public UncompressedFileStream
{
public:
    UncompressedFileStreamDiskCache(const std::string& url, int cacheVersion);
    ~UncompressedFileStreamDiskCache() override;

    void AddFile(const std::string& name, int32_t startOffset, int32_t endOffset) override;
    void Finish() override;
    void Feed(const uint8_t* data, int length) override;
    int GetKind() const override { return kUncompressedFileStreamDiskCache; }

    const std::string& GetTempFolder() const { return m_Writer.GetTempFolder(); }

private:
    // Writes one staged piece whose first byte is data offset `position`.
    void WritePiece(int64_t position, int length);

    WebStreamDiskCacheWriter m_Writer;
    bool m_DirectoryParsed;
    uint8_t* m_Staging;
};
