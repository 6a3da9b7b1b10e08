/*
 * Answers Game Center requests from data the test has set, without any network. A request
 * typically notes itself, copies its data, asks ErrorOf whether it should fail and passes a
 * closure to Complete. Complete calls the closure at once or, while completions are held, stores
 * it until RunHeld. Results are therefore fixed when the request is made: changing the lists or
 * the failing set afterwards does not alter a held answer.
 */
#include "Tests/Native/ScriptBridge/FakeGameCenterService.h"

#include <thread>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageCodecs.h"

// Each call encodes a new image, so callers share nothing. The width and height are set by hand
// and must agree with the buffer's size.
GameCenterImagePtr SmallPhoto()
{
    ImageBuffer buffer(2, 2, 5);
    dynamic_array<uint8_t> png;
    EncodeImageAsPNG(buffer, png);
    auto image = std::make_shared<GameCenterImage>();
    image->width = 2;
    image->height = 2;
    image->png.assign(png.begin(), png.end());
    return image;
}

// Null means success. The name must match an entry of the failing set exactly; "reset", for
// instance, gives code 3 and the text "reset failed".
GameCenterErrorPtr FakeGameCenterService::ErrorOf(const char* operation) const
{
    if (failing.count(operation) == 0)
        return nullptr;
    return std::make_shared<GameCenterError>(GameCenterError{ kGameCenterErrorDomain, 3, std::string(operation) + " failed" });
}

// The flag is read when the request is made; clearing it later does not release what is already
// held.
void FakeGameCenterService::Complete(std::function<void()> completion)
{
    if (holdCompletions)
        m_Held.push_back(std::move(completion));
    else
        completion();
}

void FakeGameCenterService::RunHeld(bool onThreads)
{
    std::vector<std::function<void()>> held;
    // The list is swapped out first because a completion may make a new request, which would
    // otherwise grow the vector during the loop. Such a request, if held, waits for the next
    // RunHeld.
    held.swap(m_Held);
    for (std::function<void()>& completion : held)
    {
        if (onThreads)
            std::thread(completion).join();
        else
            completion();
    }
}

// Success takes precedence over the failing set. Otherwise a listed "authenticate" gives code 3,
// and an unlisted one code 2, "cancelled".
void FakeGameCenterService::AuthenticateLocalPlayer(Completion completion)
{
    requests.push_back("authenticate");
    GameCenterErrorPtr error = authenticationSucceeds ? nullptr : ErrorOf("authenticate");
    if (authenticationSucceeds)
        authenticated = true;
    else if (error == nullptr)
        error = std::make_shared<GameCenterError>(GameCenterError{ kGameCenterErrorDomain, 2, "cancelled" });
    Complete([completion, error] { completion(error); });
}

// Leaves no entry in requests, and shares the "photo" failure with LoadPlayerPhoto, so failing one
// fails both.
void FakeGameCenterService::LoadLocalPlayerPhoto(ImageCompletion completion)
{
    GameCenterErrorPtr error = ErrorOf("photo");
    Complete([completion, error] { completion(error != nullptr ? nullptr : SmallPhoto(), error); });
}

// Does not consult the failing set: the answer is the friend list with a null error.
void FakeGameCenterService::LoadFriendIDs(std::function<void(std::vector<std::string>, GameCenterErrorPtr)> completion)
{
    requests.push_back("friendIDs");
    std::vector<std::string> ids = friendIDs;
    Complete([completion, ids] { completion(ids, nullptr); });
}

// Records just the number of ids, as in "players:3". The players come in the order of the ids; an
// unknown id is left out and a repeated one gives its player again.
void FakeGameCenterService::LoadPlayers(const std::vector<std::string>& ids,
                                        std::function<void(std::vector<GameCenterPlayer>, GameCenterErrorPtr)> completion)
{
    requests.push_back("players:" + std::to_string(ids.size()));
    std::vector<GameCenterPlayer> found;
    for (const std::string& id : ids)
    {
        for (const GameCenterPlayer& player : players)
            if (id == player.playerID)
                found.push_back(player);
    }
    GameCenterErrorPtr error = ErrorOf("players");
    // On failure the list is empty, even if players were found.
    Complete([completion, found, error] { completion(error != nullptr ? std::vector<GameCenterPlayer>() : found, error); });
}

void FakeGameCenterService::LoadPlayerPhoto(const std::string& id, ImageCompletion completion)
{
    requests.push_back("photo:" + id);
    GameCenterErrorPtr error = ErrorOf("photo");
    Complete([completion, error] { completion(error != nullptr ? nullptr : SmallPhoto(), error); });
}

void FakeGameCenterService::LoadAchievementDescriptions(
    std::function<void(std::vector<GameCenterAchievementDescription>, GameCenterErrorPtr)> completion)
{
    requests.push_back("descriptions");
    std::vector<GameCenterAchievementDescription> list = descriptions;
    GameCenterErrorPtr error = ErrorOf("descriptions");
    Complete([completion, list, error] { completion(error != nullptr ? std::vector<GameCenterAchievementDescription>() : list, error); });
}

// Succeeds for any identifier, with the same small picture; the failing set has no say here.
void FakeGameCenterService::LoadAchievementImage(const std::string& identifier, ImageCompletion completion)
{
    requests.push_back("image:" + identifier);
    Complete([completion] { completion(SmallPhoto(), nullptr); });
}

void FakeGameCenterService::LoadAchievements(std::function<void(std::vector<GameCenterAchievement>, GameCenterErrorPtr)> completion)
{
    requests.push_back("achievements");
    std::vector<GameCenterAchievement> list = achievements;
    GameCenterErrorPtr error = ErrorOf("achievements");
    Complete([completion, list, error] { completion(error != nullptr ? std::vector<GameCenterAchievement>() : list, error); });
}

void FakeGameCenterService::ReportAchievement(const GameCenterAchievement& achievement, Completion completion)
{
    // The cast drops the fraction, so 99.9 percent is recorded as 99.
    requests.push_back("reportAchievement:" + achievement.identifier + ":" + std::to_string(static_cast<int>(achievement.percentComplete)));
    GameCenterErrorPtr error = ErrorOf("reportAchievement");
    Complete([completion, error] { completion(error); });
}

void FakeGameCenterService::ResetAchievements(Completion completion)
{
    requests.push_back("reset");
    GameCenterErrorPtr error = ErrorOf("reset");
    Complete([completion, error] { completion(error); });
}

void FakeGameCenterService::ReportScore(int64_t value, const std::string& category, Completion completion)
{
    requests.push_back("reportScore:" + category + ":" + std::to_string(value));
    GameCenterErrorPtr error = ErrorOf("reportScore");
    Complete([completion, error] { completion(error); });
}

void FakeGameCenterService::LoadScores(const GameCenterLeaderboardQuery& query,
                                       std::function<void(GameCenterLeaderboardResult, GameCenterErrorPtr)> completion)
{
    // The whole query is kept in its own list instead of a text in requests, so a test can check
    // its fields.
    queries.push_back(query);
    GameCenterLeaderboardResult result = leaderboard;
    GameCenterErrorPtr error = ErrorOf("scores");
    Complete([completion, result, error] { completion(error != nullptr ? GameCenterLeaderboardResult() : result, error); });
}

// Unless completions are held, finished runs before this returns, as if the player had closed the
// screen at once; holding them keeps the screen open until RunHeld.
void FakeGameCenterService::PresentAchievementsScreen(std::function<void()> finished)
{
    requests.push_back("achievementsScreen");
    Complete(std::move(finished));
}

void FakeGameCenterService::PresentLeaderboardScreen(const std::string& category, int timeScope, std::function<void()> finished)
{
    requests.push_back("leaderboardScreen:" + category + ":" + std::to_string(timeScope));
    Complete(std::move(finished));
}
