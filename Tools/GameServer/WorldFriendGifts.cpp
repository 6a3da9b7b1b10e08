/*
 * Keeps energy gifts as claims in the store, with no record of the gift itself. Sending writes a
 * claim of the sender keyed by the friend, taking writes a claim of the taker keyed by the sender,
 * and a gift waits while the first exists without the second. FillFriendGifts reads that pair for
 * a friend list entry, the two handlers check it and add to it, and ClearLapsedFriendGifts reads
 * it for the day a session last saw. The day is part of each lookup, so older claims stop counting
 * without being deleted.
 */
#include "Tools/GameServer/WorldFriendGifts.h"

#include <limits>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownPresence.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int64_t kFriendGiftEnergy = 5;
// When role 7 gives to role 9, the claim is role 7's with kind 120 and key 9; when role 9 takes
// the gift, the claim is role 9's with kind 121 and key 7. The kinds must differ from each other
// and from those of other claims, since role, key and day can coincide.
constexpr int32_t kFriendGiftSentClaim = 120;   // keyed by the friend it went to
constexpr int32_t kFriendGiftTakenClaim = 121;  // keyed by the friend it came from
// The entry's gift states as the friend menu reads them.
constexpr int32_t kGiftNone = 0;
constexpr int32_t kGiftWaiting = 1;
constexpr int32_t kGiftTaken = 2;

// The claim key of a role id; ids beyond 32 bits have none.
bool ClaimKey(int64_t roleId, int32_t& key)
{
    // The range is checked before the cast because a narrowed id could collide: 4294967303 would
    // become 7 and share the claims of role 7.
    if (roleId <= 0 || roleId > std::numeric_limits<int32_t>::max())
        return false;
    key = static_cast<int32_t>(roleId);
    return true;
}

} // namespace

void WorldFriendGifts::FillFriendGifts(int64_t roleId, int64_t friendId, StructFriend& entry)
{
    int32_t roleKey = 0, friendKey = 0;
    // An entry without both keys keeps its gift fields unset.
    if (!ClaimKey(roleId, roleKey) || !ClaimKey(friendId, friendKey))
        return;
    int64_t today = Today();
    int32_t received = kGiftNone;
    // The taken claim is looked up first because the friend's sent claim is still there after the
    // taking; the other way round, a taken gift would show as waiting.
    if (m_Store.Claims(roleId, kFriendGiftTakenClaim, friendKey, today) > 0)
        received = kGiftTaken;
    else if (m_Store.Claims(friendId, kFriendGiftSentClaim, roleKey, today) > 0)
        received = kGiftWaiting;
    entry.set_field11(received);
    // This is the opposite direction: whether the role's own gift went to the friend today.
    entry.set_field12(m_Store.Claims(roleId, kFriendGiftSentClaim, friendKey, today) > 0 ? 1 : 0);
}

WorldFriendGifts::WorldFriendGifts(WorldContext& context) : WorldFamily(context)
{
    Offer<FriendGifts>(*this);
    Answer(11013, "SocketStruct083", Needs::kRole, &WorldFriendGifts::OnFriendGiftSend);
    Answer(11012, "SocketStruct083", Needs::kRole, &WorldFriendGifts::OnFriendGiftTake);
}

bool WorldFriendGifts::GiftFriend(Request& r, const std::string& purpose, int64_t& other, int32_t& otherKey, int32_t& roleKey)
{
    other = static_cast<const SocketStruct083&>(*r.body).field1();
    // Both ids need a key, since the two claims of a gift are keyed by opposite ends; an id
    // without one gets the same refusal as a stranger.
    if (ClaimKey(other, otherKey) && ClaimKey(r.session.roleId, roleKey) && m_Store.FriendState(r.session.roleId, other) == kFriendsState)
        return true;
    Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(other) + " is no friend " + purpose);
    return false;
}

void WorldFriendGifts::OnFriendGiftSend(Request& r)
{
    int64_t other = 0;
    int32_t otherKey = 0, roleKey = 0;
    if (!GiftFriend(r, "to send energy to", other, otherKey, roleKey))
        return;
    // The claim is looked up inside the transaction that adds it, so the check and the write
    // belong together.
    Transaction transaction(m_Db);
    if (m_Store.Claims(r.session.roleId, kFriendGiftSentClaim, otherKey, Today()) > 0)
        return Refuse(r.session, kCodeDailyLimit, "energy went to the role " + std::to_string(other) + " today already");
    if (!m_Store.AddClaim(r.session.roleId, kFriendGiftSentClaim, otherKey, Today()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the energy gift cannot be stored");
    SocketStruct054 sent;
    sent.set_field1(other);
    sent.set_field2(1);
    Send(r.session, 11017, sent);
    // The friend's list goes out after the commit, so that reading the store for it can find the
    // new claim.
    for (Session* to : m_Sessions.Where([&](const Session& s) { return s.Playing() && s.roleId == other; }))
        Use<TownPresence>().SendFriendList(*to);
}

void WorldFriendGifts::OnFriendGiftTake(Request& r)
{
    int64_t other = 0;
    int32_t otherKey = 0, roleKey = 0;
    if (!GiftFriend(r, "to take energy from", other, otherKey, roleKey))
        return;
    int64_t today = Today();
    Transaction transaction(m_Db);
    // The first lookup is the sender's claim keyed by this role, the second this role's claim
    // keyed by the sender.
    if (m_Store.Claims(other, kFriendGiftSentClaim, roleKey, today) == 0 ||
        m_Store.Claims(r.session.roleId, kFriendGiftTakenClaim, otherKey, today) > 0)
        return Refuse(r.session, kCodeNotAvailable, "no energy gift of the role " + std::to_string(other) + " waits");
    EnergyRecord energy;
    int64_t now = NowSeconds();
    if (!Use<RoleEnergy>().EnergyAt(r.session.roleId, now, energy))
        return Refuse(r.session, kCodeNotAvailable, "the energy of the role " + std::to_string(r.session.roleId) + " cannot be read");
    // A gift may lift the energy over the cap, as a bought refill may not.
    energy.amount += kFriendGiftEnergy;
    // The energy and the claim are committed together: energy saved alone could be taken again,
    // and a claim saved alone would lose the gift.
    if (!m_Store.SaveEnergy(r.session.roleId, energy) || !m_Store.AddClaim(r.session.roleId, kFriendGiftTakenClaim, otherKey, today) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the taken energy gift cannot be stored");
    SocketStruct054 taken;
    taken.set_field1(other);
    taken.set_field2(kGiftTaken);
    Send(r.session, 11016, taken);
    Use<RoleEnergy>().SendEnergy(r.session);
}

void WorldFriendGifts::ClearLapsedFriendGifts(int64_t now)
{
    // This number is compared with giftsDay and later used as the day of a claim, so it must count
    // days as Today() does.
    int64_t day = now / kDaySeconds;
    for (Session* session : m_Sessions.Where([day](const Session& s) { return s.Playing() && s.giftsDay != day; }))
    {
        int64_t before = session->giftsDay;
        // The day is noted before anything can skip the session, so each session is handled once a
        // day; one with a negative day has only its day recorded.
        session->giftsDay = day;
        int32_t roleKey = 0;
        // The list a role got at entry is of its day already.
        if (before < 0 || !ClaimKey(session->roleId, roleKey))
            continue;
        for (const FriendRecord& entry : m_Store.Friends(session->roleId))
        {
            int32_t friendKey = 0;
            if (entry.state != kFriendsState || !ClaimKey(entry.id, friendKey))
                continue;
            if (m_Store.Claims(session->roleId, kFriendGiftSentClaim, friendKey, before) > 0)
                m_Replies.Send(*session, 11018, RoleUnion::LongMessage(entry.id));
            // This is the waiting state of FillFriendGifts, asked for the day before instead of
            // today.
            if (m_Store.Claims(entry.id, kFriendGiftSentClaim, roleKey, before) > 0 &&
                m_Store.Claims(session->roleId, kFriendGiftTakenClaim, friendKey, before) == 0)
            {
                SocketStruct054 lapsed;
                lapsed.set_field1(entry.id);
                lapsed.set_field2(kGiftNone);
                m_Replies.Send(*session, 11016, lapsed);
            }
        }
    }
}

} // namespace gameserver
