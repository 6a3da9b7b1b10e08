#pragma once
// A plain ("TarnuRaw") web stream kept in memory blocks. Its expected length comes from the web
// stream header (complete size minus header size) and is set by the loader.

#include <atomic>

#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/WebStreamBlocks.h"

class UncompressedFileStream : public FileStream
{
public:
    UncompressedFileStream();

    void AddFile(const std::string& name, int32_t startOffset, int32_t endOffset) override;
    // Final directory parse (errors kept) and CRC check.
    void Finish() override;
    // Stores the bytes; bytes beyond the expected length are logged and dropped.
    void Feed(const uint8_t* data, int length) override;
    int GetKind() const override { return kUncompressedFileStream; }
    int GetCompleteSize() const override { return m_CompleteSize; }
    int GetProcessedSize() const override { return m_Processed.load(std::memory_order_acquire); }

    void SetCompleteSize(int size) { m_CompleteSize = size; }
    bool ParseDirectoryIfReady(bool clearErrors);
    uint8_t** GetBlocks() const { return m_Blocks.GetTable(); }

protected:
    int32_t m_CompleteSize;
    std::atomic<int32_t> m_Processed;

private:
    WebStreamBlocks m_Blocks;
};
