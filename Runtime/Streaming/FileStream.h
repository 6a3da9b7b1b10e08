#pragma once
// A file stream takes the payload of one web stream piece by piece on the loader's thread,
// decodes and stores it (in memory blocks or in a disk cache) and keeps the directory entries
// whose bytes are present. Data offset p lives in block p / kWebStreamBlockSize at
// p % kWebStreamBlockSize.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Utilities/Mutex.h"

const int kWebStreamBlockSize = 102400;

struct FileStreamEntry
{
    std::string name;
    int32_t endOffset;
    uint8_t** blocks; // the stream's block table; null for disk caches
    int32_t startOffset;
};

enum FileStreamKind
{
    kCompressedFileStreamMemory = 0,
    kCompressedFileStreamDiskCache = 1,
    kUncompressedFileStream = 2,
    kUncompressedFileStreamDiskCache = 3
};

extern const char* const kWebStreamDirectoryError; // "Invalid Tarnu Web File (Can't read Directory)."

class FileStream
{
public:
    FileStream();
    virtual ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Offered every directory entry by ParseDirectory; the stream decides whether to record it.
    virtual void AddFile(const std::string& name, int32_t startOffset, int32_t endOffset) = 0;
    // Once, when the download has ended or the stream failed.
    virtual void Finish() = 0;
    // The next payload bytes, in order.
    virtual void Feed(const uint8_t* data, int length) = 0;
    virtual int GetKind() const = 0;
    // Expected length of the data.
    virtual int GetCompleteSize() const = 0;
    // Data bytes stored so far.
    virtual int GetProcessedSize() const = 0;

    // Parses the directory at the start of the data under the stream's mutex. Entries whose range
    // is not inside the expected data are refused as a broken directory.
    bool ParseDirectory(const uint8_t* data, int length);
    // Compares the CRC of the entries with the expected value (0 = no check).
    void CheckCRC();

    std::vector<FileStreamEntry>& GetEntries() { return m_Entries; }
    RecursiveMutex& GetMutex() { return m_Mutex; }
    const std::string& GetError() const { return m_Error; }
    void SetError(const std::string& error) { m_Error = error; }
    void ClearError() { m_Error.clear(); }
    uint32_t GetExpectedCRC() const { return m_ExpectedCRC; }
    void SetExpectedCRC(uint32_t crc) { m_ExpectedCRC = crc; }

protected:
    std::vector<FileStreamEntry> m_Entries;
    std::string m_Error;
    uint32_t m_ExpectedCRC;
    RecursiveMutex m_Mutex;
};

// Copies length bytes at data offset `position` into the block table, split at block boundaries.
void CopyIntoBlocks(uint8_t** blocks, int64_t position, const uint8_t* data, int64_t length);
