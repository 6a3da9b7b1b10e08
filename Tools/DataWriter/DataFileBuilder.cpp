#include "Tools/DataWriter/DataFileBuilder.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Stand-in ids of objects in other files: positive, even and far above the ids files get.
constexpr int32_t kFirstExternalInstanceID = 0x40000000;
}

DataFileBuilder::DataFileBuilder(const SerializedFileFormat& format)
    : m_Format(format), m_NextExternalInstanceID(kFirstExternalInstanceID)
{
}

// The checks run before any map changes, so a refused object leaves the builder as it was.
bool DataFileBuilder::AddObject(int32_t localID, Object& object, bool isDestroyed)
{
    ERROR_RETURN_IF(localID == 0, "Local id 0 means no object and cannot be given to one.", false);
    ERROR_RETURN_IF(m_Objects.count(localID) != 0, FormatString("Local id %d is given to two objects.", localID), false);
    ERROR_RETURN_IF(m_Identifiers.count(object.GetInstanceID()) != 0,
                    FormatString("The object %d is added to the file twice.", object.GetInstanceID()), false);
    m_Objects[localID] = &object;
    m_Destroyed[localID] = isDestroyed;
    m_Identifiers[object.GetInstanceID()] = { 0, localID };
    return true;
}

int32_t DataFileBuilder::AddExternalFile(const std::string& path)
{
    auto found = m_ExternalFileIDs.find(path);
    if (found != m_ExternalFileIDs.end())
        return found->second;
    ExternalReference reference;
    reference.path = path;
    m_Externals.push_back(reference);
    // Taken after the push, so ids start at 1: the first path gets 1, the second 2. File id 0
    // stays reserved for this file's own objects.
    int32_t fileID = static_cast<int32_t>(m_Externals.size());
    m_ExternalFileIDs[path] = fileID;
    return fileID;
}

int32_t DataFileBuilder::ExternalObject(const std::string& path, int32_t localID)
{
    int32_t fileID = AddExternalFile(path);
    auto found = m_StandInIDs.find(std::make_pair(fileID, localID));
    if (found != m_StandInIDs.end())
        return found->second;
    // If the first request is for local id 5 of the first external file, it gets 0x40000000,
    // stored as (1, 5); the next new pair gets 0x40000002.
    int32_t instanceID = m_NextExternalInstanceID;
    m_NextExternalInstanceID += 2;
    m_Identifiers[instanceID] = { fileID, localID };
    m_StandInIDs[std::make_pair(fileID, localID)] = instanceID;
    return instanceID;
}

bool DataFileBuilder::FindFileAndPathID(int32_t instanceID, FileAndPathID& identifier) const
{
    auto found = m_Identifiers.find(instanceID);
    if (found == m_Identifiers.end())
        return false;
    identifier = found->second;
    return true;
}

const std::vector<uint8_t>* DataFileBuilder::ScriptData(int32_t localID) const
{
    auto found = m_ScriptData.find(localID);
    // Write's operator[] lookup leaves an empty entry for an object without script data, so an
    // empty vector counts as none.
    return found != m_ScriptData.end() && !found->second.empty() ? &found->second : nullptr;
}

FileAndPathID DataFileBuilder::ReferenceTranslator::InstanceIDToFileAndPathID(int instanceID)
{
    auto found = m_Builder.m_Identifiers.find(instanceID);
    if (found != m_Builder.m_Identifiers.end())
        return found->second;
    // operator[] starts an unseen id at false, so the warning appears once per builder, even over
    // several Write calls.
    if (!m_Builder.m_ReportedUnknownIDs[instanceID])
    {
        m_Builder.m_ReportedUnknownIDs[instanceID] = true;
        LogWarningString(FormatString("A reference to the object %d, which is not in the file, is written as null.", instanceID));
    }
    return { 0, 0 };
}

std::vector<uint8_t> DataFileBuilder::Write()
{
    // Must be declared before the scope: destruction runs in reverse, so the previous provider is
    // back before the translator goes away.
    ReferenceTranslator translator(*this);
    ScopedPersistentObjectProvider scope(&translator);
    std::vector<SerializedObjectBytes> objects;
    for (const auto& entry : m_Objects)
    {
        Object& object = *entry.second;
        dynamic_array<uint8_t> bytes(kMemSerializationTemp);
        MemoryCacheWriter writer(bytes);
        WriteStreamTransfer transfer(kReadWriteFromSerializedFile);
        transfer.SetWriter(writer);
        object.WriteSerialized(transfer);
        transfer.Finish();

        SerializedObjectBytes written;
        written.localID = entry.first;
        written.classID = static_cast<int16_t>(object.GetClassID());
        written.typeID = object.GetClassID();
        written.isDestroyed = m_Destroyed[entry.first] ? 1 : 0;
        written.bytes.assign(bytes.begin(), bytes.end());
        // Joined to the object's stream with no length or separator between the two.
        const std::vector<uint8_t>& scriptData = m_ScriptData[entry.first];
        written.bytes.insert(written.bytes.end(), scriptData.begin(), scriptData.end());
        objects.push_back(std::move(written));
    }
    return LayOutSerializedFile(objects, m_Externals, m_Format);
}

bool DataFileBuilder::WriteToFile(const std::string& path)
{
    std::vector<uint8_t> file = Write();
    ERROR_RETURN_IF(!WriteBufferToFile(file.data(), file.size(), path), FormatString("Could not write the file '%s'.", path.c_str()), false);
    return true;
}
