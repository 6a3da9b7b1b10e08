#pragma once
// The engine's allocation entry points. Every block is made under a MemoryLabel and freed with the
// label it was made with; the memory manager routes each label to its allocator. An allocation
// failure never ends the process: it returns null after the out-of-memory report, or quietly when
// the caller passes kAllocateOptionReturnNullIfOutOfMemory.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Runtime/Utilities/MemoryLabels.h"

enum AllocateOptions
{
    kAllocateOptionNone = 0,
    kAllocateOptionReturnNullIfOutOfMemory = 1
};

// Alignment 16, options 0; the flag is kept for callers and has no effect.
void* LabeledAlloc(size_t size, MemoryLabel label, bool flag, const char* file, int line);
// Any alignment is rounded up to a multiple of 16.
void* LabeledAllocAligned(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);
// count x size zero-filled bytes.
void* LabeledCalloc(size_t count, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);
// A null pointer allocates; a block owned by another allocator is moved under this label.
void* LabeledRealloc(void* ptr, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);
// Up to count blocks of size bytes at alignment 16 into blocks, made at once; the number made,
// fewer (unreported) when memory runs short or the label is a temporary one.
size_t LabeledAllocBatch(size_t size, MemoryLabel label, size_t count, void** blocks);
// A null pointer is ignored.
void LabeledFree(void* ptr, MemoryLabel label);

class MemorySystem;
namespace MemoryManagerInstance
{
// Null until the manager is built; then every entry point reaches it with one load.
extern std::atomic<MemorySystem*> g_Built;
MemorySystem& Build();
}
// The memory manager, built on first use (usually by the first static initialiser that allocates).
inline MemorySystem& GetMemorySystem()
{
    MemorySystem* built = MemoryManagerInstance::g_Built.load(std::memory_order_acquire);
    return built != nullptr ? *built : MemoryManagerInstance::Build();
}
// The memory manager once it is built, else null.
inline MemorySystem* GetMemorySystemIfBuilt()
{
    return MemoryManagerInstance::g_Built.load(std::memory_order_acquire);
}

// Set up the calling thread's temporary allocator (on the main thread also the allocators
// themselves) and tear it down again; the main thread's cleanup is the manager's shutdown.
void InitializeMemoryForThread();
void CleanupMemoryForThread();

// Graphics memory that does not come from the memory manager (textures, buffers), by a caller key.
// An owner of 0 means the key itself; unregistering key 0 is ignored.
void RegisterGfxMemory(uint32_t key, size_t size, uint32_t owner);
void UnregisterGfxMemory(uint32_t key, const char* file, int line);
size_t GetRegisteredGfxMemoryBytes();
