#include "Runtime/Serialize/Remapper.h"

#include "Runtime/BaseClasses/BaseObject.h"

namespace
{
// One block holds a node of either map (three links, colour and a 12-byte value on 64 bits).
constexpr size_t kRemapperNodeBytes = 48;
constexpr size_t kRemapperChunkBytes = 16384;
}

Remapper::Remapper()
    : m_Pool(true, "Remapper pool", kRemapperNodeBytes, kRemapperChunkBytes, kMemPoolAlloc),
      m_IdentifierToInstanceID(IdentifierToInstanceID::key_compare(), IdentifierToInstanceID::allocator_type(&m_Pool)),
      m_InstanceIDToIdentifier(InstanceIDToIdentifier::key_compare(), InstanceIDToIdentifier::allocator_type(&m_Pool)),
      m_HighestInstanceID(0), m_RangeFirstID(0), m_RangeLastID(0), m_RangeFileIndex(-1)
{
}

int32_t Remapper::MappedInstanceID(const SerializedObjectIdentifier& identifier)
{
    if (identifier.serializedFileIndex == -1)
        return 0;
    auto found = m_IdentifierToInstanceID.find(identifier);
    if (found != m_IdentifierToInstanceID.end())
        return found->second;
    m_HighestInstanceID += 2;
    m_IdentifierToInstanceID.emplace(identifier, m_HighestInstanceID);
    m_InstanceIDToIdentifier.emplace(m_HighestInstanceID, identifier);
    return m_HighestInstanceID;
}

bool Remapper::InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& identifier) const
{
    if (m_RangeFileIndex != -1 && instanceID >= m_RangeFirstID && instanceID <= m_RangeLastID)
    {
        identifier = { m_RangeFileIndex, static_cast<int32_t>((int64_t(instanceID) - m_RangeFirstID) / 2) };
        return true;
    }
    auto found = m_InstanceIDToIdentifier.find(instanceID);
    if (found != m_InstanceIDToIdentifier.end())
    {
        identifier = found->second;
        return true;
    }
    identifier = { -1, 0 };
    return false;
}

void Remapper::RemoveInstanceID(int32_t instanceID)
{
    auto found = m_InstanceIDToIdentifier.find(instanceID);
    if (found == m_InstanceIDToIdentifier.end())
        return;
    m_IdentifierToInstanceID.erase(found->second);
    m_InstanceIDToIdentifier.erase(found);
}

void Remapper::RemoveFile(int32_t fileIndex)
{
    auto first = m_IdentifierToInstanceID.lower_bound({ fileIndex, INT32_MIN });
    auto last = first;
    while (last != m_IdentifierToInstanceID.end() && last->first.serializedFileIndex == fileIndex)
    {
        m_InstanceIDToIdentifier.erase(last->second);
        ++last;
    }
    m_IdentifierToInstanceID.erase(first, last);
}

void Remapper::GetLoadedInstanceIDsOfFile(int32_t fileIndex, std::set<int32_t>& instanceIDs) const
{
    for (auto it = m_IdentifierToInstanceID.lower_bound({ fileIndex, INT32_MIN });
         it != m_IdentifierToInstanceID.end() && it->first.serializedFileIndex == fileIndex; ++it)
    {
        if (FindObjectWithInstanceID(it->second) != nullptr)
            instanceIDs.insert(it->second);
    }
}

void Remapper::SetPreallocatedRange(int32_t firstID, int32_t lastID, int32_t fileIndex)
{
    m_RangeFirstID = firstID;
    m_RangeLastID = lastID;
    m_RangeFileIndex = fileIndex;
}
