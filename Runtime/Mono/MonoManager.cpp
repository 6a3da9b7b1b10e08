/*
 * Loads the script assemblies named in the game data into Mono and keeps the tables that lead from
 * names and class ids to managed classes. PostLoadAwake builds a mask of the assemblies to load
 * and passes it to ReloadAssembly, which drops old wrappers and caches, loads and checks the
 * images, then rebuilds the tables and runs the managed setup. One index means the same assembly
 * in m_AssemblyNames, the mask and m_LoadedImages, and index 0 is the engine's. The free functions
 * at the end create objects and find methods through these tables.
 */
#include "Runtime/Mono/MonoManager.h"

#include <algorithm>
#include <map>

#include <mono/metadata/assembly.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/mono-gc.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Mono/AssemblyImageCheck.h"
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Not owned. While it is null, a reload skips stopping the preloading and releasing the script
// instances.
AssemblyReloadParticipants* gReloadParticipants = nullptr;
// The first element of the manager's vtable list, for NewManagedObjectForClassID.
MonoVTable* const* gClassIDToVTable = nullptr;
// Bounds the pointer above. The two are set and reset together, and a size of 0 makes every class
// id out of range.
size_t gClassIDToVTableSize = 0;

// One reference of the script set; serialized as "PPtr<MonoScript>".
struct MonoScriptReference
{
    int32_t instanceID;
};

// The script set, serialized as "set": a count, then each reference.
struct MonoScriptSet
{
    // Points at the manager's own set, so storing back after a read changes m_Scripts directly.
    std::set<int32_t>* ids;
};

// The damage of an assembly's bytes, printed with the file's data-relative path; empty when the
// image is well-formed.
std::string ReportAssemblyDamage(const std::string& relativePath, const TempEngineString& bytes)
{
    const std::string damage = FindAssemblyImageDamage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!damage.empty())
        PrintToConsole("The assembly file '%s' is damaged: %s\n", relativePath.c_str(), damage.c_str());
    return damage;
}

// True when the data folder holds the assembly file and it is damaged (checked once per file: the
// runtime, which would load it next, aborts on a damaged image).
bool IsDamagedDataAssembly(const std::string& file, std::map<std::string, bool>& checked)
{
    auto known = checked.find(file);
    if (known != checked.end())
        return known->second;
    const std::string relativePath = JoinPath("Managed", file);
    const std::string path = ResolvePath(relativePath);
    TempEngineString bytes;
    // A file that is absent does not count as damaged, which leaves the runtime free to find the
    // assembly elsewhere. A file that is there but cannot be read does count.
    const bool damaged = IsRegularFile(path) && (!ReadFileToString(path, bytes) || !ReportAssemblyDamage(relativePath, bytes).empty());
    checked[file] = damaged;
    return damaged;
}

// The name of the first assembly outside the list that image refers to and the runtime cannot load;
// empty when every such reference loads (a listed assembly reports its own failure). A script
// assembly whose dependency is damaged would fail on first use.
std::string FirstUnloadableReference(MonoImage* image, const std::vector<EngineString>& listed, std::map<std::string, bool>& checked)
{
    // Only the image's direct references are looked at, not those of the assemblies it refers to.
    const MonoTableInfo* table = mono_image_get_table_info(image, MONO_TABLE_ASSEMBLYREF);
    const int rows = table != nullptr ? mono_table_info_get_rows(table) : 0;
    for (int row = 0; row < rows; ++row)
    {
        uint32_t columns[MONO_ASSEMBLYREF_SIZE];
        mono_metadata_decode_row(table, row, columns, MONO_ASSEMBLYREF_SIZE);
        const char* name = mono_metadata_string_heap(image, columns[MONO_ASSEMBLYREF_NAME]);
        if (name == nullptr)
            continue;
        // References carry no extension while the listed names do, so a reference to "Foo" is
        // compared as "Foo.dll".
        const std::string file = std::string(name) + ".dll";
        if (std::any_of(listed.begin(), listed.end(), [&](const EngineString& entry) { return entry.c_str() == file; }))
            continue;
        MonoImageOpenStatus status = MONO_IMAGE_OK;
        // The damage check must come first: the short circuit keeps a damaged file from ever
        // reaching the runtime's loader.
        if (IsDamagedDataAssembly(file, checked) || mono_assembly_load_with_partial_name(name, &status) == nullptr)
            return name;
    }
    return std::string();
}
}

template<>
struct SerializeTraits<MonoScriptReference> : SerializeTraitsBase<MonoScriptReference>
{
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return PPtrTypeString(ClassID_MonoScript); }
    template<class TransferFunction> static void Transfer(MonoScriptReference& data, TransferFunction& transfer)
    {
        data.instanceID = TransferPPtrInstanceID(data.instanceID, transfer);
    }
};

template<>
struct SerializeTraits<MonoScriptSet> : SerializeTraitsBase<MonoScriptSet>
{
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "set"; }
    template<class TransferFunction> static void Transfer(MonoScriptSet& data, TransferFunction& transfer)
    {
        // The elements of a std::set are const, so the ids are copied to a vector, where the
        // transfer can change them.
        std::vector<MonoScriptReference> references;
        for (int32_t id : *data.ids)
            references.push_back(MonoScriptReference{ id });
        transfer.TransferSTLStyleArray(references);
        // Reading always stores back, plain writing never does, and a remap decides for itself.
        // The constexpr branch means that only remapping transfers need an IsWritingBack method.
        bool storeBack = TransferFunction::IsReading();
        if constexpr (TransferFunction::IsRemapping())
            storeBack = transfer.IsWritingBack();
        if (!storeBack)
            return;
        // The set is rebuilt rather than patched, because new ids can change the order and can
        // coincide: if 3 and 7 are both remapped to 12, one entry remains.
        data.ids->clear();
        for (const MonoScriptReference& reference : references)
            data.ids->insert(reference.instanceID);
    }
};

void SetAssemblyReloadParticipants(AssemblyReloadParticipants* participants) { gReloadParticipants = participants; }

// The base receives this before the members of MonoManager are constructed, so its constructor
// must not use them through that pointer.
MonoManager::MonoManager(MemoryLabel label, ObjectCreationMode mode)
    : ScriptingManager(label, mode, this, new ScriptingMethodFactory_Mono())
{
}

MonoManager::~MonoManager()
{
    // Resets the globals only if they still point at this manager's table. A table published by
    // another manager stays usable.
    if (gClassIDToVTable == m_ClassIDToVTable.data())
    {
        gClassIDToVTable = nullptr;
        gClassIDToVTableSize = 0;
    }
}

// Reading, writing, remapping and the type tree all go through this one function, so they agree on
// names and order. A field added or moved here changes the serialized layout.
template<class TransferFunction>
void MonoManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(2);
    MonoScriptSet scripts = { &m_Scripts };
    transfer.Transfer(scripts, "m_Scripts");
    transfer.Transfer(m_AssemblyNames, "m_AssemblyNames");
}

void MonoManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void MonoManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void MonoManager::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void MonoManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "MonoManager"); }

void MonoManager::PostLoadAwake(int mode)
{
    ScriptingManager::PostLoadAwake(mode);
    const AssemblyLoadMask mask = BuildAssemblyLoadMask();
    // The mask is kept after the call because it tells a missing file (false here) from one that
    // was there and failed to load, which ReloadAssembly has already logged.
    ReloadAssembly(mask);
    // The data names these assemblies: one that is not there fails the start as a damaged one does.
    for (size_t i = 2; i < m_AssemblyNames.size() && i < mask.size(); ++i)
    {
        if (mask[i])
            continue;
        ScriptingLog(kLogModeScriptAssemblyLoadFailure, GetInstanceID(), "Loading script assembly \"%s\" failed: the file is missing!",
                     GetAssemblyPath(static_cast<int>(i)).c_str());
        // Only a success is downgraded, so a missing engine assembly remains the reported result.
        if (m_LastReloadResult == kAllAssembliesLoaded)
            m_LastReloadResult = kFailedLoadingScriptAssemblies;
    }
}

// Entry 0 is always requested, so its absence shows up as a load failure. Entry 1 is never
// requested, and entries from 2 on are requested if their path exists. Four names with the last
// file missing give true, false, true, false.
AssemblyLoadMask MonoManager::BuildAssemblyLoadMask() const
{
    AssemblyLoadMask mask(m_AssemblyNames.size(), false);
    if (!mask.empty())
        mask[0] = true;
    for (size_t i = 2; i < m_AssemblyNames.size(); ++i)
    {
        const std::string path = ResolvePath(GetAssemblyPath(static_cast<int>(i)));
        mask[i] = IsRegularFile(path) || IsDirectory(path);
    }
    return mask;
}

// The result is relative to the data folder and needs ResolvePath before any file access. The
// index is not checked and must lie within m_AssemblyNames.
std::string MonoManager::GetAssemblyPath(int index) const
{
    return JoinPath("Managed", m_AssemblyNames[index].c_str());
}

// A missing engine assembly ends the reload early with empty tables. Failures of other assemblies
// are logged and remembered, but the reload runs to its end, so the remaining scripts still get
// their classes.
int MonoManager::ReloadAssembly(const AssemblyLoadMask& mask)
{
    PrintToConsole("Begin MonoManager ReloadAssembly\n");
    if (gReloadParticipants != nullptr)
        gReloadParticipants->StopPreloading();

    uint64_t start = GetMachAbsoluteTime();
    CallAssemblyReloadHook(GetInstanceID());
    // A repeated call is only logged; the reload then goes on and replaces the images index by
    // index.
    if (!m_LoadedImages.empty())
        LogErrorString("Reload Assembly may not be called multiple times in the player");

    dynamic_array<Object*> objects;
    if (gReloadParticipants != nullptr)
    {
        // Behaviours go first, through the participants, while their managed objects are still
        // attached. The loop after this one detaches whatever any object still holds.
        Object::FindAllDerivedObjectPointers(ClassID_MonoBehaviour, &objects, 1);
        for (Object* behaviour : objects)
            gReloadParticipants->ReleaseScriptInstance(behaviour);
    }
    objects.clear();
    Object::FindAllDerivedObjectPointers(ClassID_Object, &objects, 1);
    for (Object* object : objects)
    {
        if (object->GetScriptingObject() != nullptr)
            object->SetScriptingObject(nullptr);
    }

    // These hold classes and methods found in the images of an earlier load. They are emptied
    // before loading, and PostReloadSetup fills the common classes again from the new images.
    ClearCommonScriptingClasses(GetCommonClasses());
    GetScriptingMethodCache().Clear();
    GetScriptingTypeCache().Clear();

    LoadAssemblies(mask);

    bool failed = false;
    // Shared by all assemblies, so a dependency that several of them name is read and checked for
    // damage once.
    std::map<std::string, bool> checkedReferences;
    for (size_t i = 0; i < m_AssemblyNames.size() && i < mask.size(); ++i)
    {
        if (!mask[i])
            continue;
        // Null for a requested index means that LoadAssemblies gave up on it at some step:
        // reading, the damage check, opening or loading.
        MonoImage* image = GetAssemblyImage(static_cast<int>(i));
        if (image == nullptr)
        {
            ScriptingLog(kLogModeScriptAssemblyLoadFailure, GetInstanceID(), "Loading script assembly \"%s\" failed!",
                         GetAssemblyPath(static_cast<int>(i)).c_str());
            failed = true;
            continue;
        }
        const std::string dependency = FirstUnloadableReference(image, m_AssemblyNames, checkedReferences);
        if (!dependency.empty())
        {
            ScriptingLog(kLogModeScriptAssemblyLoadFailure, GetInstanceID(),
                         "Loading script assembly \"%s\" failed: the assembly it references, \"%s\", could not be loaded!",
                         GetAssemblyPath(static_cast<int>(i)).c_str(), dependency.c_str());
            // The image itself stays in the table; only the result of the reload records the
            // failure.
            failed = true;
        }
    }

    // Collects all generations, now that the wrappers detached above no longer keep their managed
    // objects alive.
    mono_gc_collect(mono_gc_max_generation());

    // Decided by entry 0 alone and ahead of the failed flag, since the class tables and the
    // managed setup below depend on the engine's classes.
    if (m_LoadedImages.empty() || m_LoadedImages[0] == nullptr)
    {
        ClearAssemblyTables();
        return m_LastReloadResult = kEngineAssemblyMissing;
    }

    RebuildClassIDToScriptingClass();
    // Invokes managed methods, so it has to follow the loading and the rebuilding of the tables.
    PostReloadSetup();
    // No behaviour or script is expected to exist yet at this point. A count other than zero is
    // logged and does not change the result.
    if (Object::FindAllDerivedObjects(ClassID_MonoBehaviour, nullptr, 0) != 0)
        LogErrorString("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0");
    if (Object::FindAllDerivedObjects(ClassID_MonoScript, nullptr, 0) != 0)
        LogErrorString("Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0");
    // Ticks become nanoseconds and then seconds: 2500000000 ns is printed as 2.500.
    float seconds = static_cast<float>(MachTicksToNanoseconds(GetMachAbsoluteTime() - start)) * 1e-9f;
    PrintToConsole("- Completed reload, in %6.3f seconds\n", seconds);
    m_LastReloadResult = failed ? kFailedLoadingScriptAssemblies : kAllAssembliesLoaded;
    return m_LastReloadResult;
}

// Images are set to null rather than removed, so indexes keep their meaning and lookups return
// null. The global pointer is reset with the vector, since it would otherwise outlive the elements
// it points at.
void MonoManager::ClearAssemblyTables()
{
    std::fill(m_LoadedImages.begin(), m_LoadedImages.end(), nullptr);
    ClearClassIDTables();
    m_ClassIDToVTable.clear();
    gClassIDToVTable = nullptr;
    gClassIDToVTableSize = 0;
    ClearCommonScriptingClasses(GetCommonClasses());
    SetupScriptingObjectWrapperLayout(nullptr);
}

// The image table grows only when a requested index is reached. Starting empty with the mask true,
// false, true, it has one entry after index 0, is left alone at index 1, and grows to three at
// index 2 with a null in the middle. Requested-off entries at the end may have no slot, which
// GetAssemblyImage answers with null.
void MonoManager::LoadAssemblies(AssemblyLoadMask mask)
{
    for (size_t i = 0; i < m_AssemblyNames.size(); ++i)
    {
        if (i >= mask.size() || !mask[i])
        {
            if (i < m_LoadedImages.size())
                m_LoadedImages[i] = nullptr;
            continue;
        }
        if (m_LoadedImages.size() < i + 1)
            m_LoadedImages.resize(i + 1, nullptr);
        // Set to null before the attempt, so that every continue below leaves the entry marked as
        // not loaded.
        m_LoadedImages[i] = nullptr;

        std::string relativePath = GetAssemblyPath(static_cast<int>(i));
        std::string fullPath = ResolvePath(relativePath);
        ToNativePathInPlace(fullPath);
        TempEngineString bytes;
        if (!ReadFileToString(fullPath, bytes))
            continue;

        // A damaged image is not opened: the runtime would trust its indexes.
        MonoImageOpenStatus status = MONO_IMAGE_OK;
        MonoImage* image = nullptr;
        // The true asks the runtime to copy the data, which it must, because bytes is destroyed at
        // the end of this iteration.
        if (ReportAssemblyDamage(relativePath, bytes).empty())
            image = mono_image_open_from_data_with_name(&bytes[0], static_cast<uint32_t>(bytes.size()), true, &status, false, fullPath.c_str());
        // The null test is needed besides the status: for a damaged file nothing was opened and
        // the status is still MONO_IMAGE_OK.
        if (status != MONO_IMAGE_OK || image == nullptr)
        {
            PrintToConsole("Failed loading assembly %s\n", relativePath.c_str());
            continue;
        }
        PrintToConsole("Loading %s into Tarnu Child Domain\n", fullPath.c_str());
        MonoAssembly* assembly = mono_assembly_load_from_full(image, fullPath.c_str(), &status, false);
        if (status != MONO_IMAGE_OK || assembly == nullptr)
        {
            PrintToConsole("Failed loading assembly '%s'\n", relativePath.c_str());
            continue;
        }
        // The image is taken from the assembly the runtime returned, which need not be the one
        // opened above if it already had that assembly.
        m_LoadedImages[i] = mono_assembly_get_image(assembly);
    }
}

// The base fills the class table first, because the vtables are derived from it through
// ClassForClassID. Ids without a managed class keep a null vtable.
void MonoManager::RebuildClassIDToScriptingClass()
{
    ScriptingManager::RebuildClassIDToScriptingClass();
    m_ClassIDToVTable.assign(GetClassIDTableSize(), nullptr);
    for (size_t classID = 0; classID < m_ClassIDToVTable.size(); ++classID)
    {
        if (ScriptingClass* klass = ClassForClassID(static_cast<int>(classID)))
            m_ClassIDToVTable[classID] = mono_class_vtable(mono_domain_get(), klass);
    }
    // Published last, since assign can move the vector's storage. Any other change to the vector's
    // size must refresh these two as well.
    gClassIDToVTable = m_ClassIDToVTable.data();
    gClassIDToVTableSize = m_ClassIDToVTable.size();
}

void MonoManager::PostReloadSetup()
{
    FillCommonScriptingClasses(GetCommonClasses(), GetScriptingTypeCache(), GetScriptingMethodCache());
    // Uses engineObject, which the line before has just filled in.
    SetupScriptingObjectWrapperLayout(GetCommonClasses().engineObject);
    UseInvariantCulture();
    ScriptingMethod* setProjectFolder = GetEngineMethod("StackTraceUtility", "SetProjectFolder");
    if (setProjectFolder == nullptr)
        return;
    // An empty folder stays empty instead of turning into "/"; "/work/app" becomes "/work/app/".
    std::string folder = GetWorkingFolder();
    if (!folder.empty())
        folder += "/";
    ToNativePathInPlace(folder);
    // Must come before the string is created, as that already allocates on the managed heap and
    // needs an attached thread.
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    void* arguments[] = { NewManagedStringUTF8(folder.c_str()) };
    MonoObject* exception = nullptr;
    // The method is static, hence the null object. Because the exception's address is passed, a
    // managed exception is returned here and can be reported.
    mono_runtime_invoke(setProjectFolder, nullptr, arguments, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, 0, "");
}

// Before any script runs; an engine assembly without the setup class (a test fixture) keeps the
// runtime's culture.
void MonoManager::UseInvariantCulture()
{
    ScriptingClass* setup = FindClass("TarnuEngine", "ClassLibrarySetup");
    // Looked up without GetEngineMethod, which would log an error when the method is absent.
    ScriptingMethod* method = setup != nullptr ? mono_class_get_method_from_name(setup, "UseInvariantCulture", 0) : nullptr;
    if (method == nullptr)
        return;
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    MonoObject* exception = nullptr;
    mono_runtime_invoke(method, nullptr, nullptr, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, 0, "");
}

// The core library is searched first and then the loaded images in index order, so the first match
// wins when two assemblies define the same full name.
ScriptingClass* MonoManager::FindClass(const char* nameSpace, const char* name)
{
    if (ScriptingClass* klass = mono_class_from_name(mono_get_corlib(), nameSpace, name))
        return klass;
    for (MonoImage* image : m_LoadedImages)
    {
        if (image == nullptr)
            continue;
        if (ScriptingClass* klass = mono_class_from_name(image, nameSpace, name))
            return klass;
    }
    return nullptr;
}

// Looks in the engine image alone, unlike GetEngineMethod, which goes through FindClass. An engine
// image that is not loaded counts as a class not found; quiet suppresses the log for callers that
// expect this.
ScriptingClass* MonoManager::GetEngineClass(const char* name, bool quiet)
{
    MonoImage* image = GetEngineImage();
    ScriptingClass* klass = image != nullptr ? mono_class_from_name(image, "TarnuEngine", name) : nullptr;
    if (klass == nullptr && !quiet)
        ScriptingLog(kLogModeError, 0, "Mono Class %s couldn't be found! This might lead to random crashes later on!", name);
    return klass;
}

ScriptingMethod* MonoManager::GetEngineMethod(const char* className, const char* methodName)
{
    ScriptingClass* klass = FindClass("TarnuEngine", className);
    // A parameter count of -1 accepts any signature, so overloads of the name are not told apart.
    ScriptingMethod* method = klass != nullptr ? mono_class_get_method_from_name(klass, methodName, -1) : nullptr;
    if (method == nullptr)
        ScriptingLog(kLogModeError, 0, "Mono Class %s and method %s couldn't be found! This might lead to random crashes later on!",
                     className, methodName);
    return method;
}

// A listed name is answered from the image table, even with null when that assembly failed to
// load. Other names go to the runtime.
ScriptingClass* MonoManager::FindClassInAssembly(const char* className, const char* nameSpace, const char* assemblyName)
{
    MonoImage* image = nullptr;
    int index = GetAssemblyIndexFromAssemblyName(assemblyName);
    if (index >= 0)
        image = GetAssemblyImage(index);
    // mono_assembly_name_new parses the name (this runtime exports no mono_assembly_name_parse).
    else if (MonoAssemblyName* name = mono_assembly_name_new(assemblyName))
    {
        // Finds only assemblies that are already loaded; it does not load one.
        if (MonoAssembly* assembly = mono_assembly_loaded(name))
            image = mono_assembly_get_image(assembly);
        // The first call frees what the name holds and the second frees the structure itself, so
        // the order matters.
        mono_assembly_name_free(name);
        mono_free(name);
    }
    return image != nullptr ? mono_class_from_name(image, nameSpace, className) : nullptr;
}

// The whole name must match, including case and extension. The result is -1 if none does, which
// GetAssemblyImage turns into null.
int MonoManager::GetAssemblyIndexFromAssemblyName(const std::string& name) const
{
    for (size_t i = 0; i < m_AssemblyNames.size(); ++i)
    {
        if (name == m_AssemblyNames[i].c_str())
            return static_cast<int>(i);
    }
    return -1;
}

// The image must not be null, because entries that are not loaded are null and the first of them
// would match.
int MonoManager::GetAssemblyIndexFromImage(MonoImage* image) const
{
    for (size_t i = 0; i < m_LoadedImages.size(); ++i)
    {
        if (m_LoadedImages[i] == image)
            return static_cast<int>(i);
    }
    return -1;
}

MonoImage* MonoManager::GetAssemblyImage(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_LoadedImages.size())
        return nullptr;
    return m_LoadedImages[index];
}

MonoVTable* MonoManager::GetClassVTable(int classID) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (classID < 0 || static_cast<size_t>(classID) >= m_ClassIDToVTable.size())
        return nullptr;
    return m_ClassIDToVTable[classID];
}

MonoManager* GetMonoManagerPtr()
{
    GameManager* manager = FindGameManager(ManagerContext_MonoManager);
    // The class id is checked before the cast, so a manager of another class in this slot gives
    // null.
    return manager != nullptr && manager->GetClassID() == ClassID_MonoManager ? static_cast<MonoManager*>(manager) : nullptr;
}

// Usable only while the manager exists, since the pointer is not tested; GetMonoManagerPtr is for
// callers that cannot be sure.
MonoManager& MonoManagerInstance() { return *GetMonoManagerPtr(); }

// Allocates the object without running its constructor. Null comes back for an id out of range,
// for a class without a managed counterpart, and for every id before the first reload has
// published the table.
ScriptingObject* NewManagedObjectForClassID(int classID)
{
    if (classID < 0 || static_cast<size_t>(classID) >= gClassIDToVTableSize || gClassIDToVTable[classID] == nullptr)
        return nullptr;
    return mono_object_new_alloc_specific(gClassIDToVTable[classID]);
}

ScriptingMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (manager == nullptr)
        return nullptr;
    for (const char* nameSpace : { "TarnuEngine", "TarnuEditor", "TarnuEditorInternal" })
    {
        // The first namespace that has the class decides. If the class lacks the method the result
        // is null, and the later namespaces are not tried.
        if (ScriptingClass* klass = manager->FindClass(nameSpace, className))
            return mono_class_get_method_from_name(klass, methodName, -1);
    }
    return nullptr;
}

// Each early return leaves out as it was, so a caller can put a fallback text there beforehand.
void PostprocessStackTraceText(const char* text, std::string& out)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == nullptr || manager->GetCommonClasses().postprocessStacktrace == nullptr)
        return;
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    MonoBoolean simplify = 1;
    // Mono takes reference arguments as the object pointer and value types by address, hence the &
    // on simplify only.
    void* arguments[] = { NewManagedStringUTF8(text), &simplify };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(manager->GetCommonClasses().postprocessStacktrace->method, nullptr, arguments, &exception);
    if (exception != nullptr)
    {
        PrintToConsole("Failed to postprocess stacktrace\n");
        return;
    }
    out = ScriptingStringToEngineString(reinterpret_cast<MonoString*>(result)).c_str();
}
