#include "Runtime/Streaming/UncompressedFileStream.h"

#include <algorithm>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

UncompressedFileStream::UncompressedFileStream() : m_CompleteSize(0), m_Processed(0), m_Blocks(kMemNewDelete) {}

void UncompressedFileStream::AddFile(const std::string& name, int32_t startOffset, int32_t endOffset)
{
    if (GetProcessedSize() >= endOffset)
        m_Entries.push_back(FileStreamEntry{name, endOffset, m_Blocks.GetTable(), startOffset});
}

void UncompressedFileStream::Feed(const uint8_t* data, int length)
{
    if (!m_Error.empty())
        return;
    if (m_Blocks.GetTable() == nullptr)
    {
        // A header whose complete size is below its header size gives no usable length.
        if (m_CompleteSize < 0)
        {
            m_Error = "Bad file length.";
            return;
        }
        if (!m_Blocks.Allocate(m_CompleteSize))
        {
            m_Error = kWebStreamOutOfMemoryError;
            return;
        }
    }
    int32_t position = GetProcessedSize();
    int64_t processed = int64_t(position) + length;
    if (processed > m_CompleteSize)
    {
        // The dropped bytes are not counted, so no entry beyond the stored bytes is ever offered;
        // the length check at the end still fails the download.
        LogErrorString(FormatString("Processing more than expected, %d < %d", int(processed), m_CompleteSize));
        return;
    }
    CopyIntoBlocks(m_Blocks.GetTable(), position, data, length);
    m_Processed.store(static_cast<int32_t>(processed), std::memory_order_release);
}

bool UncompressedFileStream::ParseDirectoryIfReady(bool clearErrors)
{
    uint8_t** blocks = m_Blocks.GetTable();
    if (blocks == nullptr)
        return true;
    bool hadNoError = m_Error.empty();
    int available = std::min(GetProcessedSize(), std::min(m_CompleteSize, kWebStreamBlockSize));
    bool parsed = ParseDirectory(blocks[0], available);
    if (!parsed && clearErrors && hadNoError)
        m_Error.clear();
    return parsed;
}

void UncompressedFileStream::Finish()
{
    ParseDirectoryIfReady(false);
    CheckCRC();
}
