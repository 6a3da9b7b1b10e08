#pragma once
// The records the back end hands to the managed side, laid out as the managed structures of
// TarnuEngine.SocialPlatforms.GameCenter declare them on 64 bits. The managed field offsets are
// checked against these layouts once, when the back end starts; while they differ, no record is
// written (logged).

#include <cstdint>
#include <vector>

#include "Classes/GameCenter/GameCenterService.h"
#include "Runtime/Scripting/ScriptingTypes.h"

struct GcUserProfileData
{
    MonoString* userName;
    MonoString* userID;
    int32_t isFriend;
    MonoObject* image;
};

struct GcAchievementDescriptionData
{
    MonoString* identifier;
    MonoString* title;
    MonoObject* image;
    MonoString* achievedDescription;
    MonoString* unachievedDescription;
    int32_t hidden;
    int32_t points;
};

struct GcAchievementData
{
    MonoString* identifier;
    double percentCompleted;
    int32_t completed;
    int32_t hidden;
    int32_t lastReportedDate;
};

struct GcScoreData
{
    MonoString* category;
    int32_t valueLow;
    int32_t valueHigh;
    int32_t date;
    MonoString* formattedValue;
    MonoString* playerID;
    int32_t rank;
};

// Every managed record's size and field offsets equal the structures above (checked once;
// mismatches logged).
bool GameCenterRecordLayoutsMatch();

// Records on the caller's stack (the collector scans it) for one call.
GcUserProfileData MakeUserProfileData(const GameCenterPlayer& player, MonoObject* image);
GcAchievementDescriptionData MakeAchievementDescriptionData(const GameCenterAchievementDescription& description);
GcScoreData MakeScoreData(const GameCenterScore& score);

// "Nr <i>: <player> - <formatted value> - <category>" for each loaded score.
void PrintLoadedScores(const std::vector<GameCenterScore>& scores);

// Managed arrays of records; null when the layouts differ.
MonoArray* NewAchievementDataArray(const std::vector<GameCenterAchievement>& achievements);
MonoArray* NewScoreDataArray(const std::vector<GameCenterScore>& scores);
