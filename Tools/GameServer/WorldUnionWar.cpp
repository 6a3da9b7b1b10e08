/*
 * Runs the wars over lands on fields held in memory, one for a land. Applications and entries give
 * a union a side through FieldWithSide, the first entry starts the clock, and AdvanceWars moves a
 * field from preparation to fight to end and erases it once it is empty. A session's warLand and
 * the field's player list describe the same presence and are changed together. Challenges turn two
 * free enemies into a duel room, and EndWar closes open duels before it names the winner and hands
 * over the land.
 */
#include "Tools/GameServer/WorldUnionWar.h"

#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/UnionLands.h"
#include "Tools/GameServer/WarDuels.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Where each side's players stand on the field: side A on the left half, side B on the right.
constexpr float kSideX[2] = {400.0f, 2580.0f};
constexpr float kFieldY = 150.0f;

} // namespace

WorldUnionWar::WorldUnionWar(WorldContext& context, BattleStore& battles, DungeonRooms& rooms, std::map<int32_t, WarField>& warFields)
    : WorldFamily(context), m_Battles(battles), m_Rooms(rooms), m_WarFields(warFields)
{
    // Methods offered as UnionWars are called from outside this class too, for example when a
    // union applies for a land.
    Offer<UnionWars>(*this);
    Answer(20000, nullptr, Needs::kRole, &WorldUnionWar::OnWarLandList);
    Answer(20100, "SocketStruct091", Needs::kRole, &WorldUnionWar::OnWarFieldEnter);
    Answer(20101, "SocketStruct091", Needs::kRole, &WorldUnionWar::OnWarFieldShown);
    Answer(20102, "SocketStruct068", Needs::kRole, &WorldUnionWar::OnWarFieldLeave);
    Answer(20103, "SocketStruct069", Needs::kRole, &WorldUnionWar::OnWarChallenge);
    Answer(20107, "SocketStruct091", Needs::kRole, &WorldUnionWar::OnWarResult);
}

// Without a field the land is shown from its stored holding: at the end phase with its holder, or
// as kWarNone when nobody holds it. With a field the war's own state is shown, and the stored
// holder is not read.
void WorldUnionWar::FillLand(const UnionWarLand& land, const WarField* field, int64_t now, StructNewLand& out)
{
    out.set_field1(land.id);
    if (!field)
    {
        int64_t holder = 0, since = 0;
        if (!m_Store.LandHolder(land.id, holder, since))
            return out.set_field2(kWarNone);
        out.set_field2(kWarEnd);
        return out.set_field7(holder);
    }
    out.set_field2(field->phase);
    // A side still open holds 0 and is left out, so sides of 7 and 0 list only union 7.
    for (int64_t side : field->sides)
        if (side != 0)
            out.add_field4(side);
    // The winner's field is filled only after the end; while the war runs, the leader can still
    // change.
    if (field->phase == kWarEnd)
        out.set_field7(field->Leader());
    out.set_field8(field->SecondsLeft(now));
    for (const WarDuelWin& win : field->wins)
    {
        StructKeyValue* entry = out.add_field9();
        entry->set_field1(win.winner);
        entry->set_field2(win.unionId);
    }
}

void WorldUnionWar::FillWarPlayer(const WarField& field, const WarFieldPlayer& player, StructUnionWarPlayer& out)
{
    out.set_field1(field.land);
    out.set_field2(player.unionId);
    out.set_field3(player.role);
    out.set_field4(player.state);
    SocketStruct093* look = out.mutable_field5();
    RoleRecord role;
    // A role that cannot be loaded still gets an entry with its id, so the player does not vanish
    // from the field's list.
    if (m_Store.LoadRole(player.role, role))
        Use<SignIns>().FillRole(role, *look);
    else
        look->set_field1(player.role);
    SocketStruct087* at = look->mutable_field12();
    if (player.walked)
    {
        at->set_field1(player.at[0]);
        at->set_field2(player.at[1]);
        at->set_field3(player.at[2]);
    }
    else
    {
        at->set_field3(kSideX[player.side]);
        at->set_field2(kFieldY);
    }
    // A player without a win has no entry in winsOf and counts as 0.
    auto wins = field.winsOf.find(player.role);
    out.set_field6(wins == field.winsOf.end() ? 0 : wins->second);
}

// Players without a session are skipped. The default except of 0 is meant to match no role, so the
// whole field hears the message.
void WorldUnionWar::SendToField(const WarField& field, int32_t id, const google::protobuf::Message& body, int64_t except)
{
    std::vector<Session*> to;
    for (const auto& entry : field.players)
        if (entry.first != except)
            if (Session* session = m_Sessions.OfRole(entry.first))
                to.push_back(session);
    m_Replies.SendToEach(to, id, body);
}

void WorldUnionWar::OnWarLandList(Request& r)
{
    S2CStructNewLandList list;
    // One reading of the clock serves the whole list, so the seconds left agree from land to land.
    int64_t now = NowSeconds();
    for (const UnionWarLand& land : m_Tables.UnionWar().Lands())
    {
        auto field = m_WarFields.find(land.id);
        Use<UnionWars>().FillLand(land, field == m_WarFields.end() ? nullptr : &field->second, now, *list.add_field1());
    }
    Send(r.session, 20000, list);
    // Rewards not yet claimed follow the list, so opening it also reminds a member of its union's
    // gold.
    Use<UnionLands>().SendClaimableLandRewards(r.session);
}

void WorldUnionWar::OnWarFieldEnter(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const UnionWarLand* land = m_Tables.UnionWar().Land(id);
    if (!land)
        return Refuse(r.session, kCodeNotAvailable, "no union war land " + std::to_string(id));
    int64_t unionId = m_Store.UnionOf(r.session.roleId);
    if (unionId == 0)
        return Refuse(r.session, kCodeNoUnion, "the role " + std::to_string(r.session.roleId) + " has no union to fight for");
    // Entering the field the role already stands on only sends the land again. Its player entry is
    // not rebuilt, which would set a duellist back to free and forget where it walked.
    if (r.session.warLand != id)
    {
        WarField field;
        if (!Use<UnionWars>().FieldWithSide(r, id, unionId, field))
            return;
        int side = field.SideFor(unionId);
        // Only the first entry finds the field in kWarNone and starts the clock; later ones join
        // the phase that runs.
        if (field.phase == kWarNone)
        {
            int32_t preparation = PreparationSeconds(*land);
            field.phase = preparation > 0 ? kWarPreparation : kWarFight;
            // At 1000 with 30 seconds of preparation the phase ends at 1030. With none the fight
            // starts at once, and 600 seconds of it end at 1600.
            field.phaseEndsAt = NowSeconds() + (preparation > 0 ? preparation : Use<UnionWars>().FightSeconds(*land));
        }
        // A role stands on one field and fights one battle at a time.
        Use<CopyBattles>().LeaveBattles(r.session);
        field.players[r.session.roleId] = WarFieldPlayer{r.session.roleId, unionId, side, kFieldFree};
        // The changed copy replaces the kept field only here, so a refused entry leaves the kept
        // one as it was.
        m_WarFields[id] = std::move(field);
        r.session.warLand = id;
    }
    StructNewLand entered;
    Use<UnionWars>().FillLand(*land, &m_WarFields[id], NowSeconds(), entered);
    Send(r.session, 20100, entered);
}

// Gives the caller a copy of the land's field on which the union has a side; the caller must write
// it back to m_WarFields for the side to last. On false the refusal has been sent and field may
// already be overwritten, so it must not be used.
bool WorldUnionWar::FieldWithSide(Request& r, int32_t land, int64_t unionId, WarField& field)
{
    auto found = m_WarFields.find(land);
    bool exists = found != m_WarFields.end();
    // A finished war with players still on its field blocks both applying and entering until they
    // have gone. One without players is replaced by a new field below.
    if (exists && found->second.phase == kWarEnd && !found->second.players.empty())
    {
        m_Replies.Refuse(r.session, kCodeNotAvailable, "the war over the land " + std::to_string(land) + " is over");
        return false;
    }
    // An ended war's field stays until its last player leaves; the next war begins on a new one.
    field = !exists || found->second.phase == kWarEnd ? WarField{land} : found->second;
    // SideFor answers with the union's side, 0 or 1, or with a negative number when both belong to
    // others.
    if (field.SideFor(unionId) < 0)
    {
        m_Replies.Refuse(r.session, kCodeNotAvailable, "the union " + std::to_string(unionId) + " takes no side of the war over the land " +
                                                 std::to_string(land) + ": two other unions fight it");
        return false;
    }
    return true;
}

// Both records of presence must agree: the session's warLand and the field's player list. The
// pointer leads into the map and holds until that field is erased.
WarField* WorldUnionWar::RequestedField(Request& r, int32_t land)
{
    auto field = m_WarFields.find(land);
    if (r.session.warLand != land || field == m_WarFields.end() || !field->second.players.count(r.session.roleId))
    {
        Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(r.session.roleId) + " is not on the field of the land " +
                                                 std::to_string(land));
        return nullptr;
    }
    return &field->second;
}

void WorldUnionWar::OnWarFieldShown(Request& r)
{
    WarField* field = RequestedField(r, static_cast<const SocketStruct091&>(*r.body).field1());
    if (!field)
        return;
    // The arriving field hears everyone on it, itself included; the others hear it arrive.
    S2CStructUnionWarPlayerList everyone;
    for (const auto& entry : field->players)
        Use<UnionWars>().FillWarPlayer(*field, entry.second, *everyone.add_field1());
    Send(r.session, 20102, everyone);
    StructUnionWarPlayer arrived;
    // RequestedField has found the role among the players, so the index here adds no empty entry.
    Use<UnionWars>().FillWarPlayer(*field, field->players[r.session.roleId], arrived);
    Use<UnionWars>().SendToField(*field, 20101, arrived, r.session.roleId);
}

void WorldUnionWar::OnWarFieldLeave(Request& r)
{
    if (RequestedField(r, static_cast<const SocketStruct068&>(*r.body).field1()))
        Use<UnionWars>().LeaveWarField(r.session);
}

// Takes the land from the session, not from a request, so a caller needs only the session. A
// session on no field passes through without a message.
void WorldUnionWar::LeaveWarField(Session& session)
{
    auto field = m_WarFields.find(session.warLand);
    // Cleared before the checks and the duel's forfeit, so the session no longer names the field
    // on whichever way the method returns.
    session.warLand = 0;
    if (field == m_WarFields.end() || !field->second.players.count(session.roleId))
        return;
    // A duellist's duel closes first, which takes both duellists from the field.
    if (DungeonRoom* duel = Use<WarDuels>().DuelOf(session))
        return Use<WarDuels>().ForfeitDuel(*duel, session);
    // Erased before the message is sent, so only those who stay hear of the leaving.
    field->second.players.erase(session.roleId);
    S2COuterUnionWar left;
    left.set_field1(field->first);
    left.set_field2(session.roleId);
    SendToField(field->second, 20103, left);
}

// The opposite order to LeaveWarField: the roles are marked out and announced while still on the
// field, so they hear their own state too, and are erased afterwards.
void WorldUnionWar::TakeFromField(WarField& field, const std::vector<int64_t>& roles)
{
    S2CStructUnionWarPlayerList gone;
    for (int64_t role : roles)
    {
        auto player = field.players.find(role);
        // A role that has left already is skipped, so the list may name players who are gone.
        if (player == field.players.end())
            continue;
        player->second.state = kFieldOut;
        FillWarPlayer(field, player->second, *gone.add_field1());
    }
    // If none of the roles was on the field, no empty list is sent.
    if (gone.field1_size() > 0)
        SendToField(field, 20109, gone);
    for (int64_t role : roles)
    {
        field.players.erase(role);
        if (Session* session = m_Sessions.OfRole(role))
            if (session->warLand == field.land)
                session->warLand = 0;
    }
}

// Checks the challenge, stores a battle for both duellists in one transaction, and only then
// touches the sessions and player states. The room is made in memory first because its id and
// places are needed, so a failure after that has to remove it by hand.
void WorldUnionWar::OnWarChallenge(Request& r)
{
    const auto& body = static_cast<const SocketStruct069&>(*r.body);
    WarField* field = RequestedField(r, body.field1());
    if (!field)
        return;
    std::string who = "the role " + std::to_string(r.session.roleId);
    if (field->phase != kWarFight)
        return Refuse(r.session, kCodeNotAvailable, who + " challenges outside the war's fight");
    if (body.field2() != r.session.roleId)
        return Refuse(r.session, kCodeNotAvailable, who + " challenges for another role, " + std::to_string(body.field2()));
    auto target = field->players.find(body.field3());
    Session* opponent = target == field->players.end() ? nullptr : m_Sessions.OfRole(target->first);
    WarFieldPlayer& self = field->players[r.session.roleId];
    // The missing opponent is tested first, because target may be the end of the map and must not
    // be read then. A role that challenges itself is refused as well, being on its own side.
    if (!opponent || target->second.side == self.side)
        return Refuse(r.session, kCodeNotAvailable, who + " challenges " + std::to_string(body.field3()) + ", no enemy on the field");
    // Both must be free, otherwise a player could be drawn into a second duel while the first
    // runs.
    if (self.state != kFieldFree || target->second.state != kFieldFree)
        return Refuse(r.session, kCodeNotAvailable, who + " or the challenged " + std::to_string(body.field3()) + " is not free");
    // The duel is a room of two fighting from its start: the challenger hosts it.
    Transaction transaction(m_Db);
    DungeonRoom& duel = m_Rooms.Create(field->land, r.session.roleId);
    duel.duel = true;
    duel.started = true;
    duel.places[1].role = opponent->roleId;
    duel.places[1].state = kPlaceReady;
    Session* duellists[2] = {&r.session, opponent};
    // Both battles get the same start, so neither duellist has a head start on the clock.
    int64_t now = NowMs();
    for (int i = 0; i < 2; ++i)
    {
        BattleRecord battle;
        battle.role = duellists[i]->roleId;
        battle.kind = BattleKind::kDuel;
        battle.stage = field->land;
        battle.startedMs = now;
        // Earlier battles of the role are given up before the new one begins, inside the
        // transaction, so a failed challenge does not commit their loss.
        if (!m_Battles.AbandonBattles(battle.role) || !m_Battles.BeginBattle(battle))
        {
            m_Rooms.Remove(duel.id);
            return Refuse(r.session, kCodeNotAvailable, "the duel cannot be stored");
        }
        duel.duelBattles[i] = battle.id;
    }
    if (!transaction.Commit())
    {
        m_Rooms.Remove(duel.id);
        return Refuse(r.session, kCodeNotAvailable, "the duel cannot be stored");
    }
    // From here the duel is stored and nothing is refused any more.
    S2CStructUnionWarPlayerList states;
    for (int i = 0; i < 2; ++i)
    {
        duellists[i]->battleId = duel.duelBattles[i];
        duellists[i]->roomId = duel.id;
        WarFieldPlayer& player = field->players[duellists[i]->roleId];
        player.state = kFieldInDuel;
        Use<UnionWars>().FillWarPlayer(*field, player, *states.add_field1());
    }
    // The field learns that both are in a duel before the two get the duel itself.
    Use<UnionWars>().SendToField(*field, 20109, states);
    S2CUnionWarDuel begun;
    begun.set_field1(duel.id);
    begun.set_field2(r.session.roleId);
    begun.set_field3(opponent->roleId);
    for (Session* duellist : duellists)
        Send(*duellist, 20105, begun);
}

// Tells the leader at the moment of asking, also while the fight still runs. The role need not
// stand on the field, and a land without one gives an empty result.
void WorldUnionWar::OnWarResult(Request& r)
{
    auto field = m_WarFields.find(static_cast<const SocketStruct091&>(*r.body).field1());
    S2CUnionWarResult result;
    if (field != m_WarFields.end())
    {
        result.set_field1(field->second.Leader());
        result.set_field2(field->second.LeaderScore());
    }
    Send(r.session, 20107, result);
}

// Meant to be called again and again with the current time in seconds. A field makes at most one
// phase change in a call. One in kWarNone, with applications but no entry yet, matches neither
// branch and waits.
void WorldUnionWar::AdvanceWars(int64_t now)
{
    for (auto it = m_WarFields.begin(); it != m_WarFields.end();)
    {
        WarField& field = it->second;
        const UnionWarLand* land = m_Tables.UnionWar().Land(field.land);
        if (field.phase == kWarPreparation && now >= field.phaseEndsAt && land)
        {
            field.phase = kWarFight;
            // The fight counts from now, not from the planned end of preparation: due at 1030 but
            // noticed at 1034, a fight of 600 seconds ends at 1634.
            field.phaseEndsAt = now + FightSeconds(*land);
            SocketStruct084 fight;
            fight.set_field1(FightSeconds(*land));
            SendToField(field, 20104, fight);
        }
        else if (field.phase == kWarFight && now >= field.phaseEndsAt)
            EndWar(field);
        // An ended war's field goes once nobody stands on it; the next entry begins a new war.
        if (field.phase == kWarEnd && field.players.empty())
            it = m_WarFields.erase(it);
        else
            ++it;
    }
}

// A setting of 0 or more overrides the land's own time, so 0 means no preparation; a negative
// setting leaves the table in force.
int32_t WorldUnionWar::PreparationSeconds(const UnionWarLand& land) const
{
    return m_Settings.warPreparationSeconds >= 0 ? m_Settings.warPreparationSeconds : land.preparationSeconds;
}

// The same rule as for preparation: only a negative setting falls back to the land's time.
int32_t WorldUnionWar::FightSeconds(const UnionWarLand& land) const
{
    return m_Settings.warFightSeconds >= 0 ? m_Settings.warFightSeconds : land.fightSeconds;
}

void WorldUnionWar::EndWar(WarField& field)
{
    // The phase changes first, so no new challenge passes while the open duels are being closed.
    field.phase = kWarEnd;
    field.phaseEndsAt = 0;
    // A duel still fought when the war ends has no winner.
    std::vector<int32_t> open;
    // The ids are gathered before any duel is called off, so closing a room cannot disturb the
    // walk through the rooms. Each id is looked up again, and one that is gone is skipped.
    for (const auto& entry : m_Rooms.All())
        if (entry.second.duel && entry.second.dungeon == field.land)
            open.push_back(entry.first);
    for (int32_t id : open)
        if (DungeonRoom* duel = m_Rooms.Find(id))
            Use<WarDuels>().CallOffDuel(*duel, nullptr);
    S2CUnionWarResult result;
    result.set_field1(field.Leader());
    result.set_field2(field.LeaderScore());
    SendToField(field, 20107, result);
    // Without a leader the land's stored holding is left untouched.
    if (field.Leader() != 0)
        Use<UnionLands>().HoldLand(field.land, field.Leader());
}

} // namespace gameserver
