// Accounting of graphics memory that does not come from the memory manager.
#include <functional>
#include <map>

#include "Runtime/Utilities/LabeledStlAllocator.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Mutex.h"

namespace
{
struct GfxAllocation
{
    size_t size;
    // Never 0 unless the key is 0 too: registration puts the key in place of a zero owner.
    uint32_t owner;
};

typedef std::pair<const uint32_t, GfxAllocation> GfxEntry;
typedef std::map<uint32_t, GfxAllocation, std::less<uint32_t>, LabeledStlAllocator<GfxEntry, kMemMemoryProfiler>> GfxAllocationMap;

struct GfxMemoryRegistry
{
    RecursiveMutex mutex;
    // Made by the first registration and kept from then on, even once empty; null means nothing
    // was ever registered.
    GfxAllocationMap* allocations = nullptr;
    // The sum of the sizes in the map, changed with it under the mutex.
    size_t totalBytes = 0;
};

GfxMemoryRegistry& GetRegistry()
{
    // Built on the first call, so that a registration from another file's static initialiser finds
    // it ready.
    static GfxMemoryRegistry registry;
    return registry;
}
}

void RegisterGfxMemory(uint32_t key, size_t size, uint32_t owner)
{
    GfxMemoryRegistry& registry = GetRegistry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    if (registry.allocations == nullptr)
        registry.allocations = new GfxAllocationMap();
    // A duplicate key keeps its first size and owner, and the total stays as it was.
    if (registry.allocations->count(key) != 0)
    {
        WriteLogEntry("allocation already registered?", 0, "", 1167, kLogModeError, 0, 0);
        return;
    }
    // Key 7 with owner 0 is stored as owned by 7.
    registry.allocations->emplace(key, GfxAllocation{size, owner != 0 ? owner : key});
    registry.totalBytes += size;
}

void UnregisterGfxMemory(uint32_t key, const char*, int)
{
    if (key == 0)
        return;
    GfxMemoryRegistry& registry = GetRegistry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    if (registry.allocations == nullptr)
        return;
    GfxAllocationMap::iterator it = registry.allocations->find(key);
    if (it == registry.allocations->end())
        return;
    // Subtracted before the erase, which invalidates the iterator.
    registry.totalBytes -= it->second.size;
    registry.allocations->erase(it);
}

size_t GetRegisteredGfxMemoryBytes()
{
    GfxMemoryRegistry& registry = GetRegistry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    return registry.totalBytes;
}
