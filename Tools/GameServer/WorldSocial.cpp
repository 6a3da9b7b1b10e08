/*
 * Relays chat, town walks and war field walks between the sessions in m_Sessions, and keeps
 * friendships in the store. Incoming messages reach the On... handlers through the ids bound in
 * the constructor; a handler checks the request, stores what must last and then sends to the
 * sessions a filter picks. Scene and position live on the Session itself, so an arrival reads what
 * earlier walks wrote there. A friendship is two mirrored rows, one for each role, which are
 * changed inside one transaction before anybody is told. The scene must still be set on a session
 * when its departure is told, because the receivers are looked up by it.
 */
#include "Tools/GameServer/WorldSocial.h"

#include <chrono>
#include <cmath>

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/FriendGifts.h"
#include "Tools/GameServer/FriendRewards.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/TownPresence.h"
#include "Tools/GameServer/UnionWars.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// These values go out in field 7 of the chat message; the three channels share the message id
// 10114, so this field tells them apart.
constexpr int32_t kWorldChannel = 1;
constexpr int32_t kUnionChannel = 2;
constexpr int32_t kPrivateChannel = 3;
// Counts bytes, not characters: a line of 300 bytes passes and one of 301 is refused, so text in
// multi-byte characters reaches the limit with fewer characters.
constexpr size_t kMaxChatBytes = 300;
// The relayed walks: the envelope's kind and the message it carries.
constexpr int32_t kSceneWalk = 5;
// Used twice: the envelope's field 2 must equal it, and the walk is sent on to the others under
// the same id.
constexpr int32_t kSceneWalkId = 10406;
constexpr int32_t kFieldWalk = 6;
constexpr int32_t kFieldWalkId = 10410;
// A request's state is seen from the row's owner. When role 7 asks role 9, the row (7, 9) holds
// kFriendsAsked and the row (9, 7) holds kFriendsAsking.
constexpr int32_t kFriendsAsked = 0;    // the role asked the other
constexpr int32_t kFriendsAsking = 1;   // the other asked the role
constexpr int32_t kAccept = 1;
// The kinds of the client's friend list.
constexpr int32_t kListedFriend = 1;
constexpr int32_t kListedRequest = 2;

} // namespace

// The war fields are held by reference and shared with their owner, so the map must outlive this
// object.
WorldSocial::WorldSocial(WorldContext& context, std::map<int32_t, WarField>& warFields)
    : WorldFamily(context), m_WarFields(warFields)
{
    // Makes this object the one that Use<TownPresence>() finds; handlers below go through that
    // interface too.
    Offer<TownPresence>(*this);
    Answer(10113, "SocketStruct044", Needs::kRole, [this](Request& r) { OnChat(r, kWorldChannel); });
    Answer(10114, "SocketStruct045", Needs::kRole, [this](Request& r) { OnChat(r, kUnionChannel); });
    Answer(10115, "SocketStruct046", Needs::kRole, &WorldSocial::OnPrivateChat);
    Answer(10201, "SocketStruct091", Needs::kRole, &WorldSocial::OnEnterScene);
    Answer(10116, "SocketStruct010", Needs::kRole, &WorldSocial::OnRelayedMove);
    Answer(11006, "SocketStruct089", Needs::kRole, &WorldSocial::OnFriendAsk);
    Answer(11008, "SocketStruct003", Needs::kRole, &WorldSocial::OnFriendAnswer);
    Answer(11002, "SocketStruct083", Needs::kRole, &WorldSocial::OnFriendRemove);
    Answer(11003, nullptr, Needs::kRole, &WorldSocial::OnFriendList);
}

// Serves two contracts of different types, which is why the text is read by reflection instead of
// a cast. Both types need a string as field 1, or the lookup breaks. The rate is asked before the
// text is checked, so an empty or overlong line goes through it as well.
void WorldSocial::OnChat(Request& r, int32_t channel)
{
    // Both contracts carry the text in field 1.
    const auto* text = r.body->GetDescriptor()->FindFieldByNumber(1);
    std::string line = r.body->GetReflection()->GetString(*r.body, text);
    if (!r.session.chatRate.Take(std::chrono::steady_clock::now()))
        return Refuse(r.session, kCodeNotAvailable, "chat faster than the role may");
    if (line.empty() || line.size() > kMaxChatBytes)
    {
        Refuse(r.session, kCodeNotAvailable, "an empty or overlong chat line");
        return;
    }
    // Zero stands both for the world channel and for a role without a union. The check that
    // follows turns the second case away, so later a non-zero id alone means union chat.
    int64_t unionId = channel == kUnionChannel ? m_Store.UnionOf(r.session.roleId) : 0;
    if (channel == kUnionChannel && unionId == 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the role belongs to no union");
        return;
    }
    SocketStruct213 message;
    message.set_field1(r.session.roleId);
    message.set_field2(line);
    message.set_field3(r.session.roleName);
    message.set_field7(channel);
    if (unionId != 0)
        return Use<RoleUnion>().TellUnion(unionId, 10114, message);
    int32_t server = r.session.server;
    // The filter does not leave out the sender, who gets the line back like the other playing
    // roles of the server.
    SendToEach(m_Sessions.Where([&](const Session& s) { return s.Playing() && s.server == server; }), 10114, message);
}

// Field 1 is the text and field 2 the name of the receiver, who must be playing on the sender's
// server; nothing is kept for a role that is offline.
void WorldSocial::OnPrivateChat(Request& r)
{
    const auto& body = static_cast<const SocketStruct046&>(*r.body);
    if (!r.session.chatRate.Take(std::chrono::steady_clock::now()))
        return Refuse(r.session, kCodeNotAvailable, "chat faster than the role may");
    if (body.field1().empty() || body.field1().size() > kMaxChatBytes)
    {
        Refuse(r.session, kCodeNotAvailable, "an empty or overlong chat line");
        return;
    }
    int32_t server = r.session.server;
    std::vector<Session*> targets = m_Sessions.Where(
        [&](const Session& s) { return s.Playing() && s.server == server && s.roleName == body.field2(); });
    // The empty test must come first, since front() on an empty vector is undefined. A line to
    // oneself is refused with the same answer as an unknown name.
    if (targets.empty() || targets.front() == &r.session)
    {
        Refuse(r.session, kCodeNotAvailable, "nobody named " + body.field2() + " is online");
        return;
    }
    SocketStruct213 message;
    message.set_field1(r.session.roleId);
    message.set_field2(body.field1());
    message.set_field3(r.session.roleName);
    // The receiver's name is in both copies, so the sender's own copy also tells whom the line
    // went to.
    message.set_field6(body.field2());
    message.set_field7(kPrivateChannel);
    Send(*targets.front(), 10114, message);
    Send(r.session, 10114, message);
}

// Moves the session into a scene and introduces both sides in one pass: the reply collects the
// roles already there, while each of them is sent the newcomer.
void WorldSocial::OnEnterScene(Request& r)
{
    int32_t scene = static_cast<const SocketStruct091&>(*r.body).field1();
    if (scene <= 0)
    {
        Refuse(r.session, kCodeNotAvailable, "no scene " + std::to_string(scene));
        return;
    }
    // Must run before me.scene changes: Leave finds the roles to tell by the old scene.
    Use<TownPresence>().Leave(r.session);
    Session& me = r.session;
    me.scene = scene;
    // The position starts at the origin and stays there until the first scene walk; whoever enters
    // before that is shown this point.
    me.x = me.y = me.z = 0;
    SocketStruct243 reply;
    reply.set_field1(scene);
    SocketStruct093 arrival;
    RoleRecord role;
    if (m_Store.LoadRole(me.roleId, role))
        Use<SignIns>().FillRole(role, arrival);
    // Creates the position even when nothing is written into it. Its default zeros match the
    // position just set, and it is there even if the role could not be loaded.
    arrival.mutable_field12();
    for (Session* other : m_Sessions.SceneMates(me))
    {
        SocketStruct093* member = reply.add_field2();
        RoleRecord stored;
        if (m_Store.LoadRole(other->roleId, stored))
            Use<SignIns>().FillRole(stored, *member);
        // The wire order is z, y, x, the same order RelaySceneWalk reads. A walk to (3, 0, 7) is
        // kept as z = 3, y = 0, x = 7 and goes out here as (3, 0, 7) again.
        SocketStruct087* at = member->mutable_field12();
        at->set_field1(other->z);
        at->set_field2(other->y);
        at->set_field3(other->x);
        Send(*other, 10202, arrival);
    }
    reply.mutable_field3();
    Send(me, 10201, reply);
}

// Unpacks an envelope: field 1 is the kind, field 2 the id of the carried message and field 3 its
// serialized bytes. After the shared checks the walk goes to the scene or to the war field.
void WorldSocial::OnRelayedMove(Request& r)
{
    const auto& body = static_cast<const SocketStruct010&>(*r.body);
    // Walks past the role's rate are let fall without an answer: the next one puts the actor right.
    if (!r.session.walkRate.Take(std::chrono::steady_clock::now()))
        return;
    SocketStruct245 move;
    // Kind and id must belong together: kind 5 with id 10410 matches neither pair and is refused
    // before the bytes are parsed.
    bool scene = body.field1() == kSceneWalk && body.field2() == kSceneWalkId;
    bool field = body.field1() == kFieldWalk && body.field2() == kFieldWalkId;
    if ((!scene && !field) || !move.ParseFromString(body.field3()))
        return Refuse(r.session, kCodeNotAvailable, "a relayed move of kind " + std::to_string(body.field1()) + " is not carried");
    // The move is passed on unchanged, with the actor's id in it, so that id has to be the
    // sender's own role or another role's actor would walk.
    if (move.field1() != r.session.roleId)
        return Refuse(r.session, kCodeNotAvailable, "a walk of actor " + std::to_string(move.field1()) + " for another role");
    // The others' actors walk to the point as it is: one that is no number would leave them nowhere.
    const SocketStruct087& to = move.field2();
    if (!std::isfinite(to.field1()) || !std::isfinite(to.field2()) || !std::isfinite(to.field3()))
        return Refuse(r.session, kCodeNotAvailable, "a walk to a point that is no number");
    if (scene)
        RelaySceneWalk(r.session, move);
    else
        RelayFieldWalk(r.session, move);
}

// Scene 0 means the role stands in no scene. The point is written to the session before the walk
// is relayed, because OnEnterScene shows it to later arrivals.
void WorldSocial::RelaySceneWalk(Session& me, const SocketStruct245& move)
{
    if (me.scene == 0)
        return Refuse(me, kCodeNotAvailable, "a walk of actor " + std::to_string(move.field1()) + " outside the role's scene");
    me.z = move.field2().field1();
    me.y = move.field2().field2();
    me.x = move.field2().field3();
    SendToEach(m_Sessions.SceneMates(me), kSceneWalkId, move);
}

// A walk on the war field the role stands on: kept for those who arrive later, told to the others there.
void WorldSocial::RelayFieldWalk(Session& me, const SocketStruct245& move)
{
    // Looked up with find, since operator[] would create an empty field for a land that has none.
    auto field = m_WarFields.find(me.warLand);
    WarFieldPlayer* walker = nullptr;
    if (field != m_WarFields.end())
    {
        auto player = field->second.players.find(me.roleId);
        walker = player == field->second.players.end() ? nullptr : &player->second;
    }
    // A role with no entry on the field and one whose state is not kFieldFree get the same
    // refusal; the null test guards the read of the state.
    if (!walker || walker->state != kFieldFree)
        return Refuse(me, kCodeNotAvailable, "a field walk of the role " + std::to_string(me.roleId) + ", which is free on no field");
    walker->walked = true;
    walker->at = {move.field2().field1(), move.field2().field2(), move.field2().field3()};
    Use<UnionWars>().SendToField(field->second, kFieldWalkId, move, me.roleId);
}

// Tells the scene that the role is gone. The mates are looked up before the scene is cleared, and
// the cleared scene makes a second call do nothing, so Disconnect may follow an earlier Leave.
void WorldSocial::Leave(Session& session)
{
    if (session.scene != 0)
    {
        SocketStruct083 left;
        left.set_field1(session.roleId);
        m_Replies.SendToEach(m_Sessions.SceneMates(session), 10405, left);
        session.scene = 0;
    }
}

// Clears up after a lost connection. Friends are told just for a session that was playing, and
// with no arriving session, so no rewards or request notices are sent to the one that left.
void WorldSocial::Disconnect(Session& session)
{
    m_Replies.NoteUnwrittenRefusals(session);
    Leave(session);
    Use<CopyBattles>().LeaveBattles(session);
    Use<RoleRewards>().CountOnlineTime(session);
    if (session.Playing())
        TellFriends(session.roleId, nullptr);
}

// Serves both directions: with an arriving session the role came online and first gets its claimed
// rewards and its waiting requests; with null it went away. In both cases the online friends get
// their whole list anew.
void WorldSocial::TellFriends(int64_t roleId, Session* arriving)
{
    if (arriving)
        Use<FriendRewards>().SendClaimedFriendRewards(*arriving);
    for (const FriendRecord& f : m_Store.Friends(roleId))
    {
        if (arriving && f.state == kFriendsAsking)
        {
            SocketStruct292 notice;
            notice.set_field1(f.name);
            notice.set_field2("1");
            m_Replies.Send(*arriving, 11019, notice);
        }
        // Roles with an unanswered request, in either direction, hear nothing of the other's
        // coming and going.
        if (f.state != kFriendsState)
            continue;
        for (Session* to : m_Sessions.Where([&](const Session& s) { return s.roleId == f.id; }))
            SendFriendList(*to);
    }
}

// The other role is looked up in the store, so it may be offline; its notice then comes from
// TellFriends when it arrives.
void WorldSocial::OnFriendAsk(Request& r)
{
    const std::string& name = static_cast<const SocketStruct089&>(*r.body).field1();
    RoleRecord other;
    if (!m_Store.FindRoleByName(r.session.server, name, other) || other.id == r.session.roleId)
    {
        Refuse(r.session, kCodeNotAvailable, "no other role named " + name);
        return;
    }
    // Opened before the state is read, so that the check and both writes belong to one
    // transaction; the early returns leave without a commit.
    Transaction transaction(m_Db);
    int32_t state = m_Store.FriendState(r.session.roleId, other.id);
    if (state == kFriendsState || state == kFriendsAsked)
    {
        Refuse(r.session, kCodeNotAvailable, "the role asked " + name + " already");
        return;
    }
    // The two mirrored rows must be written together. The chain stops at the first failure, so
    // Commit is not reached with one row missing.
    if (!m_Store.SetFriend(r.session.roleId, other.id, kFriendsAsked) || !m_Store.SetFriend(other.id, r.session.roleId, kFriendsAsking) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the friend request cannot be stored");
    SocketStruct292 notice;
    notice.set_field1(r.session.roleName);
    notice.set_field2("1");
    for (Session* to : m_Sessions.Where([&](const Session& s) { return s.roleId == other.id; }))
    {
        Send(*to, 11019, notice);
        // The request waits on the asked role's list for its answer.
        Use<TownPresence>().SendFriendList(*to);
    }
}

// The answering role's own row must be in kFriendsAsking. The asker's row holds kFriendsAsked, so
// a role cannot accept the request it made itself.
void WorldSocial::OnFriendAnswer(Request& r)
{
    const auto& body = static_cast<const SocketStruct003&>(*r.body);
    RoleRecord asker;
    Transaction transaction(m_Db);
    if (!m_Store.FindRoleByName(r.session.server, body.field1(), asker) ||
        m_Store.FriendState(r.session.roleId, asker.id) != kFriendsAsking)
    {
        Refuse(r.session, kCodeNotAvailable, "no friend request of " + body.field1());
        return;
    }
    // Any value other than kAccept declines. Accepting sets the state on both rows; declining
    // makes a single RemoveFriend call for the pair.
    bool stored = body.field2() == kAccept
                      ? m_Store.SetFriend(r.session.roleId, asker.id, kFriendsState) && m_Store.SetFriend(asker.id, r.session.roleId, kFriendsState)
                      : m_Store.RemoveFriend(r.session.roleId, asker.id);
    if (!stored || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the answer cannot be stored");
    Use<TownPresence>().SendFriendList(r.session);
    for (Session* to : m_Sessions.Where([&](const Session& s) { return s.roleId == asker.id; }))
        Use<TownPresence>().SendFriendList(*to);
}

// A negative state means there is no relation. Other states pass, so this also ends a request that
// is still unanswered.
void WorldSocial::OnFriendRemove(Request& r)
{
    int64_t other = static_cast<const SocketStruct083&>(*r.body).field1();
    Transaction transaction(m_Db);
    if (m_Store.FriendState(r.session.roleId, other) < 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(other) + " is no friend");
        return;
    }
    if (!m_Store.RemoveFriend(r.session.roleId, other) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the removal cannot be stored");
    SocketStruct084 removed;
    removed.set_field1(other);
    Send(r.session, 11002, removed);
    // The message is reused with the other id: when role 7 removes role 9, role 7 is sent 9 and
    // role 9 is sent 7.
    removed.set_field1(r.session.roleId);
    for (Session* to : m_Sessions.Where([&](const Session& s) { return s.roleId == other; }))
        Send(*to, 11002, removed);
}

void WorldSocial::OnFriendList(Request& r) { Use<TownPresence>().SendFriendList(r.session); }

void WorldSocial::SendFriendList(Session& to)
{
    // The friends and the requests that wait for the role's answer; its own requests are not listed.
    SocketStruct261 list;
    for (const FriendRecord& f : m_Store.Friends(to.roleId))
    {
        if (f.state != kFriendsState && f.state != kFriendsAsking)
            continue;
        StructFriend* entry = list.add_field1();
        entry->set_field1(f.id);
        entry->set_field2(f.name);
        entry->set_field3(f.level);
        // Online means that some session holds the friend's role id at this moment; the flag is
        // worked out anew for each list, not stored.
        entry->set_field4(m_Sessions.Where([&](const Session& s) { return s.roleId == f.id; }).empty() ? 0 : 1);
        SocketStruct088 attributes;
        if (Use<RoleAttributes>().FillStoredAttributes(f.id, attributes))
            entry->set_field7(attributes.field17());
        // The client's numbers differ from the stored states: a waiting request is stored as 1
        // (kFriendsAsking) but listed as 2, and 1 on the list means a friend.
        entry->set_field9(f.state == kFriendsState ? kListedFriend : kListedRequest);
        if (f.state == kFriendsState)
            Use<FriendGifts>().FillFriendGifts(to.roleId, f.id, *entry);
    }
    m_Replies.Send(to, 11003, list);
}

} // namespace gameserver
