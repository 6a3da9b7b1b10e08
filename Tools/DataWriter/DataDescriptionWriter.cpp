#include "Tools/DataWriter/DataDescriptionWriter.h"

#include <climits>
#include <cstdlib>
#include <map>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tools/DataWriter/CubeMesh.h"
#include "Tools/DataWriter/DataFileBuilder.h"
#include "Tools/DataWriter/TypeTreeValueWriter.h"

namespace
{
std::string AtLine(int line, const std::string& message)
{
    return "line " + std::to_string(line) + ": " + message;
}

// Deletes the objects made for the file however the build ends.
class ObjectsOfFile
{
public:
    ~ObjectsOfFile()
    {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
            DeleteObject(*it);
    }
    void Add(Object* object) { m_Objects.push_back(object); }

private:
    std::vector<Object*> m_Objects;
};

class DescriptionResolver : public ReferenceResolver
{
public:
    explicit DescriptionResolver(DataFileBuilder& builder) : m_Builder(builder) {}

    void AddLocalObject(int32_t localID, int32_t instanceID) { m_LocalObjects[localID] = instanceID; }

    bool ResolveReference(const FieldValue& reference, int32_t& instanceID, std::string& error) override
    {
        if (reference.localID == 0)
        {
            instanceID = 0;
            return true;
        }
        if (!reference.text.empty())
        {
            instanceID = m_Builder.ExternalObject(reference.text, reference.localID);
            return true;
        }
        auto found = m_LocalObjects.find(reference.localID);
        if (found == m_LocalObjects.end())
        {
            error = "no object of this file has the local id " + std::to_string(reference.localID);
            return false;
        }
        instanceID = found->second;
        return true;
    }

private:
    DataFileBuilder& m_Builder;
    std::map<int32_t, int32_t> m_LocalObjects;
};

bool ProduceDescribedObject(const ObjectDescription& description, Object*& object, std::string& error)
{
    char* end = nullptr;
    long number = std::strtol(description.className.c_str(), &end, 10);
    int classID = end != nullptr && *end == '\0' ? static_cast<int>(number) : ClassRegistry::CStringToClassID(description.className.c_str());
    const ClassInfo* info = ClassRegistry::Find(classID);
    if (info == nullptr)
    {
        error = AtLine(description.line, "no class is registered as '" + description.className + "'");
        return false;
    }
    if (info->isAbstract || info->factory == nullptr)
    {
        error = AtLine(description.line, "the class '" + std::string(info->name.c_str()) + "' cannot be produced (abstract, or no code in this build)");
        return false;
    }
    object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    if (object == nullptr)
    {
        error = AtLine(description.line, "the class '" + std::string(info->name.c_str()) + "' produced no object");
        return false;
    }
    // Undescribed fields hold what an object made from code holds (an identity transform, a
    // camera seeing every layer), not the bare constructor's values.
    object->ResetToDefaults();
    // A built mesh's contents become the defaults its described fields are written over.
    if (description.cubeEdge > 0.0f)
        BuildCubeMesh(static_cast<Mesh&>(*object), description.cubeEdge);
    return true;
}

// A behaviour's fields beyond its own layout are its script's fields, which this tool writes
// without the script's class: each in the described order, typed by its value (a text as a byte
// array or string: length, bytes, padding to 4; an integer as 32 bits).
bool SplitScriptFields(const TypeTree& tree, const FieldValue& described, FieldValue& native, std::vector<uint8_t>& scriptData,
                       std::string& error)
{
    native.kind = FieldValue::kStruct;
    for (const auto& field : described.fields)
    {
        bool isNative = false;
        for (const TypeTree& child : tree.m_Children)
            isNative = isNative || field.first == child.m_Name.c_str();
        if (isNative)
        {
            native.fields.push_back(field);
            continue;
        }
        const FieldValue& value = field.second;
        if (value.kind == FieldValue::kString)
        {
            const uint32_t length = static_cast<uint32_t>(value.text.size());
            for (int shift = 0; shift < 32; shift += 8)
                scriptData.push_back(static_cast<uint8_t>(length >> shift));
            scriptData.insert(scriptData.end(), value.text.begin(), value.text.end());
            while (scriptData.size() % 4 != 0)
                scriptData.push_back(0);
        }
        else if (value.kind == FieldValue::kNumber)
        {
            char* end = nullptr;
            const long long number = std::strtoll(value.text.c_str(), &end, 0);
            if (end == nullptr || *end != '\0' || number < INT32_MIN || number > INT32_MAX)
            {
                error = AtLine(value.line, "the script field '" + field.first + "' takes a 32-bit integer");
                return false;
            }
            for (int shift = 0; shift < 32; shift += 8)
                scriptData.push_back(static_cast<uint8_t>(static_cast<uint32_t>(number) >> shift));
        }
        else
        {
            error = AtLine(value.line, "the script field '" + field.first + "' must be a text or an integer");
            return false;
        }
    }
    return true;
}

// Reads the merged stream into the object; it must consume the stream exactly.
bool ReadDescribedFields(Object& object, std::vector<uint8_t>& stream, int line, std::string& error)
{
    dynamic_array<uint8_t> bytes(kMemSerializationTemp);
    bytes.assign(stream.data(), stream.data() + stream.size());
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetFlags(kNoTransferInstructionFlags);
    transfer.SetReader(reader, 0, bytes.size());
    object.ReadSerialized(transfer);
    size_t consumed = transfer.Finish();
    if (transfer.HasFailed() || consumed != bytes.size())
    {
        error = AtLine(line, "the class '" + std::string(object.ClassName()) + "' read " + std::to_string(consumed) + " of the "
                                 + std::to_string(bytes.size()) + " bytes written from its description");
        return false;
    }
    return true;
}
}

bool BuildDataFile(const DataDescription& description, std::vector<uint8_t>& file, std::string& error)
{
    DataFileBuilder builder(description.format);
    for (const std::string& path : description.externalFiles)
        builder.AddExternalFile(path);

    ObjectsOfFile objects;
    DescriptionResolver resolver(builder);
    std::vector<Object*> produced;
    for (const ObjectDescription& object : description.objects)
    {
        Object* made = nullptr;
        if (!ProduceDescribedObject(object, made, error))
            return false;
        objects.Add(made);
        if (!builder.AddObject(object.localID, *made, object.isDestroyed))
        {
            error = AtLine(object.line, "the local id " + std::to_string(object.localID) + " is given to two objects");
            return false;
        }
        resolver.AddLocalObject(object.localID, made->GetInstanceID());
        produced.push_back(made);
    }

    // Stand-in ids are not loadable: no provider is asked while the fields are read.
    ScopedPersistentObjectProvider noProvider(nullptr);
    for (size_t i = 0; i < produced.size(); ++i)
    {
        Object& object = *produced[i];
        const ObjectDescription& described = description.objects[i];
        TypeTree tree;
        BuildObjectTypeTree(object, tree, kNoTransferInstructionFlags);
        dynamic_array<uint8_t> defaults(kMemSerializationTemp);
        WriteObjectToMemory(object, defaults, kNoTransferInstructionFlags);
        FieldValue native;
        std::vector<uint8_t> scriptData;
        const bool isBehaviour = object.GetClassID() == ClassID_MonoBehaviour;
        if (isBehaviour && !SplitScriptFields(tree, described.fields, native, scriptData, error))
            return false;
        std::vector<uint8_t> stream;
        if (!WriteStreamFromValues(tree, isBehaviour ? native : described.fields, defaults, resolver, stream, error)
            || !ReadDescribedFields(object, stream, described.line, error))
            return false;
        builder.AppendScriptData(described.localID, std::move(scriptData));
    }
    file = builder.Write();
    return true;
}

bool WriteDataFileFromText(const std::string& text, const std::string& outputPath, std::string& error)
{
    DataDescription description;
    std::vector<uint8_t> file;
    if (!ParseDataDescription(text, description, error) || !BuildDataFile(description, file, error))
        return false;
    if (!WriteBufferToFile(file.data(), file.size(), outputPath))
    {
        error = "could not write '" + outputPath + "'";
        return false;
    }
    return true;
}
