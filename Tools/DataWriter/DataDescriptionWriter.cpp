#include "Tools/DataWriter/DataDescriptionWriter.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tools/DataWriter/CubeMesh.h"
#include "Tools/DataWriter/DataFileBuilder.h"
#include "Tools/DataWriter/ObjectDump.h"
#include "Tools/DataWriter/TypeTreeValueWriter.h"
#include "Tools/DataWriter/WebStreamWriter.h"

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

// The objects made for a file belong to the file, not to the process: a manager's constructor may
// take its slot in the manager table (the scripting manager's does), which would hide the running
// managers (the one that knows the loaded script classes above all) from every later object, and
// deleting the file's manager would then empty the slot. The slots are put back after each object.
class KeptManagerSlots
{
public:
    KeptManagerSlots()
    {
        for (int slot = 0; slot < kManagerSlotCount; ++slot)
            m_Managers[slot] = ManagerTable::Instance().Get(slot);
    }
    ~KeptManagerSlots()
    {
        for (int slot = 0; slot < kManagerSlotCount; ++slot)
            ManagerTable::Instance().Set(slot, m_Managers[slot]);
    }

private:
    GameManager* m_Managers[kManagerSlotCount];
};

class DescriptionResolver : public ReferenceResolver
{
public:
    DescriptionResolver(DataFileBuilder& builder, ObjectsOfFile& objects) : m_Builder(builder), m_Objects(objects) {}

    void AddLocalObject(int32_t localID, Object& object) { m_LocalObjects[localID] = &object; }
    Object* FindLocalObject(int32_t localID) const
    {
        auto found = m_LocalObjects.find(localID);
        return found != m_LocalObjects.end() ? found->second : nullptr;
    }

    bool ResolveReference(const FieldValue& reference, const char* typeName, int32_t& instanceID, std::string& error) override
    {
        if (reference.localID == 0)
        {
            instanceID = 0;
            return true;
        }
        if (!reference.text.empty())
        {
            instanceID = m_Builder.ExternalObject(reference.text, reference.localID);
            return std::strncmp(typeName, "PPtr<$", 6) != 0 || StandInForScriptField(typeName, instanceID, error);
        }
        Object* local = FindLocalObject(reference.localID);
        if (local == nullptr)
        {
            error = "no object of this file has the local id " + std::to_string(reference.localID);
            return false;
        }
        instanceID = local->GetInstanceID();
        return true;
    }

private:
    // A script field keeps a reference only to an object that exists while the field is read, so
    // an object of another file is stood for by an empty object of the field's engine class under
    // the stand-in id; the file then writes the reference to the other file.
    bool StandInForScriptField(const char* typeName, int32_t instanceID, std::string& error)
    {
        if (FindObjectWithInstanceID(instanceID) != nullptr)
            return true;
        const std::string className(typeName + 6, std::strlen(typeName + 6) - 1);
        const int classID = ClassRegistry::CStringToClassID(className.c_str());
        const ClassInfo* info = ClassRegistry::Find(classID);
        if (info == nullptr || info->isAbstract || info->factory == nullptr || classID == ClassID_MonoBehaviour)
        {
            error = "a script field of type '" + className + "' cannot refer to an object of another file (only fields of a concrete engine class can)";
            return false;
        }
        Object* standIn = ProduceObjectOfClass(classID, instanceID, kMemBaseObject, CreationModeDefault);
        if (standIn == nullptr)
        {
            error = "the class '" + className + "' produced no object";
            return false;
        }
        m_Objects.Add(standIn);
        return true;
    }

    DataFileBuilder& m_Builder;
    ObjectsOfFile& m_Objects;
    std::map<int32_t, Object*> m_LocalObjects;
};

bool ProduceDescribedObject(const ObjectDescription& description, Object*& object, std::string& error)
{
    KeptManagerSlots keptManagers;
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
    // A built mesh's or decoded texture's contents become the defaults its described fields are
    // written over.
    if (description.cubeEdge > 0.0f)
        BuildCubeMesh(static_cast<Mesh&>(*object), description.cubeEdge);
    if (!description.imagePath.empty())
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(description.imageBytes.data());
        if (!LoadPNGIntoTexture(static_cast<Texture2D&>(*object), bytes, description.imageBytes.size()))
        {
            DeleteObject(object);
            object = nullptr;
            error = AtLine(description.line, "the file " + description.imagePath + " is not a readable PNG image");
            return false;
        }
    }
    return true;
}

// The script class of a behaviour whose "m_Script" names a script of this file. Scripts are read
// before behaviours and bound to their classes in the loaded assemblies, so that the behaviour
// gets an instance of its class and its type tree and default stream hold the class's fields.
// False with a message when the runtime runs and the script's class is not loaded; true with no
// binding when the runtime does not run or the behaviour names no script of this file (its further
// fields are then written by their values).
bool BindDescribedScript(MonoBehaviour& behaviour, const ObjectDescription& described, const DescriptionResolver& resolver,
                         bool& bound, std::string& error)
{
    bound = false;
    const FieldValue* script = described.fields.FindField("m_Script");
    if (script == nullptr || script->kind != FieldValue::kReference || !script->text.empty())
        return true;
    Object* object = resolver.FindLocalObject(script->localID);
    if (object == nullptr || object->GetClassID() != ClassID_MonoScript || !IsScriptingRuntimeInitialized())
        return true;
    MonoScript& monoScript = static_cast<MonoScript&>(*object);
    if (monoScript.GetClass() == nullptr)
    {
        error = AtLine(script->line, "the script class '" + std::string(monoScript.GetScriptFullClassName().c_str()) + "' of '"
                                         + monoScript.GetAssemblyName().c_str()
                                         + "' is not in the loaded assemblies (the writer loads them with --managed <folder>)");
        return false;
    }
    behaviour.AssignScript(PPtr<MonoScript>(&monoScript));
    if (behaviour.GetInstance() == nullptr)
    {
        error = AtLine(described.line, "the behaviour got no instance of '" + std::string(monoScript.GetScriptFullClassName().c_str()) + "'");
        return false;
    }
    bound = true;
    return true;
}

// A script read from its description is bound to its class; its layout hash is the class's
// unless the description gives one.
void BindReadScript(MonoScript& script, const ObjectDescription& described)
{
    script.Rebind();
    if (script.GetClass() != nullptr && described.fields.FindField("m_PropertiesHash") == nullptr)
        script.SetPropertiesHash(ComputeScriptFieldLayoutHash(script.GetClass()));
}

// The fields of a behaviour whose script class is not loaded (a script of another file) are
// written without the class: each in the described order, typed by its value (a text as a byte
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

// Writes the object's stream from its description and reads it into the object. A behaviour whose
// script is not bound to its class writes its further fields by their values.
bool ReadDescribedObject(Object& object, const ObjectDescription& described, bool scriptBound, DescriptionResolver& resolver,
                         DataFileBuilder& builder, std::string& error)
{
    FieldValue native;
    std::vector<uint8_t> scriptData;
    const bool valueTypedScriptFields = object.GetClassID() == ClassID_MonoBehaviour && !scriptBound;
    TypeTree tree;
    BuildObjectTypeTree(object, tree, kNoTransferInstructionFlags);
    dynamic_array<uint8_t> defaults(kMemSerializationTemp);
    WriteObjectToMemory(object, defaults, kNoTransferInstructionFlags);
    if (valueTypedScriptFields && !SplitScriptFields(tree, described.fields, native, scriptData, error))
        return false;
    std::vector<uint8_t> stream;
    if (!WriteStreamFromValues(tree, valueTypedScriptFields ? native : described.fields, defaults, resolver, stream, error)
        || !ReadDescribedFields(object, stream, described.line, error))
        return false;
    if (object.GetClassID() == ClassID_MonoScript)
        BindReadScript(static_cast<MonoScript&>(object), described);
    builder.AppendScriptData(described.localID, std::move(scriptData));
    return true;
}
}

bool BuildDataFile(const DataDescription& description, std::vector<uint8_t>& file, std::string& error, std::string* dump)
{
    DataFileBuilder builder(description.format);
    for (const std::string& path : description.externalFiles)
        builder.AddExternalFile(path);

    ObjectsOfFile objects;
    DescriptionResolver resolver(builder, objects);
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
        resolver.AddLocalObject(object.localID, *made);
        produced.push_back(made);
    }

    // Stand-in ids are not loadable: no provider is asked while the fields are read. Behaviours
    // come last, once the scripts they name are read; every behaviour is bound to its script before
    // any behaviour's fields are read, so a script field may refer to a behaviour described after it.
    ScopedPersistentObjectProvider noProvider(nullptr);
    auto isBehaviour = [&](size_t i) { return produced[i]->GetClassID() == ClassID_MonoBehaviour; };
    for (size_t i = 0; i < produced.size(); ++i)
        if (!isBehaviour(i) && !ReadDescribedObject(*produced[i], description.objects[i], false, resolver, builder, error))
            return false;
    std::vector<bool> bound(produced.size(), false);
    for (size_t i = 0; i < produced.size(); ++i)
    {
        bool scriptBound = false;
        if (isBehaviour(i)
            && !BindDescribedScript(static_cast<MonoBehaviour&>(*produced[i]), description.objects[i], resolver, scriptBound, error))
            return false;
        bound[i] = scriptBound;
    }
    for (size_t i = 0; i < produced.size(); ++i)
        if (isBehaviour(i) && !ReadDescribedObject(*produced[i], description.objects[i], bound[i], resolver, builder, error))
            return false;
    if (dump != nullptr)
    {
        std::map<int32_t, Object*> byLocalID;
        for (size_t i = 0; i < produced.size(); ++i)
            byLocalID[description.objects[i].localID] = produced[i];
        *dump = DumpDataFileObjects(byLocalID, builder);
    }
    file = builder.Write();
    if (!description.bundleFileName.empty())
        file = BuildPlainAssetBundle(description.bundleFileName, file);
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
