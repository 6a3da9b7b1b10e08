#pragma once
// A Game Center service for tests: an available system of a chosen version with a local player,
// friends, players, achievements and their descriptions, scores and photos set by the test, errors
// on request, and every request recorded. Completions run at once unless the test holds them,
// then on RunHeld (in order), optionally each on a thread of its own.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/GameCenter/GameCenterService.h"

class FakeGameCenterService : public GameCenterService
{
public:
    std::string version = "6.0";
    bool authenticated = false;
    bool authenticationSucceeds = true;
    std::string alias = "Ada";
    std::string playerID = "G:1";
    bool underage = false;
    std::vector<std::string> friendIDs;
    std::vector<GameCenterPlayer> players;
    std::vector<GameCenterAchievementDescription> descriptions;
    std::vector<GameCenterAchievement> achievements;
    GameCenterLeaderboardResult leaderboard;
    // Operations that fail: "authenticate", "players", "photo", "descriptions", "achievements",
    // "reportAchievement", "reset", "reportScore", "scores".
    std::set<std::string> failing;
    bool holdCompletions = false;

    // What was asked: "reportAchievement:<id>:<percent>", "reportScore:<category>:<value>", ...
    std::vector<std::string> requests;
    std::vector<GameCenterLeaderboardQuery> queries;

    // Runs the held completions in order; on threads of their own (joined) when asked.
    void RunHeld(bool onThreads = false);
    size_t HeldCount() const { return m_Held.size(); }

    bool HasLocalPlayerClass() override { return true; }
    std::string GetSystemVersion() override { return version; }
    bool IsLocalPlayerAuthenticated() override { return authenticated; }
    std::string GetLocalPlayerAlias() override { return alias; }
    std::string GetLocalPlayerID() override { return playerID; }
    bool IsLocalPlayerUnderage() override { return underage; }
    void AuthenticateLocalPlayer(Completion completion) override;
    void LoadLocalPlayerPhoto(ImageCompletion completion) override;
    void LoadFriendIDs(std::function<void(std::vector<std::string>, GameCenterErrorPtr)> completion) override;
    void LoadPlayers(const std::vector<std::string>& playerIDs,
                     std::function<void(std::vector<GameCenterPlayer>, GameCenterErrorPtr)> completion) override;
    void LoadPlayerPhoto(const std::string& id, ImageCompletion completion) override;
    void LoadAchievementDescriptions(
        std::function<void(std::vector<GameCenterAchievementDescription>, GameCenterErrorPtr)> completion) override;
    void LoadAchievementImage(const std::string& identifier, ImageCompletion completion) override;
    void LoadAchievements(std::function<void(std::vector<GameCenterAchievement>, GameCenterErrorPtr)> completion) override;
    void ReportAchievement(const GameCenterAchievement& achievement, Completion completion) override;
    void ResetAchievements(Completion completion) override;
    void ReportScore(int64_t value, const std::string& category, Completion completion) override;
    void LoadScores(const GameCenterLeaderboardQuery& query,
                    std::function<void(GameCenterLeaderboardResult, GameCenterErrorPtr)> completion) override;
    void PresentAchievementsScreen(std::function<void()> finished) override;
    void PresentLeaderboardScreen(const std::string& category, int timeScope, std::function<void()> finished) override;

private:
    GameCenterErrorPtr ErrorOf(const char* operation) const;
    void Complete(std::function<void()> completion);

    std::vector<std::function<void()>> m_Held;
};

// A 2 x 2 PNG picture.
GameCenterImagePtr SmallPhoto();
