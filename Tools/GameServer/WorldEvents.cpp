/*
 * Shows the running town events to a role and pays out their entries. An entry's state is not
 * stored as such; it is worked out from the role's level and from whether a claim exists for it.
 * SendEvents sends the descriptions first and the states after them, and OnEventClaim judges a
 * claim by the same state function before the reward is granted.
 */
#include "Tools/GameServer/WorldEvents.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Event claims are filed under day 0, so an entry is claimed once and does not come back the next
// day.
constexpr int32_t kEventEntryClaim = 140;
constexpr int32_t kEntryUnreached = 0;
constexpr int32_t kEntryClaimable = 1;
constexpr int32_t kEntryClaimed = 2;

} // namespace

WorldEvents::WorldEvents(WorldContext& context) : WorldFamily(context)
{
    Offer<TownEvents>(*this);
    Answer(12202, "SocketStruct063", Needs::kRole, &WorldEvents::OnEventClaim);
}

void TownEvents::FillReward(const Reward& reward, StructReward& out)
{
    // An item puts its id in the second field and its amount in the third; other kinds put the
    // amount in the second and 1 in the third. Three of item 5001 become 5001 and 3, while 30
    // honour becomes 30 and 1.
    out.set_field1(static_cast<int32_t>(reward.kind));
    out.set_field2(reward.kind == RewardKind::kItem ? reward.itemId : reward.amount);
    out.set_field3(reward.kind == RewardKind::kItem ? static_cast<int32_t>(reward.amount) : 1);
}

int32_t WorldEvents::EventEntryState(const RoleRecord& role, const EventActivity& activity, const EventEntry& entry)
{
    // The claim is looked at before the level, so a claimed entry stays claimed whatever the
    // level. For an entry of level 30, a role of 29 gets 0, one of 30 gets 1, and after claiming
    // it gets 2.
    if (m_Store.Claims(role.id, kEventEntryClaim, activity.ClaimKey(entry), 0) > 0)
        return kEntryClaimed;
    return role.level >= entry.level ? kEntryClaimable : kEntryUnreached;
}

void WorldEvents::SendEvents(Session& to, const RoleRecord& role)
{
    int64_t now = NowSeconds();
    for (const EventActivity& activity : m_Tables.Events().Activities())
    {
        if (!activity.RunningAt(now))
            continue;
        SocketStruct143 record;
        record.set_field1(activity.kind);
        record.set_field2(activity.label);
        record.set_field4(activity.title);
        record.set_field5(activity.description);
        record.set_field6(activity.start);
        record.set_field7(activity.end);
        record.set_field9(activity.startSeconds * 1000);
        record.set_field10(activity.endSeconds * 1000);
        for (const EventEntry& entry : activity.entries)
        {
            SocketStruct142* shown = record.add_field8();
            shown->set_field1(entry.id);
            shown->set_field2(entry.level);
            shown->set_field5(entry.description);
            FillReward(entry.reward, *shown->add_field6());
        }
        // Each running activity goes out as a message of its own, whereas the states of them all
        // travel in one.
        m_Replies.Send(to, 12210, record);
    }
    SendEventStates(to, role);
}

void WorldEvents::SendEventStates(Session& to, const RoleRecord& role)
{
    int64_t now = NowSeconds();
    SocketStruct210 states;
    for (const EventActivity& activity : m_Tables.Events().Activities())
    {
        if (!activity.RunningAt(now))
            continue;
        StructActivityRewards* group = states.add_field1();
        group->set_field1(activity.kind);
        for (const EventEntry& entry : activity.entries)
        {
            StructKeyValue* state = group->add_field2();
            state->set_field1(entry.id);
            state->set_field2(EventEntryState(role, activity, entry));
        }
    }
    // This is sent even when no activity is running, with an empty list of groups.
    m_Replies.Send(to, 12201, states);
}

void WorldEvents::OnEventClaim(Request& r)
{
    const auto& body = static_cast<const SocketStruct063&>(*r.body);
    int32_t kind = body.field1(), id = body.field2();
    const EventActivity* activity = m_Tables.Events().Activity(kind);
    const EventEntry* entry = activity ? activity->Entry(id) : nullptr;
    RoleRecord role;
    // A missing activity also leaves the entry null, so past this check both pointers can be used.
    if (!entry)
        return Refuse(r.session, kCodeNotAvailable, "no event entry " + std::to_string(id) + " in activity " + std::to_string(kind));
    if (!activity->RunningAt(NowSeconds()))
        return Refuse(r.session, kCodeNotAvailable, "the activity " + std::to_string(kind) + " is not running");
    if (!LoadPlayingRole(r, role))
        return;
    // The transaction opens before the state is read, so the test for an earlier claim and the new
    // claim belong to the same one.
    Transaction transaction(m_Db);
    int32_t state = Use<TownEvents>().EventEntryState(role, *activity, *entry);
    if (state == kEntryClaimed)
        return Refuse(r.session, kCodeNotAvailable, "the event entry " + std::to_string(id) + " was claimed already");
    if (state != kEntryClaimable)
        return Refuse(r.session, kCodeLevelTooLow, "the event entry " + std::to_string(id) + " needs level " + std::to_string(entry->level));
    // The transaction is handed over because the claim must be stored along with the reward. The
    // kind, key and day have to match those EventEntryState reads, or the entry would still appear
    // claimable afterwards.
    if (!Use<RoleRewards>().GrantClaim(r, role, {entry->reward}, kEventEntryClaim, activity->ClaimKey(*entry), 0, transaction))
        return;
    SocketStruct031 claimed;
    claimed.set_field1(kind);
    claimed.set_field2(id);
    // The reply carries the new state of this one entry, so the whole list of states is not sent
    // again.
    claimed.set_field3(kEntryClaimed);
    Send(r.session, 12202, claimed);
}

} // namespace gameserver
