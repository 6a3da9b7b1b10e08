#pragma once
// Whether a battle result a client reports is plausible for the stage and the role: the client
// computes hits, damage, score and stars itself, so the server accepts a win only when its time,
// damage, kills and stars could have happened. Bounded from above (no more than the time allows)
// and from below (a win has killed what it must, and the time allowed the damage that takes).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tools/GameServer/BattleTables.h"

namespace gameserver
{

struct ReportedResult
{
    bool won = false;
    int32_t seconds = 0;
    int32_t stars = 0;
    int32_t chain = 0;    // the longest run of hits
    int64_t damage = 0;   // the role's own damage dealt; 0: not counted (the game's client sends 0)
    int32_t score = 0;
    std::map<int32_t, int32_t> kills;  // monster kind -> count
};

// The seconds each monster of a stage takes at least (a sweep's run takes as long).
constexpr int32_t kMinSecondsPerMonster = 2;

// The most one blow of a role of that level takes from a target of its level and defence: the
// attack, a critical's most (1.3 times) and a penetration's halved defence where the level
// difference leaves them a chance, and never below the least blow.
int64_t BlowDamage(int32_t level, int32_t targetLevel, int64_t defence);
// The role's most damage a second over the targets one blow reaches.
int64_t DamageReachPerSecond(const Fighter& fighter);
// The same against a single target.
int64_t DamageReachPerSecondOnOne(const Fighter& fighter);
// The least time the fighters together take to strike down one target of that life.
int64_t LeastKillMs(const std::vector<Fighter>& fighters, int64_t life, int32_t targetLevel, int64_t defence);
// The least time the fighters take to strike down the waves: each wave comes after the one before
// it is down (its walk and entrance), and each blow reaches every monster of the wave.
int64_t LeastStageMs(const std::vector<MonsterWave>& waves, const std::vector<Fighter>& fighters);
int32_t MinimumSeconds(const CopyRule& copy);
// The stars a score earns under the thresholds of the stage's win condition.
int32_t StarsForScore(int32_t winCondition, int32_t score);
// The best score the time, the chain and the kills allow under the stage's win condition; the
// client scores each family of win conditions by its own formula.
int64_t ScoreReach(int32_t winCondition, int32_t seconds, int32_t chain, int32_t kills);

// Empty when the result is plausible; otherwise why not. elapsedMs is the server's own measure of
// the battle, slackSeconds what the client's clock may run ahead of it.
std::string CheckStageResult(const CopyRule& copy, const Fighter& fighter,
                             const ReportedResult& result, int64_t elapsedMs, int32_t slackSeconds);
// A room or challenge result carries only its time (measured by the server) and damage.
std::string CheckDamage(const Fighter& fighter, int64_t damage, int64_t elapsedMs, int32_t minSeconds);
// The same against a reach per second of its own (a team's, the sum of its members').
std::string CheckDamageWithinReach(int64_t reachPerSecond, int64_t damage, int64_t elapsedMs, int32_t minSeconds);
// Whether the life a win had to take (its monsters', its opponent's) fits in what the reach deals
// in the time: empty when it does.
std::string CheckLifeWithinReach(int64_t reachPerSecond, int64_t life, int64_t elapsedMs);
// Whether the time is at least the least the win takes: empty when it is.
std::string CheckLeastTime(int64_t leastMs, int64_t elapsedMs);
// A room's win as its host's end tells it: every monster of the stage's waves killed, in no less
// time than the room's fighters take for them.
std::string CheckRoomWin(const CopyRule& stage, int32_t kills, const std::vector<Fighter>& fighters, int64_t elapsedMs);
// A walk guard's win as its report tells it: a kill at least, its kills' waves (in the report's
// order) struck down by the fighter in no less time.
std::string CheckGuardWin(const std::vector<MonsterWave>& kills, const Fighter& fighter, int64_t elapsedMs);
// A team's win as its time-up report tells it: the AI side's losses, all of them within the
// fighters' reach in the time, and the greatest taken by their blows on one foe after the walk to it.
std::string CheckTeamWin(const std::vector<int64_t>& losses, const std::vector<Fighter>& fighters, int64_t elapsedMs,
                         int32_t minSeconds);

} // namespace gameserver
