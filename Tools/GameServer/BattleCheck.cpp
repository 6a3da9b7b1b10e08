#include "Tools/GameServer/BattleCheck.h"

#include <algorithm>

#include "Tools/GameServer/RoleStrength.h"

namespace gameserver
{

namespace
{

// A critical blow deals at most 1.3 times the attack.
constexpr int64_t kCriticalMostTenths = 13;
// The least a wave takes to come once the one before it is down: the walk to it and its monsters'
// entrance. The stage's tables give no time for it (the client's areas walk on at the hero's pace
// and its waves stand in them from the start), so it is the allowance the client's fastest wins
// leave: the highest archer's automatic fight wins the first chapter's copies and the Mine Lord's in
// 8 to 10 s, of which its blows take under a second; 2 s a wave keeps each of those wins' least
// time at least 30% below it, for a hand quicker than the automatic fight and a busy machine's frames.
constexpr int64_t kWaveArrivalMs = 2000;
// An area blow or skill strikes this many monsters at once at most.
constexpr int64_t kTargetsAtOnce = 5;
// The hits a second a chain can grow by.
constexpr int64_t kHitsPerSecond = 10;
// How the client scores a family of win conditions: the reference time, the points of a second left,
// of a hit of the chain (in halves) and of a kill, and the star thresholds. Conditions 1 and 3 are
// one family, 2 another; the others score by the kills missing, up to their full score.
struct ScoreFamily
{
    int64_t referenceSeconds;
    int64_t pointsPerSecond;
    int64_t halfPointsPerChainHit;
    int64_t pointsPerKill;
    int64_t fullScore;
    int32_t threeStarScore;
    int32_t twoStarScore;
};
constexpr ScoreFamily kTimedFamily = {180, 3, 3, 5, 0, 600, 300};
constexpr ScoreFamily kKillFamily = {120, 5, 2, 4, 0, 500, 250};
constexpr ScoreFamily kTargetFamily = {0, 0, 0, 0, 1000, 900, 500};
constexpr int64_t kLowestScore = 100;
// The win condition whose monsters may get away past their goal (up to the stage's loss limit).
constexpr int32_t kEscapeCondition = 4;
constexpr int32_t kMostStars = 3;

const ScoreFamily& FamilyOf(int32_t winCondition)
{
    if (winCondition == 1 || winCondition == 3)
        return kTimedFamily;
    return winCondition == 2 ? kKillFamily : kTargetFamily;
}

} // namespace

int64_t BlowDamage(int32_t level, int32_t targetLevel, int64_t defence)
{
    const int64_t attack = RoleAttack(level);
    // A critical and a penetration are rolled against 100 and 200 a level of difference: below the
    // target's level neither can come.
    const bool rolls = level >= targetLevel;
    const int64_t amount = rolls ? attack * kCriticalMostTenths / 10 : attack;
    const int64_t shielded = rolls ? defence / 2 : defence;
    return std::max(amount - std::max<int64_t>(0, shielded), LeastBlow(attack));
}

int64_t DamageReachPerSecond(const Fighter& fighter) { return DamageReachPerSecondOnOne(fighter) * kTargetsAtOnce; }

int64_t DamageReachPerSecondOnOne(const Fighter& fighter)
{
    const int64_t blows = fighter.blows ? fighter.blows->blowsPerKilosecond : 0;
    return BlowDamage(fighter.level, 0, 0) * blows / 1000;
}

int64_t LeastKillMs(const std::vector<Fighter>& fighters, int64_t life, int32_t targetLevel, int64_t defence)
{
    // Each fighter's share of the target is struck at its own pace: their paces add up.
    double targetsPerMs = 0;
    for (const Fighter& fighter : fighters)
    {
        const int64_t blows = fighter.blows ? fighter.blows->blowsPerKilosecond : 0;
        const int64_t damage = BlowDamage(fighter.level, targetLevel, defence);
        const int64_t needed = (std::max<int64_t>(life, 0) + damage - 1) / damage;
        if (needed > 0)
            targetsPerMs += double(blows) / (1000.0 * 1000.0 * double(needed));
    }
    if (life <= 0)
        return 0;
    return targetsPerMs > 0 ? int64_t(1.0 / targetsPerMs) : INT64_MAX / 4;
}

int64_t LeastStageMs(const std::vector<MonsterWave>& waves, const std::vector<Fighter>& fighters)
{
    int64_t least = 0;
    for (const MonsterWave& wave : waves)
        least += kWaveArrivalMs + LeastKillMs(fighters, wave.life, wave.level, wave.defence);
    return least;
}

namespace
{

int32_t MonsterCount(const CopyRule& copy)
{
    int32_t monsters = 0;
    for (const auto& entry : copy.monsters)
        monsters += entry.second;
    return monsters;
}

} // namespace

int32_t MinimumSeconds(const CopyRule& copy) { return MonsterCount(copy) * kMinSecondsPerMonster; }

int32_t StarsForScore(int32_t winCondition, int32_t score)
{
    const ScoreFamily& family = FamilyOf(winCondition);
    if (score >= family.threeStarScore)
        return 3;
    return score < family.twoStarScore ? 1 : 2;
}

int64_t ScoreReach(int32_t winCondition, int32_t seconds, int32_t chain, int32_t kills)
{
    const ScoreFamily& family = FamilyOf(winCondition);
    int64_t left = family.referenceSeconds - std::min<int64_t>(seconds, family.referenceSeconds);
    // The client's score less the hits it took, which only lower it; the client counts the battle's
    // time in fractions, the report whole seconds, so the time term is taken at the whole second.
    int64_t reach = family.fullScore + left * family.pointsPerSecond + int64_t(chain) * family.halfPointsPerChainHit / 2 +
                    int64_t(kills) * family.pointsPerKill;
    return std::max(reach, kLowestScore);
}

std::string CheckDamage(const Fighter& fighter, int64_t damage, int64_t elapsedMs, int32_t minSeconds)
{
    return CheckDamageWithinReach(DamageReachPerSecond(fighter), damage, elapsedMs, minSeconds);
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

std::string CheckLifeWithinReach(int64_t reachPerSecond, int64_t life, int64_t elapsedMs)
{
    int64_t reach = reachPerSecond * (std::max<int64_t>(elapsedMs, 0) + 999) / 1000;
    if (life > reach)
        return "a life of " + std::to_string(life) + " to take, beyond the reach of " + std::to_string(reach) + " in " +
               std::to_string(elapsedMs) + " ms";
    return "";
}

std::string CheckLeastTime(int64_t leastMs, int64_t elapsedMs)
{
    if (elapsedMs < leastMs)
        return "won in " + std::to_string(elapsedMs) + " ms, the fight takes " + std::to_string(leastMs) + " ms at least";
    return "";
}

std::string CheckRoomWin(const CopyRule& stage, int32_t kills, const std::vector<Fighter>& fighters, int64_t elapsedMs)
{
    int32_t monsters = MonsterCount(stage);
    if (kills < monsters)
        return "won with " + std::to_string(kills) + " kills, the waves hold " + std::to_string(monsters);
    return CheckLeastTime(LeastStageMs(stage.waves, fighters), elapsedMs);
}

std::string CheckGuardWin(const std::vector<MonsterWave>& kills, const Fighter& fighter, int64_t elapsedMs)
{
    if (kills.empty())
        return "won without a kill";
    return CheckLeastTime(LeastStageMs(kills, {fighter}), elapsedMs);
}

std::string CheckTeamWin(const std::vector<int64_t>& losses, const std::vector<Fighter>& fighters, int64_t elapsedMs,
                         int32_t minSeconds)
{
    int64_t reach = 0, dealt = 0;
    for (const Fighter& fighter : fighters)
        reach += DamageReachPerSecond(fighter);
    // The AI side's actors are of no table: each foe is taken at its weakest (no level, no defence).
    MonsterWave foe;
    for (int64_t loss : losses)
    {
        dealt += loss;
        foe.life = std::max(foe.life, loss);
    }
    std::string refusal = CheckDamageWithinReach(reach, dealt, elapsedMs, minSeconds);
    if (refusal.empty() && foe.life > 0)
        refusal = CheckLeastTime(LeastStageMs({foe}, fighters), elapsedMs);
    return refusal;
}

std::string CheckStageResult(const CopyRule& copy, const Fighter& fighter,
                             const ReportedResult& result, int64_t elapsedMs, int32_t slackSeconds)
{
    if (result.seconds < 0 || result.chain < 0 || result.score < 0)
        return "negative time, chain or score";
    if (int64_t(result.seconds) * 1000 > elapsedMs + int64_t(slackSeconds) * 1000)
        return "claims " + std::to_string(result.seconds) + " s after " + std::to_string(elapsedMs) + " ms";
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
    // A stage of the escape condition is won with the monsters that got away left unkilled (the
    // scene data's loss limit, which the server does not know); every other condition needs them all.
    const bool allKilled = copy.winCondition != kEscapeCondition;
    if (allKilled && killed < MonsterCount(copy))
        return "won with " + std::to_string(killed) + " kills, the waves hold " + std::to_string(MonsterCount(copy));
    const int64_t life = allKilled ? copy.monsterLife : 0;
    if (result.damage != 0 && result.damage < life)
        return "damage " + std::to_string(result.damage) + " below the " + std::to_string(life) + " life of the monsters killed";
    // The monsters that got away take no blows: only a stage won by killing them all has its least time.
    std::string damage = CheckDamageWithinReach(DamageReachPerSecond(fighter), result.damage, int64_t(result.seconds) * 1000, 0);
    // The report's whole seconds are the battle's time cut down: its time may be up to a second more.
    if (damage.empty() && allKilled)
        damage = CheckLeastTime(LeastStageMs(copy.waves, {fighter}), int64_t(result.seconds) * 1000 + 999);
    if (!damage.empty())
        return damage;
    if (result.chain > int64_t(result.seconds) * kHitsPerSecond)
        return "a chain of " + std::to_string(result.chain) + " in " + std::to_string(result.seconds) + " s";
    const int64_t reach = ScoreReach(copy.winCondition, result.seconds, result.chain, killed);
    if (result.score > reach)
        return "score " + std::to_string(result.score) + " beyond the " + std::to_string(reach) +
               " its time, chain and kills allow";
    if (result.stars < 1 || result.stars > kMostStars || result.stars != StarsForScore(copy.winCondition, result.score))
        return std::to_string(result.stars) + " stars for a score of " + std::to_string(result.score);
    return "";
}

} // namespace gameserver
