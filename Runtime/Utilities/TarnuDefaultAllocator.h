#pragma once
// The default heap: C library blocks (through the low-level policy) with the allocation header,
// statistics and an exact bitmap of live block addresses, so that Contains is a lookup.

#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/LowLevelAllocator.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/PointerBitmap.h"

template<class LLAlloc>
class TarnuDefaultAllocator : public BaseAllocator
{
public:
    explicit TarnuDefaultAllocator(const char* name);

    void* Allocate(size_t size, size_t alignment) override;
    // On failure the old block stays valid and owned.
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t RequestedSize(const void* ptr) const override;

private:
    // Statistics, reserved bytes and the bitmap entry of a block, under the mutex.
    bool RegisterBlock(void* ptr);
    void UnregisterBlock(const void* ptr, size_t size, size_t blockOverhead);

    PointerBitmap m_Bitmap;
    RecursiveMutex m_Mutex;
};

extern template class TarnuDefaultAllocator<LowLevelAllocator>;
