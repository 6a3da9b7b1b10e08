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
// A stage fought may go faster, as one blow reaches several monsters: a report is refused below a
// second a monster.
constexpr int32_t kFastestSecondsPerMonster = 1;

// The role's attack from its level, times its basic attacks and its skills per second, over the
// targets one blow reaches.
int64_t DamageReachPerSecond(int32_t level, const std::vector<SkillRule>& skills);
// The same against a single target (a challenge's opponent).
int64_t DamageReachPerSecondOnOne(int32_t level, const std::vector<SkillRule>& skills);
int32_t MinimumSeconds(const CopyRule& copy);
// The stars a score earns under the thresholds of the stage's win condition.
int32_t StarsForScore(int32_t winCondition, int32_t score);
// The best score the time, the chain and the kills allow under the stage's win condition; the
// client scores each family of win conditions by its own formula.
int64_t ScoreReach(int32_t winCondition, int32_t seconds, int32_t chain, int32_t kills);

// Empty when the result is plausible; otherwise why not. elapsedMs is the server's own measure of
// the battle, slackSeconds what the client's clock may run ahead of it.
std::string CheckStageResult(const CopyRule& copy, int32_t level, const std::vector<SkillRule>& skills,
                             const ReportedResult& result, int64_t elapsedMs, int32_t slackSeconds);
// A room or challenge result carries only its time (measured by the server) and damage.
std::string CheckDamage(int32_t level, const std::vector<SkillRule>& skills, int64_t damage, int64_t elapsedMs,
                        int32_t minSeconds);
// The same against a reach per second of its own (a team's, the sum of its members').
std::string CheckDamageWithinReach(int64_t reachPerSecond, int64_t damage, int64_t elapsedMs, int32_t minSeconds);
// Whether the life a win had to take (its monsters', its opponent's) fits in what the reach deals
// in the time: empty when it does.
std::string CheckLifeWithinReach(int64_t reachPerSecond, int64_t life, int64_t elapsedMs);
// A room's win as its host's end tells it: every monster of the stage's waves killed, their life
// within the room's reach in the time.
std::string CheckRoomWin(const CopyRule& stage, int32_t kills, int64_t reachPerSecond, int64_t elapsedMs);

} // namespace gameserver
