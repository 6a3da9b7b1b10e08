#pragma once
// The service's leaderboard screen; the wrapper lives until the screen is finished.

#include <string>

class LeaderboardWrapper
{
public:
    // An empty category shows the service's defaults (no time scope applied).
    void showLeaderboardUI(const std::string& category, int timeScope);
    void leaderboardViewControllerDidFinish();
};
