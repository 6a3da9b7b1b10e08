#pragma once
// What the managed GameCenterPlatform's internal calls do: each starts its request on the service
// (or answers at once when Game Center is unavailable or the player is not signed in); the results
// come back by immediate calls and queued callbacks (GameCenterCallbackQueue).

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"

// Unavailable: "AuthenticateCallbackWrapper"(0) at once; already authenticated: (1) at once.
void GameCenterAuthenticate();
bool GameCenterIsAuthenticated();
// "" when unavailable or nobody is signed in.
std::string GameCenterLocalAlias();
std::string GameCenterLocalPlayerID();
bool GameCenterIsUnderage();
// The stored image when authenticated and one is stored; otherwise a new placeholder, stored.
ScriptingObject* GameCenterLocalPlayerImage();
// Not authenticated: "Must authenticate first" and "FriendsCallbackWrapper"(0) at once.
void GameCenterLoadFriends();
void GameCenterLoadUsers(const std::vector<std::string>& playerIDs);
void GameCenterLoadAchievementDescriptions();
void GameCenterLoadAchievements();
void GameCenterReportProgress(const std::string& identifier, double percent);
// Answers "TriggerResetAchievementCallback"(1, or 0 on error).
void GameCenterResetAchievements();
void GameCenterSetShowDefaultBanner(bool shows);
// Answers "ScoreCallbackWrapper"(1, or 0 on error).
void GameCenterReportScore(int64_t score, const std::string& category);
// The top score of all time (range 1, 1); answers "ScoreLoaderCallbackWrapper" with the records
// (an empty array on error).
void GameCenterLoadScores(const std::string& category);
void GameCenterShowAchievementsUI();
// An empty category: the service's defaults.
void GameCenterShowLeaderboardUI(const std::string& category, int timeScope);
