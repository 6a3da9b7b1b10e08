/*
 * Keeps singly linked callback lists whose nodes come from one shared pool. The lists have no
 * owner object here: the caller holds the head and must store the head returned by AddEvent and
 * RemoveEvent, since either can change it.
 */
#include "Runtime/BaseClasses/EventManager.h"

#include <new>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
MemoryPool* gEventPool = nullptr;

void CreateEventPool()
{
    if (gEventPool != nullptr)
        return;
    void* memory = LabeledAlloc(sizeof(MemoryPool), kMemManager, false, __FILE__, __LINE__);
    if (memory != nullptr)
        gEventPool = new (memory) MemoryPool(true, "EventManager", sizeof(ObjectEventCallbackList), 4096, kMemPoolAlloc);
}

// Mirrors the placement construction: the destructor runs first, then the memory goes back under
// the label it was allocated with.
void DestroyEventPool()
{
    if (gEventPool == nullptr)
        return;
    gEventPool->~MemoryPool();
    LabeledFree(gEventPool, kMemManager);
    gEventPool = nullptr;
}

// Also made on first use, so objects created before the runtime start-up callbacks run work too.
MemoryPool& EventPool()
{
    if (gEventPool == nullptr)
        CreateEventPool();
    return *gEventPool;
}

REGISTER_RUNTIME_INIT_CLEANUP(EventManager, CreateEventPool, DestroyEventPool);
}

namespace EventManager
{
ObjectEventCallbackList* AddEvent(ObjectEventCallback callback, void* userData, ObjectEventCallbackList* head)
{
    void* memory = EventPool().Allocate(sizeof(ObjectEventCallbackList));
    // When no node can be allocated the old head is returned, so the existing list survives and
    // the new callback is simply not added.
    if (memory == nullptr)
        return head;
    return new (memory) ObjectEventCallbackList{ userData, head, callback };
}

ObjectEventCallbackList* RemoveEvent(ObjectEventCallbackList* head, ObjectEventCallback callback, void* userData)
{
    ObjectEventCallbackList* previous = nullptr;
    for (ObjectEventCallbackList* node = head; node != nullptr; previous = node, node = node->next)
    {
        if (node->callback != callback || node->userData != userData)
            continue;
        // The successor is read before the node returns to the pool, since its memory may not be
        // used afterwards.
        ObjectEventCallbackList* next = node->next;
        EventPool().Deallocate(node);
        // Removing the head makes its successor the new head, or null if it was the only node.
        // Otherwise the predecessor is joined to the successor and the head stays.
        if (previous == nullptr)
            return next;
        previous->next = next;
        return head;
    }
    return head;
}

// Frees the nodes without calling their callbacks. The caller's head pointer is dangling
// afterwards and must be reset.
void RemoveAllEvents(ObjectEventCallbackList* head)
{
    while (head != nullptr)
    {
        ObjectEventCallbackList* next = head->next;
        EventPool().Deallocate(head);
        head = next;
    }
}

void InvokeEvents(ObjectEventCallbackList* head, Object* sender, int eventCode)
{
    for (ObjectEventCallbackList* node = head; node != nullptr;)
    {
        node->callback(node->userData, sender, eventCode);
        // Because next is read only now, later nodes that the callback removed are not visited.
        // Callbacks it added sit in front of the old head and wait for the next invocation.
        node = node->next;
    }
}
}
