#include "Tools/GameServer/WorldRoomBattle.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoomMembers.h"
#include "Tools/GameServer/Session.h"
#include "Tools/ServerKit/BattleEvents.h"
#include "Tools/ServerKit/Transcript.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The end event's won flag, first of its four 32-bit values (won, stars, seconds, kills).
constexpr size_t kEndWonOffset = 4;
constexpr size_t kEndBytes = 16;
constexpr size_t kEndKillsOffset = kEndWonOffset + 12;

// The kills the host's end event tells; -1 when the host told no end.
int32_t HostEndKills(const std::string& end)
{
    if (end.size() != kEndWonOffset + kEndBytes)
        return -1;
    uint32_t kills = 0;
    for (int i = 3; i >= 0; --i)
        kills = (kills << 8) | static_cast<unsigned char>(end[kEndKillsOffset + i]);
    return static_cast<int32_t>(kills);
}

// The sender's own actor by its role's name, any other by its id (with the blow of the sender's
// actor that struck it).
std::string ActorInTranscript(const serverkit::BattleEvent& event, const Session& sender)
{
    if (event.actorId == sender.roleId)
        return sender.roleName;
    std::string actor = std::to_string(event.actorId);
    return event.kind == serverkit::kBattleEventHit && event.attackerId == sender.roleId ? actor + " struck by " + sender.roleName
                                                                                          : actor;
}

// The end event's bytes with the won flag replaced (little-endian).
std::string EndWithOutcome(const std::string& body, bool won)
{
    std::string end = body.substr(kEndWonOffset, kEndBytes);
    end[0] = won ? 1 : 0;
    end[1] = end[2] = end[3] = 0;
    return end;
}

} // namespace

WorldRoomBattle::WorldRoomBattle(WorldContext& context, DungeonRooms& rooms, serverkit::Transcript* const& transcript)
    : WorldFamily(context), m_Rooms(rooms), m_Transcript(transcript)
{
    Offer<RoomBattles>(*this);
    Answer(11309, "SocketStruct036", Needs::kRole, &WorldRoomBattle::OnRoomLoaded);
    Answer(11310, "SocketStruct035", Needs::kRole, &WorldRoomBattle::OnRoomAreaReached);
    Answer(11311, "SocketStruct034", Needs::kRole, &WorldRoomBattle::OnRoomResult);
    Answer(serverkit::kBattleRelayId, nullptr, Needs::kRole, &WorldRoomBattle::OnBattleEvent);
}

void WorldRoomBattle::OnRoomLoaded(Request& r)
{
    DungeonRoom* room = Use<RoomMembers>().RequestedRoom(r, static_cast<const SocketStruct036&>(*r.body).field1());
    if (!room || !room->started)
        return;
    room->places[room->PlaceOf(r.session.roleId)].loaded = true;
    for (const RoomPlace& place : room->places)
        if (place.role != 0 && !place.loaded)
            return;
    // Every member's scene is loaded: the battle begins for all at once.
    room->fallen.clear();
    room->hostEnd.clear();
    room->endJudged = room->endWon = false;
    SocketStruct092 go;
    go.set_field1(room->dungeon);
    Use<RoomMembers>().SendToRoom(*room, 11111, go);
}

std::vector<Session*> WorldRoomBattle::RoomFighters(const DungeonRoom& room)
{
    std::vector<Session*> fighters;
    for (int64_t role : room.MemberRoles())
        if (Session* member = m_Sessions.OfRole(role))
            if (member->battleId != 0)
                fighters.push_back(member);
    return fighters;
}

void WorldRoomBattle::OnRoomAreaReached(Request& r)
{
    // The area first, then the room and the scene.
    const auto& body = static_cast<const SocketStruct035&>(*r.body);
    DungeonRoom* room = Use<RoomMembers>().RequestedRoom(r, body.field2());
    if (!room || !room->started || r.session.battleId == 0)
        return;
    int32_t area = body.field1();
    room->places[room->PlaceOf(r.session.roleId)].areaReached = area;
    TryAdvanceRoomArea(*room, area, body.field3());
}

void WorldRoomBattle::TryAdvanceRoomArea(DungeonRoom& room, int32_t area, int32_t scene)
{
    std::vector<Session*> fighters = Use<RoomBattles>().RoomFighters(room);
    for (Session* member : fighters)
        if (!room.fallen.count(member->roleId) && room.places[room.PlaceOf(member->roleId)].areaReached < area)
            return;
    // Every member standing is there: the room goes on; the fallen follow its view.
    for (Session* member : fighters)
    {
        if (room.fallen.count(member->roleId))
        {
            SocketStruct211 follow;
            follow.set_field1(room.id);
            follow.set_field2(area);
            follow.set_field3(scene);
            Send(*member, 11312, follow);
            continue;
        }
        SocketStruct162 onward;
        onward.set_field1(room.id);
        onward.set_field2(area);
        onward.set_field3(scene);
        Send(*member, 11310, onward);
    }
}

// The least a room's battle takes: its stage's least for one fighter shared by the room's fighters,
// never above the team setting (a team clears a stage faster than one fighter, and a fixed floor
// above the stage's own refused honest team wins).
int32_t WorldRoomBattle::RoomMinSeconds(const DungeonRoom& room, int32_t stage) const
{
    const DungeonRule* dungeon = m_Tables.Battles().Dungeon(stage);
    const CopyRule* copy = dungeon ? m_Tables.Battles().Copy(dungeon->sceneCopy) : nullptr;
    if (!copy || copy->monsters.empty())
        return m_Settings.teamMinSeconds;
    int32_t fighters = std::max<int32_t>(1, static_cast<int32_t>(room.MemberRoles().size()));
    return std::min(m_Settings.teamMinSeconds, MinimumSeconds(*copy) / fighters);
}

void WorldRoomBattle::OnRoomResult(Request& r)
{
    const auto& body = static_cast<const SocketStruct034&>(*r.body);
    DungeonRoom* room = Use<RoomMembers>().RequestedRoom(r, body.field2());
    if (!room)
        return;
    RoleRecord role;
    BattleRecord battle;
    if (!Use<CopyBattles>().LoadReportingRole(r, BattleKind::kRoom, "a room battle", role, battle))
        return;
    std::string who = "the role " + std::to_string(role.id);
    const DungeonRule* dungeon = m_Tables.Battles().Dungeon(battle.stage);
    bool won = body.field1() != 0;
    bool host = room->leader == r.session.roleId;
    std::string implausible = CheckDamage(Fighter{role.level, &m_Tables.Battles().Blows(role.roleClass)}, body.field3(),
                                          NowMs() - battle.startedMs, RoomMinSeconds(*room, battle.stage));
    if (!dungeon)
        implausible = "the dungeon is gone from the tables";
    // The host decides the room's battle; a member has won only what the host's judged end says.
    else if (implausible.empty() && won && !host && !(room->endJudged && room->endWon))
        implausible = "the room's battle was not won";
    else if (implausible.empty() && won && host)
        implausible = RoomWinRefusal(*room, *dungeon, NowMs() - battle.startedMs);
    if (host && !room->endJudged)
        TellRoomEnd(*room, won && implausible.empty());
    Transaction transaction(m_Db);
    if (!won || !implausible.empty())
    {
        if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kRoom, won ? BattleOutcome::kRefused : BattleOutcome::kLost, battle) ||
            !transaction.Commit())
            return Refuse(r.session, kCodeNotAvailable, "the battle's end cannot be stored");
        Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
        if (won)
        {
            LogWarningString("game server: " + who + ": the room result is refused: " + implausible);
            return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
        }
        Send(r.session, 10602, SocketStruct293());
        return;
    }
    std::vector<Reward> rewards;
    Reward gold;
    gold.kind = RewardKind::kGold;
    gold.amount = dungeon->gold;
    Reward honour;
    honour.kind = RewardKind::kHonour;
    honour.amount = dungeon->honour;
    for (const Reward& reward : {gold, honour})
        if (reward.amount > 0)
            rewards.push_back(reward);
    SocketStruct293 reply;
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!Use<CopyBattles>().SettleOpenBattle(r.session, BattleKind::kRoom, BattleOutcome::kRewarded, battle) ||
        !Use<CopyBattles>().GrantRewards(role, rewards, reply, changes) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the room's rewards cannot be stored");
    Use<RoomBattles>().EndRoomBattleWhenSettled(*room);
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    Send(r.session, 10602, reply);
}

std::string WorldRoomBattle::RoomWinRefusal(const DungeonRoom& room, const DungeonRule& dungeon, int64_t elapsedMs)
{
    const CopyRule* stage = m_Tables.Battles().Copy(dungeon.sceneCopy);
    if (!stage)
        return "";
    int32_t kills = HostEndKills(room.hostEnd);
    if (kills < 0)
        return "the host told no end of the battle";
    std::vector<Fighter> fighters;
    for (int64_t role : room.MemberRoles())
        if (const Session* member = m_Sessions.OfRole(role))
            fighters.push_back(Fighter{member->roleLevel, &m_Tables.Battles().Blows(member->roleClass)});
    return CheckRoomWin(*stage, kills, fighters, elapsedMs);
}

void WorldRoomBattle::TellRoomEnd(DungeonRoom& room, bool won)
{
    room.endJudged = true;
    room.endWon = won;
    // Without the host's end event the view's values are zero.
    std::string end = room.hostEnd.size() == kEndWonOffset + kEndBytes ? EndWithOutcome(room.hostEnd, won)
                                                                       : EndWithOutcome(std::string(kEndWonOffset + kEndBytes, '\0'), won);
    for (Session* member : Use<RoomBattles>().RoomFighters(room))
        if (member->roleId != room.leader)
        {
            // Every actor stands, then the end arrives.
            Send(*member, 11118, SocketStruct092());
            m_Replies.SendFrame(*member, serverkit::kBattleEventRoomEnd, end);
        }
}

void WorldRoomBattle::TellHostGone(DungeonRoom& room)
{
    if (room.endJudged)
        return;
    // No one moves the monsters any more: the members still fighting are told, and leave.
    for (Session* member : RoomFighters(room))
        m_Replies.Send(*member, 11314, SocketStruct092());
}

void WorldRoomBattle::EndRoomBattleWhenSettled(DungeonRoom& room)
{
    if (!RoomFighters(room).empty())
        return;
    // Back to the lobby: the members ready themselves again for the next run.
    room.started = false;
    for (RoomPlace& place : room.places)
    {
        place.loaded = false;
        place.areaReached = 0;
        if (place.role != 0 && place.role != room.leader)
            place.state = kPlaceNotReady;
    }
}

std::string WorldRoomBattle::RoomEventRefusal(const DungeonRoom& room, const Session& sender, const serverkit::BattleEvent& event)
{
    if (event.kind == serverkit::kBattleEventRoomEnd && room.leader != sender.roleId)
        return "only the battle's host ends it";
    if (!serverkit::BattleEventNamesActor(event.kind))
        return "";
    if (event.actorId <= 0)
        return "it names no actor";
    std::vector<int64_t> members = room.MemberRoles();
    auto isPlayer = [&](int64_t id) {
        return std::find(members.begin(), members.end(), id) != members.end() || m_Sessions.OfRole(id) != nullptr;
    };
    if (isPlayer(event.actorId))
        return event.actorId == sender.roleId ? "" : "forged: actor " + std::to_string(event.actorId) + " is another player";
    // A member tells the hits its own actor deals; all else of monsters and goods is the host's.
    if (room.leader == sender.roleId || (event.kind == serverkit::kBattleEventHit && event.attackerId == sender.roleId))
        return "";
    return "actor " + std::to_string(event.actorId) + " is no player's, and only the battle's host moves monsters and goods";
}

void WorldRoomBattle::OnBattleEvent(Request& r)
{
    serverkit::BattleEvent event;
    std::string reason;
    DungeonRoom* room = m_Rooms.Find(r.session.roomId);
    bool valid = serverkit::ReadBattleEvent(r.frame.body, event, reason);
    if (valid && (!room || !room->started || r.session.battleId == 0))
        valid = false, reason = "the sender is in no battle";
    if (valid)
        reason = RoomEventRefusal(*room, r.session, event), valid = reason.empty();
    if (!valid)
    {
        if (m_Transcript)
            m_Transcript->Write("conn=" + std::to_string(r.session.Id()) + " event kind=" + std::to_string(event.kind) +
                                " dropped: " + reason);
        LogWarningString("game server: dropped a battle event of the role " + std::to_string(r.session.roleId) + ": " + reason);
        return;
    }
    // A player's fall, which only its own client may tell, decides who cannot have won a duel and
    // who need not reach the room's next area.
    if (event.kind == serverkit::kBattleEventDead && event.actorId == r.session.roleId)
        room->fallen.insert(event.actorId);
    else if (event.kind == serverkit::kBattleEventRelive && event.actorId == r.session.roleId)
        room->fallen.erase(event.actorId);
    // The host's end waits for its result to be judged.
    if (event.kind == serverkit::kBattleEventRoomEnd && !room->duel && !room->team)
    {
        room->hostEnd = r.frame.body;
        return;
    }
    // Relayed unchanged to the other members still fighting: the sender has applied it already.
    for (Session* member : Use<RoomBattles>().RoomFighters(*room))
        if (member->roleId != r.session.roleId)
        {
            m_Replies.SendFrame(*member, serverkit::kBattleRelayId, r.frame.body);
            if (m_Transcript)
                m_Transcript->Write("conn=" + std::to_string(r.session.Id()) + " event kind=" + std::to_string(event.kind) +
                                    " actor=" + ActorInTranscript(event, r.session) + " of " + r.session.roleName +
                                    " relayed to " + member->roleName);
        }
}

} // namespace gameserver
