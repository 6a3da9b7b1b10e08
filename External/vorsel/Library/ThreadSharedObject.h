#pragma once
// The base of objects shared by reference between passes and materials (property sheets,
// programs): a reference count that starts at 1 and is changed atomically; the last release
// destroys the object.

#include <atomic>

#include "Runtime/Utilities/MemoryLabels.h"

class ThreadSharedObject
{
public:
    ThreadSharedObject() : m_RefCount(1) {}
    virtual ~ThreadSharedObject() = default;
    ThreadSharedObject(const ThreadSharedObject&) = delete;
    ThreadSharedObject& operator=(const ThreadSharedObject&) = delete;

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_seq_cst); }
    // Destroys the object (deleting destructor) when the count reaches 0.
    void Release();
    // The same for an object placed in memory allocated under label.
    void DropReference(MemoryLabel label);
    int GetRefCount() const { return m_RefCount.load(std::memory_order_seq_cst); }

private:
    std::atomic<int> m_RefCount;
};
