/*
 * Gives names their storage: text found in a shared table is pointed to directly, other text is
 * copied into a counted block, and bit 0 of the name's word tells which. Set searches the table
 * first and allocates only when that fails; Release undoes either form. The table is built by the
 * start-up callback or by the first use, whichever comes first.
 */
#include "Runtime/BaseClasses/InternedName.h"

#include <atomic>
#include <cstring>
#include <new>

#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
typedef dynamic_array<const char*> StringArray;
StringArray* gCommonStrings = nullptr;

const char* CopyStaticString(const char* text)
{
    size_t length = std::strlen(text);
    char* copy = static_cast<char*>(LabeledAlloc(length + 1, kMemStaticString, false, __FILE__, __LINE__));
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}

void DestroyCommonStringTable()
{
    if (gCommonStrings == nullptr)
        return;
    for (const char* text : *gCommonStrings)
        LabeledFree(const_cast<char*>(text), kMemStaticString);
    gCommonStrings->~StringArray();
    LabeledFree(gCommonStrings, kMemString);
    gCommonStrings = nullptr;
}

void CreateCommonStringTable()
{
    // Makes the start-up callback harmless after a first use, and ends the nested call that Add
    // makes through CommonStrings.
    if (gCommonStrings != nullptr)
        return;
    void* memory = LabeledAlloc(sizeof(StringArray), kMemString, false, __FILE__, __LINE__);
    if (memory == nullptr)
        return;
    // Must be assigned before the Add calls, which would otherwise come back here and build
    // another table.
    gCommonStrings = new (memory) StringArray(kMemDynamicArray);
    // The empty string has to be first, because EmptyName returns element 0.
    CommonStringTable::Add("");
    CommonStringTable::Add("TextMesh");
}

// Also made on first use: names may be set before the runtime start-up callbacks run.
StringArray& CommonStrings()
{
    CreateCommonStringTable();
    return *gCommonStrings;
}

REGISTER_RUNTIME_INIT_CLEANUP(CommonStringTable, CreateCommonStringTable, DestroyCommonStringTable);

constexpr size_t kBlockHeaderSize = 4;

// Clears the tag bit to get the characters' address, then steps back over the header. Valid only
// for a word with bit 0 set.
std::atomic<uint32_t>* BlockHeader(uintptr_t word)
{
    return reinterpret_cast<std::atomic<uint32_t>*>((word & ~uintptr_t(1)) - kBlockHeaderSize);
}
}

namespace CommonStringTable
{
const char* Find(const char* text)
{
    for (const char* candidate : CommonStrings())
    {
        // The first characters tell most names apart without a call.
        if (candidate[0] == text[0] && std::strcmp(candidate, text) == 0)
            return candidate;
    }
    return nullptr;
}

void Add(const char* text)
{
    if (const char* copy = CopyStaticString(text))
        CommonStrings().push_back(copy);
}

const char* EmptyName()
{
    StringArray& strings = CommonStrings();
    return strings.empty() ? "" : strings[0];
}
}

void InternedName::Init()
{
    Release();
    m_Word = reinterpret_cast<uintptr_t>(CommonStringTable::EmptyName());
}

// The text must not be null. When no block can be allocated, the name becomes empty and its former
// value is lost.
void InternedName::Set(const char* text, MemoryLabel label)
{
    // The text may be this name's own characters: look it up or copy it before releasing.
    if (const char* common = CommonStringTable::Find(text))
    {
        Release();
        m_Word = reinterpret_cast<uintptr_t>(common);
        return;
    }
    size_t length = std::strlen(text);
    // Names read by a load come from its batch of small blocks.
    const size_t blockSize = length + kBlockHeaderSize + 1;
    void* memory = ObjectMemoryBatch::TakeSmall(blockSize, label);
    uint8_t* block = static_cast<uint8_t*>(memory != nullptr ? memory : LabeledAllocAligned(blockSize, 16, label, 0, __FILE__, __LINE__));
    if (block == nullptr)
    {
        Init();
        return;
    }
    // The count starts at 1 in the low half, and the label must fit the upper 16 bits: label 5
    // gives 0x00050001.
    new (block) std::atomic<uint32_t>(1u | (static_cast<uint32_t>(label) << 16));
    std::memcpy(block + kBlockHeaderSize, text, length + 1);
    Release();
    // The characters must start at an even address, or the tag could not be told from the address.
    m_Word = reinterpret_cast<uintptr_t>(block + kBlockHeaderSize) | 1;
}

void InternedName::Release()
{
    if (m_Word & 1)
    {
        std::atomic<uint32_t>* header = BlockHeader(m_Word);
        uint32_t remaining = header->fetch_sub(1, std::memory_order_seq_cst) - 1;
        // Just the low half is the count: 0x00050001 drops to 0x00050000, which frees the block
        // under label 5.
        if ((remaining & 0xFFFF) == 0)
            LabeledFree(header, static_cast<MemoryLabel>(remaining >> 16));
    }
    // c_str() returns null from here until Init or Set, and another Release does nothing.
    m_Word = 0;
}
