/*
 * Brings a loaded scene into the running player. The three integration paths each register the
 * queued objects, then close the scene file and awake the queue through FinishLevelFile; they
 * differ in what surrounds that. The first scene destroys the existing level managers beforehand,
 * a replacing scene ends with the clean-up in FinishLevelLoad, and an added scene merges its
 * lightmaps into the current settings. That merge reads the queue's buckets again after the awake,
 * so it depends on the entries still being there.
 */
#include "Runtime/Misc/LevelIntegration.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GarbageCollectSharedAssets.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
enum { kGameManagerBucket = 0, kSceneBucket = 3, kScriptBucket = 5 };
// Lightmap indices 254 and 255 are the two special values (none and temporary).
constexpr int kFirstSpecialLightmapIndex = 254;

// Supplies the names for the mode warning. A mode outside 0 to 3 yields an empty name instead of
// reading past the table: 1 gives "Dual Lightmaps", 4 gives "".
const char* LightmapsModeName(int mode)
{
    static const char* const kNames[] = { "Single Lightmaps", "Dual Lightmaps", "Directional Lightmaps", "RNM" };
    return mode >= 0 && mode < 4 ? kNames[mode] : "";
}

// Steps 5 to 7 of the first scene's integration, shared with every replacing scene.
void RunAfterLevelIntegration()
{
    // Each of the three is skipped when absent. Both users call this after the queue has been
    // awoken, so the scene's objects are in place by then.
    if (GameManager* physics = ManagerTable::Instance().Find(ManagerContext_PhysicsManager))
        physics->PostLoadAwake(kDefaultAwakeFromLoad);
    if (DelayedCallManager* delayedCalls = DelayedCallManagerInstance())
        delayedCalls->Update(kAfterLoadingCompleted);
    if (QualitySettings* quality = QualitySettingsInstance())
        quality->ApplyCurrentLevel(-1, false);
}
}

void FinishLevelFile(const char* path, LoadedObjectAwakeQueue& queue)
{
    // With no persistent manager there is no stream to unload, so the queue awakes its own
    // objects, sorted by id.
    if (PersistentManager* manager = PersistentManagerInstance())
    {
        if (!manager->IsMemoryStream(path))
            manager->UnloadStream(path);
        manager->PostLoadAwakeQueue(queue);
    }
    else
        queue.AwakeAllSortedByID(kDidLoadThreaded);
}

void IntegrateMainDataLevel(LoadedObjectAwakeQueue& queue)
{
    // The ids are gathered before anything is destroyed, and all of this comes before
    // RegisterObjects, so that the managers arriving with the scene are not taken for old ones.
    dynamic_array<int> levelManagers(kMemDynamicArray);
    CollectLevelManagerIDs(levelManagers);
    for (int id : levelManagers)
        DestroyObjectWithChecks(FindObjectWithInstanceID(id), false);
    queue.RegisterObjects();
    CollectLevelGameManagers(queue);
    FinishLevelFile("mainData", queue);
    RunAfterLevelIntegration();
}

void IntegrateLevel(const char* path, LoadedObjectAwakeQueue& queue)
{
    queue.RegisterObjects();
    CollectLevelGameManagers(queue);
    FinishLevelFile(path, queue);
    FinishLevelLoad();
}

void IntegrateAdditiveLevel(const char* path, LoadedObjectAwakeQueue& queue)
{
    queue.RegisterObjects();
    FinishLevelFile(path, queue);
    MergeLoadedLightmapSettings(queue);
}

void FinishLevelLoad()
{
    SubsystemHooks& hooks = GetSubsystemHooks();
    CollectUnusedAssets(true);
    hooks.ClearTextLayoutCache();
    hooks.ClearGUILayoutCaches();
    hooks.ReleaseAllRenderTextureSurfaces();
    hooks.InvalidateGfxStateCache();
    hooks.CollectManagedHeap();
    hooks.ParticleSystemStartFrameUpdate();
    hooks.ParticleSystemFinishFrameUpdate();
    hooks.UpdateAllParticleEmitters();
    hooks.PrepareSceneForCulling();
    RunAfterLevelIntegration();
}

void MergeLoadedLightmapSettings(LoadedObjectAwakeQueue& queue)
{
    Object* loaded = nullptr;
    for (const LoadedObjectAwakeQueue::Entry& entry : queue.GetBucket(kGameManagerBucket))
    {
        if (entry.object != nullptr && entry.object->GetClassID() == ClassID_LightmapSettings)
        {
            loaded = entry.object;
            break;
        }
    }
    if (loaded == nullptr)
        return;

    SubsystemHooks& hooks = GetSubsystemHooks();
    Object* current = ManagerTable::Instance().Find(ManagerContext_LightmapSettings);
    // Merging needs a current settings object other than the loaded one and at least one loaded
    // lightmap; otherwise the loaded indices stay as they are.
    if (current != nullptr && current != loaded && hooks.GetLightmapCount(*loaded) > 0)
    {
        int currentMode = hooks.GetLightmapsMode(*current);
        int loadedMode = hooks.GetLightmapsMode(*loaded);
        if (currentMode != loadedMode)
        {
            std::string message = FormatString("The loaded level has a different lightmaps mode than the current one. Current: %s. Loaded: %s. Will use: %s.",
                                               LightmapsModeName(currentMode), LightmapsModeName(loadedMode), LightmapsModeName(currentMode));
            WriteLogEntry(message.c_str(), 0, "", __LINE__, kLogModeScriptWarning, 0, 0);
        }
        // The offset is the current lightmap count, so the indices have to move before the append.
        // With 3 current and 2 loaded lightmaps, loaded index 1 becomes 4; after the append the
        // count would be 5 and the index would come out as 6, past the end.
        OffsetLoadedLightmapIndices(queue);
        hooks.AppendLightmaps(*current, *loaded);
    }
    DestroyObjectWithChecks(loaded, false);
}

void OffsetLoadedLightmapIndices(LoadedObjectAwakeQueue& queue)
{
    SubsystemHooks& hooks = GetSubsystemHooks();
    Object* current = ManagerTable::Instance().Find(ManagerContext_LightmapSettings);
    int offset = current != nullptr ? hooks.GetLightmapCount(*current) : 0;
    if (offset == 0)
        return;

    for (const LoadedObjectAwakeQueue::Entry& entry : queue.GetBucket(kSceneBucket))
    {
        if (entry.object == nullptr || !ClassRegistry::IsDerivedFrom(entry.object->GetClassID(), ClassID_Renderer))
            continue;
        int index = hooks.GetLightmapIndex(*entry.object);
        // The special values pass through unchanged, since shifting them would turn them into
        // something else.
        if (index < kFirstSpecialLightmapIndex)
            hooks.SetLightmapIndex(*entry.object, index + offset);
    }

    DefaultResources* resources = GetDefaultResources();
    Object* terrainScript = resources != nullptr ? resources->Find(ClassID_MonoScript, "Terrain") : nullptr;
    int terrainScriptID = terrainScript != nullptr ? terrainScript->GetInstanceID() : 0;
    ScriptingServices* scripting = GetScriptingServices();
    // Behaviours are not renderers, so the loop above does not reach them. Those whose script is
    // "Terrain" get the offset as a message and shift their own indices.
    for (const LoadedObjectAwakeQueue::Entry& entry : queue.GetBucket(kScriptBucket))
    {
        if (entry.object == nullptr || entry.object->GetClassID() != ClassID_MonoBehaviour || scripting == nullptr)
            continue;
        Object* script = scripting->GetBehaviourScript(*static_cast<Tarnu::Component*>(entry.object));
        if (script == nullptr || script->GetInstanceID() != terrainScriptID)
            continue;
        MessageData data = MessageData::FromInt(offset);
        SendMessageToObject(entry.object, kShiftLightmapIndex, data);
    }
}
