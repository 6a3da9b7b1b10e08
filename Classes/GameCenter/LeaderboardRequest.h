#pragma once
// The native half of one managed GcLeaderboard: the query, whether it is loading, and the managed
// object (held by a GC handle while the request lives) to which the results go: "SetScores",
// "SetLocalScore", "SetMaxRange" and "SetTitle", then the queued "LeaderboardCallbackWrapper"(1);
// a failed load queues only "LeaderboardCallbackWrapper"(0). A request released while loading
// drops its results.

#include <memory>
#include <string>
#include <vector>

#include "Classes/GameCenter/GameCenterService.h"
#include "Runtime/Scripting/ScriptingTypes.h"

class LeaderboardRequest
{
public:
    static LeaderboardRequest* Create(ScriptingObject* leaderboard, const std::string& category, int from, int count, int playerScope,
                                      int timeScope);
    // The players' scores, ranks 1 to 10, player scope 0.
    static LeaderboardRequest* CreateForPlayers(ScriptingObject* leaderboard, const std::string& category, int timeScope,
                                                const std::vector<std::string>& playerIDs);
    // Releases the managed object and frees the request (the results of a running load are dropped).
    static void Release(LeaderboardRequest* request);

    void Load();
    bool IsLoading() const;
    const GameCenterLeaderboardQuery& GetQuery() const;

private:
    struct State;
    explicit LeaderboardRequest(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    std::shared_ptr<State> m_State;
};
