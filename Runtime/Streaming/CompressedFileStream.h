#pragma once
// The LZMA-decoding file stream. The payload starts with the LZMA SDK's 13-byte header
// (properties byte, dictionary size, 64-bit uncompressed size of which the low 32 bits are the
// data length); the decoded data goes through a 256 KB output buffer to WriteDecompressed.
// Decoders asking for an 8 MB dictionary share one process-wide buffer while it is free.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/FileStream.h"

#include "LzmaDec.h"

const int kLzmaHeaderSize = 13;
const int kLzmaOutputBufferSize = 262144;
const size_t kSharedLzmaDictionarySize = 8388608;

class CompressedFileStream : public FileStream
{
public:
    CompressedFileStream();
    ~CompressedFileStream() override;

    void Feed(const uint8_t* data, int length) override;
    // Releases the output buffer and the decoder; the stored data stays.
    void Finish() override;
    int GetCompleteSize() const override { return m_CompleteSize; }
    int GetProcessedSize() const override { return m_Processed.load(std::memory_order_acquire); }

protected:
    // Takes the next `length` decoded bytes from the output buffer; m_Processed is their offset.
    virtual void WriteDecompressed(int length) = 0;
    const uint8_t* GetOutputBuffer() const { return m_OutputBuffer; }

private:
    // Consumes the 13 header bytes and sets up the decoder; false with the error set.
    bool StartDecoding(const uint8_t* data, int length);
    void Decompress(const uint8_t* data, int length);
    void ReleaseDecoder();

    bool m_Started;
    CLzmaDec m_Decoder;
    int32_t m_CompleteSize;
    std::atomic<int32_t> m_Processed; // read by the main thread while decoding goes on
    uint8_t* m_OutputBuffer;
};

// The memory callbacks handed to the decoder; 8 MB requests take the shared dictionary when free.
void* WebStreamLzmaAlloc(size_t size);
void WebStreamLzmaFree(void* block);
