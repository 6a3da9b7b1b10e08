#include "Tools/GameServer/BattleCheck.h"

#include <algorithm>

#include "Tools/GameServer/RoleStrength.h"

namespace gameserver
{

namespace
{

// Basic attacks: two blows a second at the full attack.
constexpr int64_t kBasicPercentPerSecond = 200;
// An area blow or skill strikes this many monsters at once at most.
constexpr int64_t kTargetsAtOnce = 5;
// The hits a second a chain can grow by.
constexpr int64_t kHitsPerSecond = 10;
// The score of the copies, which are won by their kills: the reference time, the points of a second
// left, of a hit of the chain and of a kill, and the star thresholds.
constexpr int64_t kReferenceSeconds = 120;
constexpr int64_t kPointsPerSecond = 5;
constexpr int64_t kPointsPerChainHit = 1;
constexpr int64_t kPointsPerKill = 4;
constexpr int32_t kThreeStarScore = 500;
constexpr int32_t kTwoStarScore = 250;
constexpr int64_t kLowestScore = 100;
constexpr int32_t kMostStars = 3;

} // namespace

int64_t DamageReachPerSecond(int32_t level, const std::vector<SkillRule>& skills)
{
    int64_t attack = RoleAttack(level);
    // Percent of the attack per 1000 seconds, so that short cooldowns keep their fraction.
    int64_t permille = kBasicPercentPerSecond * 1000;
    for (const SkillRule& skill : skills)
        if (skill.percent > 0)
            permille += (100 + int64_t(skill.percent)) * 1000 * 1000 / std::max(100, skill.cooldownMs);
    return attack * permille / (100 * 1000) * kTargetsAtOnce;
}

int32_t MinimumSeconds(const CopyRule& copy)
{
    int32_t monsters = 0;
    for (const auto& entry : copy.monsters)
        monsters += entry.second;
    return monsters * kMinSecondsPerMonster;
}

int32_t StarsForScore(int32_t score)
{
    if (score >= kThreeStarScore)
        return 3;
    return score < kTwoStarScore ? 1 : 2;
}

int64_t ScoreReach(int32_t seconds, int32_t chain, int32_t kills)
{
    int64_t left = kReferenceSeconds - std::min<int64_t>(seconds, kReferenceSeconds);
    // The client's score less the hits it took, which only lower it.
    int64_t reach = left * kPointsPerSecond + int64_t(chain) * kPointsPerChainHit + int64_t(kills) * kPointsPerKill;
    return std::max(reach, kLowestScore);
}

std::string CheckDamage(int32_t level, const std::vector<SkillRule>& skills, int64_t damage, int64_t elapsedMs,
                        int32_t minSeconds)
{
    return CheckDamageWithinReach(DamageReachPerSecond(level, skills), damage, elapsedMs, minSeconds);
}

std::string CheckDamageWithinReach(int64_t reachPerSecond, int64_t damage, int64_t elapsedMs, int32_t minSeconds)
{
    if (damage < 0)
        return "negative damage " + std::to_string(damage);
    if (elapsedMs < int64_t(minSeconds) * 1000)
        return "over after " + std::to_string(elapsedMs) + " ms, the least is " + std::to_string(minSeconds) + " s";
    int64_t reach = reachPerSecond * (elapsedMs + 999) / 1000;
    if (damage > reach)
        return "damage " + std::to_string(damage) + " beyond the reach of " + std::to_string(reach);
    return "";
}

std::string CheckStageResult(const CopyRule& copy, int32_t level, const std::vector<SkillRule>& skills,
                             const ReportedResult& result, int64_t elapsedMs, int32_t slackSeconds)
{
    if (result.seconds < 0 || result.chain < 0 || result.score < 0)
        return "negative time, chain or score";
    if (int64_t(result.seconds) * 1000 > elapsedMs + int64_t(slackSeconds) * 1000)
        return "claims " + std::to_string(result.seconds) + " s after " + std::to_string(elapsedMs) + " ms";
    int32_t minSeconds = MinimumSeconds(copy);
    if (result.seconds < minSeconds)
        return "won in " + std::to_string(result.seconds) + " s, the stage takes " + std::to_string(minSeconds) + " s at least";
    int32_t killed = 0;
    for (const auto& kill : result.kills)
    {
        auto wave = copy.monsters.find(kill.first);
        if (wave == copy.monsters.end())
            return "killed monster " + std::to_string(kill.first) + ", which is not in the stage";
        if (kill.second < 0 || kill.second > wave->second)
            return "killed " + std::to_string(kill.second) + " of monster " + std::to_string(kill.first) + ", the waves hold " +
                   std::to_string(wave->second);
        killed += kill.second;
    }
    std::string damage = CheckDamage(level, skills, result.damage, int64_t(result.seconds) * 1000, 0);
    if (!damage.empty())
        return damage;
    if (result.chain > int64_t(result.seconds) * kHitsPerSecond)
        return "a chain of " + std::to_string(result.chain) + " in " + std::to_string(result.seconds) + " s";
    if (result.score > ScoreReach(result.seconds, result.chain, killed))
        return "score " + std::to_string(result.score) + " beyond the " + std::to_string(ScoreReach(result.seconds, result.chain, killed)) +
               " its time, chain and kills allow";
    if (result.stars < 1 || result.stars > kMostStars || result.stars != StarsForScore(result.score))
        return std::to_string(result.stars) + " stars for a score of " + std::to_string(result.score);
    return "";
}

} // namespace gameserver
