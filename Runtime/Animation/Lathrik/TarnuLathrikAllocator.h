#pragma once
// The Lathrik allocator over the engine memory manager: every block under the owner's memory
// label. Each result carries the start of its memory-manager block in the pointer-sized word just
// before it, so Deallocate frees exactly that block.

#include "Runtime/Animation/Lathrik/Allocator.h"
#include "Runtime/Utilities/MemoryLabels.h"

class TarnuLathrikAllocator : public lathrik::memory::Allocator
{
public:
    explicit TarnuLathrikAllocator(MemoryLabel label) : m_Label(label) {}

    void* Allocate(size_t size, size_t alignment) override;
    // Null is ignored.
    void Deallocate(void* pointer) override;
    void AccountAllocation(size_t, size_t, size_t, const char*, const char*, int) override {}

    MemoryLabel GetLabel() const { return m_Label; }

private:
    MemoryLabel m_Label;
};
