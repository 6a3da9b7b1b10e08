/*
 * Runs the ordered start and shutdown of the engine's global services. InitializeEngine builds the
 * class and message registries and the manager slots, and InitializeEngineGraphics adds the job
 * scheduler, shader globals and default resources on top. CleanupEngine destroys all objects
 * through DestroyAllObjects while the services they use still exist, then takes those services
 * down. Subsystem work goes through the installed SubsystemHooks.
 */
#include "Runtime/Misc/Player/EngineInitialization.h"


#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/SoftwareCursor.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"

const char* const kEngineVersion = "2.6.4f1 (a3c61e08b52d)";

namespace
{
// Nothing sets this back, not even CleanupEngine, so later calls of InitializeEngineGraphics
// return at once.
bool gEngineGraphicsInitialized = false;

// The ids of all live objects, each looked up again (without loading) when visited.
template<class Visit>
void ForEachLiveObject(Visit visit)
{
    dynamic_array<int> ids(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_Object, &ids, 0);
    for (int id : ids)
    {
        // Visiting one object may destroy others from the list. When a root with three children is
        // destroyed, the children's ids find nothing and are skipped.
        if (Object* object = FindObjectWithInstanceID(id))
            visit(*object);
    }
}

bool DerivesFrom(const Object& object, int classID)
{
    return ClassRegistry::IsDerivedFrom(object.GetClassID(), classID);
}
}

bool InitializeEngine()
{
    RecordMainThread();
    // This also installs the engine hooks and gathers the class rows, so it precedes the registry
    // build and the use of the hooks below.
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    CreateMessageRegistry();
    ManagerTable::Instance().ResolveClassIDs();
    SubsystemHooks& hooks = GetSubsystemHooks();
    hooks.CreateTempRenderTexturePool();
    hooks.CreateScreenManager();
    hooks.CreateGUIState();
    // Runs last, so that class callbacks find the registries, manager slots, screen manager and
    // GUI state in place.
    RunClassInitializeCallbacks();
    return true;
}

bool InitializeEngineGraphics()
{
    if (gEngineGraphicsInitialized)
        return true;
    PrintToConsole("Initialize engine version: %s\n", kEngineVersion);
    CreateJobScheduler();
    SubsystemHooks& hooks = GetSubsystemHooks();
    hooks.InitializeShaderGlobals();
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
    InitializeDefaultResources();
    hooks.CreateFallbackErrorShader();
    gEngineGraphicsInitialized = true;
    return true;
}

void DestroyAllObjects()
{
    SubsystemHooks& hooks = GetSubsystemHooks();
    // Game objects go first, through the checked path, so they are deactivated and notified before
    // any lock is taken. This pass spares those with the do-not-save flag; the next one takes them
    // too, leaving persistent ones for the raw deletes.
    ForEachLiveObject([](Object& object) {
        if (DerivesFrom(object, ClassID_GameObject) && (object.GetRawFlags() & (kDontSaveFlagBit | kPersistentFlagBit)) == 0)
            DestroyObjectWithChecks(&object, false);
    });
    ForEachLiveObject([](Object& object) {
        if (DerivesFrom(object, ClassID_GameObject) && !object.IsPersistent())
            DestroyObjectWithChecks(&object, false);
    });

    // Detaching the managers below takes the persistent manager's lock, which comes before the map's.
    PersistentManager* persistentManager = PersistentManagerInstance();
    PersistentManagerLock persistentLock(persistentManager);
    ObjectMapLock lock;
    hooks.ClearTextLayoutCache();
    hooks.DestroyAllTempRenderTextures();
    hooks.ResetShaderStateCache();
    // From here objects are deleted without notices, under the map lock held above. Managers are
    // left out of both passes, so they outlive the objects that may use them.
    ForEachLiveObject([](Object& object) {
        if (!DerivesFrom(object, ClassID_GameManager) && (object.GetRawFlags() & kDontSaveFlagBit) == 0)
            DeleteObjectUnlocked(&object);
    });
    ForEachLiveObject([](Object& object) {
        if (!DerivesFrom(object, ClassID_GameManager))
            DeleteObjectUnlocked(&object);
    });
    ManagerTable& table = ManagerTable::Instance();
    // Managers go from the highest slot down to 1, and each slot is cleared so that the table
    // keeps no dangling pointer. Slot 0 is not visited; a manager still alive after the loop falls
    // to the unfiltered pass below.
    for (int slot = kManagerSlotCount - 1; slot >= 1; --slot)
    {
        GameManager* manager = table.Find(slot);
        if (manager == nullptr)
            continue;
        if (persistentManager != nullptr)
            persistentManager->DetachObjectFromFile(manager->GetInstanceID(), false);
        DeleteObjectUnlocked(manager);
        table.Set(slot, nullptr);
    }
    ForEachLiveObject([](Object& object) { DeleteObjectUnlocked(&object); });
    hooks.WaitForScreenshotThread();
}

void CleanupEngine()
{
    SubsystemHooks& hooks = GetSubsystemHooks();
    // Pending graphics work is finished before the objects it may use are deleted.
    if (hooks.HasGfxDevice())
        hooks.FinishAllGfxWork();
    hooks.ClearTextLayoutCache();
    DestroyAllObjects();
    FreeMessageDescriptorList();
    RunClassCleanupCallbacks();
    hooks.CleanupShaderGlobals();
    hooks.DestroyTempRenderTexturePool();
    hooks.DestroyGUIState();
    // After every object, so the meshes have released their vertex buffers.
    DestroyGfxDevice();
    DestroyJobScheduler();
    DestroySoftwareCursorState();
    hooks.DestroyScreenManager();
    // Last, so that listeners still receive what the earlier steps log.
    DestroyLogListeners();
}
