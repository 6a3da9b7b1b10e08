#pragma once
// The platform's Game Center service as the back end uses it: the local player, players and their
// photos, achievements and their descriptions and images, scores and leaderboards, and the
// service's own screens. Every request completes through its completion function, on any thread,
// once. The installed service is the "not available" one unless a test installs its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct GameCenterError
{
    std::string domain;
    int code = 0;
    std::string description;
};
// Null means success.
typedef std::shared_ptr<const GameCenterError> GameCenterErrorPtr;
extern const char* const kGameCenterErrorDomain;

// A picture as the service hands it over: its size and PNG bytes.
struct GameCenterImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> png;
};
typedef std::shared_ptr<const GameCenterImage> GameCenterImagePtr;

struct GameCenterPlayer
{
    std::string alias;
    std::string playerID;
    bool isFriend = false;
};

struct GameCenterAchievementDescription
{
    std::string identifier;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int maximumPoints = 0;
};

struct GameCenterAchievement
{
    std::string identifier;
    double percentComplete = 0.0;
    bool completed = false;
    bool hidden = false;
    int32_t lastReportedDate = 0;  // seconds since 1970
    bool showsCompletionBanner = false;
};

struct GameCenterScore
{
    std::string category;
    int64_t value = 0;
    int32_t date = 0;  // seconds since 1970
    std::string formattedValue;
    std::string playerID;
    int rank = 0;
};

// What a leaderboard load asks for: a category, the players (none: everyone in the player scope),
// the range of ranks and the scopes.
struct GameCenterLeaderboardQuery
{
    std::string category;
    std::vector<std::string> playerIDs;
    int from = 1;
    int count = 10;
    int playerScope = 0;
    int timeScope = 2;
};

struct GameCenterLeaderboardResult
{
    std::vector<GameCenterScore> scores;
    std::shared_ptr<GameCenterScore> localPlayerScore;
    uint32_t maxRange = 0;
    std::string title;
};

class GameCenterService
{
public:
    typedef std::function<void(GameCenterErrorPtr)> Completion;
    typedef std::function<void(GameCenterImagePtr, GameCenterErrorPtr)> ImageCompletion;

    virtual ~GameCenterService() = default;

    // The service exists on this system, and the system's version ("6.1").
    virtual bool HasLocalPlayerClass() = 0;
    virtual std::string GetSystemVersion() = 0;

    virtual bool IsLocalPlayerAuthenticated() = 0;
    virtual std::string GetLocalPlayerAlias() = 0;
    virtual std::string GetLocalPlayerID() = 0;
    virtual bool IsLocalPlayerUnderage() = 0;
    virtual void AuthenticateLocalPlayer(Completion completion) = 0;
    virtual void LoadLocalPlayerPhoto(ImageCompletion completion) = 0;

    virtual void LoadFriendIDs(std::function<void(std::vector<std::string>, GameCenterErrorPtr)> completion) = 0;
    virtual void LoadPlayers(const std::vector<std::string>& playerIDs,
                             std::function<void(std::vector<GameCenterPlayer>, GameCenterErrorPtr)> completion) = 0;
    virtual void LoadPlayerPhoto(const std::string& playerID, ImageCompletion completion) = 0;

    virtual void LoadAchievementDescriptions(
        std::function<void(std::vector<GameCenterAchievementDescription>, GameCenterErrorPtr)> completion) = 0;
    virtual void LoadAchievementImage(const std::string& identifier, ImageCompletion completion) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<GameCenterAchievement>, GameCenterErrorPtr)> completion) = 0;
    virtual void ReportAchievement(const GameCenterAchievement& achievement, Completion completion) = 0;
    virtual void ResetAchievements(Completion completion) = 0;

    virtual void ReportScore(int64_t value, const std::string& category, Completion completion) = 0;
    virtual void LoadScores(const GameCenterLeaderboardQuery& query,
                            std::function<void(GameCenterLeaderboardResult, GameCenterErrorPtr)> completion) = 0;

    // The service's screens, modal; finished runs when the player closes them.
    virtual void PresentAchievementsScreen(std::function<void()> finished) = 0;
    // An empty category: the service's own defaults, no time scope applied.
    virtual void PresentLeaderboardScreen(const std::string& category, int timeScope, std::function<void()> finished) = 0;
};

// The installed service; null goes back to the "not available" one. Installing resets the
// back end's state (availability, the local player's image and the achievement cache).
GameCenterService& CurrentGameCenterService();
void SetGameCenterService(GameCenterService* service);
