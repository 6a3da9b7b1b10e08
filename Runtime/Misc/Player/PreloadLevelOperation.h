#pragma once
// The operations of the preload manager: loading a level (single, additive or the main data)
// with its shared assets, or only a shared-assets file; and collecting unused assets.

#include <string>

#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Utilities/dynamic_array.h"

enum LevelLoadType
{
    kLoadLevelSingle = 0,
    kLoadLevelAdditive = 1,
    kLoadMainData = 2,
    kLoadLevelAdditiveAsync = 5,
};

class PreloadLevelOperation : public PreloadManagerOperation
{
public:
    PreloadLevelOperation(const std::string& levelPath, const std::string& assetsPath, int levelIndex, int loadType,
                          bool mustFinishNextFrame);

    bool IsActivationAllowed() override { return m_ActivationAllowed.load(); }
    void SetActivationAllowed(bool allowed) override { m_ActivationAllowed.store(allowed); }

    void RunOnLoadingThread() override;
    void FinishOnMainThread() override;
    // A level (not an assets-only load) is integrated on the main thread.
    bool NeedsMainThreadFinish() override { return !m_LevelPath.empty(); }
    bool MustFinishNextFrame() override { return m_MustFinishNextFrame; }
    void Abandon() override
    {
        m_Failed.store(true);
        PreloadManagerOperation::Abandon();
    }

    const std::string& GetLevelPath() const { return m_LevelPath; }
    const std::string& GetAssetsPath() const { return m_AssetsPath; }
    int GetLevelIndex() const { return m_LevelIndex; }
    int GetLoadType() const { return m_LoadType; }
    // The level or its shared assets could not be read: nothing was loaded and the level that was
    // loaded before stays (known once the operation is done).
    bool HasFailed() const { return m_Failed.load(); }

private:
    // False (logged once) when the level file, or a shared-assets file that is there, cannot be
    // opened whole (missing, truncated or corrupted).
    bool CanReadLoadFiles();
    // Main thread: the loaded objects join the scene as the load type says.
    void IntegrateLoadedLevel();
    // The level file's local ids that this load type reads, in file order.
    void CollectLevelObjects(dynamic_array<int32_t>& localIDs);

    std::atomic<bool> m_ActivationAllowed{true};
    std::atomic<bool> m_Failed{false};
    dynamic_array<int32_t> m_PreloadList;
    int m_LevelIndex;
    std::string m_LevelPath;
    std::string m_AssetsPath;
    int m_LoadType;
    bool m_MustFinishNextFrame;
    LoadedObjectAwakeQueue m_LoadedObjects;
};

class UnloadUnusedAssetsOperation : public PreloadManagerOperation
{
public:
    void RunOnLoadingThread() override {}
    void FinishOnMainThread() override;
    bool NeedsMainThreadFinish() override { return true; }
    bool MustFinishNextFrame() override { return false; }
};

// Queued operations, returned with the creator's reference.
PreloadLevelOperation* StartLevelLoad(const std::string& levelPath, const std::string& assetsPath, int levelIndex, int loadType,
                                      bool mustFinishNextFrame);
UnloadUnusedAssetsOperation* StartUnusedAssetUnload();
