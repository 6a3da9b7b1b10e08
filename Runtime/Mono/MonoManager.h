#pragma once
// MonoManager: the global manager (class id 116) that owns the managed runtime on the engine
// side. It loads the script assemblies named in its serialized data, rebuilds the tables from
// engine class ids to managed classes and their vtables, and answers class and method lookups by
// name. Main thread only.

#include <string>
#include <vector>

#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Utilities/EngineString.h"

class WriteStreamTransfer;
class ReadStreamTransfer;
class ReferenceRemapTransfer;
class TypeTreeBuildTransfer;

// What an assembly reload asks of its neighbours; the player core installs it. Without one the
// steps are skipped.
class AssemblyReloadParticipants
{
public:
    virtual ~AssemblyReloadParticipants() = default;
    // Lets the preload manager finish its queue, then stops its loading thread and releases the
    // operations left.
    virtual void StopPreloading() = 0;
    // MonoBehaviour::ReleaseScriptInstance of a live behaviour.
    virtual void ReleaseScriptInstance(Object* behaviour) = 0;
};
void SetAssemblyReloadParticipants(AssemblyReloadParticipants* participants);

// One bit per entry of the assembly names.
typedef std::vector<bool> AssemblyLoadMask;

class MonoManager : public ScriptingManager, public IScriptingTypeProvider
{
public:
    static constexpr int kClassID = ClassID_MonoManager;

    enum ReloadResult
    {
        kAllAssembliesLoaded = 0,
        kFailedLoadingScriptAssemblies = 1,
        kEngineAssemblyMissing = 2,
    };

    MonoManager(MemoryLabel label, ObjectCreationMode mode);
    ~MonoManager() override;

    // Loads the assemblies of BuildAssemblyLoadMask; a listed one whose file is missing fails the
    // reload as one that does not load.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Entry 0 always; entry 1 never; later entries when their path names a file or a folder under
    // the working folder (a folder then fails to load, with its message).
    AssemblyLoadMask BuildAssemblyLoadMask() const;
    int ReloadAssembly(const AssemblyLoadMask& mask);
    // The ReloadResult of the last reload (kAllAssembliesLoaded before any).
    int GetLastReloadResult() const { return m_LastReloadResult; }
    void RebuildClassIDToScriptingClass() override;
    // Fills the common class table and gives StackTraceUtility the project folder.
    virtual void PostReloadSetup();

    // The core library first, then each loaded image in order.
    ScriptingClass* FindClass(const char* nameSpace, const char* name) override;
    // A class of namespace TarnuEngine in the engine assembly (entry 0).
    ScriptingClass* GetEngineClass(const char* name, bool quiet);
    ScriptingMethod* GetEngineMethod(const char* className, const char* methodName);
    // The assembly by its entry name, else by display name among the runtime's loaded assemblies.
    ScriptingClass* FindClassInAssembly(const char* className, const char* nameSpace, const char* assemblyName);

    // "Managed/" + entry name.
    std::string GetAssemblyPath(int index) const;
    int GetAssemblyIndexFromAssemblyName(const std::string& name) const;
    int GetAssemblyIndexFromImage(MonoImage* image) const;
    MonoImage* GetAssemblyImage(int index) const;
    MonoImage* GetEngineImage() const { return GetAssemblyImage(0); }

    const std::vector<EngineString>& GetAssemblyNames() const { return m_AssemblyNames; }
    // What the serialized data sets; for tools and tests that make the manager themselves.
    void SetAssemblyNames(const std::vector<EngineString>& names) { m_AssemblyNames = names; }

    // The vtable of the managed class of each class id, null where none.
    MonoVTable* GetClassVTable(int classID) const;

private:
    void LoadAssemblies(AssemblyLoadMask mask);
    void ClearAssemblyTables();
    // Pins the scripts to the invariant culture through the engine assembly's setup class.
    void UseInvariantCulture();

    std::vector<MonoImage*> m_LoadedImages;
    std::vector<EngineString> m_AssemblyNames;
    std::vector<MonoVTable*> m_ClassIDToVTable;
    int m_LastReloadResult = kAllAssembliesLoaded;
};

// The manager of ManagerTable slot 5, also the scripting manager (ScriptingManagerInstance); the
// second accessor gives null while the slot is empty.
MonoManager& MonoManagerInstance();
MonoManager* GetMonoManagerPtr();

// A managed object of the class registered for the class id, no constructor run; null when the
// class id has none.
ScriptingObject* NewManagedObjectForClassID(int classID);
// The method in the first of TarnuEngine, TarnuEditor, TarnuEditorInternal that has the class.
ScriptingMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName);
// StackTraceUtility.PostprocessStacktrace(text, true); `out` stays as it was when the call fails.
void PostprocessStackTraceText(const char* text, std::string& out);
