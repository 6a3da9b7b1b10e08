#include "Runtime/Serialize/ObjectActivationList.h"

#include <new>

namespace
{
constexpr size_t kActivationPoolChunkSize = 16384;
}

ObjectActivationList::ObjectActivationList()
    : m_Pool(true, "Remapper pool", sizeof(ActivationEntry), kActivationPoolChunkSize, kMemPoolAlloc),
      m_First(nullptr), m_Last(nullptr), m_Count(0), m_IntegrationAllowed(false)
{
}

ObjectActivationList::~ObjectActivationList()
{
    while (m_First != nullptr)
        Remove(m_First);
}

ActivationEntry* ObjectActivationList::Append(int32_t instanceID)
{
    void* memory = m_Pool.AllocateBlock();
    if (memory == nullptr)
        return nullptr;
    ActivationEntry* entry = new (memory) ActivationEntry { nullptr, m_Last, instanceID, nullptr, false };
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
