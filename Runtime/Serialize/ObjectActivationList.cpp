#include "Runtime/Serialize/ObjectActivationList.h"

#include <cstdint>
#include <new>

namespace
{
constexpr size_t kActivationPoolChunkSize = 16384;
// Keys the id map keeps for its own bookkeeping; no object has these ids.
constexpr int32_t kEmptyID = INT32_MIN, kDeletedID = INT32_MIN + 1;
}

ObjectActivationList::ObjectActivationList()
    : m_Pool(true, "Remapper pool", sizeof(ActivationEntry), kActivationPoolChunkSize, kMemPoolAlloc),
      m_First(nullptr), m_Last(nullptr), m_Count(0), m_IntegrationAllowed(false)
{
    m_ByID.set_empty_key(kEmptyID);
    m_ByID.set_deleted_key(kDeletedID);
}

ObjectActivationList::~ObjectActivationList() { RemoveAll(); }

ActivationEntry* ObjectActivationList::Append(int32_t instanceID)
{
    if (instanceID == kEmptyID || instanceID == kDeletedID)
        return nullptr;
    void* memory = m_Pool.AllocateBlock();
    if (memory == nullptr)
        return nullptr;
    ActivationEntry* entry = new (memory) ActivationEntry { nullptr, m_Last, instanceID, nullptr, false, 0 };
    if (m_Last != nullptr)
        m_Last->next = entry;
    else
        m_First = entry;
    m_Last = entry;
    m_ByID[instanceID] = entry;
    ++m_Count;
    return entry;
}

ActivationEntry* ObjectActivationList::Find(int32_t instanceID) const
{
    if (instanceID == kEmptyID || instanceID == kDeletedID)
        return nullptr;
    auto found = m_ByID.find(instanceID);
    return found != m_ByID.end() ? found->second : nullptr;
}

void ObjectActivationList::Remove(ActivationEntry* entry)
{
    if (entry->previous != nullptr)
        entry->previous->next = entry->next;
    else
        m_First = entry->next;
    if (entry->next != nullptr)
        entry->next->previous = entry->previous;
    else
        m_Last = entry->previous;
    auto found = m_ByID.find(entry->instanceID);
    if (found != m_ByID.end() && found->second == entry)
        m_ByID.erase(found);
    --m_Count;
    m_Pool.Deallocate(entry);
}

void ObjectActivationList::RemoveAll()
{
    for (ActivationEntry* entry = m_First; entry != nullptr;)
    {
        ActivationEntry* next = entry->next;
        m_Pool.Deallocate(entry);
        entry = next;
    }
    m_First = m_Last = nullptr;
    m_ByID.clear_no_resize();
    m_Count = 0;
}
