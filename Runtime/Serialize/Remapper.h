#pragma once
// The two-way map between the objects of serialized files, named by (file index, local id), and
// their instance ids. New ids count up by 2 from the highest id handed out. A preallocated range
// maps one file's local ids arithmetically (first id + 2 x local id) without map entries.
// No lock of its own: it is used under the persistent manager's main lock.

#include <cstdint>
#include <map>
#include <set>

#include "Runtime/Serialize/PoolStlAllocator.h"
#include "Runtime/Utilities/MemoryPool.h"

struct SerializedObjectIdentifier
{
    int32_t serializedFileIndex; // -1: none
    int32_t localIdentifierInFile;

    bool operator<(const SerializedObjectIdentifier& other) const
    {
        if (serializedFileIndex != other.serializedFileIndex)
            return serializedFileIndex < other.serializedFileIndex;
        return localIdentifierInFile < other.localIdentifierInFile;
    }
    bool operator==(const SerializedObjectIdentifier& other) const
    {
        return serializedFileIndex == other.serializedFileIndex && localIdentifierInFile == other.localIdentifierInFile;
    }
};

class Remapper
{
public:
    Remapper();
    Remapper(const Remapper&) = delete;
    Remapper& operator=(const Remapper&) = delete;

    // 0 for file index -1; otherwise the identifier's id, made on first request. Inline for the
    // preallocated range: every reference read while a file loads with fresh ids.
    int32_t SerializedObjectIdentifierToInstanceID(const SerializedObjectIdentifier& identifier)
    {
        if (m_RangeFileIndex != -1 && identifier.serializedFileIndex == m_RangeFileIndex)
            return static_cast<int32_t>(uint32_t(m_RangeFirstID) + 2u * uint32_t(identifier.localIdentifierInFile));
        return MappedInstanceID(identifier);
    }
    // False (and (-1, 0)) for an id it does not know.
    bool InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& identifier) const;
    void RemoveInstanceID(int32_t instanceID);
    void RemoveFile(int32_t fileIndex);
    // Every id of the file whose object is in the instance-id map.
    void GetLoadedInstanceIDsOfFile(int32_t fileIndex, std::set<int32_t>& instanceIDs) const;

    int32_t GetHighestInstanceID() const { return m_HighestInstanceID; }
    void SetHighestInstanceID(int32_t instanceID) { m_HighestInstanceID = instanceID; }
    void SetPreallocatedRange(int32_t firstID, int32_t lastID, int32_t fileIndex);
    void ClearPreallocatedRange() { SetPreallocatedRange(0, 0, -1); }
    bool IsInPreallocatedRange(int32_t instanceID) const
    {
        return m_RangeFileIndex != -1 && instanceID >= m_RangeFirstID && instanceID <= m_RangeLastID;
    }

private:
    int32_t MappedInstanceID(const SerializedObjectIdentifier& identifier);

    typedef std::map<SerializedObjectIdentifier, int32_t, std::less<SerializedObjectIdentifier>,
                     PoolStlAllocator<std::pair<const SerializedObjectIdentifier, int32_t>>> IdentifierToInstanceID;
    typedef std::map<int32_t, SerializedObjectIdentifier, std::less<int32_t>,
                     PoolStlAllocator<std::pair<const int32_t, SerializedObjectIdentifier>>> InstanceIDToIdentifier;

    // Declared first: the maps return their nodes to it when they go.
    MemoryPool m_Pool;
    IdentifierToInstanceID m_IdentifierToInstanceID;
    InstanceIDToIdentifier m_InstanceIDToIdentifier;
    int32_t m_HighestInstanceID;
    int32_t m_RangeFirstID;
    int32_t m_RangeLastID;
    int32_t m_RangeFileIndex;
};
