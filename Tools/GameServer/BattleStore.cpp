/*
 * Stores battles, stage stars, sweeps and challenge logs as rows, through statements prepared on
 * m_Db. A battle row is inserted with outcome 0, and the updates of battles here match only rows
 * still at 0, so a battle leaves that state once and then keeps its outcome. Sweeps are kept one
 * row per role, while the challenge log grows by a row per entry. A statement that cannot be
 * prepared makes the bool methods return false.
 */
#include "Tools/GameServer/BattleStore.h"

#include "Tools/GameServer/Database.h"

namespace gameserver
{

std::map<int32_t, int32_t> BattleStore::CopyStars(int64_t role)
{
    std::map<int32_t, int32_t> stars;
    m_Db.EachRow("SELECT copy, stars FROM copy_stars WHERE role = ?1", role, [&](Statement& row) {
        stars[static_cast<int32_t>(row.Int(0))] = static_cast<int32_t>(row.Int(1));
    });
    return stars;
}

// Keeps the best result: in the update, plain stars is the stored value and excluded.stars the new
// one. A copy stored with 3 stars and passed again with 1 stays at 3.
bool BattleStore::PassCopy(int64_t role, int32_t copy, int32_t stars)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO copy_stars (role, copy, stars) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role, copy) DO UPDATE SET stars = MAX(stars, excluded.stars)");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(copy)).Bind(3, static_cast<int64_t>(stars)).Run();
}

bool BattleStore::BeginBattle(BattleRecord& battle)
{
    Statement* s = m_Db.Prepare("INSERT INTO battles (role, kind, stage, started, outcome) VALUES (?1, ?2, ?3, ?4, 0)");
    if (!s || !s->Bind(1, battle.role)
                   .Bind(2, static_cast<int64_t>(battle.kind))
                   .Bind(3, static_cast<int64_t>(battle.stage))
                   .Bind(4, battle.startedMs)
                   .Run())
        return false;
    // Read directly after the insert, since a later insert on the same connection would replace
    // the value. On failure the caller's record is left unchanged.
    battle.id = m_Db.LastInsertId();
    battle.outcome = BattleOutcome::kOpen;
    return true;
}

bool BattleStore::FindBattle(int64_t id, BattleRecord& out)
{
    Statement* s = m_Db.Prepare("SELECT role, kind, stage, started, outcome, revives FROM battles WHERE id = ?1");
    if (!s || !s->Bind(1, id).Step())
        return false;
    // The column numbers follow the order of the SELECT list, so both must change together. When
    // no row is found, out keeps its old contents.
    out.id = id;
    out.role = s->Int(0);
    out.kind = static_cast<BattleKind>(s->Int(1));
    out.stage = static_cast<int32_t>(s->Int(2));
    out.startedMs = s->Int(3);
    out.outcome = static_cast<BattleOutcome>(s->Int(4));
    out.revives = static_cast<int32_t>(s->Int(5));
    return true;
}

bool BattleStore::SettleBattle(int64_t id, BattleOutcome outcome)
{
    Statement* s = m_Db.Prepare("UPDATE battles SET outcome = ?2 WHERE id = ?1 AND outcome = 0");
    // An update that matches no row still runs without error, so the change count tells whether
    // this call settled the battle. A second call for the same id returns false and keeps the
    // first outcome.
    return s && s->Bind(1, id).Bind(2, static_cast<int64_t>(outcome)).Run() && m_Db.Changes() == 1;
}

bool BattleStore::AddRevive(int64_t id)
{
    // The addition happens inside the statement, so no earlier read of the count can go stale. An
    // unknown or already settled battle gives false.
    Statement* s = m_Db.Prepare("UPDATE battles SET revives = revives + 1 WHERE id = ?1 AND outcome = 0");
    return s && s->Bind(1, id).Run() && m_Db.Changes() == 1;
}

// Closes every open battle of the role as lost. The change count is not checked, so a role with
// none open also gives true.
bool BattleStore::AbandonBattles(int64_t role)
{
    Statement* s = m_Db.Prepare("UPDATE battles SET outcome = ?2 WHERE role = ?1 AND outcome = 0");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(BattleOutcome::kLost)).Run();
}

bool BattleStore::FindSweep(int64_t role, SweepRecord& out)
{
    Statement* s = m_Db.Prepare("SELECT copy, runs, done, started FROM sweeps WHERE role = ?1");
    if (!s || !s->Bind(1, role).Step())
        return false;
    out.copy = static_cast<int32_t>(s->Int(0));
    out.runs = static_cast<int32_t>(s->Int(1));
    out.done = static_cast<int32_t>(s->Int(2));
    out.startedMs = s->Int(3);
    return true;
}

bool BattleStore::SaveSweep(int64_t role, const SweepRecord& sweep)
{
    // The conflict clause relies on role being unique in the table. Saving again overwrites all
    // four values, so a new sweep replaces the old one and progress on the same sweep is stored
    // the same way.
    Statement* s = m_Db.Prepare(
        "INSERT INTO sweeps (role, copy, runs, done, started) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (role) DO UPDATE SET copy = excluded.copy, runs = excluded.runs, done = excluded.done, "
        "started = excluded.started");
    return s && s->Bind(1, role)
                    .Bind(2, static_cast<int64_t>(sweep.copy))
                    .Bind(3, static_cast<int64_t>(sweep.runs))
                    .Bind(4, static_cast<int64_t>(sweep.done))
                    .Bind(5, sweep.startedMs)
                    .Run();
}

// Also true when the role has no sweep, as deleting nothing is no error.
bool BattleStore::DropSweep(int64_t role)
{
    Statement* s = m_Db.Prepare("DELETE FROM sweeps WHERE role = ?1");
    return s && s->Bind(1, role).Run();
}

bool BattleStore::AddChallengeLog(int64_t role, const ChallengeLogEntry& entry)
{
    Statement* s = m_Db.Prepare("INSERT INTO challenge_log (role, at, won, opponent, honour) VALUES (?1, ?2, ?3, ?4, ?5)");
    return s && s->Bind(1, role).Bind(2, entry.at).Bind(3, entry.won ? 1 : 0).Bind(4, entry.opponent).Bind(5, entry.honour).Run();
}

std::vector<ChallengeLogEntry> BattleStore::ChallengeLog(int64_t role, int32_t limit)
{
    std::vector<ChallengeLogEntry> log;
    // Newest first by row id, that is by insertion and not by the time in the at column. The limit
    // therefore cuts off the oldest entries.
    Statement* s = m_Db.Prepare("SELECT at, won, opponent, honour FROM challenge_log WHERE role = ?1 ORDER BY id DESC LIMIT ?2");
    if (!s)
        return log;
    s->Bind(1, role).Bind(2, static_cast<int64_t>(limit));
    while (s->Step())
        log.push_back(ChallengeLogEntry{s->Int(0), s->Int(1) != 0, s->Text(2), s->Int(3)});
    return log;
}

} // namespace gameserver
