// With the memory manager option, the global operator new and delete allocate under label
// "NewDelete" (a size of 0 counts as 4, so every call yields a distinct block).
#if TARNU_MEMORY_MANAGER

#include <new>

#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// The common end of every operator new here. The file argument carries a fixed text that tells
// scalar from array forms, not the place of the call.
void* NewBlock(size_t size, size_t alignment, const char* file)
{
    // Only a size of 0 is changed: a request for 1 byte is passed on as 1.
    return LabeledAllocAligned(size != 0 ? size : 4, alignment, kMemNewDelete, kAllocateOptionNone, file, 0);
}
}

// The plain forms receive no alignment from the compiler, so they ask for a fixed 16.
void* operator new(size_t size) { return NewBlock(size, 16, "Overloaded New"); }
void* operator new[](size_t size) { return NewBlock(size, 16, "Overloaded New[]"); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return NewBlock(size, 16, "Overloaded New"); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return NewBlock(size, 16, "Overloaded New[]"); }
// Chosen by the compiler for types aligned beyond its default for new: alignas(64) arrives here as
// 64.
void* operator new(size_t size, std::align_val_t alignment) { return NewBlock(size, size_t(alignment), "Overloaded New"); }
void* operator new[](size_t size, std::align_val_t alignment) { return NewBlock(size, size_t(alignment), "Overloaded New[]"); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return NewBlock(size, size_t(alignment), "Overloaded New"); }
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return NewBlock(size, size_t(alignment), "Overloaded New[]"); }

// The label must stay the one NewBlock allocates under. A null pointer is passed on unchecked.
void operator delete(void* ptr) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr) noexcept { LabeledFree(ptr, kMemNewDelete); }
// The size is dropped, as it need not match the block: an allocation of 0 bytes was made with 4.
void operator delete(void* ptr, size_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr, size_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
// Called by the language when a constructor throws inside a nothrow new expression.
void operator delete(void* ptr, const std::nothrow_t&) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr, const std::nothrow_t&) noexcept { LabeledFree(ptr, kMemNewDelete); }
// The alignment is dropped too, so the block is released from its pointer and label alone, like a
// 16-byte aligned one.
void operator delete(void* ptr, std::align_val_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr, std::align_val_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete(void* ptr, size_t, std::align_val_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr, size_t, std::align_val_t) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete(void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { LabeledFree(ptr, kMemNewDelete); }
void operator delete[](void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { LabeledFree(ptr, kMemNewDelete); }

#endif
