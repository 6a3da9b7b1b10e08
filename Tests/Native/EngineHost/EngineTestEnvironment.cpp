#include "Tests/Native/EngineHost/EngineTestEnvironment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/mono-gc.h>

#include "Runtime/Audio/Kit/OutputDriver.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ExportGenerated/RegistrationLists.h"
#include "Runtime/ExportGenerated/ScriptDownloads.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
bool gStarted = false;
bool gStartResult = false;
MonoManager* gMonoManager = nullptr;
int gReloadResult = -1;
}

bool PrepareManagedDataFolder(const std::string& dataFolder, const std::vector<std::string>& assemblyFiles)
{
    namespace fs = std::filesystem;
    const fs::path managed = fs::path(dataFolder) / "Managed";
    std::error_code error;
    fs::create_directories(managed, error);
    for (const std::string& assembly : assemblyFiles)
    {
        const fs::path target = managed / fs::path(assembly).filename();
        const fs::path staging = target.string() + "." + std::to_string(getpid()) + ".tmp";
        fs::copy_file(assembly, staging, fs::copy_options::overwrite_existing, error);
        if (!error)
            fs::rename(staging, target, error);
        if (error)
        {
            LogErrorString("Could not copy " + assembly + " into " + managed.string() + ": " + error.message());
            fs::remove(staging, error);
            return false;
        }
    }
    return true;
}

namespace
{
const char kMainDataName[] = "mainData";

// The main data's manager of that slot, when the data has one of that class.
void LoadDataFolderManager(PersistentManager& manager, int context, int classID)
{
    if (manager.GetClassIDInFile(kMainDataName, context + 1) != classID)
        return;
    if (Object* loaded = PPtr<Object>(manager.ResolveInstanceIDInFile(kMainDataName, context + 1)).Resolve())
        ManagerTable::Instance().Set(context, static_cast<GameManager*>(loaded));
}

// A data folder with a main data file lends tests its resources, shaders and tags: the file is read
// through a persistent manager of the working folder; its ResourceManager (local id 14) and, when
// it has them, its ScriptMapper (local id 5) and TagManager (local id 3, whose loading registers
// the data's own tags) fill their slots. The built-in resources, when given, are found under their
// library path as in the player.
void LoadDataFolderResources(const std::string& dataFolder, const std::string& builtinResourcesFile)
{
    if (!std::filesystem::is_regular_file(JoinPath(dataFolder, kMainDataName)))
        return;
    PersistentManager* manager = new PathNamePersistentManager(4);
    if (!builtinResourcesFile.empty())
    {
        manager->SetPathRemap("library/tarnu default resources", builtinResourcesFile);
        CreateDefaultResources();
        InitializeDefaultResources();
    }
    Object* resources = PPtr<Object>(manager->ResolveInstanceIDInFile(kMainDataName, ManagerContext_ResourceManager + 1)).Resolve();
    if (resources == nullptr || resources->GetClassID() != ClassID_ResourceManager)
    {
        LogErrorString("The data folder's " + std::string(kMainDataName) + " holds no ResourceManager");
        return;
    }
    ManagerTable::Instance().Set(ManagerContext_ResourceManager, static_cast<GameManager*>(resources));
    LoadDataFolderManager(*manager, ManagerContext_ScriptMapper, ClassID_ScriptMapper);
    LoadDataFolderManager(*manager, ManagerContext_TagManager, ClassID_TagManager);
}
}

// The player's manager knows the scripts its data lists; the test's manager takes the scripts the
// data folder's resources list (a script data object is made only for a class with a script).
void RegisterDataFolderScripts(ScriptingManager& scripting)
{
    auto* resources = static_cast<ResourceManager*>(ManagerTable::Instance().Find(ManagerContext_ResourceManager));
    if (resources == nullptr)
        return;
    // Only the scripts are loaded here: other resources load (and awake) when a test asks for them.
    PersistentManager* persistent = PersistentManagerInstance();
    for (auto& entry : resources->GetContainer())
    {
        int instanceID = entry.second.GetInstanceID();
        Object* object = FindObjectWithInstanceID(instanceID);
        if (object == nullptr && persistent != nullptr
            && ClassRegistry::IsDerivedFrom(persistent->GetClassIDOfInstance(instanceID), ClassID_MonoScript))
            object = entry.second.Resolve();
        if (object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_MonoScript))
            scripting.RegisterScript(object);
    }
}

template<class T>
void InstallGlobalManager(int slot)
{
    ManagerTable::Instance().Set(slot, static_cast<GameManager*>(ProduceObjectOfClass(T::kClassID, 0, kMemManager, CreationModeDefault)));
}

MonoImage* StartEngineWithScriptFixtures(const std::string& dataFolder, const std::string& engineAssembly, const std::string& fixtureAssembly)
{
    ERROR_RETURN_IF(!PrepareManagedDataFolder(dataFolder, { engineAssembly, fixtureAssembly }), "Could not stage the test assemblies", nullptr);
    EngineTestOptions options;
    options.dataFolder = dataFolder;
    // Entry 1 is never loaded by the manager; the fixtures are entry 2.
    options.assemblies = { "TarnuEngine.dll", "Unused.dll", LastPathComponent(fixtureAssembly) };
    ERROR_RETURN_IF(!StartEngineForManagedTests(options), "The engine did not start for the tests", nullptr);
    ERROR_RETURN_IF(GetTestReloadResult() != MonoManager::kAllAssembliesLoaded, "The test assemblies did not all load", nullptr);
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
    InstallGlobalManager<DelayedCallManager>(ManagerContext_DelayedCallManager);
    return GetTestMonoManager()->GetAssemblyImage(2);
}

void InstallFrameManagers()
{
    if (TimeManagerInstance() == nullptr)
        InstallGlobalManager<TimeManager>(ManagerContext_TimeManager);
    if (DelayedCallManagerInstance() == nullptr)
        InstallGlobalManager<DelayedCallManager>(ManagerContext_DelayedCallManager);
}

bool StartEngineForManagedTests(const EngineTestOptions& options)
{
    if (gStarted)
        return gStartResult;
    gStarted = true;

    RecordMainThread();
    RegisterAotModulesAndNatives(options.checkScriptNatives);
    // The working folder must be absolute: relative paths are resolved against it.
    std::string dataFolder = options.dataFolder;
    if (!IsAbsolutePath(dataFolder))
    {
        char* current = getcwd(nullptr, 0);
        dataFolder = JoinPath(current != nullptr ? current : "", dataFolder);
        free(current);
    }
    std::string managed = JoinPath(dataFolder, "Managed");
    std::vector<std::string> paths = { managed };
    paths.insert(paths.end(), options.searchFolders.begin(), options.searchFolders.end());
    ERROR_RETURN_IF(!InitializeScriptingRuntime(paths, managed), "   mono intialization failed", false);

    RegisterAllNativeClasses();
    InitializeClassRegistry();
    CreateMessageRegistry();
    CreateTransferNameConversions();
    ManagerTable::Instance().ResolveClassIDs();
    RunClassInitializeCallbacks();
    SetWorkingFolder(dataFolder);
    // The physics settings with their defaults, so that tests cast rays against a real scene.
    ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));
    // The audio manager on the machine's output (the no-sound output without a sound card, or
    // when no sound is wanted).
    if (!options.soundOutput)
        AudioKit::SetDriverEnumerator([] { return AudioKit::DriverList(); });
    ManagerTable::Instance().Set(ManagerContext_AudioManager, CreateDefaultManager(ClassID_AudioManager));
    // The built-in tags and layers, as a loaded tag manager registers them; cameras made by scripts
    // register with a render manager.
    RegisterDefaultTagsAndLayers();
    ManagerTable::Instance().Set(ManagerContext_RenderManager, CreateDefaultManager(ClassID_RenderManager));
    // The clock scripts read (real time since start-up, frame times).
    ManagerTable::Instance().Set(ManagerContext_TimeManager, CreateDefaultManager(ClassID_TimeManager));
    // Keys, buttons, the pointer and the default axes, which tests inject input into.
    ManagerTable::Instance().Set(ManagerContext_InputManager, CreateDefaultManager(ClassID_InputManager));
    if (options.loadDataFolderResources)
        LoadDataFolderResources(dataFolder, options.builtinResourcesFile);
    // OnGUI behaviours register with the GUI dispatcher, as in the player.
    InitializeGUI();

    // The player loads the manager from its data; the test makes it with the given names.
    gMonoManager = static_cast<MonoManager*>(ProduceObjectOfClass(ClassID_MonoManager, 0, kMemManager, CreationModeDefault));
    ERROR_RETURN_IF(gMonoManager == nullptr, "Could not make the MonoManager", false);
    std::vector<EngineString> names;
    for (const std::string& name : options.assemblies)
        names.emplace_back(name.c_str());
    gMonoManager->SetAssemblyNames(names);
    gReloadResult = gMonoManager->ReloadAssembly(gMonoManager->BuildAssemblyLoadMask());
    RegisterDataFolderScripts(*gMonoManager);
    gStartResult = true;
    return true;
}

MonoManager* GetTestMonoManager() { return gMonoManager; }
int GetTestReloadResult() { return gReloadResult; }

void FinalizeUnreachableManagedObjects()
{
    // Finalizers may drop the last references to further objects.
    for (int pass = 0; pass < 3; ++pass)
    {
        mono_gc_collect(mono_gc_max_generation());
        mono_gc_invoke_finalizers();
    }
}

void FinalizeAllManagedObjects()
{
    // The runtime's finalizer thread runs them, as for a domain that unloads; the records they
    // release are queued for this thread.
    mono_domain_finalize(mono_get_root_domain(), static_cast<uint32_t>(-1));
    GetMainThreadReleaseQueue().Drain();
}

void StopEngineForManagedTests()
{
    CleanupScriptingRuntime();
    ReleaseScriptDownloads();
}
