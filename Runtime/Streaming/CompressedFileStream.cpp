/*
 * Decodes an LZMA web file piece by piece as it is fed, passing each decoded block to
 * WriteDecompressed and publishing the progress count. The first piece must hold the whole header,
 * from which the decoder and the expected size are set up. Errors are kept in m_Error and stop
 * further decoding. The decoder's memory comes from a small allocator that lends one reusable
 * dictionary buffer to one stream at a time.
 */
#include "Runtime/Streaming/CompressedFileStream.h"

#include <cstring>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
RecursiveMutex* s_DictionaryMutex;
uint8_t* s_SharedDictionary;
volatile bool s_SharedDictionaryInUse;

void CreateDictionaryMutex()
{
    s_DictionaryMutex = new RecursiveMutex();
}

// The pointer is reset after freeing, so a later request allocates a new buffer instead of reusing
// a freed one.
void ReleaseSharedDictionary()
{
    LabeledFree(s_SharedDictionary, kMemFile);
    s_SharedDictionary = nullptr;
    s_SharedDictionaryInUse = false;
}

// The mutex exists from static initialisation on; the buffer is freed at runtime clean-up.
struct DictionaryStatics
{
    DictionaryStatics() { CreateDictionaryMutex(); }
} s_DictionaryStatics;
REGISTER_RUNTIME_INIT_CLEANUP(WebStreamLzmaDictionary, nullptr, ReleaseSharedDictionary);

void* SzAlloc(void*, size_t size) { return WebStreamLzmaAlloc(size); }
void SzFree(void*, void* block) { WebStreamLzmaFree(block); }
ISzAlloc s_LzmaAllocator = { SzAlloc, SzFree };
}

// Only a request of exactly the shared size can get the shared buffer, which is created on first
// use. If two streams decode at once, the first gets it and the second falls through to a block of
// its own.
void* WebStreamLzmaAlloc(size_t size)
{
    if (size == kSharedLzmaDictionarySize)
    {
        s_DictionaryMutex->Lock();
        if (!s_SharedDictionaryInUse)
        {
            if (s_SharedDictionary == nullptr)
                s_SharedDictionary = static_cast<uint8_t*>(LabeledAllocAligned(
                    size, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
            if (s_SharedDictionary != nullptr)
            {
                s_SharedDictionaryInUse = true;
                s_DictionaryMutex->Unlock();
                return s_SharedDictionary;
            }
        }
        s_DictionaryMutex->Unlock();
    }
    return LabeledAllocAligned(size, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
}

void WebStreamLzmaFree(void* block)
{
    if (block == nullptr)
        return;
    // The address tells the two cases apart: the shared buffer is only marked free and kept for
    // the next stream, while other blocks are really released.
    if (block == s_SharedDictionary)
    {
        s_SharedDictionaryInUse = false;
        return;
    }
    LabeledFree(block, kMemFile);
}

CompressedFileStream::CompressedFileStream()
    : m_Started(false), m_CompleteSize(0), m_Processed(0), m_OutputBuffer(nullptr)
{
    LzmaDec_Construct(&m_Decoder);
}

CompressedFileStream::~CompressedFileStream()
{
    ReleaseDecoder();
}

void CompressedFileStream::ReleaseDecoder()
{
    LabeledFree(m_OutputBuffer, kMemFile);
    m_OutputBuffer = nullptr;
    if (m_Started)
        LzmaDec_Free(&m_Decoder, &s_LzmaAllocator);
    // Resets the decoder's pointers, so a second release, as with Finish followed by the
    // destructor, frees nothing twice. m_Started stays set, so a later Feed does not take its data
    // for a new header.
    LzmaDec_Construct(&m_Decoder);
}

void CompressedFileStream::Finish()
{
    ReleaseDecoder();
}

void CompressedFileStream::Feed(const uint8_t* data, int length)
{
    if (!m_Error.empty())
        return;
    if (!m_Started)
    {
        if (!StartDecoding(data, length))
            return;
        data += kLzmaHeaderSize;
        length -= kLzmaHeaderSize;
    }
    // The buffer is null after Finish, and data fed from then on is ignored.
    if (m_OutputBuffer != nullptr)
        Decompress(data, length);
}

bool CompressedFileStream::StartDecoding(const uint8_t* data, int length)
{
    if (length < kLzmaHeaderSize)
    {
        m_Error = FormatString("Invalid Tarnu Web File (LZMA header to short, got %d, needed %d).", length, kLzmaHeaderSize);
        return false;
    }
    LzmaDec_Construct(&m_Decoder);
    SRes result = LzmaDec_Allocate(&m_Decoder, data, LZMA_PROPS_SIZE, &s_LzmaAllocator);
    if (result != SZ_OK)
    {
        m_Error = FormatString("Invalid Tarnu Web File (Couldn't Decode LZMA Header, Error %d, props: %02x%02x%02x%02x%02x)",
                               int(result), data[0], data[1], data[2], data[3], data[4]);
        return false;
    }
    LzmaDec_Init(&m_Decoder);
    // Set as soon as the decoder owns memory, so ReleaseDecoder frees it even when the size below
    // is refused.
    m_Started = true;
    // The size is little-endian: bytes 00 00 01 00 give 65536, while FF FF FF FF exceeds the limit
    // and is refused.
    uint32_t size = uint32_t(data[5]) | (uint32_t(data[6]) << 8) | (uint32_t(data[7]) << 16) | (uint32_t(data[8]) << 24);
    // A length beyond the signed 32-bit range cannot be stored; it marks a broken or unsized stream.
    if (size > 0x7FFFFFFFu)
    {
        m_Error = "Invalid Tarnu Web File (Decompression Failure).";
        return false;
    }
    m_CompleteSize = static_cast<int32_t>(size);
    m_OutputBuffer = static_cast<uint8_t*>(LabeledAllocAligned(kLzmaOutputBufferSize, 16, kMemFile, 0, __FILE__, __LINE__));
    return m_OutputBuffer != nullptr;
}

void CompressedFileStream::Decompress(const uint8_t* data, int length)
{
    while (length > 0 && m_Error.empty())
    {
        int remaining = m_CompleteSize - m_Processed;
        SizeT outputSize = kLzmaOutputBufferSize;
        ELzmaFinishMode mode = LZMA_FINISH_ANY;
        // Once the rest fits the buffer, output is capped at exactly that rest and the decoder is
        // told to finish there. With 10 bytes left, outputSize is 10.
        if (remaining <= kLzmaOutputBufferSize)
        {
            outputSize = static_cast<SizeT>(remaining);
            mode = LZMA_FINISH_END;
        }
        // Both sizes go in as limits and come back as the amounts used and produced.
        SizeT inputSize = static_cast<SizeT>(length);
        ELzmaStatus status;
        SRes result = LzmaDec_DecodeToBuf(&m_Decoder, m_OutputBuffer, &outputSize, data, &inputSize, mode, &status);
        if (result != SZ_OK)
        {
            m_Error = "Invalid Tarnu Web File (Decompression Failure).";
            return;
        }
        if (outputSize > 0)
            WriteDecompressed(static_cast<int>(outputSize));
        // The count rises only after the bytes are written, with release order, so a thread that
        // reads it with acquire order also sees those bytes.
        m_Processed.fetch_add(static_cast<int32_t>(outputSize), std::memory_order_release);
        data += inputSize;
        length -= static_cast<int>(inputSize);
        // A pass that neither consumes nor produces anything would repeat forever, so it ends the
        // loop too.
        if (m_Processed >= m_CompleteSize || (inputSize == 0 && outputSize == 0))
            return;
    }
}
