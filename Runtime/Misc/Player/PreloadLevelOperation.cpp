/*
 * Reads a level and its shared assets on the loading thread, then joins them to the scene on the
 * main thread. The reading half checks that the files open, gathers the ids to load, loads the
 * listed assets and then the level objects, and leaves the latter in m_LoadedObjects. The
 * finishing half hands that queue to the integration routine of the load type and marks the
 * operation done. The halves of a level load do not overlap, because the preload manager starts
 * the second when the first has returned, so the lists they share need no lock of their own.
 */
#include "Runtime/Misc/Player/PreloadLevelOperation.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/GarbageCollectSharedAssets.h"
#include "Runtime/Misc/LevelIntegration.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PreloadData.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr float kLoadedBeforeActivation = 0.9f;

// Lightmap settings are tested first and kept for every load type. Other level managers are kept
// when the level replaces the scene (types 0 and 2) but dropped for additive loads (1 and 5), so
// the managers of the running level stay in force. Global managers are dropped, and all remaining
// classes are kept.
bool KeepsLevelObject(int classID, int loadType)
{
    if (classID == ClassID_LightmapSettings)
        return true;
    if (ClassRegistry::IsDerivedFrom(classID, ClassID_LevelGameManager))
        return loadType == kLoadLevelSingle || loadType == kLoadMainData;
    return !ClassRegistry::IsDerivedFrom(classID, ClassID_GlobalGameManager);
}
}

PreloadLevelOperation::PreloadLevelOperation(const std::string& levelPath, const std::string& assetsPath, int levelIndex, int loadType,
                                             bool mustFinishNextFrame)
    : m_PreloadList(kMemDynamicArray), m_LevelIndex(levelIndex), m_LevelPath(levelPath), m_AssetsPath(assetsPath), m_LoadType(loadType),
      m_MustFinishNextFrame(mustFinishNextFrame), m_LoadedObjects(kMemDynamicArray)
{
}

bool PreloadLevelOperation::CanReadLoadFiles()
{
    PersistentManager& manager = *PersistentManagerInstance();
    PersistentManagerLock lock(&manager);
    for (const std::string* path : { &m_AssetsPath, &m_LevelPath })
    {
        // An empty path means that the load does not use that file.
        if (path->empty() || manager.GetSerializedFile(*path) != nullptr)
            continue;
        // A level may come without shared assets; a level file is always needed.
        if (path == &m_AssetsPath && !IsRegularFile(manager.RemapToAbsolutePath(*path)))
            continue;
        LogErrorString(FormatString("Level %d couldn't be loaded because the file '%s' could not be read (it is truncated or corrupted).",
                                    m_LevelIndex, path->c_str()));
        return false;
    }
    return true;
}

void PreloadLevelOperation::CollectLevelObjects(dynamic_array<int32_t>& localIDs)
{
    PersistentManager& manager = *PersistentManagerInstance();
    PersistentManagerLock lock(&manager);
    SerializedFile* file = manager.GetSerializedFile(m_LevelPath);
    if (file == nullptr)
        return;
    dynamic_array<int32_t> all(kMemDynamicArray);
    file->GetLoadableLocalIDs(all);
    for (int32_t localID : all)
    {
        if (KeepsLevelObject(file->GetClassID(localID), m_LoadType))
            localIDs.push_back(localID);
    }
}

void PreloadLevelOperation::RunOnLoadingThread()
{
    // A failed check returns before anything is loaded. The level path is still set, so the main
    // thread half runs all the same, skips the integration and marks the operation done.
    if (!m_LevelPath.empty() && !CanReadLoadFiles())
    {
        m_Failed.store(true);
        m_Progress.store(kLoadedBeforeActivation);
        return;
    }
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    if (hooks.HasProceduralMaterialSystem())
        hooks.BeginProceduralMaterialLoad();
    PersistentManager& manager = *PersistentManagerInstance();

    if (!m_AssetsPath.empty())
    {
        // The object with local id 1 is used as the asset list if it proves to be a PreloadData;
        // otherwise the list stays empty.
        Object* object = ResolveInstanceIDFromAnyThread(manager.ResolveInstanceIDInFile(m_AssetsPath, 1));
        if (object != nullptr && object->GetClassID() == ClassID_PreloadData)
        {
            for (const PPtr<Object>& asset : static_cast<PreloadData*>(object)->m_Assets)
                m_PreloadList.push_back(asset.GetInstanceID());
        }
    }

    dynamic_array<int32_t> levelLocalIDs(kMemDynamicArray);
    if (!m_LevelPath.empty())
        CollectLevelObjects(levelLocalIDs);

    // The loads write to this plain float, and it is copied to the atomic m_Progress between them,
    // so other threads see progress move in steps.
    float progressValue = 0.0f;
    LoadProgress progress;
    progress.output = &progressValue;
    progress.scale = kLoadedBeforeActivation;
    progress.total = static_cast<float>(m_PreloadList.size() + levelLocalIDs.size());
    // The manager's threaded loads are the background loads (LoadObjectsInBackground,
    // LoadFileInBackground); its integration wait is WaitUntilActivated and its awake queue the
    // activation lists (TakeActivationLists).
    manager.LoadObjectsThreaded(m_PreloadList.data(), static_cast<int>(m_PreloadList.size()), &progress);
    m_Progress.store(progressValue);

    if (!m_LevelPath.empty())
    {
        if (!m_AssetsPath.empty())
            manager.LoadFileCompletelyThreaded(m_AssetsPath, nullptr, nullptr, -1, false, &progress);
        m_Progress.store(progressValue);
        manager.AllowIntegrationAndWait();
        {
            // The lock spans both the load and the extraction, so no other thread that takes it
            // can get at the manager's queue before the level's objects have moved to
            // m_LoadedObjects.
            PersistentManagerLock lock(&manager);
            dynamic_array<int32_t> instanceIDs(kMemDynamicArray);
            instanceIDs.resize_uninitialized(levelLocalIDs.size());
            manager.LoadFileCompletelyThreaded(m_LevelPath, levelLocalIDs.data(), instanceIDs.data(), static_cast<int>(levelLocalIDs.size()),
                                               true, &progress);
            manager.ExtractAwakeQueue(m_LoadedObjects);
        }
        hooks.WaitForLoadingProceduralMaterials(progress);
        // A level rests at 0.9 until the main thread has integrated it, which may take long if
        // activation is not allowed yet.
        m_Progress.store(kLoadedBeforeActivation);
    }
    else
    {
        manager.AllowIntegrationAndWait();
        hooks.WaitForLoadingProceduralMaterials(progress);
        // An assets-only load ends here, since NeedsMainThreadFinish is false for it. Progress is
        // set before the done flag, so whoever sees the operation done also reads 1.
        m_Progress.store(1.0f);
        m_Done.store(true);
    }
}

void PreloadLevelOperation::FinishOnMainThread()
{
    GetPlayerLoopHooks().IntegratePendingTextureUploads();
    if (!m_LevelPath.empty())
    {
        // After a failure the integration alone is skipped; the clean-up and the done flag below
        // must still happen, or a caller waiting on IsDone would wait forever.
        if (!m_Failed.load())
            IntegrateLoadedLevel();
    }
    else if (PersistentManager* manager = PersistentManagerInstance())
        manager->IntegrateAllThreadedObjects();   // ActivateAllWaitingObjects

    m_PreloadList.clear();
    m_LoadedObjects.ClearAll();
    m_Progress.store(1.0f);
    m_Done.store(true);
}

void PreloadLevelOperation::IntegrateLoadedLevel()
{
    switch (m_LoadType)
    {
    case kLoadLevelSingle:
        PlayerFinishLoadingLevel(m_LevelIndex, m_LevelPath, m_LoadedObjects);
        break;
    case kLoadLevelAdditive:
    case kLoadLevelAdditiveAsync:
        IntegrateAdditiveLevel(m_LevelPath.c_str(), m_LoadedObjects);
        break;
    case kLoadMainData:
        IntegrateMainDataLevel(m_LoadedObjects);
        break;
    // Any other value, such as 3, integrates nothing, yet the operation still completes.
    default:
        break;
    }
}

void UnloadUnusedAssetsOperation::FinishOnMainThread()
{
    // The loading thread is waiting for this operation meanwhile, so the manager reads no other
    // operation's files during the collection.
    CollectUnusedAssets(true);
    m_Progress.store(1.0f);
    m_Done.store(true);
}

PreloadLevelOperation* StartLevelLoad(const std::string& levelPath, const std::string& assetsPath, int levelIndex, int loadType,
                                      bool mustFinishNextFrame)
{
    PreloadLevelOperation* operation = new PreloadLevelOperation(levelPath, assetsPath, levelIndex, loadType, mustFinishNextFrame);
    // Enqueue takes a reference of its own, so the operation outlives a caller that releases the
    // returned one early.
    GetPreloadManager().Enqueue(*operation);
    return operation;
}

UnloadUnusedAssetsOperation* StartUnusedAssetUnload()
{
    UnloadUnusedAssetsOperation* operation = new UnloadUnusedAssetsOperation();
    GetPreloadManager().Enqueue(*operation);
    return operation;
}
