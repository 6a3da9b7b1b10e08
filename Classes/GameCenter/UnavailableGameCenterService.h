/*
 * Implements the whole service interface with fixed answers and requests that fail straight away,
 * so calling code can use it like a working service. The class has no fields, which means that no
 * request can change what a later query returns.
 */
#pragma once
// The service on a system without Game Center: no local player class, nobody authenticated, and
// every request fails at once with a "not available" error.

#include "Classes/GameCenter/GameCenterService.h"

class UnavailableGameCenterService : public GameCenterService
{
public:
    bool HasLocalPlayerClass() override { return false; }
    // Lower than the "5.0" that PlayerWrapper::processUsers asks for before it loads photos.
    std::string GetSystemVersion() override { return "0"; }
    // Stays false after AuthenticateLocalPlayer as well, since that only reports an error.
    bool IsLocalPlayerAuthenticated() override { return false; }
    std::string GetLocalPlayerAlias() override { return std::string(); }
    std::string GetLocalPlayerID() override { return std::string(); }
    bool IsLocalPlayerUnderage() override { return false; }
    // A request must still run its completion although it can't succeed: PlayerWrapper, for one,
    // sends its finished signal from there.
    void AuthenticateLocalPlayer(Completion completion) override;
    void LoadLocalPlayerPhoto(ImageCompletion completion) override;
    void LoadFriendIDs(std::function<void(std::vector<std::string>, GameCenterErrorPtr)> completion) override;
    void LoadPlayers(const std::vector<std::string>& playerIDs,
                     std::function<void(std::vector<GameCenterPlayer>, GameCenterErrorPtr)> completion) override;
    void LoadPlayerPhoto(const std::string& playerID, ImageCompletion completion) override;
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
    // `finished` has to run even though no screen appears, because LeaderboardWrapper frees itself
    // in it.
    void PresentLeaderboardScreen(const std::string& category, int timeScope, std::function<void()> finished) override;
};
