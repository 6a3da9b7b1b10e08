#pragma once
// What the server knows of copies and battles from the sample's tables: each copy's chapter,
// successors and predecessor, the monsters of its battle stage's waves, its rewards and drops; the
// daily limits of the privilege levels; each class's blows (the pace of its damage); and the team
// dungeons of the room lobby.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

class GameTables;

// The monsters of one row of a stage's waves: the waves come in their rows' order.
struct MonsterWave
{
    int32_t monster = 0;
    int32_t count = 0;
    int32_t level = 0;
    int64_t life = 0;     // of each
    int64_t defence = 0;  // of each
};

struct CopyRule
{
    int32_t id = 0;
    int32_t chapter = 0;
    int32_t kind = 0;
    int32_t level = 0;               // the role's level to enter
    int32_t energy = 6;              // the energy an entry takes (the table's "energy", when it has one)
    int32_t after = -1;              // a copy that opens this one besides the successor lists; -1 none
    std::vector<int32_t> successors;
    std::map<int32_t, int32_t> monsters;  // monster kind -> how many the waves hold
    int64_t monsterLife = 0;         // the life of all the monsters the waves hold
    std::vector<MonsterWave> waves;
    int32_t goodsTotal = 0;          // the stage's gold
    int32_t dropChance = 0;          // of 10000, for one of the drop items
    float levelFactor = 1;           // the stage's experience is its gold times this
    int32_t winCondition = 2;        // the stage's win condition, as its scene data gives it
    std::vector<int32_t> drops;      // items this copy drops
};

// How fast a class's battle figure lands blows on one target at most: its attack chain's steps one
// after another at the pace of the attack clip, and each of its skills whenever its cool-down
// allows; a step or skill lands as many blows as its emitter's bullets make hit passes.
struct ClassBlows
{
    std::vector<int32_t> skillIds;  // in the order of the figure's list (the skill buttons' order)
    int64_t blowsPerKilosecond = 0;
};

// One who fights: the role's level and its class's blows.
struct Fighter
{
    int32_t level = 0;
    const ClassBlows* blows = nullptr;
};

struct DungeonRule
{
    int32_t id = 0;
    int32_t group = 0;
    int32_t level = 0;
    int64_t gold = 0;
    int64_t honour = 0;
    int32_t sceneCopy = 0;  // the copy whose scene and monsters the dungeon's stage uses (0: none)
};

// The privilege level of every role (the server keeps no other).
constexpr int32_t kPrivilege = 0;

struct PrivilegeLimits
{
    int32_t copyEntries = 0;  // entries per copy and day
    int32_t sweeps = 0;       // sweeps per copy and day
    int32_t energyPurchases = 0;  // energy refills bought per day
    int32_t stagePurchases = 0;   // purchases of a stage's entries per stage and day
};

class BattleTables
{
public:
    bool Load(const std::string& folder, const GameTables& tables, std::string& error);

    const CopyRule* Copy(int32_t id) const;
    // The monsters of that kind as a wave of that count; false for a kind the tables do not hold.
    bool WaveOf(int32_t monster, int32_t count, MonsterWave& wave) const;
    const std::map<int32_t, CopyRule>& Copies() const { return m_Copies; }
    // The blows of a role class's battle figure; none for an unknown class.
    const ClassBlows& Blows(int32_t roleClass) const;
    const DungeonRule* Dungeon(int32_t id) const;
    const std::map<int32_t, DungeonRule>& Dungeons() const { return m_Dungeons; }
    // The limits of a privilege level; the lowest level's for an unknown one.
    PrivilegeLimits Limits(int32_t privilege) const;

private:
    bool LoadCopies(const TextTable& copies, const TextTable& stages, const TextTable& content,
                    const TextTable& sources, const TextTable& monsters, const GameTables& tables, std::string& error);
    bool LoadBlows(const std::string& folder, const TextTable& figures, const TextTable& skills, std::string& error);

    std::map<int32_t, CopyRule> m_Copies;
    std::map<int32_t, MonsterWave> m_Monsters;  // each kind, of count 1
    std::map<int32_t, ClassBlows> m_ClassBlows;
    std::map<int32_t, DungeonRule> m_Dungeons;
    std::map<int32_t, PrivilegeLimits> m_Limits;
};

} // namespace gameserver
