/*
 * Answers each request by calling its completion before the method returns, with an empty result
 * and one shared error. Nothing is queued or stored, so a caller must have its own state ready
 * before it makes the request.
 */
#include "Classes/GameCenter/UnavailableGameCenterService.h"

namespace
{
GameCenterErrorPtr NotAvailable()
{
    // Built on the first call and then shared: later failures hand out a pointer to the same
    // object instead of allocating another.
    static const GameCenterErrorPtr error = std::make_shared<GameCenterError>(
        GameCenterError{ kGameCenterErrorDomain, 1, "Game Center is not available on this system" });
    return error;
}
}

void UnavailableGameCenterService::AuthenticateLocalPlayer(Completion completion) { completion(NotAvailable()); }
void UnavailableGameCenterService::LoadLocalPlayerPhoto(ImageCompletion completion) { completion(nullptr, NotAvailable()); }

void UnavailableGameCenterService::LoadFriendIDs(std::function<void(std::vector<std::string>, GameCenterErrorPtr)> completion)
{
    // PlayerWrapper::loadFriends reacts to the empty ids, not to the error, and so clears the
    // friends and signals.
    completion({}, NotAvailable());
}

void UnavailableGameCenterService::LoadPlayers(const std::vector<std::string>&,
                                               std::function<void(std::vector<GameCenterPlayer>, GameCenterErrorPtr)> completion)
{
    // The error makes PlayerWrapper::loadUsers log and signal without touching the list.
    completion({}, NotAvailable());
}

void UnavailableGameCenterService::LoadPlayerPhoto(const std::string&, ImageCompletion completion) { completion(nullptr, NotAvailable()); }

void UnavailableGameCenterService::LoadAchievementDescriptions(
    std::function<void(std::vector<GameCenterAchievementDescription>, GameCenterErrorPtr)> completion)
{
    completion({}, NotAvailable());
}

void UnavailableGameCenterService::LoadAchievementImage(const std::string&, ImageCompletion completion)
{
    completion(nullptr, NotAvailable());
}

void UnavailableGameCenterService::LoadAchievements(std::function<void(std::vector<GameCenterAchievement>, GameCenterErrorPtr)> completion)
{
    completion({}, NotAvailable());
}

void UnavailableGameCenterService::ReportAchievement(const GameCenterAchievement&, Completion completion) { completion(NotAvailable()); }
void UnavailableGameCenterService::ResetAchievements(Completion completion) { completion(NotAvailable()); }
void UnavailableGameCenterService::ReportScore(int64_t, const std::string&, Completion completion) { completion(NotAvailable()); }

void UnavailableGameCenterService::LoadScores(const GameCenterLeaderboardQuery&,
                                              std::function<void(GameCenterLeaderboardResult, GameCenterErrorPtr)> completion)
{
    completion(GameCenterLeaderboardResult(), NotAvailable());
}

// No screens to show: they are closed at once.
void UnavailableGameCenterService::PresentAchievementsScreen(std::function<void()> finished) { finished(); }
// LeaderboardWrapper passes a callback that deletes the wrapper, so the wrapper is already gone
// when this returns and its caller must not touch it afterwards.
void UnavailableGameCenterService::PresentLeaderboardScreen(const std::string&, int, std::function<void()> finished) { finished(); }
