#pragma once
// Reads a file on disk through a small cache of fixed-size blocks. Least recently acquired
// unlocked blocks are evicted beyond the maximum; locked blocks are never evicted, so the cache
// may grow past its maximum until they are released.

#include <map>
#include <string>

#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Utilities/File.h"

class FileCacherRead : public CacheReaderBase
{
public:
    // Serialized files use 7168-byte blocks and at most 2 cached blocks.
    FileCacherRead(const std::string& path, uint32_t blockSize, uint32_t maximumCachedBlocks);
    ~FileCacherRead() override;
    FileCacherRead(const FileCacherRead&) = delete;
    FileCacherRead& operator=(const FileCacherRead&) = delete;

    void ReadRange(void* destination, size_t position, size_t byteCount) override;
    int32_t AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end) override;
    void ReleaseBlock(size_t blockIndex) override;
    uint32_t GetBlockSize() const override { return m_BlockSize; }
    std::string GetSourceName() const override { return m_Path; }
    uint32_t GetTotalLength() const override { return static_cast<uint32_t>(m_FileSize); }

    size_t GetCachedBlockCount() const { return m_Blocks.size(); }
    bool IsBlockCached(size_t blockIndex) const { return m_Blocks.count(static_cast<int32_t>(blockIndex)) != 0; }

private:
    struct CacheBlock
    {
        uint8_t* data;
        int32_t index;
        int32_t lockCount;
        uint32_t stamp;
    };

    void EvictOneBlock();
    size_t BlockLength(size_t blockIndex) const;
    // The cached block of the index, or null; the last one found is kept, since each object's
    // read acquires and releases the block that the previous object's read used.
    CacheBlock* FindBlock(int32_t index);

    std::map<int32_t, CacheBlock> m_Blocks;
    CacheBlock* m_LastFound = nullptr;
    int32_t m_BlockSize;
    uint32_t m_MaximumCachedBlocks;
    int32_t m_FileSize;
    uint32_t m_UseCounter;
    std::string m_Path;
    StdioFile m_File;
};
