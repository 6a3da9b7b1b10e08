/*
 * Pays a reward from the friend reward table once the role has enough friends, and records it as a
 * claim keyed by the table's row. The claim handler counts friends, then stores claim, reward and
 * role in one transaction before it answers. SendClaimedFriendRewards reads the same claims back
 * and repeats the same message for each claimed row.
 */
#include "Tools/GameServer/WorldFriendRewards.h"

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kFriendRewardClaim = 122;  // keyed by the row, on no particular day
// The store's claims carry a day; using the same 0 for writing and reading makes these last beyond
// any day.
constexpr int64_t kOnce = 0;

} // namespace

WorldFriendRewards::WorldFriendRewards(WorldContext& context) : WorldFamily(context)
{
    Offer<FriendRewards>(*this);
    Answer(11011, "SocketStruct091", Needs::kRole, &WorldFriendRewards::OnFriendRewardClaim);
}

void WorldFriendRewards::OnFriendRewardClaim(Request& r)
{
    int32_t row = static_cast<const SocketStruct091&>(*r.body).field1();
    const FriendRewardRule* rule = m_Tables.FriendReward(row);
    if (!rule)
        return Refuse(r.session, kCodeNotAvailable, "no friend reward " + std::to_string(row));
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int32_t friends = 0;
    // Records in another state do not count: five records with one still undecided make four
    // friends, too few for a row that requires five.
    for (const FriendRecord& entry : m_Store.Friends(role.id))
        friends += entry.state == kFriendsState ? 1 : 0;
    if (friends < rule->required)
        return Refuse(r.session, kCodeNotAvailable, "the friend reward " + std::to_string(row) + " wants " +
                                                        std::to_string(rule->required) + " friends, the role has " + std::to_string(friends));
    Transaction transaction(m_Db);
    if (m_Store.Claims(role.id, kFriendRewardClaim, row, kOnce) > 0)
        return Refuse(r.session, kCodeNotAvailable, "the friend reward " + std::to_string(row) + " was claimed already");
    // Copied before ApplyRewards is given the role, so that SendRewarded gets the role from both
    // sides of the reward.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    // The chain stops at the first failure, so the commit is reached only when claim, reward and
    // role were all stored.
    if (!m_Store.AddClaim(role.id, kFriendRewardClaim, row, kOnce) || !Use<RoleBag>().ApplyRewards(role, {rule->reward}, changes) ||
        !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the friend reward cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 11011, RoleUnion::LongMessage(row));
}

void WorldFriendRewards::SendClaimedFriendRewards(Session& to)
{
    // The table's rows are walked, not the claims, so a claim whose row has left the table is not
    // sent.
    for (const auto& row : m_Tables.FriendRewards())
        if (m_Store.Claims(to.roleId, kFriendRewardClaim, row.first, kOnce) > 0)
            m_Replies.Send(to, 11011, RoleUnion::LongMessage(row.first));
}

} // namespace gameserver
