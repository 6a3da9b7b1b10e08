#pragma once
// Forwards to the calling thread's own allocator. Each thread has a table of 10 allocator slots
// (made under label "Thread" on first need); each TLSAllocator owns one slot index.

#include "Runtime/Utilities/BaseAllocator.h"

class TLSAllocator : public BaseAllocator
{
public:
    explicit TLSAllocator(const char* name);

    // Callers make sure the allocator is usable on the calling thread before these.
    void* Allocate(size_t size, size_t alignment) override;
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t RequestedSize(const void* ptr) const override;
    void* BlockRecordOf(const void* ptr) override;

    // The calling thread has a table with an allocator in this allocator's slot.
    bool IsUsableOnThisThread() const override;
    // 0 when not usable on the calling thread, else the thread's allocator's values.
    size_t UsedBytes() const override;
    size_t UsedAndOverheadBytes() const override;
    size_t ReservedBytes() const override;
    // Stores the allocator in the calling thread's slot only when the slot is empty.
    void AssignThreadAllocator(BaseAllocator* allocator) override;

    // The calling thread's allocator in this slot (null when none).
    BaseAllocator* GetThreadAllocator() const;
    static void EnsureThreadTable();
    // Frees the calling thread's table (thread end).
    static void ReleaseThreadTable();

    static const int kThreadTableSize = 10;

private:
    int m_SlotIndex;
};
