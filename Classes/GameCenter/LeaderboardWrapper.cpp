/*
 * Shows the leaderboard screen from a wrapper that deletes itself when finished, so it must be
 * created with new.
 */
#include "Classes/GameCenter/LeaderboardWrapper.h"

#include "Classes/GameCenter/GameCenterSupport.h"

void LeaderboardWrapper::showLeaderboardUI(const std::string& category, int timeScope)
{
    GameCenterSupport::Get().Service().PresentLeaderboardScreen(category, timeScope, [this] { leaderboardViewControllerDidFinish(); });
}

void LeaderboardWrapper::leaderboardViewControllerDidFinish()
{
    delete this;
}
