/*
 * Lets a union member buy levels of the table's union skills with its contribution and reports the
 * levels it has. No level is stored as a number: an upgrade adds one claim under the role and the
 * skill, and UnionSkillLevel counts those claims. An upgrade checks the skill, the membership, the
 * next level's cost and the balance in that order, then stores the lower contribution and the new
 * claim in one transaction.
 */
#include "Tools/GameServer/WorldUnionSkills.h"

#include <algorithm>
#include <vector>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kUnionSkillClaim = 133;  // keyed by the skill, one for each level gained
// Reads and writes of the skill claim must use this same day value, or new claims would not be
// counted in the level.
constexpr int64_t kAnyDay = 0;

} // namespace

WorldUnionSkills::WorldUnionSkills(WorldContext& context) : WorldFamily(context)
{
    Offer<UnionSkills>(*this);
    Answer(10203, nullptr, Needs::kRole, &WorldUnionSkills::OnRosterSlots);
    Answer(10202, "SocketStruct091", Needs::kRole, &WorldUnionSkills::OnUnionSkillUpgrade);
}

// The claim's key names the role and the skill but not the union. No claim means level 0, the
// skill not yet learned.
int32_t WorldUnionSkills::UnionSkillLevel(int64_t roleId, int32_t skill)
{
    return static_cast<int32_t>(m_Store.Claims(roleId, kUnionSkillClaim, skill, kAnyDay));
}

void WorldUnionSkills::SendUnionSkills(Session& to)
{
    SocketStruct082 skills;
    for (int32_t skill : m_Tables.Unions().skills)
        skills.add_field1(skill);
    m_Replies.Send(to, 10427, skills);
}

void WorldUnionSkills::OnRosterSlots(Request& r)
{
    SocketStruct255 entries;
    std::vector<SocketStruct078> levelled;
    for (int32_t skill : m_Tables.Unions().skills)
    {
        int32_t level = UnionSkillLevel(r.session.roleId, skill);
        // Unlearned skills are left out: levels 0, 2 and 1 give two entries.
        if (level == 0)
            continue;
        StructItemCount* entry = entries.add_field1();
        entry->set_field1(skill);
        entry->set_field2(level);
        levelled.emplace_back();
        levelled.back().set_field1(skill);
        levelled.back().set_field2(level);
    }
    // The whole list goes out first, even when empty; the single entries gathered in the loop
    // follow it.
    Send(r.session, 10203, entries);
    for (const SocketStruct078& entry : levelled)
        Send(r.session, 10226, entry);
}

void WorldUnionSkills::OnUnionSkillUpgrade(Request& r)
{
    int32_t skill = static_cast<const SocketStruct091&>(*r.body).field1();
    const UnionRules& rules = m_Tables.Unions();
    // The binary search relies on the table's skill ids being in ascending order.
    if (!std::binary_search(rules.skills.begin(), rules.skills.end(), skill))
        return Refuse(r.session, kCodeNotAvailable, "no union skill " + std::to_string(skill));
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    Transaction transaction(m_Db);
    // The level is read inside the transaction that adds the next claim, so the count and the
    // price belong together. At level 2 this gives 3, and the cost of level 3 is looked up.
    int32_t level = UnionSkillLevel(self.role, skill) + 1;
    auto cost = rules.skillLevelCosts.find(level);
    // The cost table also sets the limit: with costs for levels 1 to 10, a skill at 10 finds no
    // entry for 11.
    if (cost == rules.skillLevelCosts.end())
        return Refuse(r.session, kCodeNotAvailable, "the union skill " + std::to_string(skill) + " is at its highest level");
    if (self.contribution < cost->second)
        return Refuse(r.session, kCodeShortContribution, "the union skill's level " + std::to_string(level) + " costs " +
                                                        std::to_string(cost->second) + " contribution");
    self.contribution -= cost->second;
    // Payment and claim stand or fall together; a failure of either returns before Commit.
    if (!m_Store.SaveUnionMember(self) || !m_Store.AddClaim(self.role, kUnionSkillClaim, skill, kAnyDay) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union skill cannot be stored");
    Send(r.session, 10419, RoleUnion::LongMessage(self.contribution));
    StructItemCount upgraded;
    upgraded.set_field1(skill);
    upgraded.set_field2(level);
    Send(r.session, 10204, upgraded);
}

} // namespace gameserver
