#pragma once
// The union war fields, kept while the server runs: for each land, its war's phase and when the
// phase ends, the two unions that took the sides (the first two to enter), their scores, the duels
// won on it and the roles standing on the field.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace gameserver
{

// The war's phases as the field names them; a land without a war is in none.
enum WarPhase : int32_t
{
    kWarNone = 0,
    kWarPreparation = 3,
    kWarFight = 4,
    kWarEnd = 5
};

// A role's state on the field: free to challenge and be challenged, in a duel, or gone from the field.
enum WarFieldState : int32_t
{
    kFieldFree = 1,
    kFieldInDuel = 2,
    kFieldOut = 5
};

// A held land's gold as one member of its union sees it.
enum class LandReward : int32_t
{
    kNotHeld = 0,  // the member's union does not hold the land
    kClaimable = 1,
    kClaimed = 2
};

struct WarFieldPlayer
{
    int64_t role = 0;
    int64_t unionId = 0;
    int side = 0;  // 0 or 1
    int32_t state = kFieldFree;
    // Where the role walked to on the field (the client's z, y, x order); its side's place until it walks.
    bool walked = false;
    std::array<float, 3> at{};
};

struct WarDuelWin
{
    int64_t winner = 0;
    int64_t unionId = 0;
};

struct WarField
{
    int32_t land = 0;
    int32_t phase = kWarNone;
    int64_t phaseEndsAt = 0;         // seconds since 1970
    std::array<int64_t, 2> sides{};  // the unions of the two sides, 0 while untaken
    std::array<int32_t, 2> scores{};
    std::vector<WarDuelWin> wins;
    std::map<int64_t, int32_t> winsOf;  // duels each role won in this war
    std::map<int64_t, WarFieldPlayer> players;

    // The side the union fights on, taking a free side for a new union; -1 when both are taken by others.
    int SideFor(int64_t unionId);
    int64_t SecondsLeft(int64_t now) const;
    // The union ahead and its score; 0 and the even score when neither is.
    int64_t Leader() const;
    int32_t LeaderScore() const;
};

} // namespace gameserver
