#include "Runtime/Serialize/FileCacherRead.h"

#include <cstdint>
#include <cstring>

#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/PathUtilities.h"

FileCacherRead::FileCacherRead(const std::string& path, uint32_t blockSize, uint32_t maximumCachedBlocks)
    : m_BlockSize(static_cast<int32_t>(blockSize)), m_MaximumCachedBlocks(maximumCachedBlocks), m_FileSize(0), m_UseCounter(0)
{
    m_Path = ResolvePath(path);
    size_t length = GetFileLength(m_Path);
    if (!m_File.Open(m_Path, kFileRead, kFileOpenSilently))
        ReportSerializeError(FormatSerializeMessage("Could not open file %s for read", m_Path.c_str()));
    else if (length > size_t(INT32_MAX))
        ReportSerializeError(FormatSerializeMessage("File %s is too large to read", m_Path.c_str()));
    else
        m_FileSize = static_cast<int32_t>(length);
}

FileCacherRead::~FileCacherRead()
{
    for (auto& entry : m_Blocks)
        LabeledFree(entry.second.data, kMemFile);
    m_Blocks.clear();
    m_File.Close();
}

size_t FileCacherRead::BlockLength(size_t blockIndex) const
{
    size_t start = blockIndex * static_cast<size_t>(m_BlockSize);
    size_t fileSize = m_FileSize > 0 ? static_cast<size_t>(m_FileSize) : 0;
    if (start >= fileSize)
        return 0;
    return fileSize - start < static_cast<size_t>(m_BlockSize) ? fileSize - start : static_cast<size_t>(m_BlockSize);
}

FileCacherRead::CacheBlock* FileCacherRead::FindBlock(int32_t index)
{
    if (m_LastFound != nullptr && m_LastFound->index == index)
        return m_LastFound;
    auto found = m_Blocks.find(index);
    if (found == m_Blocks.end())
        return nullptr;
    m_LastFound = &found->second;
    return m_LastFound;
}

int32_t FileCacherRead::AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end)
{
    int32_t key = static_cast<int32_t>(blockIndex);
    CacheBlock* found = FindBlock(key);
    if (found == nullptr)
    {
        if (m_Blocks.size() >= m_MaximumCachedBlocks)
            EvictOneBlock();
        CacheBlock block;
        block.data = static_cast<uint8_t*>(LabeledAllocAligned(static_cast<size_t>(m_BlockSize), 16, kMemFile, 0, __FILE__, __LINE__));
        block.index = key;
        block.lockCount = 0;
        block.stamp = 0;
        size_t length = BlockLength(blockIndex);
        if (length > 0 && block.data != nullptr)
        {
            size_t got = m_File.ReadAt(static_cast<int64_t>(blockIndex) * m_BlockSize, block.data, length);
            if (got < length)
                std::memset(block.data + got, 0, length - got);
        }
        found = &m_Blocks.emplace(key, block).first->second;
    }
    CacheBlock& block = *found;
    block.stamp = ++m_UseCounter;
    ++block.lockCount;
    *begin = block.data;
    *end = block.data ? block.data + BlockLength(blockIndex) : nullptr;
    return block.lockCount;
}

void FileCacherRead::ReleaseBlock(size_t blockIndex)
{
    CacheBlock* found = FindBlock(static_cast<int32_t>(blockIndex));
    if (found == nullptr)
        return;
    if (--found->lockCount == 0 && m_Blocks.size() > m_MaximumCachedBlocks)
        EvictOneBlock();
}

void FileCacherRead::EvictOneBlock()
{
    auto oldest = m_Blocks.end();
    for (auto it = m_Blocks.begin(); it != m_Blocks.end(); ++it)
    {
        if (it->second.lockCount == 0 && (oldest == m_Blocks.end() || it->second.stamp < oldest->second.stamp))
            oldest = it;
    }
    if (oldest == m_Blocks.end())
        return;
    LabeledFree(oldest->second.data, kMemFile);
    if (m_LastFound == &oldest->second)
        m_LastFound = nullptr;
    m_Blocks.erase(oldest);
}

void FileCacherRead::ReadRange(void* destination, size_t position, size_t byteCount)
{
    size_t fileSize = m_FileSize > 0 ? static_cast<size_t>(m_FileSize) : 0;
    if (position > fileSize || fileSize - position < byteCount)
        ReportSerializeError("m_FileSize - position < size", kSerializeRangeErrorMode);
    m_File.ReadAt(static_cast<int64_t>(position), destination, byteCount);
}
