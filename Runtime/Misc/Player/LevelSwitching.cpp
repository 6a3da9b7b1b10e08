/*
 * Turns a level name or index into data file paths and replaces the running level with a loaded
 * one. ResolveLevelFiles does the first part, and PlayerFinishLoadingLevel the second, once the
 * new objects are waiting in their awake queue. The two parts share the loaded level index and the
 * list of kept ids. Kept objects survive the switch by carrying the do-not-save flag while the old
 * level is destroyed.
 */
#include "Runtime/Misc/Player/LevelSwitching.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/LevelIntegration.h"
#include "Runtime/Misc/LevelRandomGenerators.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/UnreadableDataFile.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Stays -1 until the first data load or level switch sets it.
int gLoadedLevelIndex = -1;
// Holds ids, not pointers, so an entry may outlive its object; CollectKeptObjects weeds such
// entries out at the next switch. An id registered twice is stored twice, which does no harm
// because the ids are gathered into a set.
dynamic_array<int> gKeepAcrossLoads(kMemDynamicArray);

std::string BuildPlayerLevelPath(const std::string& name)
{
    return "BuildPlayer-" + name;
}

// Sets the do-not-save flag on the object itself (not on a game object's components).
void SetDontSaveFlag(Object& object, bool set)
{
    int flags = object.GetHideFlags();
    object.Object::SetHideFlags(set ? flags | kDontSaveHideFlag : flags & ~kDontSaveHideFlag);
}

// The kept objects and everything they reference; drops the entries whose object is gone.
InstanceIDSet CollectKeptObjects()
{
    InstanceIDSet keep;
    for (size_t i = 0; i < gKeepAcrossLoads.size();)
    {
        if (Object* object = PPtr<Object>(gKeepAcrossLoads[i]).Resolve())
        {
            CollectReferencedIDs(*object, keep);
            ++i;
            continue;
        }
        // The last entry fills the gap and i stays put, so the moved entry is checked next. With
        // ids 5, 8, 9 and 5 gone, the list becomes 9, 8 and the loop goes on with 9. The order of
        // the list is not kept.
        gKeepAcrossLoads[i] = gKeepAcrossLoads.back();
        gKeepAcrossLoads.pop_back();
    }
    return keep;
}
}

void DontDestroyOnLoad(Object* object)
{
    if (object != nullptr)
        gKeepAcrossLoads.push_back(object->GetInstanceID());
}

const dynamic_array<int>& GetKeepAcrossLoads()
{
    return gKeepAcrossLoads;
}

bool IsBuildPlayerLevelKnown(const std::string& name)
{
    PersistentManager* manager = PersistentManagerInstance();
    return manager != nullptr && manager->InsertPathName(BuildPlayerLevelPath(name), false) != -1;
}

// The outputs are reset first, so a false result leaves both paths empty and the index at -1. When
// an index is given, the name serves the error messages alone.
bool ResolveLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& assetsPath, int& resolvedIndex)
{
    levelPath.clear();
    assetsPath.clear();
    resolvedIndex = -1;
    BuildSettings* buildSettings = BuildSettingsInstance();
    if (index == -1)
    {
        // A build-player file wins over a build settings level of the same name. "Arena" gives
        // "BuildPlayer-Arena" and "BuildPlayer-Arena.sharedAssets", and the resolved index stays
        // -1 because such a level has no build index.
        if (IsBuildPlayerLevelKnown(name))
        {
            levelPath = BuildPlayerLevelPath(name);
            assetsPath = levelPath + ".sharedAssets";
            return true;
        }
        index = buildSettings != nullptr ? buildSettings->FindLevelIndex(name) : -1;
    }
    std::string path = buildSettings != nullptr ? buildSettings->GetLevelDataFile(index) : std::string();
    // A folder in place of the level file is the level's, and fails its load as unreadable.
    if (!path.empty() && (IsRegularFile(path) || IsDirectory(path)))
    {
        levelPath = path;
        resolvedIndex = index;
        // Level index 3 gives "sharedassets3.assets".
        assetsPath = FormatString("sharedassets%d.assets", index);
        return true;
    }
    // A known path without a file is reported as missing data; an empty path means that the build
    // settings have no such level, which gets the other message.
    if (!path.empty())
    {
        LogErrorString(FormatString("Level '%s' (%d) couldn't be loaded because its file '%s' is missing.", name.c_str(), index, path.c_str()));
        ReportMissingDataFile(path);
        return false;
    }
    LogErrorString(FormatString("Level '%s' (%d) couldn't be loaded because it has not been added to the build settings.\n"
                                "To add a level to the build settings use the menu File->Build Settings...",
                                name.c_str(), index));
    return false;
}

int GetLoadedLevelIndex()
{
    return gLoadedLevelIndex;
}

std::string GetLoadedLevelName()
{
    BuildSettings* buildSettings = BuildSettingsInstance();
    return buildSettings != nullptr ? buildSettings->GetLevelShortName(gLoadedLevelIndex) : std::string();
}

int GetLevelCount()
{
    BuildSettings* buildSettings = BuildSettingsInstance();
    return buildSettings != nullptr ? buildSettings->GetLevelCount() : 0;
}

bool IsLoadingLevel()
{
    return GetPreloadManager().HasPendingWork();
}

void ResetLevelStateForInitialData()
{
    gKeepAcrossLoads.clear();
    gLoadedLevelIndex = 0;
}

// The old level must be gone before the new one is integrated, because DestroyLevelObjects would
// otherwise meet the new objects as well. The kept objects are flagged just before that call and
// unflagged just after it.
void PlayerFinishLoadingLevel(int levelIndex, const std::string& levelPath, LoadedObjectAwakeQueue& loadedObjects)
{
    GetPlayerLoopHooks().HideOnScreenKeyboard();

    InstanceIDSet keep = CollectKeptObjects();
    dynamic_array<int> marked(kMemDynamicArray);
    for (int id : keep)
    {
        Object* object = PPtr<Object>(id).Resolve();
        // An object that already carries the flag is not recorded, so the loop after the
        // destruction does not strip a flag that was set for another reason.
        if (object != nullptr && (object->GetHideFlags() & kDontSaveHideFlag) == 0)
        {
            SetDontSaveFlag(*object, true);
            marked.push_back(id);
        }
    }

    DestroyLevelObjects();

    for (int id : marked)
    {
        // Resolved again by id, since the destruction in between may have taken the object.
        if (Object* object = PPtr<Object>(id).Resolve())
            SetDontSaveFlag(*object, false);
    }

    // Set before the integration, so that code run while the new objects awake already reads the
    // new index.
    gLoadedLevelIndex = levelIndex;
    IntegrateLevel(levelPath.c_str(), loadedObjects);
    // Sent after the integration, so that the new level's game objects hear it as well as the kept
    // ones.
    SendMessageToAllGameObjects(kOnLevelWasLoaded, MessageData::FromInt(levelIndex));
    ResetLevelRandomGenerators();
    if (TimeManager* time = TimeManagerInstance())
        time->OnLevelLoaded();
}
