/*
 * Passes achievement requests to the Game Center service and brings the completions back to the
 * managed GameCenterPlatform. Data such as records, textures and arrays is handed over by direct
 * calls on the completion's thread, which must be attached to scripting first; plain signals go
 * through the callback queue instead. Loading and reporting share one cache of the player's
 * achievements, which lets a report that brings no progress be answered without a request.
 */
#include "Classes/GameCenter/AchievementWrapper.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/GameCenter/GameCenterManaged.h"
#include "Classes/GameCenter/GameCenterRecords.h"
#include "Classes/GameCenter/GameCenterSupport.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The exists flag tells a cache that was never filled from one filled with nothing: a player
// without achievements has an empty map and exists set, and no further load is started for a
// report.
struct AchievementCache
{
    RecursiveMutex mutex;
    bool exists = false;
    std::map<std::string, GameCenterAchievement> achievements;
};

AchievementCache& Cache()
{
    static AchievementCache* cache = new AchievementCache();
    return *cache;
}

// Replaces the whole content, so entries the service no longer returns disappear. If an identifier
// occurs twice, the later one stays.
void ReplaceCache(const std::vector<GameCenterAchievement>& achievements, bool printEach)
{
    AchievementCache& cache = Cache();
    RecursiveMutex::AutoLock lock(cache.mutex);
    cache.achievements.clear();
    for (const GameCenterAchievement& achievement : achievements)
    {
        if (printEach)
            PrintToConsole("Adding to cache %s - %f\n", achievement.identifier.c_str(), achievement.percentComplete);
        cache.achievements[achievement.identifier] = achievement;
    }
    cache.exists = true;
}

void QueueTriggerAchievementDescriptions()
{
    QueueGameCenterCallbackNoArgument("TriggerAchievementDescriptionCallback");
}

void SendProgress(const GameCenterAchievement& achievement)
{
    PrintToConsole("Reporting achievement %s, with %f\n", achievement.identifier.c_str(), achievement.percentComplete);
    // The answer is queued rather than called directly, so this completion needs no scripting
    // attach: 1 means the service took the report, 0 that it returned an error.
    GameCenterSupport::Get().Service().ReportAchievement(achievement, [](GameCenterErrorPtr error) {
        QueueGameCenterCallback("ProgressCallbackWrapper", error == nullptr ? 1 : 0);
    });
}
}

void ResetAchievementCache()
{
    AchievementCache& cache = Cache();
    RecursiveMutex::AutoLock lock(cache.mutex);
    // With exists cleared, the next report loads the achievements again before it compares
    // anything.
    cache.exists = false;
    cache.achievements.clear();
}

void AchievementWrapper::loadAchievementDescriptions()
{
    // The managed side is filled in a fixed order: the clear call with the new count, then the
    // records by index, then the images by the same index, and last the signal that everything has
    // come.
    GameCenterSupport::Get().Service().LoadAchievementDescriptions([](std::vector<GameCenterAchievementDescription> descriptions,
                                                                      GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        if (error != nullptr)
        {
            PrintToConsole("Failed to load achievement descriptions %s\n", error->description.c_str());
            // Both signals go into the same queue, which keeps their order, so the list is cleared
            // before the trigger arrives.
            QueueGameCenterCallback("ClearAchievementDescriptions", 0);
            return QueueTriggerAchievementDescriptions();
        }
        int32_t count = static_cast<int32_t>(descriptions.size());
        // Integers and records are passed by address, while managed objects such as the texture
        // below are passed as the pointer itself.
        void* clearArguments[] = { &count };
        CallGameCenterPlatform("ClearAchievementDescriptions", clearArguments);
        // With no images to wait for, nothing would ever count down to the signal, so it is sent
        // here.
        if (count == 0)
        {
            PrintToConsole("Achievement description loading was successful but none were returned\n");
            return QueueTriggerAchievementDescriptions();
        }
        // The record is passed as raw memory, so none is handed over when the layouts differ; the
        // images are still requested.
        for (int32_t i = 0; i < count && GameCenterRecordLayoutsMatch(); ++i)
        {
            GcAchievementDescriptionData record = MakeAchievementDescriptionData(descriptions[i]);
            int32_t index = i;
            void* arguments[] = { &record, &index };
            CallGameCenterPlatform("SetAchievementDescription", arguments);
        }
        // This request's images: the last one to come sends the signal.
        auto remaining = std::make_shared<std::atomic<int>>(count);
        for (int32_t i = 0; i < count; ++i)
        {
            GameCenterSupport::Get().Service().LoadAchievementImage(descriptions[i].identifier, [remaining, i](GameCenterImagePtr image,
                                                                                                             GameCenterErrorPtr imageError) {
                // An image may arrive on another thread, or after the outer completion has ended,
                // so the outer attach can't be relied on here.
                ScopedScriptingAttach attach;
                if (!attach.CanCall())
                    return;
                if (imageError != nullptr || image == nullptr)
                    PrintToConsole("Failed to load achievement image nr %d\n", i);
                else
                {
                    MonoObject* texture = TextureFromGameCenterImage(*image);
                    int32_t index = i;
                    void* arguments[] = { texture, &index };
                    CallGameCenterPlatform("SetAchievementDescriptionImage", arguments);
                }
                if (--*remaining == 0)
                    QueueTriggerAchievementDescriptions();
            });
        }
    });
}

void AchievementWrapper::loadAchievements()
{
    GameCenterSupport::Get().Service().LoadAchievements([](std::vector<GameCenterAchievement> achievements, GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        if (error != nullptr)
        {
            PrintToConsole("Failed to load achievements %s\n", error->description.c_str());
            // On an error the scripts still get their callback, with an empty array, and the cache
            // keeps what it had.
            achievements.clear();
        }
        else
        {
            PrintToConsole("Achievements loaded %d\n", static_cast<int>(achievements.size()));
            ReplaceCache(achievements, false);
        }
        void* arguments[] = { NewAchievementDataArray(achievements) };
        if (arguments[0] != nullptr)
            CallGameCenterPlatform("AchievementCallbackWrapper", arguments);
    });
}

void AchievementWrapper::reportProgress(double percent, const std::string& identifier)
{
    AchievementCache& cache = Cache();
    GameCenterAchievement report;
    {
        RecursiveMutex::AutoLock lock(cache.mutex);
        // The first report only starts a load; its completion fills the cache and calls this
        // method again, which then gets past this test. Should the load complete at once on this
        // thread, the recursive mutex lets both steps lock the cache again.
        if (!cache.exists)
        {
            GameCenterSupport::Get().Service().LoadAchievements([percent, identifier](std::vector<GameCenterAchievement> achievements,
                                                                                    GameCenterErrorPtr error) {
                if (error != nullptr)
                {
                    // The scripts hear of it: the report did not go out.
                    PrintToConsole("Failed to populate achievement cache\n");
                    return QueueGameCenterCallback("ProgressCallbackWrapper", 0);
                }
                ReplaceCache(achievements, true);
                reportProgress(percent, identifier);
            });
            return;
        }
        PrintToConsole("Looking for %s, cache count is %d\n", identifier.c_str(), static_cast<int>(cache.achievements.size()));
        auto found = cache.achievements.find(identifier);
        if (found != cache.achievements.end())
        {
            // With 40 in the cache, a report of 30 or 40 is answered with 0 and not sent, while 60
            // goes on. Once an entry has reached 100, nothing more is sent for it.
            if (found->second.percentComplete >= 100.0 || percent <= found->second.percentComplete)
            {
                PrintToConsole("Already reported %s\n", identifier.c_str());
                return QueueGameCenterCallback("ProgressCallbackWrapper", 0);
            }
            found->second.percentComplete = percent;
            // A copy, so that it can be sent after the lock is released; the entry's other fields
            // go along unchanged.
            report = found->second;
        }
        else
        {
            report.identifier = identifier;
            report.percentComplete = percent;
            GameCenterSupport& support = GameCenterSupport::Get();
            // The banner setting is applied only from system version 5.0 on; below that the
            // record's default stands.
            if (support.SystemVersionAtLeast("5.0"))
                report.showsCompletionBanner = support.ShowsDefaultBanner();
            cache.achievements[identifier] = report;
        }
    }
    SendProgress(report);
}

void AchievementWrapper::showAchievementsUI()
{
    // The completion calls back into this object, so it must have been made with new and must not
    // be deleted by its creator while the screen is up.
    GameCenterSupport::Get().Service().PresentAchievementsScreen([this] { achievementViewControllerDidFinish(); });
}

void AchievementWrapper::achievementViewControllerDidFinish()
{
    // Nothing may touch the wrapper after this, and a second call would be invalid.
    delete this;
}
