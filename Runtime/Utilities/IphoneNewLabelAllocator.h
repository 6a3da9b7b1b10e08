#pragma once
// The allocator of operator new and delete: plain C library blocks. Its blocks are registered in
// an exact address set, so that Contains never asks the C library about a pointer it did not make.
// It keeps no statistics.

#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/PointerBitmap.h"

class IphoneNewLabelAllocator : public BaseAllocator
{
public:
    explicit IphoneNewLabelAllocator(const char* name);

    // C library blocks are 16-byte aligned; larger alignments are honoured too.
    void* Allocate(size_t size, size_t alignment) override;
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    // The usable size of a block, so that a move under another label keeps all of its data.
    size_t RequestedSize(const void* ptr) const override { return BlockSize(ptr); }
    // The C library's size of one of this allocator's blocks.
    virtual size_t BlockSize(const void* ptr) const;

private:
    PointerBitmap m_Blocks;
    RecursiveMutex m_Mutex;
};
