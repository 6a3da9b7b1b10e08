#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"

#include <cstring>

#include "Runtime/Utilities/MemoryManager.h"

void* TarnuLathrikAllocator::Allocate(size_t size, size_t alignment)
{
    // The memory manager aligns blocks to at least the alignment, so size + alignment - 1 bytes
    // behind the back pointer always hold the aligned payload.
    const size_t total = size + alignment + sizeof(uintptr_t) - 1;
    uint8_t* block = static_cast<uint8_t*>(LabeledAllocAligned(total, alignment, m_Label, kAllocateOptionNone, nullptr, 0));
    if (block == nullptr)
        return nullptr;
    uint8_t* result = static_cast<uint8_t*>(AlignPointer(block + sizeof(uintptr_t), alignment));
    std::memcpy(result - sizeof(uintptr_t), &block, sizeof(block));
    return result;
}

void TarnuLathrikAllocator::Deallocate(void* pointer)
{
    if (pointer == nullptr)
        return;
    void* block;
    std::memcpy(&block, static_cast<uint8_t*>(pointer) - sizeof(void*), sizeof(block));
    LabeledFree(block, m_Label);
}
