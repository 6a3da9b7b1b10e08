/*
 * Allocates every block before publishing the table through an atomic pointer, so a thread that
 * loads the table gets null or a fully filled one. Free swaps the pointer for null first, which
 * turns a second call into a no-op.
 */
#include "Runtime/Streaming/WebStreamBlocks.h"

#include <new>

#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Utilities/MemoryManager.h"

const char* const kWebStreamOutOfMemoryError = "Not enough memory for the web stream's data.";

bool WebStreamBlocks::Allocate(int32_t completeSize)
{
    // The extra block keeps the count at 1 or more and holds a partial tail: 102399 bytes give 1
    // block, 102400 give 2.
    int32_t count = completeSize / kWebStreamBlockSize + 1;
    uint8_t** table = new (std::nothrow) uint8_t*[count];
    if (table == nullptr)
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        table[i] = static_cast<uint8_t*>(LabeledAllocAligned(kWebStreamBlockSize, 16, m_Label,
                                                             kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
        if (table[i] == nullptr)
        {
            for (int32_t j = 0; j < i; ++j)
                LabeledFree(table[j], m_Label);
            delete[] table;
            return false;
        }
    }
    m_Count = count;
    m_Table.store(table, std::memory_order_release);
    return true;
}

void WebStreamBlocks::Free()
{
    uint8_t** table = m_Table.exchange(nullptr);
    if (table == nullptr)
        return;
    for (int32_t i = 0; i < m_Count; ++i)
        LabeledFree(table[i], m_Label);
    delete[] table;
    m_Count = 0;
}
