#pragma once
// The memory hooks of the navigation core. The installed functions default to the labelled
// allocator under "Navigation" (alignment 4); every caller passes the hint words as 0.

#include <cstddef>

typedef void* (*NavAllocFunction)(size_t size, int hint, int hint2);
typedef void (*NavFreeFunction)(void* pointer);

void* NavAlloc(size_t size, int hint, int hint2);
void NavFree(void* pointer);
// Installs other hooks (null restores the default of each).
void SetNavAllocHooks(NavAllocFunction allocFunction, NavFreeFunction freeFunction);

// Constructs a T in a NavAlloc block, or returns null when the block cannot be had.
template <typename T, typename... Args>
T* NavNew(Args&&... args);
// Destroys and frees an object made by NavNew; null is ignored.
template <typename T>
void NavDelete(T* object);

#include <new>
#include <utility>

template <typename T, typename... Args>
T* NavNew(Args&&... args)
{
    void* block = NavAlloc(sizeof(T), 0, 0);
    return block ? new (block) T(std::forward<Args>(args)...) : nullptr;
}

template <typename T>
void NavDelete(T* object)
{
    if (!object)
        return;
    object->~T();
    NavFree(object);
}
