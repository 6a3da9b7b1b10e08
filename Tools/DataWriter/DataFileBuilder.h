#pragma once
// Writes objects created in memory as one serialized file. Each object is given its local id; its
// fields go through the engine's write transfer with the file-id option, so its references come
// out as (m_FileID, m_PathID): 0 and the local id for objects of this file, the external
// reference's position (from 1) and the local id for objects of other files, (0, 0) for null and
// for any object the builder does not know (reported once per id).
//
// Objects of other files are stood for by instance ids the builder hands out (ExternalObject),
// which objects may hold in their references like any other id.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/PersistentObjectProvider.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

class Object;

class DataFileBuilder
{
public:
    explicit DataFileBuilder(const SerializedFileFormat& format = SerializedFileFormat());
    DataFileBuilder(const DataFileBuilder&) = delete;
    DataFileBuilder& operator=(const DataFileBuilder&) = delete;

    SerializedFileFormat& Format() { return m_Format; }

    // False (logged) for local id 0, a local id used already, or an object added already.
    // A destroyed object is written with its destroyed flag set.
    bool AddObject(int32_t localID, Object& object, bool isDestroyed = false);
    // Bytes written after the object's own stream: the script fields of a behaviour whose script
    // class this tool does not load.
    void AppendScriptData(int32_t localID, std::vector<uint8_t> bytes) { m_ScriptData[localID] = std::move(bytes); }
    // The file id of another file, which becomes the next external reference when it is new.
    int32_t AddExternalFile(const std::string& path);
    // An id standing for object localID of the file at path.
    int32_t ExternalObject(const std::string& path, int32_t localID);
    // The (file id, local id) an instance id of this file's objects or stand-ins stands for; false for others.
    bool FindFileAndPathID(int32_t instanceID, FileAndPathID& identifier) const;
    const std::vector<ExternalReference>& Externals() const { return m_Externals; }
    // The bytes appended after an object's stream (AppendScriptData); null when none.
    const std::vector<uint8_t>* ScriptData(int32_t localID) const;

    // The whole file; objects are written in ascending local id.
    std::vector<uint8_t> Write();
    // False (logged) when the file cannot be written.
    bool WriteToFile(const std::string& path);

private:
    class ReferenceTranslator : public PersistentObjectProvider
    {
    public:
        explicit ReferenceTranslator(DataFileBuilder& builder) : m_Builder(builder) {}
        bool IsObjectAvailable(int) override { return false; }
        Object* LoadObjectOnCallingThread(int) override { return nullptr; }
        Object* LoadObjectOnLoadingThread(int) override { return nullptr; }
        void DetachObjectFromFile(int, bool) override {}
        FileAndPathID InstanceIDToFileAndPathID(int instanceID) override;
        int FileAndPathIDToInstanceID(FileAndPathID) override { return 0; }

    private:
        DataFileBuilder& m_Builder;
    };

    SerializedFileFormat m_Format;
    std::map<int32_t, Object*> m_Objects;                 // by local id
    std::map<int32_t, bool> m_Destroyed;                  // by local id
    std::map<int32_t, std::vector<uint8_t>> m_ScriptData; // by local id
    std::map<int32_t, FileAndPathID> m_Identifiers;       // instance id -> (file id, local id)
    std::vector<ExternalReference> m_Externals;
    std::map<std::string, int32_t> m_ExternalFileIDs;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_StandInIDs; // (file id, local id) -> stand-in id
    std::map<int32_t, bool> m_ReportedUnknownIDs;
    int32_t m_NextExternalInstanceID;
};

// Installs a provider for the scope and puts back the one before.
class ScopedPersistentObjectProvider
{
public:
    explicit ScopedPersistentObjectProvider(PersistentObjectProvider* provider) : m_Previous(GetPersistentObjectProvider())
    {
        SetPersistentObjectProvider(provider);
    }
    ~ScopedPersistentObjectProvider() { SetPersistentObjectProvider(m_Previous); }
    ScopedPersistentObjectProvider(const ScopedPersistentObjectProvider&) = delete;
    ScopedPersistentObjectProvider& operator=(const ScopedPersistentObjectProvider&) = delete;

private:
    PersistentObjectProvider* m_Previous;
};
