/*
 * Handles the requests of the room lobby and answers for room membership to the other families
 * through RoomMembers. Membership is kept twice, as Session::roomId and as a role in one of the
 * room's places, and RequestedRoom accepts a request only when both agree, so code that changes
 * one must change the other. Creating and joining check everything first, then leave what the role
 * was in, then take the new place. Leaving can remove a room, so a room is looked up again by id
 * afterwards. A start writes the members' battles in one transaction and changes rooms and
 * sessions only once it has committed.
 */
#include "Tools/GameServer/WorldRooms.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/RoomBattles.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/TeamHall.h"
#include "Tools/GameServer/WarDuels.h"
#include "Tools/ServerKit/BattleEvents.h"
#include "Tools/ServerKit/Transcript.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// A member's departure from the room's battle.
constexpr int32_t kDepartureKind = 2;

} // namespace

WorldRooms::WorldRooms(WorldContext& context, BattleStore& battles, DungeonRooms& rooms)
    : WorldFamily(context), m_Battles(battles), m_Rooms(rooms)
{
    // Lets other families, and the handlers below, reach this object as Use<RoomMembers>().
    Offer<RoomMembers>(*this);
    // Each handler casts the body to the type named here without a check, so the contract and the
    // cast must change together. The ids count for requests only: the same number can carry
    // something else on the way out, as 11306 does, which asks to leave here but answers a create.
    Answer(11301, "SocketStruct027", Needs::kRole, &WorldRooms::OnRoomList);
    Answer(11302, "SocketStruct028", Needs::kRole, &WorldRooms::OnRoomCreate);
    Answer(11303, "SocketStruct029", Needs::kRole, &WorldRooms::OnRoomJoin);
    Answer(11304, "SocketStruct032", Needs::kRole, &WorldRooms::OnRoomStart);
    Answer(11305, "SocketStruct033", Needs::kRole, &WorldRooms::OnRoomBattleLeave);
    Answer(11306, "SocketStruct030", Needs::kRole, &WorldRooms::OnRoomLeave);
    Answer(11307, "S2CStructPveOperateRoomPlace", Needs::kRole, &WorldRooms::OnRoomPlace);
    // Without a contract the body is ignored, so OnRoomQuickJoin must not read it.
    Answer(11312, nullptr, Needs::kRole, &WorldRooms::OnRoomQuickJoin);
}

// The members are read at the time of the call, so the order against a change of places decides
// who hears it: LeaveRoom frees the place first and the leaver is not told, while OnRoomPlace
// sends first and the kicked member still is. Members without a session are skipped.
void WorldRooms::SendToRoom(const DungeonRoom& room, int32_t id, const google::protobuf::Message& body)
{
    for (int64_t role : room.MemberRoles())
        if (Session* member = m_Sessions.OfRole(role))
            m_Replies.Send(*member, id, body);
}

namespace
{

// Describes one place, taken or not. With a null member the role's part stays unset and only
// position, state and leader flag go out. The position must be within the room's places, as it is
// not checked here.
void FillPlace(RoleAttributes& attributes, const DungeonRoom& room, int position, const Session* member, SocketStruct136& out)
{
    const RoomPlace& place = room.places[position];
    if (member)
    {
        SocketStruct093* who = out.mutable_field1();
        who->set_field1(member->roleId);
        who->set_field2(member->roleName);
        who->set_field3(member->roleLevel);
        who->set_field4(member->roleClass);
        attributes.FillStoredAttributes(member->roleId, *who->mutable_field8());
    }
    out.set_field2(position);
    out.set_field3(place.state);
    // An empty place has role 0 and must not count as the leader's, whatever the leader field
    // holds.
    out.set_field4(place.role != 0 && place.role == room.leader ? 1 : 0);
}

} // namespace

// On nullptr the refusal has already been sent, so callers just return. Team rooms are refused
// too, as they are not handled through these requests.
DungeonRoom* WorldRooms::RequestedRoom(Request& r, int32_t id)
{
    DungeonRoom* room = m_Rooms.Find(id);
    if (!room || room->team || room->id != r.session.roomId || room->PlaceOf(r.session.roleId) < 0)
    {
        m_Replies.Refuse(r.session, kCodeRoomGone, "the role " + std::to_string(r.session.roleId) + " is in no room " + std::to_string(id));
        return nullptr;
    }
    return room;
}

void WorldRooms::OnRoomList(Request& r)
{
    int32_t group = static_cast<const SocketStruct027&>(*r.body).field1();
    S2CStructPveRoomList list;
    for (const auto& entry : m_Rooms.All())
    {
        const DungeonRoom& room = entry.second;
        const DungeonRule* dungeon = m_Tables.Battles().Dungeon(room.dungeon);
        if (!dungeon || dungeon->group != group)
            continue;
        Session* leader = m_Sessions.OfRole(room.leader);
        StructPveRoomEntry* row = list.add_field1();
        // A leader without a session leaves the name empty; the room is listed all the same.
        row->set_field1(leader ? leader->roleName : "");
        row->set_field2(room.id);
        row->set_field3(room.dungeon);
        row->set_field4(room.started ? 1 : 0);
        row->set_field5(room.Capacity());
        row->set_field6(room.Members());
    }
    Send(r.session, 11301, list);
}

void WorldRooms::OnRoomCreate(Request& r)
{
    int32_t id = static_cast<const SocketStruct028&>(*r.body).field1();
    const DungeonRule* dungeon = m_Tables.Battles().Dungeon(id);
    // A group's own row (the lobby's heading) is no dungeon to fight.
    if (!dungeon || !m_Tables.Battles().Dungeon(dungeon->group))
        return Refuse(r.session, kCodeNotAvailable, "no team dungeon " + std::to_string(id));
    if (r.session.roleLevel < dungeon->level)
        return Refuse(r.session, kCodeStageLevel, "the dungeon " + std::to_string(id) + " needs level " + std::to_string(dungeon->level));
    // Done only after the checks, so a refused create leaves the role where it was, and before the
    // new id is set, because LeaveRoom zeroes session.roomId.
    Use<CopyBattles>().LeaveBattles(r.session);
    DungeonRoom& room = m_Rooms.Create(id, r.session.roleId);
    r.session.roomId = room.id;
    S2CStructPveRoomCreate created;
    created.set_field1(room.id);
    created.set_field3(id);
    Send(r.session, 11306, created);
}

// The room must have an open place, since the index is used unchecked; both callers have made sure
// of it. The newcomer gets the whole room, the others only the place that changed.
void WorldRooms::JoinRoom(Session& session, DungeonRoom& room)
{
    int position = room.FirstOpenPlace();
    room.places[position].role = session.roleId;
    room.places[position].state = kPlaceNotReady;
    session.roomId = room.id;
    S2CStructPveRoomEnter entered;
    entered.set_field1(room.id);
    entered.set_field3(room.dungeon);
    // Empty and locked places are sent as well, so the list has kRoomPlaces rows.
    for (int i = 0; i < kRoomPlaces; ++i)
        FillPlace(Use<RoleAttributes>(), room, i, room.places[i].role ? m_Sessions.OfRole(room.places[i].role) : nullptr, *entered.add_field2());
    Send(session, 11302, entered);
    S2CStructPveEnterRoomPlace arrived;
    arrived.set_field1(room.id);
    FillPlace(Use<RoleAttributes>(), room, position, &session, *arrived.mutable_field2());
    for (int64_t role : room.MemberRoles())
        if (role != session.roleId)
            if (Session* member = m_Sessions.OfRole(role))
                Send(*member, 11303, arrived);
}

void WorldRooms::OnRoomJoin(Request& r)
{
    int32_t id = static_cast<const SocketStruct029&>(*r.body).field1();
    DungeonRoom* room = m_Rooms.Find(id);
    if (!room || room->team || room->started)
        return Refuse(r.session, kCodeRoomGone, "no room " + std::to_string(id) + " waits for members");
    // Must come before LeaveBattles, which would otherwise take the role out of the very room it
    // asks for.
    if (room->PlaceOf(r.session.roleId) >= 0)
        return Refuse(r.session, kCodeNotAvailable, "the role is in the room " + std::to_string(id) + " already");
    if (room->FirstOpenPlace() < 0)
        return Refuse(r.session, kCodeRoomFull, "the room " + std::to_string(id) + " is full");
    const DungeonRule* dungeon = m_Tables.Battles().Dungeon(room->dungeon);
    if (dungeon && r.session.roleLevel < dungeon->level)
        return Refuse(r.session, kCodeStageLevel, "the room's dungeon needs level " + std::to_string(dungeon->level));
    Use<CopyBattles>().LeaveBattles(r.session);
    // Leaving may have emptied and removed another room; this one still stands.
    if (DungeonRoom* still = m_Rooms.Find(id))
        JoinRoom(r.session, *still);
}

// Takes the first room that fits, in the order of the container. A room above the role's level is
// passed over, not refused, and a dungeon without a rule sets no level limit.
void WorldRooms::OnRoomQuickJoin(Request& r)
{
    int32_t id = 0;
    for (const auto& entry : m_Rooms.All())
    {
        const DungeonRoom& room = entry.second;
        const DungeonRule* dungeon = m_Tables.Battles().Dungeon(room.dungeon);
        if (!room.team && !room.started && room.FirstOpenPlace() >= 0 && room.PlaceOf(r.session.roleId) < 0 &&
            !(dungeon && r.session.roleLevel < dungeon->level))
        {
            // Only the id is kept, as leaving can remove rooms; 0 stands for none found.
            id = room.id;
            break;
        }
    }
    if (id == 0)
        return Refuse(r.session, kCodeNoRoomWaiting, "no room waits for members");
    Use<CopyBattles>().LeaveBattles(r.session);
    // Leaving emptied the role's own room at most, never a room that waits for members.
    if (DungeonRoom* room = m_Rooms.Find(id))
        JoinRoom(r.session, *room);
}

// Takes the role out of its room, whether waiting, fighting, a team or a duel. The room may be
// gone afterwards, so callers must not keep a pointer to it.
void WorldRooms::LeaveRoom(Session& session)
{
    DungeonRoom* room = m_Rooms.Find(session.roomId);
    // Cleared whatever follows, so a session pointing at a vanished room is put right too.
    session.roomId = 0;
    int position = room ? room->PlaceOf(session.roleId) : -1;
    if (position < 0)
        return;
    if (room->duel)
        return Use<WarDuels>().ForfeitDuel(*room, session);
    bool wasLeader = room->leader == session.roleId;
    room->places[position] = RoomPlace();
    if (room->team)
    {
        // The leader flag is true only if others remain: a leader leaving alone passes false, and
        // the room is then removed.
        Use<TeamHall>().TellTeamDeparture(*room, session, wasLeader && room->Members() != 0, room->started);
        if (room->Members() == 0)
            return m_Rooms.Remove(room->id);
        if (room->started)
            Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
        return;
    }
    if (room->Members() == 0)
        return m_Rooms.Remove(room->id);
    if (room->started)
    {
        SocketStruct140 departed;
        departed.set_field1(kDepartureKind);
        departed.set_field2(session.roleId);
        SendToRoom(*room, 11313, departed);
        if (wasLeader)
            Use<RoomBattles>().TellHostGone(*room);
    }
    S2CStructPveOperateRoomPlace freed;
    freed.set_field1(room->id);
    freed.set_field2(position);
    freed.set_field3(kPlaceOpen);
    SendToRoom(*room, 11309, freed);
    // The battle's end may have been waiting for this member alone, so it is looked at again now
    // that the place is free.
    if (room->started)
        Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
    // The leader field still names the role that left, which is how a needed successor is noticed.
    // If place 0 led and place 1 is empty, the member in place 2 takes over.
    if (room->leader != session.roleId)
        return;
    // The oldest place left leads.
    for (int i = 0; i < kRoomPlaces; ++i)
        if (room->places[i].role != 0)
        {
            room->leader = room->places[i].role;
            // OnRoomPlace does not let a leader change its own state, so a successor who was not
            // ready would stay that way.
            room->places[i].state = kPlaceReady;
            S2CStructPveEnterRoomPlace leads;
            leads.set_field1(room->id);
            FillPlace(Use<RoleAttributes>(), *room, i, m_Sessions.OfRole(room->leader), *leads.mutable_field2());
            SendToRoom(*room, 11303, leads);
            break;
        }
}

void WorldRooms::OnRoomLeave(Request& r)
{
    int32_t id = static_cast<const SocketStruct030&>(*r.body).field1();
    if (Use<RoomMembers>().RequestedRoom(r, id))
        Use<CopyBattles>().LeaveBattles(r.session);
}

void WorldRooms::OnRoomBattleLeave(Request& r)
{
    int32_t id = static_cast<const SocketStruct033&>(*r.body).field1();
    if (Use<RoomMembers>().RequestedRoom(r, id))
        Use<CopyBattles>().LeaveBattles(r.session);
}

// Three changes are allowed: a member other than the leader sets its own place ready or not ready,
// the leader opens a taken place, which kicks its member, and the leader opens or locks an empty
// one. Anything else is refused, including a leader acting on its own place.
void WorldRooms::OnRoomPlace(Request& r)
{
    const auto& body = static_cast<const S2CStructPveOperateRoomPlace&>(*r.body);
    DungeonRoom* room = Use<RoomMembers>().RequestedRoom(r, body.field1());
    if (!room)
        return;
    int position = body.field2();
    int32_t state = body.field3();
    if (room->started || position < 0 || position >= kRoomPlaces)
        return Refuse(r.session, kCodeNotAvailable, "no place " + std::to_string(position) + " to change now");
    RoomPlace& place = room->places[position];
    bool leader = room->leader == r.session.roleId;
    bool own = place.role == r.session.roleId;
    int64_t kicked = 0;
    if (own && !leader && (state == kPlaceReady || state == kPlaceNotReady))
        place.state = state;
    else if (leader && !own && place.role != 0 && state == kPlaceOpen)
        kicked = place.role;
    else if (leader && place.role == 0 && (state == kPlaceOpen || state == kPlaceLocked))
        place.state = state;
    else
        return Refuse(r.session, kCodeNotRoomLeader, "the place " + std::to_string(position) + " cannot become " + std::to_string(state));
    S2CStructPveOperateRoomPlace changed;
    changed.set_field1(room->id);
    changed.set_field2(position);
    changed.set_field3(state);
    Use<RoomMembers>().SendToRoom(*room, 11309, changed);
    if (kicked == 0)
        return;
    // Cleared only after the broadcast, which finds its receivers by the places.
    place = RoomPlace();
    if (Session* gone = m_Sessions.OfRole(kicked))
        gone->roomId = 0;
}

void WorldRooms::OnRoomStart(Request& r)
{
    DungeonRoom* room = Use<RoomMembers>().RequestedRoom(r, static_cast<const SocketStruct032&>(*r.body).field1());
    if (!room)
        return;
    if (room->leader != r.session.roleId || room->started)
        return Refuse(r.session, kCodeNotRoomLeader, "only the leader of a waiting room starts it");
    if (!room->AllReady())
        return Refuse(r.session, kCodeNotAllReady, "the room " + std::to_string(room->id) + " has members not ready");
    // The battles of all members are stored together or not at all; the refusals below return
    // without a commit.
    Transaction transaction(m_Db);
    std::vector<std::pair<Session*, int64_t>> battles;
    int64_t now = NowMs();
    for (int64_t role : room->MemberRoles())
    {
        Session* member = m_Sessions.OfRole(role);
        BattleRecord battle;
        battle.role = role;
        battle.kind = BattleKind::kRoom;
        battle.stage = room->dungeon;
        battle.startedMs = now;
        // One member without a session stops the start for the whole room. Earlier battles are
        // abandoned before the new one begins, so that they do not stay open beside it.
        if (!member || !m_Battles.AbandonBattles(role) || !m_Battles.BeginBattle(battle))
            return Refuse(r.session, kCodeNotAvailable, "the room's battle cannot be stored");
        battles.emplace_back(member, battle.id);
    }
    if (!transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the room's battle cannot be stored");
    // Set only after the commit, like the battle ids below, so a failed start leaves the room
    // waiting and can be tried again.
    room->started = true;
    S2CStructPveRoomStart start;
    start.set_field1(room->id);
    start.set_field2(room->dungeon);
    for (const auto& entry : battles)
    {
        entry.first->battleId = entry.second;
        RoleRecord role;
        // A role that cannot be loaded is missing from the message, but its battle has begun and
        // it still hears the start.
        if (m_Store.LoadRole(entry.first->roleId, role))
            Use<SignIns>().FillRole(role, *start.add_field3());
    }
    Use<RoomMembers>().SendToRoom(*room, 11304, start);
}

} // namespace gameserver
