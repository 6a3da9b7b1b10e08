#include "Runtime/Streaming/CompressedFileStreamMemory.h"

#include <algorithm>

CompressedFileStreamMemory::CompressedFileStreamMemory() : m_Blocks(kMemFile) {}

void CompressedFileStreamMemory::AddFile(const std::string& name, int32_t startOffset, int32_t endOffset)
{
    if (GetProcessedSize() >= endOffset)
        m_Entries.push_back(FileStreamEntry{name, endOffset, m_Blocks.GetTable(), startOffset});
}

void CompressedFileStreamMemory::WriteDecompressed(int length)
{
    if (m_Blocks.GetTable() == nullptr && !m_Blocks.Allocate(GetCompleteSize()))
    {
        m_Error = kWebStreamOutOfMemoryError;
        return;
    }
    CopyIntoBlocks(m_Blocks.GetTable(), GetProcessedSize(), GetOutputBuffer(), length);
}

bool CompressedFileStreamMemory::ParseDirectoryIfReady(bool clearErrors)
{
    uint8_t** blocks = m_Blocks.GetTable();
    if (blocks == nullptr)
        return true;
    bool hadNoError = m_Error.empty();
    bool parsed = ParseDirectory(blocks[0], std::min(GetProcessedSize(), kWebStreamBlockSize));
    if (!parsed && clearErrors && hadNoError)
        m_Error.clear();
    return parsed;
}

void CompressedFileStreamMemory::Finish()
{
    ParseDirectoryIfReady(false);
    CheckCRC();
    CompressedFileStream::Finish();
}
