/*
 * Gives up a reference atomically; fetch_sub returns the old count, so only the caller that reads
 * 1 destroys the object.
 */
#include "External/vorsel/Library/ThreadSharedObject.h"

#include "Runtime/Utilities/MemoryManager.h"

void ThreadSharedObject::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) == 1)
        delete this;
}

void ThreadSharedObject::DropReference(MemoryLabel label)
{
    if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) != 1)
        return;
    this->~ThreadSharedObject();
    LabeledFree(this, label);
}
