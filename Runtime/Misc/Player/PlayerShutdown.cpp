// The quit request, shutdown and the final release of statics.

#include "Runtime/Misc/Player/PlayerStartup.h"

#include "Runtime/ExportGenerated/ScriptDownloads.h"

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Streaming/DownloadCache.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Player/PlayerRuntimeState.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

bool PreparePlayerQuit(bool force)
{
    // Without player settings there is no game to ask, so the quit is granted at once.
    if (FindGameManager(ManagerContext_PlayerSettings) == nullptr)
        return true;
    InputManager* input = InputManagerInstance();
    // The flag is raised before scripts hear of the quit, so a handler can lower it again. A
    // lowered flag cancels the quit below, unless it is forced.
    if (input != nullptr)
        input->SetQuitRequested(true);
    SendMessageToAllGameObjects(kOnApplicationQuit, MessageData());
    if (!force && input != nullptr && !input->GetQuitRequested())
        return false;

    // From here on the quit can no longer be refused, so the steps that cannot be undone start
    // only now.
    if (GameManager* network = FindGameManager(ManagerContext_NetworkManager))
        network->OnPlayerQuit();
    if (GameManager* masterServer = FindGameManager(ManagerContext_MasterServerInterface))
        masterServer->OnPlayerQuit();

    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.ApplyCursorVisibility(true);
    hooks.SetPointerInside(false);
    hooks.ApplyCursorLock(false);
    hooks.PermitCursorLock(false);
    StopPreloadManager();
    return true;
}

bool PlayerShutdown(bool fullCleanup, bool force)
{
    PlayerRuntimeState& state = GetPlayerRuntimeState();
    // Written directly instead of through ChangePlayerPauseState, so scripts get no pause message.
    // A refused quit sets the state to running, whatever it was before.
    state.pauseState = kPlayerPausedInBackground;
    if (!PreparePlayerQuit(force))
    {
        state.pauseState = kPlayerRunning;
        return false;
    }
    DestroyPreloadManager();
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.SavePlayerPrefs();
    if (fullCleanup)
    {
        // A screenshot still being written has to finish before the engine is taken down.
        WaitForScreenshotWrite();
        CleanupEngine();
        ClearDownloadCacheManager();
        // Comes after CleanupEngine, so the scripting runtime still exists while the engine is
        // being cleaned up.
        CleanupScriptingRuntime();
        ReleaseScriptDownloads();
    }
    hooks.ResetPlatformInput();
    // Ends the life of the manager that PlayerInitEngineNoGraphics created with new; if none
    // exists, deleting null does nothing.
    delete PersistentManagerInstance();
    return true;
}

void PlayerReleaseStatics()
{
    PlayerRuntimeState& state = GetPlayerRuntimeState();
    // Makes a second call harmless, for instance the exit handler running after an explicit
    // release.
    if (!state.runtimeInitialized)
        return;
    state.runtimeInitialized = false;
    RunRuntimeCleanupCallbacks();
    ClearWorkingFolder();
    // Memory goes last, since the cleanup callbacks may still free blocks.
    GetMemorySystem().ReleaseDeferredFreeQueue();
    CleanupMemoryForThread();
}
