/*
 * Raises upgrade entries and moves them in and out of the queue, and tells a session the state of
 * the whole table. Each handler reads the role's records from the store, refuses at the first rule
 * that fails, saves, and sends the new state only after the save succeeded. The object itself
 * keeps no upgrade state between requests. Level and queue place share one record, but raising an
 * entry leaves its place alone and queueing leaves its level alone.
 */
#include "Tools/GameServer/WorldUpgrades.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Places run from 0 to 3; a queueSlot of -1 means the entry is not queued.
constexpr int32_t kUpgradeQueueSize = 4;
constexpr int32_t kEntryChanged = 11307;
constexpr int32_t kEntryRaised = 11308;

SocketStruct096 EntryMessage(int32_t entry, const UpgradeRecord& upgrade)
{
    SocketStruct096 message;
    message.set_field1(entry);
    message.set_field2(upgrade.level);
    message.set_field3(upgrade.queueSlot);
    return message;
}

} // namespace

WorldUpgrades::WorldUpgrades(WorldContext& context) : WorldFamily(context)
{
    Offer<Upgradeables>(*this);
    // The handlers cast the body to SocketStruct091 without a check, so the type named here and
    // the cast there must change together.
    Answer(10703, "SocketStruct091", Needs::kRole, &WorldUpgrades::OnUpgradeEntry);
    Answer(10706, "SocketStruct091", Needs::kRole, &WorldUpgrades::OnEnqueueUpgrade);
    Answer(10707, "SocketStruct091", Needs::kRole, &WorldUpgrades::OnDequeueUpgrade);
}

void WorldUpgrades::SendUpgrades(Session& to)
{
    // The loop follows the table, not the stored records, so an entry the role has no record of is
    // still told, with a default record that operator[] adds to this local map.
    std::map<int32_t, UpgradeRecord> upgrades = m_Store.Upgrades(to.roleId);
    for (const auto& entry : m_Tables.Upgrades().Entries())
        m_Replies.Send(to, kEntryChanged, EntryMessage(entry.first, upgrades[entry.first]));
}

void WorldUpgrades::OnUpgradeEntry(Request& r)
{
    int32_t entry = static_cast<const SocketStruct091&>(*r.body).field1();
    const UpgradeRule* rule = m_Tables.Upgrades().Entry(entry);
    if (!rule)
        return Refuse(r.session, kCodeNotAvailable, "no upgrade entry " + std::to_string(entry));
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    std::map<int32_t, UpgradeRecord> upgrades = m_Store.Upgrades(role.id);
    // The reference stays valid when the prerequisite lookup below inserts another entry, because
    // a std::map does not move its elements.
    UpgradeRecord& upgrade = upgrades[entry];
    if (upgrade.level >= rule->maxLevel)
        return Refuse(r.session, kCodeNotAvailable, "the upgrade entry " + std::to_string(entry) + " is at its top level");
    // A prerequisite of 0 means the entry depends on no other.
    if (rule->prerequisite != 0 && upgrades[rule->prerequisite].level <= 0)
        return Refuse(r.session, kCodeNotAvailable,
                      "the upgrade entry " + std::to_string(entry) + " waits for the entry " + std::to_string(rule->prerequisite));
    if (role.level < rule->NextRequiredLevel(upgrade.level))
        return Refuse(r.session, kCodeLevelTooLow,
                      "the upgrade entry " + std::to_string(entry) + " asks level " + std::to_string(rule->NextRequiredLevel(upgrade.level)));
    // The rule is asked with the level held now: an entry at level 2 pays NextCost(2) and is saved
    // at level 3.
    int64_t cost = rule->NextCost(upgrade.level);
    if (role.gold < cost)
        return Refuse(r.session, kCodeShortGold,
                      "the upgrade costs " + std::to_string(cost) + " gold, the role has " + std::to_string(role.gold));
    // Gold and level are saved under one transaction, so the role cannot pay without the entry
    // rising. The copy in before must precede the deduction, since SendRoleValues gets both
    // states.
    Transaction transaction(m_Db);
    RoleRecord before = role;
    role.gold -= cost;
    ++upgrade.level;
    if (!m_Store.SaveRole(role) || !m_Store.SaveUpgrade(role.id, entry, upgrade) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the upgrade cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Send(r.session, kEntryRaised, EntryMessage(entry, upgrade));
    Send(r.session, kEntryChanged, EntryMessage(entry, upgrade));
}

void WorldUpgrades::OnEnqueueUpgrade(Request& r)
{
    int32_t entry = static_cast<const SocketStruct091&>(*r.body).field1();
    if (!m_Tables.Upgrades().Entry(entry))
        return Refuse(r.session, kCodeNotAvailable, "no upgrade entry " + std::to_string(entry));
    std::map<int32_t, UpgradeRecord> upgrades = m_Store.Upgrades(r.session.roleId);
    if (upgrades[entry].queueSlot != -1)
        return Refuse(r.session, kCodeNotAvailable, "the upgrade entry " + std::to_string(entry) + " is queued already");
    // Places outside 0 to 3 are skipped, which keeps the index inside the array.
    bool taken[kUpgradeQueueSize] = {};
    for (const auto& held : upgrades)
        if (held.second.queueSlot >= 0 && held.second.queueSlot < kUpgradeQueueSize)
            taken[held.second.queueSlot] = true;
    // The lowest gap is filled first: with 0 and 2 taken the entry gets 1, and with all four taken
    // the search ends at 4, which is refused.
    int32_t slot = 0;
    while (slot < kUpgradeQueueSize && taken[slot])
        ++slot;
    if (slot == kUpgradeQueueSize)
        return Refuse(r.session, kCodeNotAvailable, "the upgrade queue is full");
    upgrades[entry].queueSlot = slot;
    if (!m_Store.SaveUpgrade(r.session.roleId, entry, upgrades[entry]))
        return Refuse(r.session, kCodeNotAvailable, "the upgrade queue cannot be stored");
    Send(r.session, kEntryChanged, EntryMessage(entry, upgrades[entry]));
}

void WorldUpgrades::OnDequeueUpgrade(Request& r)
{
    int32_t slot = static_cast<const SocketStruct091&>(*r.body).field1();
    // The request names a place, not an entry. The other queued entries keep their places, so the
    // gap is left for the next one to join.
    for (auto& [entry, upgrade] : m_Store.Upgrades(r.session.roleId))
        if (upgrade.queueSlot == slot)
        {
            upgrade.queueSlot = -1;
            if (!m_Store.SaveUpgrade(r.session.roleId, entry, upgrade))
                return Refuse(r.session, kCodeNotAvailable, "the upgrade queue cannot be stored");
            return Send(r.session, kEntryChanged, EntryMessage(entry, upgrade));
        }
    Refuse(r.session, kCodeNotAvailable, "no upgrade entry waits in the queue's place " + std::to_string(slot));
}

} // namespace gameserver
