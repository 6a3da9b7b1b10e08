// Runtime set-up, engine start and the first data load.

#include "Runtime/Misc/Player/PlayerStartup.h"

#include <cstdlib>

#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/SendHardwareStatistics.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/Player/PlayerAssemblyReload.h"
#include "Runtime/Misc/Player/PlayerRuntimeState.h"
#include "Runtime/Misc/Player/PreloadLevelOperation.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
constexpr int kPersistentManagerCachedBlocks = 2;
const char* const kMainDataName = "mainData";
const char* const kBuiltinResourcePath = "library/tarnu default resources";

// These lines only register the pairs: the create functions run from RunRuntimeInitCallbacks, the
// destroy functions from RunRuntimeCleanupCallbacks.
REGISTER_RUNTIME_INIT_CLEANUP(TransferNameConversions, CreateTransferNameConversions, DestroyTransferNameConversions);
REGISTER_RUNTIME_INIT_CLEANUP(DefaultResources, CreateDefaultResources, DestroyDefaultResources);

void ReleaseStaticsAtExit()
{
    PlayerReleaseStatics();
}
}

void PlayerStartRuntime()
{
    PlayerRuntimeState& state = GetPlayerRuntimeState();
    // A repeated call returns here, which also keeps the exit handler from being registered twice.
    if (state.runtimeInitialized)
        return;
    RecordMainThread();
    state.runtimeInitialized = true;
    // Has to precede the init callbacks, which may allocate.
    InitializeMemoryForThread();
    RunRuntimeInitCallbacks();
    std::atexit(ReleaseStaticsAtExit);
}

bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder)
{
    // Checked before anything is created, so a missing data file leaves nothing to undo.
    if (!IsRegularFile(JoinPath(dataFolder, kMainDataName)))
    {
        PrintToConsole("No mainData file was found, quitting player!\n");
        return false;
    }
    // The pointer is not stored here: the new manager is reached through PersistentManagerInstance
    // from the next lines on, and PlayerShutdown deletes it.
    new PathNamePersistentManager(kPersistentManagerCachedBlocks);
    SetWorkingFolder(dataFolder);
    // The built-in resources lie under the application folder, not the data folder, so their path
    // is redirected before anything is read.
    PersistentManagerInstance()->SetPathRemap(kBuiltinResourcePath, JoinPath(applicationFolder, "Data/tarnu default resources"));

    if (!InitializeEngine())
    {
        PrintToConsole("PlayerInitEngineNoGraphics: InitializeEngine failed\n");
        return false;
    }
    // Must be in place before the global managers load, because script assemblies are loaded along
    // with them.
    InstallPlayerAssemblyReloadParticipants();
    // An empty string means success. This reads only the first part of the managers;
    // PlayerInitEngineGraphics loads the rest from the same file once graphics are up.
    std::string error = PreloadGlobalManagers(kMainDataName);
    if (!error.empty())
    {
        PrintToConsole("PlayerInitEngineNoGraphics settings: %s\n", error.c_str());
        // Which file failed: the managers' slots are read from the main data alone.
        PrintToConsole("PlayerInitEngineNoGraphics: the global game managers could not be read from the data file '%s'\n", kMainDataName);
        return false;
    }
    return true;
}

bool PlayerInitEngineGraphics()
{
    if (!InitializeEngineGraphics())
    {
        PrintToConsole("PlayerInitEngineGraphics: InitializeEngineGraphics failed\n");
        return false;
    }
    SendHardwareStatistics(); // the start-up's SendHardwareStatsReport step
    std::string error = PlayerLoadGlobalManagers(kMainDataName);
    if (!error.empty())
    {
        PrintToConsole("PlayerInitEngineGraphics: %s\n", error.c_str());
        return false;
    }
    // The managers can load without an error while an assembly is missing, so the MonoManager is
    // asked separately. The engine assembly comes first, which gives the more basic failure its
    // own message.
    if (IsEngineAssemblyMissing())
    {
        PrintToConsole("PlayerInitEngineGraphics: the engine assembly could not be loaded\n");
        return false;
    }
    if (IsScriptAssemblyMissing())
    {
        PrintToConsole("PlayerInitEngineGraphics: the script assemblies could not be loaded\n");
        return false;
    }
    return true;
}

bool PlayerLoadInitialData()
{
    ResetLevelStateForInitialData();
    // Nothing has been loaded yet, so the manager collection gets an empty queue.
    LoadedObjectAwakeQueue noLoadedObjects;
    CollectLevelGameManagers(noLoadedObjects);

    PreloadLevelOperation* operation = StartLevelLoad(kMainDataName, "sharedassets0.assets", 0, kLoadMainData, true);
    // Runs the queued load to its end before returning, so HasFailed below reports a final result.
    GetPreloadManager().FinishAllOperations();
    // Read before Release, after which the operation must no longer be touched.
    const bool loaded = !operation->HasFailed();
    operation->Release();

    // The clocks restart after the load, so the time it took does not count towards the first
    // frame. This happens after a failed load too.
    if (TimeManager* time = TimeManagerInstance())
        time->ResetClocks();
    return loaded;
}
