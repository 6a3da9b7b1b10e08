/*
 * Starts Game Center requests for the managed side and sends each outcome back by method name.
 * Requests go through the shared support instance to the installed service, or to the achievement,
 * player and leaderboard wrappers. Answers take two routes: an immediate call into the managed
 * platform class, or a queued callback carrying 1 or 0. Completions may run on another thread, so
 * those that build managed objects attach to the runtime first.
 */
#include "Classes/GameCenter/GameCenterOperations.h"

#include "Classes/GameCenter/AchievementWrapper.h"
#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/GameCenter/GameCenterManaged.h"
#include "Classes/GameCenter/GameCenterRecords.h"
#include "Classes/GameCenter/GameCenterSupport.h"
#include "Classes/GameCenter/LeaderboardWrapper.h"
#include "Classes/GameCenter/PlayerWrapper.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The call takes a value argument by address, so the array holds a pointer to the local, which
// stays alive until the call returns.
void AnswerAtOnce(const char* methodName, int32_t value)
{
    void* arguments[] = { &value };
    CallGameCenterPlatform(methodName, arguments);
}

// A null error means success, so it queues 1; any error object queues 0, whatever its code.
void QueueResult(const char* methodName, const GameCenterErrorPtr& error)
{
    QueueGameCenterCallback(methodName, error == nullptr ? 1 : 0);
}
}

// Answers at once where no request is needed. Otherwise success is answered after a player image
// has been stored, so managed code reacting to the 1 can already fetch it.
void GameCenterAuthenticate()
{
    GameCenterSupport& support = GameCenterSupport::Get();
    if (!support.IsAvailable())
        return AnswerAtOnce("AuthenticateCallbackWrapper", 0);
    if (support.IsAuthenticated())
        return AnswerAtOnce("AuthenticateCallbackWrapper", 1);
    support.Service().AuthenticateLocalPlayer([](GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        // Fetched again rather than captured: installing another service deletes the support
        // instance, and a reference kept from before the request would then dangle.
        GameCenterSupport& current = GameCenterSupport::Get();
        // Both conditions count: a request that ends without an error but leaves nobody signed in
        // is answered with 0 too, and logs an empty description.
        if (error != nullptr || !current.Service().IsLocalPlayerAuthenticated())
        {
            PrintToConsole("Failed to authenticate local user %s\n", error != nullptr ? error->description.c_str() : "");
            return QueueGameCenterCallback("AuthenticateCallbackWrapper", 0);
        }
        // Systems before 5.0 get the placeholder and their answer here, with no photo request.
        if (!current.SystemVersionAtLeast("5.0"))
        {
            PrintToConsole("User authenticated\n");
            current.SetPlayerImage(NewGameCenterPlaceholderImage());
            return QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        }
        PrintToConsole("User authenticated (>iOS5)\n");
        // The photo decides just the image, not the outcome: the sign-in has already succeeded, so
        // a photo error still leads to the answer 1.
        current.Service().LoadLocalPlayerPhoto([](GameCenterImagePtr image, GameCenterErrorPtr photoError) {
            // Attached anew because this completion may run later and on another thread, after the
            // outer attachment has ended.
            ScopedScriptingAttach attach;
            if (!attach.CanCall())
                return;
            GameCenterSupport::Get().SetPlayerImage(TextureFromLoadedPhoto(image, photoError));
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        });
    });
}

bool GameCenterIsAuthenticated()
{
    return GameCenterSupport::Get().IsAuthenticated();
}

std::string GameCenterLocalAlias()
{
    GameCenterSupport& support = GameCenterSupport::Get();
    return support.IsAvailable() ? support.Service().GetLocalPlayerAlias() : std::string();
}

std::string GameCenterLocalPlayerID()
{
    GameCenterSupport& support = GameCenterSupport::Get();
    return support.IsAvailable() ? support.Service().GetLocalPlayerID() : std::string();
}

bool GameCenterIsUnderage()
{
    GameCenterSupport& support = GameCenterSupport::Get();
    return support.IsAvailable() && support.Service().IsLocalPlayerUnderage();
}

// A stored image is ignored while nobody is signed in: the call then replaces it with a fresh
// placeholder, so a former player's photo is not shown. Storing the placeholder also keeps it
// alive through the support's GC handle.
ScriptingObject* GameCenterLocalPlayerImage()
{
    GameCenterSupport& support = GameCenterSupport::Get();
    ScriptingObject* stored = support.GetPlayerImage();
    if (support.IsAuthenticated() && stored != nullptr)
        return stored;
    ScriptingObject* placeholder = NewGameCenterPlaceholderImage();
    support.SetPlayerImage(placeholder);
    return placeholder;
}

void GameCenterLoadFriends()
{
    // This test is also false when Game Center is unavailable, so both cases give the same message
    // and answer.
    if (!GameCenterSupport::Get().IsAuthenticated())
    {
        PrintToConsole("Must authenticate first\n");
        return AnswerAtOnce("FriendsCallbackWrapper", 0);
    }
    PlayerWrapper::loadFriends();
}

void GameCenterLoadUsers(const std::vector<std::string>& playerIDs)
{
    PlayerWrapper::loadUsers(playerIDs, PlayerWrapper::kUsers);
}

void GameCenterLoadAchievementDescriptions() { AchievementWrapper::loadAchievementDescriptions(); }
void GameCenterLoadAchievements() { AchievementWrapper::loadAchievements(); }

void GameCenterReportProgress(const std::string& identifier, double percent)
{
    // The wrapper takes the percentage first, the reverse of this function's parameters.
    AchievementWrapper::reportProgress(percent, identifier);
}

void GameCenterResetAchievements()
{
    GameCenterSupport::Get().Service().ResetAchievements([](GameCenterErrorPtr error) {
        // The cache is cleared on success alone, and before the answer is queued, so managed code
        // that reacts to it does not meet the old progress. After an error the cached values stay.
        if (error == nullptr)
            ResetAchievementCache();
        QueueResult("TriggerResetAchievementCallback", error);
    });
}

void GameCenterSetShowDefaultBanner(bool shows)
{
    // The setting lives in the support instance, so installing another service puts it back to
    // false.
    GameCenterSupport::Get().SetShowsDefaultBanner(shows);
}

void GameCenterReportScore(int64_t score, const std::string& category)
{
    GameCenterSupport::Get().Service().ReportScore(score, category, [](GameCenterErrorPtr error) { QueueResult("ScoreCallbackWrapper", error); });
}

void GameCenterLoadScores(const std::string& category)
{
    GameCenterLeaderboardQuery query;
    query.category = category;
    query.from = 1;
    query.count = 1;
    query.timeScope = 2;
    GameCenterSupport::Get().Service().LoadScores(query, [](GameCenterLeaderboardResult result, GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        if (error != nullptr)
        {
            // A failure answers with no scores, not with records nobody filled.
            PrintToConsole("Failed to load scores %s\n", error->description.c_str());
            // The result was passed by value, so clearing it is local. The managed side still gets
            // its answer, as an array of length 0.
            result.scores.clear();
        }
        PrintLoadedScores(result.scores);
        // An array is a reference, so it is passed itself and not by address. It is null when the
        // record layouts differ, and then no call is made.
        void* arguments[] = { NewScoreDataArray(result.scores) };
        if (arguments[0] != nullptr)
            CallGameCenterPlatform("ScoreLoaderCallbackWrapper", arguments);
    });
}

void GameCenterShowAchievementsUI()
{
    (new AchievementWrapper())->showAchievementsUI();
}

void GameCenterShowLeaderboardUI(const std::string& category, int timeScope)
{
    (new LeaderboardWrapper())->showLeaderboardUI(category, timeScope);
}
