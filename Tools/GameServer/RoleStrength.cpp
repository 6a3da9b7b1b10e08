/*
 * Derives a role's battle values from its class and level by linear growth, then copies them into
 * the protobuf record. Nothing is stored here, so equal inputs give equal results.
 */
#include "Tools/GameServer/RoleStrength.h"

#include <algorithm>

#include "socket_struct.pb.h"

namespace gameserver
{

namespace
{

constexpr int64_t kBaseAttack = 100;
constexpr int64_t kAttackPerLevel = 20;
// A blow deals at least this share of the attack, however strong the defence.
constexpr int64_t kLeastBlowShare = 10;

struct ClassGrowth
{
    // GrowthOf fills these by position, so their order must match its brace lists.
    int64_t life, lifePerLevel, defence, defencePerLevel;
};

// The warrior (class 0) stands in front (more life and defence), the mage (1) and the archer (2) behind.
ClassGrowth GrowthOf(int32_t roleClass)
{
    switch (roleClass)
    {
        case 1: return {450, 45, 6, 1};
        case 2: return {500, 50, 8, 1};
        // Any class other than 1 and 2 gets the warrior's growth.
        default: return {600, 60, 10, 2};
    }
}

} // namespace

// The division drops the remainder and the floor of 1 catches small attacks: 120 gives 12, 5 gives
// 1.
int64_t LeastBlow(int64_t attack) { return std::max<int64_t>(1, attack / kLeastBlowShare); }

int64_t RoleAttack(int32_t level) { return kBaseAttack + kAttackPerLevel * std::max(1, level); }

RoleStrength StrengthOf(int32_t roleClass, int32_t level)
{
    ClassGrowth growth = GrowthOf(roleClass);
    // Levels below 1 count as 1, the same clamp as in RoleAttack.
    int64_t levels = std::max(1, level);
    RoleStrength strength;
    strength.life = growth.life + growth.lifePerLevel * levels;
    strength.attack = RoleAttack(level);
    strength.defence = growth.defence + growth.defencePerLevel * levels;
    strength.leastBlow = LeastBlow(strength.attack);
    // For class 0 at level 1: 660 / 10 + 120 + 12 * 2 = 210.
    strength.power = strength.life / 10 + strength.attack + strength.defence * 2;
    return strength;
}

void FillAttributeRecord(const RoleStrength& strength, socket_struct::SocketStruct088& out)
{
    // Clearing first keeps a reused record from carrying old values in fields not set below.
    out.Clear();
    out.set_field1(strength.life);
    out.set_field2(strength.leastBlow);
    out.set_field3(strength.leastBlow);
    out.set_field4(strength.leastBlow);
    out.set_field5(strength.attack);
    out.set_field6(strength.defence);
    out.set_field7(strength.attack);
    out.set_field8(strength.defence);
    out.set_field9(strength.attack);
    out.set_field10(strength.defence);
    out.set_field17(strength.power);
    out.set_field19(strength.life);
}

} // namespace gameserver
