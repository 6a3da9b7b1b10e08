#pragma once
// A compressed web stream whose decoded data is kept in memory blocks, from which the persistent
// manager reads the entries' serialized files in place.

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/WebStreamBlocks.h"

class CompressedFileStreamMemory : public CompressedFileStream
{
public:
    CompressedFileStreamMemory();

    // Kept, with the block table, once its bytes are all decoded.
    void AddFile(const std::string& name, int32_t startOffset, int32_t endOffset) override;
    // Final directory parse (errors kept), CRC check, then the decoder is released.
    void Finish() override;
    int GetKind() const override { return kCompressedFileStreamMemory; }

    // True at once while no data exists; with clearErrors a failed parse leaves no error behind
    // unless one was set before.
    bool ParseDirectoryIfReady(bool clearErrors);
    uint8_t** GetBlocks() const { return m_Blocks.GetTable(); }

protected:
    void WriteDecompressed(int length) override;

private:
    WebStreamBlocks m_Blocks;
};
