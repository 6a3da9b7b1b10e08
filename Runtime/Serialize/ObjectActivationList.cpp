#include "Runtime/Serialize/ObjectActivationList.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace
{
constexpr size_t kActivationPoolChunkSize = 16384;
// Ids no object has, refused; the first is the id map's empty key.
constexpr int32_t kEmptyID = Int32PointerMap<ActivationEntry>::kEmptyKey, kReservedID = INT32_MIN + 1;
}

// ---- ActivationBatch ----

ActivationBatch::ActivationBatch(size_t capacity) : m_Objects(kMemSerialization), m_Next(0), m_Left(0), m_ByID(kMemSerialization)
{
    m_Objects.reserve(capacity);
}

void ActivationBatch::Seal()
{
    auto byID = [](const LoadedObjectEntry& a, const LoadedObjectEntry& b) { return a.instanceID < b.instanceID; };
    // A file's objects mostly come in id order: then the objects themselves are the index.
    if (std::is_sorted(m_Objects.begin(), m_Objects.end(), byID))
        return;
    m_ByID.resize_uninitialized(m_Objects.size());
    for (size_t i = 0; i < m_Objects.size(); ++i)
        m_ByID[i] = uint32_t(i);
    std::sort(m_ByID.begin(), m_ByID.end(), [this](uint32_t a, uint32_t b) { return m_Objects[a].instanceID < m_Objects[b].instanceID; });
}

LoadedObjectEntry* ActivationBatch::FindEntry(int32_t instanceID) const
{
    if (IsEmpty())
        return nullptr;
    LoadedObjectEntry* objects = const_cast<LoadedObjectEntry*>(m_Objects.data());
    LoadedObjectEntry* found = nullptr;
    if (m_ByID.empty())
    {
        LoadedObjectEntry* end = objects + m_Objects.size();
        LoadedObjectEntry* at = std::lower_bound(objects, end, instanceID,
                                                 [](const LoadedObjectEntry& entry, int32_t id) { return entry.instanceID < id; });
        found = at != end && at->instanceID == instanceID ? at : nullptr;
    }
    else
    {
        const uint32_t* at = std::lower_bound(m_ByID.begin(), m_ByID.end(), instanceID,
                                              [objects](uint32_t index, int32_t id) { return objects[index].instanceID < id; });
        found = at != m_ByID.end() && objects[*at].instanceID == instanceID ? objects + *at : nullptr;
    }
    // Objects before the next in load order, and taken ones, have left the batch.
    return found != nullptr && size_t(found - objects) >= m_Next && found->object != nullptr ? found : nullptr;
}

Object* ActivationBatch::Find(int32_t instanceID) const
{
    const LoadedObjectEntry* entry = FindEntry(instanceID);
    return entry != nullptr ? entry->object : nullptr;
}

Object* ActivationBatch::Take(int32_t instanceID)
{
    LoadedObjectEntry* entry = FindEntry(instanceID);
    if (entry == nullptr)
        return nullptr;
    Object* object = entry->object;
    entry->object = nullptr;
    --m_Left;
    return object;
}

Object* ActivationBatch::TakeNext()
{
    while (m_Next < m_Objects.size())
    {
        Object* object = m_Objects[m_Next++].object;
        if (object != nullptr)
        {
            --m_Left;
            return object;
        }
    }
    return nullptr;
}

dynamic_array<LoadedObjectEntry, 4>& ActivationBatch::Remaining()
{
    if (m_Next != 0)
        m_Objects.erase(m_Objects.begin(), m_Objects.begin() + m_Next);
    m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(), [](const LoadedObjectEntry& entry) { return entry.object == nullptr; }),
                    m_Objects.end());
    m_Next = 0;
    m_ByID.clear();
    return m_Objects;
}

// ---- ObjectActivationList ----

ObjectActivationList::ObjectActivationList()
    : m_Pool(true, "Remapper pool", sizeof(ActivationEntry), kActivationPoolChunkSize, kMemPoolAlloc),
      m_First(nullptr), m_Last(nullptr), m_ByID(kMemSerialization), m_Count(0), m_Batches(kMemSerialization),
      m_IntegrationAllowed(false)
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
    ActivationEntry* entry = new (memory) ActivationEntry { nullptr, m_Last, instanceID, nullptr, false, 0, nullptr };
    Link(entry);
    m_ByID.Set(instanceID, entry);
    return entry;
}

bool ObjectActivationList::AppendBatch(ActivationBatch* batch)
{
    void* memory = m_Pool.AllocateBlock();
    if (memory == nullptr)
    {
        delete batch;
        return false;
    }
    ActivationEntry* entry = new (memory) ActivationEntry { nullptr, m_Last, 0, nullptr, true, 0, batch };
    Link(entry);
    m_Batches.push_back(entry);
    return true;
}

void ObjectActivationList::Link(ActivationEntry* entry)
{
    if (m_Last != nullptr)
        m_Last->next = entry;
    else
        m_First = entry;
    m_Last = entry;
    ++m_Count;
}

ActivationEntry* ObjectActivationList::Find(int32_t instanceID) const
{
    if (instanceID == kEmptyID || instanceID == kReservedID)
        return nullptr;
    return m_ByID.Find(instanceID);
}

ActivationEntry* ObjectActivationList::FindBatch(int32_t instanceID) const
{
    for (ActivationEntry* entry : m_Batches)
    {
        if (entry->batch->Find(instanceID) != nullptr)
            return entry;
    }
    return nullptr;
}

void ObjectActivationList::FreeEntry(ActivationEntry* entry)
{
    delete entry->batch;
    m_Pool.Deallocate(entry);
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
    if (entry->batch != nullptr)
        m_Batches.erase(std::find(m_Batches.begin(), m_Batches.end(), entry));
    else if (m_ByID.Find(entry->instanceID) == entry)
        m_ByID.Erase(entry->instanceID);
    --m_Count;
    FreeEntry(entry);
}

void ObjectActivationList::RemoveAll()
{
    for (ActivationEntry* entry = m_First; entry != nullptr;)
    {
        ActivationEntry* next = entry->next;
        FreeEntry(entry);
        entry = next;
    }
    m_First = m_Last = nullptr;
    m_ByID.Clear();
    m_Batches.clear();
    m_Count = 0;
}
