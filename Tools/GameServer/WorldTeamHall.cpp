/*
 * Runs the team battles from the hall to the reward: roles gather in a room, ready up, fight
 * together and each report the result for themselves. Rooms live in memory and are shared with
 * other kinds of room, so the team flag is checked before one is used; attempts, purchases and
 * battles are stored through the database. A session's roomId leads to its room, and
 * RequestedTeamRoom checks that link and whether the battle has begun before a member's action
 * goes ahead. Starting spends an attempt for every member in one transaction, and only then does
 * the room change to fighting. A winner's card is drawn and granted when the result is settled,
 * and merely shown later.
 */
#include "Tools/GameServer/WorldTeamHall.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoomBattles.h"
#include "Tools/GameServer/RoomMembers.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/WarDuels.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kTeamAttemptsPerDay = 3;
// The client's setting "teamAttemptPurchases" holds the same limit, so that its buy button agrees.
constexpr int32_t kTeamPurchaseLimit = 40;
// The hall's counts as the client keys them: the attempts left and the attempts bought today.
constexpr int32_t kTeamAttemptsCount = 1;
constexpr int32_t kTeamBoughtCount = 10;
constexpr int32_t kTeamRoomNameLimit = 32;
// The battle scene: 0 lets the client take its default stage.
constexpr int32_t kTeamBattleScene = 0;
// A member's removal from the others' battle.
constexpr int32_t kTeamRemovalFromBattle = 2;

// The price of the next attempt: 5 diamonds more for each bought today, at most 200.
int64_t TeamAttemptPrice(int64_t bought)
{
    // The first purchase costs 5 and the second 10. The 40th, with 39 bought, costs 5 * 39 + 5 =
    // 200, so the cap is reached just as the day's purchases run out.
    return std::min<int64_t>(200, 5 * bought + 5);
}

// The reward card's kinds as the client draws them: 1 gold, 2 diamonds, 3 an item, 4 experience.
int32_t TeamCardKind(int32_t kind)
{
    // The client's numbers are separate from RewardKind's own, so a new kind needs a case here or
    // it is shown as 0.
    switch (static_cast<RewardKind>(kind))
    {
        case RewardKind::kGold: return 1;
        case RewardKind::kDiamonds: return 2;
        case RewardKind::kItem: return 3;
        case RewardKind::kExperience: return 4;
        default: return 0;
    }
}

} // namespace

WorldTeamHall::WorldTeamHall(WorldContext& context, BattleStore& battles, DungeonRooms& rooms, std::mt19937& draws)
    : WorldFamily(context), m_Battles(battles), m_Rooms(rooms), m_Draws(draws)
{
    Offer<TeamHall>(*this);
    // These are the ids of requests. The ids sent back form a series of their own and overlap
    // them: a request 11107 removes a member, while an 11107 sent to the room tells of a move. The
    // requests registered with nullptr have handlers that read no body.
    Answer(11102, "SocketStruct091", Needs::kRole, &WorldTeamHall::OnTeamHallInfo);
    Answer(11103, "SocketStruct020", Needs::kRole, &WorldTeamHall::OnTeamRoomCreate);
    Answer(11104, "SocketStruct008", Needs::kRole, &WorldTeamHall::OnTeamRoomJoin);
    Answer(11105, nullptr, Needs::kRole, &WorldTeamHall::OnTeamQuickJoin);
    Answer(11107, "SocketStruct083", Needs::kRole, &WorldTeamHall::OnTeamKick);
    Answer(11108, "SocketStruct091", Needs::kRole, &WorldTeamHall::OnTeamMove);
    Answer(11109, nullptr, Needs::kRole, [this](Request& r) { OnTeamReady(r, true); });
    // Ready and not ready differ only in the flag passed on.
    Answer(11110, nullptr, Needs::kRole, [this](Request& r) { OnTeamReady(r, false); });
    Answer(11111, nullptr, Needs::kRole, &WorldTeamHall::OnTeamStart);
    // A duellist loads and leaves its battle scene under the same ids.
    Answer(11112, nullptr, Needs::kRole, [this](Request& r) { Use<WarDuels>().DuelOf(r.session) ? Use<WarDuels>().OnDuelLoaded(r) : OnTeamLoaded(r); });
    Answer(11113, nullptr, Needs::kRole, [this](Request& r) { Use<WarDuels>().DuelOf(r.session) ? Use<WarDuels>().OnDuelLeave(r) : OnTeamLeave(r); });
    Answer(11114, nullptr, Needs::kRole, &WorldTeamHall::OnTeamCard);
    Answer(11115, nullptr, Needs::kRole, &WorldTeamHall::OnTeamBuyAttempt);
    Answer(11116, nullptr, Needs::kRole, &WorldTeamHall::OnTeamRoomList);
    Answer(11117, "SocketStruct022", Needs::kRole, &WorldTeamHall::OnTeamResult);
}

int32_t WorldTeamHall::TeamAttemptsLeft(int64_t role)
{
    int64_t day = Today();
    // The free attempts plus those bought, less those used, all for today: 3 + 2 - 4 leaves 1.
    // Nothing is carried over, because the claims are looked up by day.
    int64_t left = kTeamAttemptsPerDay + m_Store.Claims(role, kTeamPurchaseClaim, 0, day) - m_Store.Claims(role, kTeamAttemptClaim, 0, day);
    return static_cast<int32_t>(std::max<int64_t>(0, left));
}

void WorldTeamHall::SendTeamCounts(Session& to)
{
    // One message object is filled twice and sent twice under the same id; the first field tells
    // the client which count it is.
    SocketStruct107 count;
    count.set_field1(kTeamAttemptsCount);
    count.set_field2(TeamAttemptsLeft(to.roleId));
    Send(to, 10232, count);
    count.set_field1(kTeamBoughtCount);
    count.set_field2(static_cast<int32_t>(m_Store.Claims(to.roleId, kTeamPurchaseClaim, 0, Today())));
    Send(to, 10232, count);
}

void WorldTeamHall::SendTeamRoomList(Session& to)
{
    SocketStruct190 list;
    for (const auto& entry : m_Rooms.All())
    {
        const DungeonRoom& room = entry.second;
        // Other kinds of room are in the same collection and must not show in the hall. Team rooms
        // already fighting stay in the list.
        if (!room.team)
            continue;
        // The leader may have no session at the moment, in which case the level is shown as 0.
        Session* leader = m_Sessions.OfRole(room.leader);
        StructPvpBattleRoom* row = list.add_field2();
        row->set_field1(room.id);
        row->set_field2(room.name);
        row->set_field3(room.teamStage);
        row->set_field4(room.mode);
        row->set_field5(leader ? leader->roleLevel : 0);
        row->set_field6(room.Members());
    }
    // Set after the loop, when the number of rows that passed the filter is known.
    list.set_field1(list.field2_size());
    Send(to, 11102, list);
}

void WorldTeamHall::OnTeamHallInfo(Request& r)
{
    SendTeamCounts(r.session);
    SendTeamRoomList(r.session);
}

void WorldTeamHall::OnTeamRoomList(Request& r)
{
    SendTeamRoomList(r.session);
}

// Sends the refusal itself, so a caller only returns on false. A second refusal there would reach
// the client twice.
bool WorldTeamHall::MayEnterTeamRoom(Session& session)
{
    // The slot is asked for on entry because the reward drawn after the battle can be an item.
    if (Use<RoleBag>().FreeMainSlot(session.roleId) < 0)
    {
        Refuse(session, kCodeBagFull, "the role " + std::to_string(session.roleId) + " has no free bag slot for the team reward");
        return false;
    }
    if (TeamAttemptsLeft(session.roleId) == 0)
    {
        Refuse(session, kCodeNoEntriesLeft, "the role " + std::to_string(session.roleId) + " has no team attempts left today");
        return false;
    }
    return true;
}

void WorldTeamHall::OnTeamRoomCreate(Request& r)
{
    const auto& body = static_cast<const SocketStruct020&>(*r.body);
    const std::string& name = body.field1();
    // The name, the room kind, the mode and the stage (0: the stage of the creator's level).
    int32_t mode = body.field3();
    // Either lookup may find nothing, which the check for an opened stage below catches. The level
    // limits are then tested even for a stage chosen by level.
    const TeamStageRule* stage = body.field4() == 0 ? m_Tables.Teams().StageForLevel(r.session.roleLevel)
                                                    : m_Tables.Teams().Stage(body.field4());
    // The limit is in bytes, not characters. In UTF-8, ten characters of three bytes each take 30
    // and fit, while eleven take 33 and do not.
    if (name.empty() || name.size() > kTeamRoomNameLimit || (mode != 1 && mode != 2))
        return Refuse(r.session, kCodeNotAvailable, "a team room needs a name of 1 to 32 bytes and mode 1 or 2");
    if (!stage || !stage->unlocked)
        return Refuse(r.session, kCodeStageLocked, "no opened team stage " + std::to_string(body.field4()));
    if (r.session.roleLevel < stage->lowLevel || r.session.roleLevel > stage->highLevel)
        return Refuse(r.session, kCodeStageLevel, "the team stage " + std::to_string(stage->id) + " takes levels " +
                                                      std::to_string(stage->lowLevel) + " to " + std::to_string(stage->highLevel));
    // The last check comes before LeaveBattles, so a refused request leaves the role in the room
    // or battle it was in.
    if (!MayEnterTeamRoom(r.session))
        return;
    Use<CopyBattles>().LeaveBattles(r.session);
    // The room is created for the leader first and becomes a team room through the fields set
    // next. Until the flag is set, the hall's list and joins pass it over.
    DungeonRoom& room = m_Rooms.Create(0, r.session.roleId);
    room.team = true;
    room.name = name;
    room.teamStage = stage->id;
    room.mode = mode;
    // The link by which RequestedTeamRoom finds the room for the leader's later requests.
    r.session.roomId = room.id;
    SocketStruct054 created;
    created.set_field1(room.id);
    created.set_field2(room.Capacity());
    Send(r.session, 11103, created);
}

void WorldTeamHall::FillTeamMembers(const DungeonRoom& room, google::protobuf::RepeatedPtrField<StructBattleRoomPlayer>& out)
{
    // Goes by place rather than by member, because the index is sent along as the member's
    // position. Members at places 0 and 3 are sent as positions 0 and 3, with the gap left out.
    for (int i = 0; i < kRoomPlaces; ++i)
    {
        const RoomPlace& place = room.places[i];
        if (place.role == 0)
            continue;
        StructBattleRoomPlayer* entry = out.Add();
        // The member record: the role's id, name, level and class, as the room panels find members by.
        SocketStruct093* record = entry->mutable_field1();
        record->set_field1(place.role);
        // A member without a session keeps its entry, with its id and stored attributes but no
        // name, level or class.
        if (const Session* member = m_Sessions.OfRole(place.role))
        {
            record->set_field2(member->roleName);
            record->set_field3(member->roleLevel);
            record->set_field4(member->roleClass);
        }
        Use<RoleAttributes>().FillStoredAttributes(place.role, *record->mutable_field8());
        entry->set_field2(i);
        // Sent as 1 or 0, like the ready mark on the next line.
        entry->set_field3(place.role == room.leader ? 1 : 0);
        entry->set_field4(place.state == kPlaceReady ? 1 : 0);
    }
}

void WorldTeamHall::SendTeamRoom(const DungeonRoom& room)
{
    // Carries the whole room rather than the change, so each member's view is replaced in full.
    SocketStruct192 shown;
    FillTeamMembers(room, *shown.mutable_field1());
    shown.set_field2(room.Capacity());
    shown.set_field3(room.id);
    Use<RoomMembers>().SendToRoom(room, 11104, shown);
}

void WorldTeamHall::JoinTeamRoom(Session& session, DungeonRoom& room)
{
    // The caller must have made sure that a place is open, since the position is used as an index
    // without a further check. Both ways of joining test FirstOpenPlace beforehand.
    int position = room.FirstOpenPlace();
    // The place is filled before any message is built, so the newcomer is counted and listed in
    // what it receives.
    room.places[position].role = session.roleId;
    room.places[position].state = kPlaceNotReady;
    session.roomId = room.id;
    // The arriving member's hall turns to the room; then every member hears the whole room.
    SocketStruct191 entered;
    StructPvpBattleRoom* about = entered.mutable_field1();
    about->set_field1(room.id);
    about->set_field2(room.name);
    about->set_field3(room.teamStage);
    about->set_field4(room.mode);
    about->set_field6(room.Members());
    FillTeamMembers(room, *entered.mutable_field2());
    // The order matters to the newcomer: 11115 turns its hall to the room, and the 11104 that
    // follows goes to everyone in it.
    Send(session, 11115, entered);
    SendTeamRoom(room);
}

void WorldTeamHall::OnTeamRoomJoin(Request& r)
{
    int32_t id = static_cast<const SocketStruct008&>(*r.body).field1();
    DungeonRoom* room = m_Rooms.Find(id);
    // A room that is missing, of another kind or already fighting gets the same answer, as none of
    // them can be joined.
    if (!room || !room->team || room->started)
        return Refuse(r.session, kCodeRoomGone, "no team room " + std::to_string(id) + " waits for members");
    // Without this test a member could take a second place in its own room.
    if (room->PlaceOf(r.session.roleId) >= 0)
        return Refuse(r.session, kCodeNotAvailable, "the role is in the team room " + std::to_string(id) + " already");
    if (room->FirstOpenPlace() < 0)
        return Refuse(r.session, kCodeRoomFull, "the team room " + std::to_string(id) + " is full");
    const TeamStageRule* stage = m_Tables.Teams().Stage(room->teamStage);
    if (stage && (r.session.roleLevel < stage->lowLevel || r.session.roleLevel > stage->highLevel))
        return Refuse(r.session, kCodeStageLevel, "the team room's stage takes levels " + std::to_string(stage->lowLevel) +
                                                      " to " + std::to_string(stage->highLevel));
    // Entry is checked before LeaveBattles, so a role with a full bag or no attempts does not lose
    // its present room.
    if (!MayEnterTeamRoom(r.session))
        return;
    Use<CopyBattles>().LeaveBattles(r.session);
    // Leaving may have emptied and removed another room; this one still stands.
    if (DungeonRoom* still = m_Rooms.Find(id))
        JoinTeamRoom(r.session, *still);
}

void WorldTeamHall::OnTeamQuickJoin(Request& r)
{
    int32_t id = 0;
    // Takes the first room that fits, in the collection's own order, without weighing how full it
    // is. Rooms whose stage is missing from the tables are passed over.
    for (const auto& entry : m_Rooms.All())
    {
        const DungeonRoom& room = entry.second;
        const TeamStageRule* stage = m_Tables.Teams().Stage(room.teamStage);
        if (room.team && !room.started && room.FirstOpenPlace() >= 0 && room.PlaceOf(r.session.roleId) < 0 && stage &&
            stage->lowLevel <= r.session.roleLevel && r.session.roleLevel <= stage->highLevel)
        {
            id = room.id;
            break;
        }
    }
    // The id 0 stands for no room found.
    if (id == 0)
        return Refuse(r.session, kCodeNoRoomWaiting, "no team room waits for members of level " + std::to_string(r.session.roleLevel));
    if (!MayEnterTeamRoom(r.session))
        return;
    Use<CopyBattles>().LeaveBattles(r.session);
    // Only the id was kept from the search, because LeaveBattles may remove a room from the
    // collection. The room is therefore looked up again before it is changed.
    if (DungeonRoom* room = m_Rooms.Find(id))
        JoinTeamRoom(r.session, *room);
}

// The started argument is the state the caller needs: false for changes in the waiting room, true
// for the battle. It refuses the request itself and gives null otherwise. A room returned here
// holds the role, so callers may use PlaceOf for it as an index.
DungeonRoom* WorldTeamHall::RequestedTeamRoom(Request& r, bool started)
{
    DungeonRoom* room = m_Rooms.Find(r.session.roomId);
    if (!room || !room->team || room->PlaceOf(r.session.roleId) < 0)
    {
        Refuse(r.session, kCodeRoomGone, "the role " + std::to_string(r.session.roleId) + " is in no team room");
        return nullptr;
    }
    if (room->started != started)
    {
        Refuse(r.session, kCodeNotAvailable, std::string("the team room ") + std::to_string(room->id) +
                                                 (started ? " fights no battle" : " fights its battle"));
        return nullptr;
    }
    return room;
}

void WorldTeamHall::OnTeamKick(Request& r)
{
    int64_t target = static_cast<const SocketStruct083&>(*r.body).field1();
    DungeonRoom* room = RequestedTeamRoom(r, false);
    if (!room)
        return;
    int position = room->PlaceOf(target);
    // Three cases share this refusal: the sender does not lead, names itself, or names a role that
    // is not in the room. A leader who wants to go uses the leave request.
    if (room->leader != r.session.roleId || target == r.session.roleId || position < 0)
        return Refuse(r.session, kCodeNotRoomLeader, "only the leader sends another member out of the team room");
    SocketStruct084 removed;
    removed.set_field1(target);
    // Sent while the target still holds its place, so the room's message includes the one being
    // removed. Clearing the place first would leave it out.
    Use<RoomMembers>().SendToRoom(*room, 11106, removed);
    // A fresh RoomPlace clears the role, the ready state and the loaded mark together.
    room->places[position] = RoomPlace();
    // A target without a session has no roomId to clear; its place is freed all the same.
    if (Session* gone = m_Sessions.OfRole(target))
        gone->roomId = 0;
}

void WorldTeamHall::OnTeamMove(Request& r)
{
    int32_t position = static_cast<const SocketStruct091&>(*r.body).field1();
    DungeonRoom* room = RequestedTeamRoom(r, false);
    if (!room)
        return;
    // The range is tested first, because the later parts use the position as an index. Moving to
    // one's own place is refused too, since that place is occupied.
    if (position < 0 || position >= kRoomPlaces || room->places[position].role != 0 || room->places[position].state == kPlaceLocked)
        return Refuse(r.session, kCodeNotAvailable, "no open place " + std::to_string(position) + " in the team room");
    int from = room->PlaceOf(r.session.roleId);
    // The whole place is copied, so a ready member stays ready after moving. The old place is
    // emptied only after the copy.
    room->places[position] = room->places[from];
    room->places[from] = RoomPlace();
    SocketStruct195 moved;
    moved.set_field1(r.session.roleId);
    moved.set_field2(position);
    Use<RoomMembers>().SendToRoom(*room, 11107, moved);
}

void WorldTeamHall::OnTeamReady(Request& r, bool ready)
{
    DungeonRoom* room = RequestedTeamRoom(r, false);
    if (!room)
        return;
    // Keeps the leader's place out of the ready switch, so it cannot turn itself to not ready and
    // hold up its own start.
    if (room->leader == r.session.roleId)
        return Refuse(r.session, kCodeNotAvailable, "the team room's leader is always ready");
    // PlaceOf cannot be negative here, as RequestedTeamRoom found the role in the room.
    room->places[room->PlaceOf(r.session.roleId)].state = ready ? kPlaceReady : kPlaceNotReady;
    SocketStruct084 member;
    member.set_field1(r.session.roleId);
    Use<RoomMembers>().SendToRoom(*room, ready ? 11108 : 11109, member);
}

void WorldTeamHall::OnTeamStart(Request& r)
{
    DungeonRoom* room = RequestedTeamRoom(r, false);
    if (!room)
        return;
    if (room->leader != r.session.roleId)
        return Refuse(r.session, kCodeNotRoomLeader, "only the team room's leader starts its battle");
    if (!room->AllReady())
        return Refuse(r.session, kCodeNotAllReady, "the team room " + std::to_string(room->id) + " has members not ready");
    // All members are checked before anything is written. Attempts are counted again because some
    // may have been spent since the role entered the room, and a member without a session stops
    // the start as well.
    std::vector<Session*> members;
    for (int64_t role : room->MemberRoles())
    {
        Session* member = m_Sessions.OfRole(role);
        if (!member || TeamAttemptsLeft(role) == 0)
            return Refuse(r.session, kCodeNoEntriesLeft, "the member " + std::to_string(role) + " has no team attempts left today");
        members.push_back(member);
    }
    // One transaction covers every member: if the third member's battle cannot be stored, the
    // first two do not lose an attempt.
    Transaction transaction(m_Db);
    std::vector<int64_t> battles;
    // Read once, so that the members' battles share the same start time, from which OnTeamResult
    // measures how long the fight took.
    int64_t now = NowMs();
    std::vector<Fighter> strengths;
    for (Session* member : members)
    {
        BattleRecord battle;
        battle.role = member->roleId;
        battle.kind = BattleKind::kTeam;
        battle.stage = room->teamStage;
        battle.startedMs = now;
        // A member's earlier battles are abandoned before the new one begins, and the attempt is
        // claimed between the two.
        if (!m_Battles.AbandonBattles(member->roleId) || !m_Store.AddClaim(member->roleId, kTeamAttemptClaim, 0, Today()) ||
            !m_Battles.BeginBattle(battle))
            return Refuse(r.session, kCodeNotAvailable, "the team battle cannot be stored");
        // The id is read only after BeginBattle has stored the record.
        battles.push_back(battle.id);
        // Level and class are taken as they are at the start and kept for the plausibility check.
        // The second value is a pointer into the tables, so the tables must outlive the room's
        // battle.
        strengths.push_back(Fighter{member->roleLevel, &m_Tables.Battles().Blows(member->roleClass)});
    }
    if (!transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the team battle cannot be stored");
    // The room changes only after the commit. If storing fails, it is still waiting and the leader
    // can try again.
    room->started = true;
    // A record of who began the battle. OnTeamResult sorts losses by it and not by the present
    // places, which change when someone leaves.
    room->teamFighters = room->MemberRoles();
    room->teamStrengths = strengths;
    SocketStruct092 enter;
    enter.set_field1(kTeamBattleScene);
    // Both vectors were filled in the same loop order, so battles[i] belongs to members[i]. The
    // counts go out before the scene, since an attempt has just been spent.
    for (size_t i = 0; i < members.size(); ++i)
    {
        members[i]->battleId = battles[i];
        SendTeamCounts(*members[i]);
        Send(*members[i], 11110, enter);
    }
}

void WorldTeamHall::OnTeamLoaded(Request& r)
{
    DungeonRoom* room = RequestedTeamRoom(r, true);
    if (!room)
        return;
    room->places[room->PlaceOf(r.session.roleId)].loaded = true;
    // Empty places are skipped. While another member is still loading, the request ends without an
    // answer, and the last one to load sets off the message to the whole room.
    for (const RoomPlace& place : room->places)
        if (place.role != 0 && !place.loaded)
            return;
    // Every member's scene is loaded: the battle begins for all at once.
    SocketStruct092 go;
    go.set_field1(room->teamStage);
    Use<RoomMembers>().SendToRoom(*room, 11111, go);
}

void WorldTeamHall::OnTeamLeave(Request& r)
{
    DungeonRoom* room = m_Rooms.Find(r.session.roomId);
    // The battle scene of a duel the server closed is left without a word.
    if (!room && r.session.closedDuel != 0)
        return;
    if (!room || !room->team)
        return Refuse(r.session, kCodeRoomGone, "the role " + std::to_string(r.session.roleId) + " is in no team room");
    // Unlike most requests here, this one works both before and during a battle, so it does not go
    // through RequestedTeamRoom, which demands one state.
    Use<CopyBattles>().LeaveBattles(r.session);
}

void WorldTeamHall::TellTeamDeparture(DungeonRoom& room, Session& leaver, bool wasLeader, bool inBattle)
{
    // Expects the leaver's place to be empty already. Otherwise the leaver would be told twice and
    // could be chosen as the new leader below.
    std::vector<Session*> told;
    for (int64_t role : room.MemberRoles())
        if (Session* member = m_Sessions.OfRole(role))
            told.push_back(member);
    // Only members still in a battle of their own hear this, as those who have settled have no
    // scene from which to remove a fighter. It is sent before the leaver joins the list, so the
    // leaver does not get it.
    if (inBattle)
    {
        SocketStruct194 removal;
        removal.set_field1(kTeamRemovalFromBattle);
        removal.set_field2(leaver.roleId);
        for (Session* member : told)
            if (member->battleId != 0)
                m_Replies.Send(*member, 11114, removal);
    }
    // A connection that is gone hears nothing more.
    if (m_Sessions.OfRole(leaver.roleId) == &leaver)
        told.push_back(&leaver);
    // An ordinary member's departure ends here with 11106. A leader's is told by 11105 instead,
    // which names both the leaver and the successor.
    if (!wasLeader)
    {
        SocketStruct084 removed;
        removed.set_field1(leaver.roleId);
        for (Session* member : told)
            m_Replies.Send(*member, 11106, removed);
        return;
    }
    // The oldest place left leads, ready as a leader always is.
    for (RoomPlace& place : room.places)
        if (place.role != 0)
        {
            room.leader = place.role;
            place.state = kPlaceReady;
            break;
        }
    SocketStruct193 passed;
    passed.set_field1(leaver.roleId);
    passed.set_field2(room.leader);
    for (Session* member : told)
        m_Replies.Send(*member, 11105, passed);
}

void WorldTeamHall::OnTeamResult(Request& r)
{
    const auto& body = static_cast<const SocketStruct022&>(*r.body);
    // Each member reports separately and settles only its own battle, so this runs once for every
    // fighter who reports while the room stays open for the others.
    DungeonRoom* room = RequestedTeamRoom(r, true);
    if (!room)
        return;
    RoleRecord role;
    BattleRecord battle;
    if (!Use<CopyBattles>().LoadReportingRole(r, BattleKind::kTeam, "a team battle", role, battle))
        return;
    std::string who = "the role " + std::to_string(role.id);
    // Each actor's loss: the players of those who began the battle are the team's side (one who left
    // stays on it), every other actor the AI's.
    const std::vector<int64_t>& members = room->teamFighters;
    int64_t dealt = 0, taken = 0;
    std::vector<int64_t> losses;
    std::string implausible;
    for (const SocketStruct104& loss : body.field1())
    {
        // A negative loss would lower its side's sum and could turn the comparison, so it marks
        // the whole result as implausible. The loop still goes on, and the last such actor is the
        // one named.
        if (loss.field2() < 0)
            implausible = "a negative loss of the actor " + std::to_string(loss.field1());
        bool member = std::find(members.begin(), members.end(), loss.field1()) != members.end();
        (member ? taken : dealt) += loss.field2();
        if (!member)
            losses.push_back(loss.field2());
    }
    // Equal losses are not a win.
    bool won = dealt > taken;
    // Skipped when a fault was found already, so the first reason is kept. Empty text means that
    // nothing speaks against the result.
    if (implausible.empty())
        implausible = CheckTeamWin(losses, room->teamStrengths, NowMs() - battle.startedMs, m_Settings.teamMinSeconds);
    std::vector<const TeamRewardRule*> cards = m_Tables.Teams().Rewards(room->teamStage);
    // A win must not go on with an empty list, because the draw below takes cards.back() and needs
    // a total weight of at least 1. For a loss the list does not matter.
    if (implausible.empty() && won && cards.empty())
        implausible = "the team stage " + std::to_string(room->teamStage) + " has no reward";
    Transaction transaction(m_Db);
    // Both a loss and a refused result close the battle without a reward, but under different
    // outcomes, so the attempt remains spent.
    if (!won || !implausible.empty())
    {
        if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kTeam, implausible.empty() ? BattleOutcome::kLost : BattleOutcome::kRefused, battle) ||
            !transaction.Commit())
            return Refuse(r.session, kCodeNotAvailable, "the team battle's end cannot be stored");
        // Called after the commit, when this member's battle is stored as settled, and on every
        // way of ending, so that the room does not wait for a member who lost.
        Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
        if (!implausible.empty())
        {
            LogWarningString("game server: " + who + ": the team result is refused: " + implausible);
            return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
        }
        Send(r.session, 11112, SocketStruct092());
        return;
    }
    // Each card's chance is its weight over the total. With weights 50, 30 and 20 the draw lies in
    // 0 to 99; a draw of 65 becomes 15 after the first card and -15 after the second, which is
    // then taken. A card of weight 0 is not drawn.
    int64_t totalWeight = 0;
    for (const TeamRewardRule* card : cards)
        totalWeight += card->weight;
    int64_t draw = std::uniform_int_distribution<int64_t>(0, totalWeight - 1)(m_Draws);
    const TeamRewardRule* drawn = cards.back();
    for (const TeamRewardRule* card : cards)
        if ((draw -= card->weight) < 0)
        {
            drawn = card;
            break;
        }
    Reward reward;
    reward.kind = static_cast<RewardKind>(drawn->kind);
    reward.itemId = drawn->item;
    reward.amount = drawn->amount;
    // Copied before GrantRewards changes the role, so that SendRewarded has both states to
    // compare.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    SocketStruct293 granted;
    // Closing the battle and granting the reward are committed together, so a stored reward always
    // goes with a battle that can no longer be reported.
    if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kTeam, BattleOutcome::kRewarded, battle) ||
        !Use<CopyBattles>().GrantRewards(role, {reward}, granted, changes) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the team battle's reward cannot be stored");
    // Set only after the commit. It names the card for OnTeamCard to show and is not a claim to
    // anything: the reward has already been granted.
    r.session.teamCard = drawn->id;
    Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    // A win and a loss get the same empty message; the card follows on a request of its own.
    Send(r.session, 11112, SocketStruct092());
}

void WorldTeamHall::OnTeamCard(Request& r)
{
    const TeamRewardRule* card = m_Tables.Teams().Reward(r.session.teamCard);
    if (!card)
        return Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(r.session.roleId) + " has no team reward to show");
    // Back to 0 once the card is found, so it is shown a single time for each win. The card is
    // kept only in the session, not in the database.
    r.session.teamCard = 0;
    S2CStructPvaiReward shown;
    StructReward* reward = shown.mutable_field1();
    reward->set_field1(TeamCardKind(card->kind));
    reward->set_field2(card->item);
    reward->set_field3(static_cast<int32_t>(card->amount));
    Send(r.session, 11116, shown);
}

void WorldTeamHall::OnTeamBuyAttempt(Request& r)
{
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    int64_t bought = m_Store.Claims(role.id, kTeamPurchaseClaim, 0, Today());
    if (bought >= kTeamPurchaseLimit)
        return Refuse(r.session, kCodeNoEntriesLeft, "the role " + std::to_string(role.id) + " bought every team attempt of the day");
    // Priced from the count read above, so the price rises with each purchase and starts again at
    // 5 on a new day.
    int64_t price = TeamAttemptPrice(bought);
    if (role.diamonds < price)
        return Refuse(r.session, kCodeShortDiamonds, "a team attempt costs " + std::to_string(price) + " diamonds");
    RoleRecord before = role;
    role.diamonds -= price;
    Transaction transaction(m_Db);
    // The diamonds and the purchase are stored together, so neither a payment without an attempt
    // nor an attempt without a payment remains.
    if (!m_Store.SaveRole(role) || !m_Store.AddClaim(role.id, kTeamPurchaseClaim, 0, Today()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the team attempt cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    SendTeamCounts(r.session);
    SocketStruct092 attempts;
    // Counted afresh from the store, so it includes the attempt just bought.
    attempts.set_field1(TeamAttemptsLeft(role.id));
    Send(r.session, 11117, attempts);
}

} // namespace gameserver
