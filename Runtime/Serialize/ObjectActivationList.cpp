#include "Runtime/Serialize/ObjectActivationList.h"

#include <cstdint>
#include <new>

namespace
{
constexpr size_t kActivationPoolChunkSize = 16384;
// Ids no object has, refused; the first is the id map's empty key.
constexpr int32_t kEmptyID = Int32PointerMap<ActivationEntry>::kEmptyKey, kReservedID = INT32_MIN + 1;
}

ObjectActivationList::ObjectActivationList()
    : m_Pool(true, "Remapper pool", sizeof(ActivationEntry), kActivationPoolChunkSize, kMemPoolAlloc),
      m_First(nullptr), m_Last(nullptr), m_ByID(kMemSerialization), m_Count(0), m_IntegrationAllowed(false)
{
}

ObjectActivationList::~ObjectActivationList() { RemoveAll(); }

ActivationEntry* ObjectActivationList::Append(int32_t instanceID)
{
    if (instanceID == kEmptyID || instanceID == kReservedID)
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
    m_ByID.Set(instanceID, entry);
    ++m_Count;
    return entry;
}

ActivationEntry* ObjectActivationList::Find(int32_t instanceID) const
{
    if (instanceID == kEmptyID || instanceID == kReservedID)
        return nullptr;
    return m_ByID.Find(instanceID);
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
    if (m_ByID.Find(entry->instanceID) == entry)
        m_ByID.Erase(entry->instanceID);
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
    m_ByID.Clear();
    m_Count = 0;
}
