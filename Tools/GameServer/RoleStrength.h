#pragma once
// A role's strength in battle, from its class and level: the attribute record the enter-game
// snapshot carries (the client's battle and its gear window read the same fields), and the attack
// the server's damage reach assumes.

#include <cstdint>

namespace socket_struct
{
class SocketStruct088;
}

namespace gameserver
{

struct RoleStrength
{
    int64_t life = 0;
    int64_t attack = 0;     // of each of the three attack kinds
    int64_t defence = 0;    // against each of the three attack kinds
    int64_t leastBlow = 0;  // the damage a blow deals at least
    int64_t power = 0;      // the battle power the character window shows
};

// The attack of a role of that level (the same for every class).
int64_t RoleAttack(int32_t level);
// The damage a blow of that attack deals at least, however strong the defence.
int64_t LeastBlow(int64_t attack);
RoleStrength StrengthOf(int32_t roleClass, int32_t level);
// The record's fields: 1 life, 2-4 the least blows, 5/7/9 the attacks and 6/8/10 the defences of
// the three kinds, 17 the battle power, 19 the second gauge (as much as the life); the rolls' fields (11-16, 18) stay 0.
void FillAttributeRecord(const RoleStrength& strength, socket_struct::SocketStruct088& out);

} // namespace gameserver
