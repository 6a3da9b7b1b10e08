/*
 * Runs a duel between two roles from the loading of their scenes to its end. The fight begins once
 * both places are marked loaded, and that moment is the base for judging a reported result. A duel
 * ends with a winner, by report or forfeit, through CloseDuel, or without one through CallOffDuel.
 * Both settle the two battles in the database first, then release the sessions, update the war
 * field and remove the room last.
 */
#include "Tools/GameServer/WorldDuels.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/UnionWars.h"
#include "Tools/ServerKit/Transcript.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The duel's start: the client fixes its time limit.
constexpr int32_t kDuelStartId = 20106;
// The duel's close as each duellist hears it: 1 won, 0 lost.
constexpr int32_t kDuelClosedId = 11113;
// Back to the union scene, for a duel without a winner.
constexpr int32_t kDuelCalledOffId = 20108;
// The winner's union points for a duel won, beside its side's point in the war.
constexpr int64_t kDuelUnionPoints = 1;

} // namespace

// The session's room counts as its duel when the room still exists, is marked as a duel and has a
// place for the role. Otherwise the result is null, also for a session whose room is an ordinary
// one.
DungeonRoom* WorldDuels::DuelOf(const Session& session)
{
    DungeonRoom* room = m_Rooms.Find(session.roomId);
    return room && room->duel && room->PlaceOf(session.roleId) >= 0 ? room : nullptr;
}

std::vector<Session*> WorldDuels::ReleaseDuellists(DungeonRoom& duel, Session* leaver)
{
    std::vector<Session*> connected;
    for (int i = 0; i < 2; ++i)
    {
        // The leaver is passed in because its session may no longer be found by role while it
        // disconnects. Its battle and room must be cleared all the same.
        Session* duellist = leaver && leaver->roleId == duel.places[i].role ? leaver : m_Sessions.OfRole(duel.places[i].role);
        if (!duellist)
            continue;
        // A duellist that has moved on to another battle keeps that one; the id is cleared just
        // when it still names this duel's battle.
        if (duellist->battleId == duel.duelBattles[i])
            duellist->battleId = 0;
        duellist->roomId = 0;
        // A connection that is gone hears nothing more.
        if (m_Sessions.OfRole(duellist->roleId) == duellist)
            connected.push_back(duellist);
    }
    return connected;
}

void WorldDuels::OnDuelLoaded(Request& r)
{
    DungeonRoom* duel = DuelOf(r.session);
    if (!duel)
        return m_Replies.Refuse(r.session, kCodeRoomGone, "the role " + std::to_string(r.session.roleId) + " fights no duel");
    duel->places[duel->PlaceOf(r.session.roleId)].loaded = true;
    // The first duellist to load waits here for the other. A scene loaded again after the start
    // also stops here, so the clock is not restarted and the start is not sent twice.
    if (duel->duelGoMs != 0 || !duel->places[0].loaded || !duel->places[1].loaded)
        return;
    // ForfeitDuel and OnDuelReport read zero here as a duel not yet begun, so this time also
    // decides whether leaving costs the duel.
    duel->duelGoMs = NowMs();
    for (int64_t role : duel->MemberRoles())
        if (Session* duellist = m_Sessions.OfRole(role))
            m_Replies.SendFrame(*duellist, kDuelStartId, std::string());
}

void WorldDuels::OnDuelLeave(Request& r) { Use<CopyBattles>().LeaveBattles(r.session); }

// The transcript is a reference to the world's pointer, so a later change of that pointer is seen
// here. It can be null and is tested before use.
WorldDuels::WorldDuels(WorldContext& context, serverkit::Transcript* const& transcript, BattleStore& battles, DungeonRooms& rooms, std::map<int32_t, WarField>& warFields)
    : WorldFamily(context), m_Transcript(transcript), m_Battles(battles), m_Rooms(rooms), m_WarFields(warFields)
{
    Offer<WarDuels>(*this);
    Answer(20104, "SocketStruct070", Needs::kRole, &WorldDuels::OnDuelResume);
    Answer(20105, "SocketStruct071", Needs::kRole, &WorldDuels::OnDuelReport);
}

void WorldDuels::OnDuelResume(Request& r)
{
    const auto& body = static_cast<const SocketStruct070&>(*r.body);
    DungeonRoom* duel = Use<WarDuels>().DuelOf(r.session);
    // The request must name the duel the role is in now. A resume for an earlier duel would
    // otherwise mark the place in the current one as loaded.
    if (!duel || duel->id != body.field2())
        return Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(r.session.roleId) + " fights no duel " +
                                                        std::to_string(body.field2()) + " to resume");
    Use<WarDuels>().OnDuelLoaded(r);
}

void WorldDuels::OnDuelReport(Request& r)
{
    const auto& body = static_cast<const SocketStruct071&>(*r.body);
    std::string who = "the role " + std::to_string(r.session.roleId);
    int64_t winner = body.field3();
    DungeonRoom* duel = Use<WarDuels>().DuelOf(r.session);
    // Closing a duel sets the session's room to 0, so the second report finds no duel and is
    // compared with what CloseDuel left in the session. If duel 7 closed with winner 42, a report
    // of 7 naming 42 ends quietly and one naming another role is refused.
    if (!duel || duel->id != body.field2())
    {
        // The other duellist's report of a duel closed already: agreeing, it is done; else refused.
        if (r.session.closedDuel != 0 && r.session.closedDuel == body.field2() && winner == r.session.closedDuelWinner)
        {
            if (m_Transcript)
                m_Transcript->Write("conn=" + std::to_string(r.session.Id()) + " the closed duel's report agrees");
            return;
        }
        LogWarningString("game server: " + who + ": the duel report is refused: it names " + std::to_string(winner) +
                         " for a duel it does not fight");
        return Refuse(r.session, kCodeResultRefused, who + " reports the duel " + std::to_string(body.field2()) + " without it open");
    }
    // The first failing check gives the reason. The test for a duel not begun has to precede the
    // duration, which would otherwise be measured from zero. With a least time of 10 s, a report
    // after 9400 ms is refused as 9 s.
    std::string implausible;
    if (duel->PlaceOf(winner) < 0)
        implausible = "the winner " + std::to_string(winner) + " is no duellist";
    else if (body.field4() < 0)
        implausible = "the loser's gauge is below zero";
    else if (duel->duelGoMs == 0)
        implausible = "the duel has not begun";
    else if (NowMs() - duel->duelGoMs < int64_t(m_Settings.teamMinSeconds) * 1000)
        implausible = "the duel lasted " + std::to_string((NowMs() - duel->duelGoMs) / 1000) + " s, less than " +
                      std::to_string(m_Settings.teamMinSeconds) + " s";
    else if (duel->fallen.count(winner))
        implausible = "the winner " + std::to_string(winner) + " fell in the duel";
    if (!implausible.empty())
    {
        LogWarningString("game server: " + who + ": the duel report is refused: " + implausible);
        return Refuse(r.session, kCodeResultRefused, who + ": " + implausible);
    }
    // No leaver is passed, as the reporter is still connected. If storing fails, the duel stays
    // open with its sessions untouched, so it can be reported again.
    if (!Use<WarDuels>().CloseDuel(*duel, winner, nullptr))
        Refuse(r.session, kCodeNotAvailable, "the duel's end cannot be stored");
}

void WorldDuels::ForfeitDuel(DungeonRoom& duel, Session& leaver)
{
    // Before the start there is nothing to win, so leaving ends the duel without a winner.
    // Afterwards the other duellist wins, without the duration check a report has to pass.
    if (duel.duelGoMs == 0)
        return CallOffDuel(duel, &leaver);
    int64_t winner = duel.places[0].role == leaver.roleId ? duel.places[1].role : duel.places[0].role;
    if (!CloseDuel(duel, winner, &leaver))
        LogWarningString("game server: the forfeited duel " + std::to_string(duel.id) + " cannot be stored");
}

// Closes the duel for the given winner. Everything that can fail comes before the commit and
// returns false with the sessions, the war field and the room unchanged; the steps after it work
// in memory and send messages.
bool WorldDuels::CloseDuel(DungeonRoom& duel, int64_t winner, Session* leaver)
{
    const UnionWarLand* land = m_Tables.UnionWar().Land(duel.dungeon);
    auto field = m_WarFields.find(duel.dungeon);
    RoleRecord role, before;
    SocketStruct293 granted;
    std::vector<ItemChange> changes;
    Transaction transaction(m_Db);
    // A battle a duellist abandoned by starting another is settled already.
    for (int i = 0; i < 2; ++i)
        m_Battles.SettleBattle(duel.duelBattles[i], duel.places[i].role == winner ? BattleOutcome::kRewarded : BattleOutcome::kLost);
    if (!m_Store.LoadRole(winner, role))
        return false;
    before = role;
    std::vector<Reward> rewards;
    // A land that is unknown or has no honour gives an empty reward list, and the duel still
    // closes with its winner.
    if (land && land->honour > 0)
    {
        Reward honour;
        honour.kind = RewardKind::kHonour;
        honour.amount = land->honour;
        rewards.push_back(honour);
    }
    if (!Use<CopyBattles>().GrantRewards(role, rewards, granted, changes))
        return false;
    UnionMemberRecord member;
    // UnionOf gives 0 for a role without a union; the winner then gets no union point and no
    // member record is saved.
    if (m_Store.UnionOf(winner, &member) != 0)
    {
        member.points += kDuelUnionPoints;
        if (!m_Store.SaveUnionMember(member))
            return false;
    }
    if (!transaction.Commit())
        return false;
    // The roles are copied out because they are still needed for the war field after the sessions
    // have been released.
    std::vector<int64_t> duellists = duel.MemberRoles();
    for (Session* duellist : ReleaseDuellists(duel, leaver))
    {
        // These two fields are what lets OnDuelReport recognise the other duellist's late report.
        duellist->closedDuel = duel.id;
        duellist->closedDuelWinner = winner;
        SocketStruct256 closed;
        closed.set_field1(duellist->roleId == winner ? 1 : 0);
        if (duellist->roleId == winner)
        {
            *closed.mutable_field2() = granted.field1();
            Use<CopyBattles>().SendRewarded(*duellist, before, role, changes);
        }
        m_Replies.Send(*duellist, kDuelClosedId, closed);
    }
    if (field != m_WarFields.end())
    {
        WarField& war = field->second;
        // A winner no longer among the field's players scores nothing for a side, but both
        // duellists are still taken from the field.
        auto player = war.players.find(winner);
        if (player != war.players.end())
        {
            war.scores[player->second.side] += 1;
            war.winsOf[winner] += 1;
            war.wins.push_back(WarDuelWin{winner, player->second.unionId});
            S2CUnionWarRecord record;
            record.set_field1(war.land);
            record.mutable_field2()->set_field1(winner);
            record.mutable_field2()->set_field2(player->second.unionId);
            Use<UnionWars>().SendToField(war, 20111, record);
        }
        Use<UnionWars>().TakeFromField(war, duellists);
    }
    // The room goes last, since the steps above read the duel through a reference to it.
    m_Rooms.Remove(duel.id);
    return true;
}

void WorldDuels::CallOffDuel(DungeonRoom& duel, Session* leaver)
{
    Transaction transaction(m_Db);
    for (int64_t battle : duel.duelBattles)
        m_Battles.SettleBattle(battle, BattleOutcome::kLost);
    // A failed commit is logged and the duel is still taken apart, so the duellists are not held
    // in a room without a fight.
    if (!transaction.Commit())
        LogWarningString("game server: the called-off duel " + std::to_string(duel.id) + " cannot be stored");
    SocketStruct092 back;
    back.set_field1(duel.dungeon);
    std::vector<int64_t> duellists = duel.MemberRoles();
    for (Session* duellist : ReleaseDuellists(duel, leaver))
        m_Replies.Send(*duellist, kDuelCalledOffId, back);
    auto field = m_WarFields.find(duel.dungeon);
    if (field != m_WarFields.end())
        Use<UnionWars>().TakeFromField(field->second, duellists);
    m_Rooms.Remove(duel.id);
}

} // namespace gameserver
