#include "Tools/GameServer/WorldSchema.h"

#include "Tools/GameServer/Database.h"

namespace gameserver
{

namespace
{

// Migration n is kMigrations[n - 1]; new ones are appended, old ones never change.
const char* const kMigrations[] = {
    R"(
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  salt BLOB NOT NULL,
  hash BLOB NOT NULL,
  iterations INTEGER NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL
);
CREATE TABLE tokens (
  token TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires INTEGER NOT NULL
);
CREATE TABLE roles (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  server INTEGER NOT NULL,
  name TEXT NOT NULL,
  class INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 1,
  experience INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 0,
  diamonds INTEGER NOT NULL DEFAULT 0,
  honour INTEGER NOT NULL DEFAULT 0,
  scene INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  UNIQUE (server, name)
);
CREATE INDEX roles_by_account ON roles(account, server);
CREATE TABLE items (
  id INTEGER PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  item INTEGER NOT NULL,
  count INTEGER NOT NULL,
  position INTEGER NOT NULL
);
CREATE INDEX items_by_role ON items(role, position);
CREATE TABLE quests (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  quest INTEGER NOT NULL,
  state INTEGER NOT NULL,
  progress INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (role, quest)
);
CREATE TABLE claims (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  kind INTEGER NOT NULL,
  key INTEGER NOT NULL,
  count INTEGER NOT NULL DEFAULT 0,
  day INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (role, kind, key)
);
CREATE TABLE friends (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  other INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  state INTEGER NOT NULL,
  PRIMARY KEY (role, other)
);
CREATE TABLE settings (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  key INTEGER NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (role, key)
);
)",
    // 2: the gems set in the sockets of worn items.
    R"(
CREATE TABLE item_sockets (
  item INTEGER NOT NULL REFERENCES items(id) ON DELETE CASCADE,
  socket INTEGER NOT NULL,
  gem INTEGER NOT NULL,
  PRIMARY KEY (item, socket)
);
)",
    // 3: the sockets opened beyond the first ones, the enhancement levels of items, and the seconds
    // each role was online on a day.
    R"(
CREATE TABLE item_levels (
  item INTEGER PRIMARY KEY REFERENCES items(id) ON DELETE CASCADE,
  level INTEGER NOT NULL
);
CREATE TABLE item_opened_sockets (
  item INTEGER NOT NULL REFERENCES items(id) ON DELETE CASCADE,
  socket INTEGER NOT NULL,
  PRIMARY KEY (item, socket)
);
CREATE TABLE online_days (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
  seconds INTEGER NOT NULL,
  PRIMARY KEY (role, day)
);
)",
    // 4: the copies' stars of each role, the battles fought, the timed sweep and the challenge log.
    R"(
CREATE TABLE copy_stars (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  copy INTEGER NOT NULL,
  stars INTEGER NOT NULL,
  PRIMARY KEY (role, copy)
);
CREATE TABLE battles (
  id INTEGER PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  kind INTEGER NOT NULL,
  stage INTEGER NOT NULL,
  started INTEGER NOT NULL,
  outcome INTEGER NOT NULL DEFAULT 0,
  revives INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX battles_by_role ON battles (role, outcome);
CREATE TABLE sweeps (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  copy INTEGER NOT NULL,
  runs INTEGER NOT NULL,
  done INTEGER NOT NULL,
  started INTEGER NOT NULL
);
CREATE TABLE challenge_log (
  id INTEGER PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  at INTEGER NOT NULL,
  won INTEGER NOT NULL,
  opponent TEXT NOT NULL,
  honour INTEGER NOT NULL
);
)",
    // 5: the quest progress counters of each role: (condition type, target, sub-key) -> count, kept
    // while a quest that counts them is open.
    R"(
CREATE TABLE quest_counters (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  type INTEGER NOT NULL,
  target INTEGER NOT NULL,
  sub_key INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (role, type, target, sub_key)
);
)",
    // 6: the daily rewards claimed (how many days, the last day) and each day's activity tasks.
    R"(
CREATE TABLE daily_rewards (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  days INTEGER NOT NULL,
  last_day INTEGER NOT NULL
);
CREATE TABLE activity (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
  task INTEGER NOT NULL,
  progress INTEGER NOT NULL,
  claimed INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (role, day, task)
);
)",
    // 7: the unions of each server, their members with position and contribution, and the
    // applications waiting for an answer.
    R"(
CREATE TABLE unions (
  id INTEGER PRIMARY KEY,
  server INTEGER NOT NULL,
  name TEXT NOT NULL,
  notice TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  level INTEGER NOT NULL DEFAULT 1,
  experience INTEGER NOT NULL DEFAULT 0,
  funds INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  UNIQUE (server, name)
);
CREATE TABLE union_members (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  union_id INTEGER NOT NULL REFERENCES unions(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  contribution INTEGER NOT NULL DEFAULT 0,
  points INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX union_members_by_union ON union_members(union_id);
CREATE TABLE union_applications (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  union_id INTEGER NOT NULL REFERENCES unions(id) ON DELETE CASCADE,
  PRIMARY KEY (role, union_id)
);
)",
    // 8: the notices waiting for a role that was away when they came.
    R"(
CREATE TABLE notices (
  id INTEGER PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  text TEXT NOT NULL,
  first INTEGER NOT NULL,
  second INTEGER NOT NULL
);
CREATE INDEX notices_by_role ON notices(role, id);
)",
    // 9: each role's energy and the time its refill counts from (no row: full), and its stage walk.
    R"(
CREATE TABLE energy (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  amount INTEGER NOT NULL,
  since INTEGER NOT NULL
);
CREATE TABLE stage_walks (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  stage INTEGER NOT NULL,
  step INTEGER NOT NULL,
  highest INTEGER NOT NULL
);
)",
    // 10: how many of the shops' goods with a stock each server has sold.
    R"(
CREATE TABLE goods_sold (
  server INTEGER NOT NULL,
  goods INTEGER NOT NULL,
  sold INTEGER NOT NULL,
  PRIMARY KEY (server, goods)
);
)",
    // 11: the refine stones set in the slots of items, their attribute lines (a reroll's drawn values
    // wait beside the kept ones until they are kept), and each role's rerolls of the day.
    R"(
CREATE TABLE refine_slots (
  item INTEGER NOT NULL REFERENCES items(id) ON DELETE CASCADE,
  slot INTEGER NOT NULL,
  stone INTEGER NOT NULL,
  PRIMARY KEY (item, slot)
);
CREATE TABLE refine_lines (
  item INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  line INTEGER NOT NULL,
  attribute INTEGER NOT NULL,
  value INTEGER NOT NULL,
  state INTEGER NOT NULL,
  drawn INTEGER NOT NULL,
  drawn_attribute INTEGER NOT NULL,
  drawn_value INTEGER NOT NULL,
  PRIMARY KEY (item, slot, line),
  FOREIGN KEY (item, slot) REFERENCES refine_slots(item, slot) ON DELETE CASCADE
);
CREATE TABLE refine_rerolls (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
  count INTEGER NOT NULL
);
)",
    // 12: the union draw's staked members waiting for the draw, and the draws held with their players.
    R"(
CREATE TABLE union_draw_slots (
  union_id INTEGER NOT NULL REFERENCES unions(id) ON DELETE CASCADE,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  joined INTEGER NOT NULL,
  PRIMARY KEY (union_id, role)
);
CREATE TABLE union_draws (
  id INTEGER PRIMARY KEY,
  union_id INTEGER NOT NULL REFERENCES unions(id) ON DELETE CASCADE,
  drawn INTEGER NOT NULL,
  stake INTEGER NOT NULL,
  pot INTEGER NOT NULL,
  gold INTEGER NOT NULL
);
CREATE INDEX union_draws_by_union ON union_draws(union_id, id);
CREATE TABLE union_draw_players (
  draw_id INTEGER NOT NULL REFERENCES union_draws(id) ON DELETE CASCADE,
  seat INTEGER NOT NULL,
  name TEXT NOT NULL,
  won INTEGER NOT NULL,
  PRIMARY KEY (draw_id, seat)
);
)",
    // 13: the roles' training.
    R"(
CREATE TABLE role_training (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  flag INTEGER NOT NULL,
  stage INTEGER NOT NULL,
  points INTEGER NOT NULL
);
)",
    // 14: the storage slots each role bought beyond the ones it starts with (no row: none).
    R"(
CREATE TABLE storage_slots (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  bought INTEGER NOT NULL
);
)",
    // 15: the cells each role bought beyond the ones it starts with, by bag (no row: none); the
    // storage's slots move here.
    R"(
CREATE TABLE bag_cells (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  bag INTEGER NOT NULL,
  bought INTEGER NOT NULL,
  PRIMARY KEY (role, bag)
);
INSERT INTO bag_cells (role, bag, bought) SELECT role, 4, bought FROM storage_slots;
DROP TABLE storage_slots;
)",
    // 16: each role's upgradeable entries: their levels and places in the upgrade queue (no row:
    // level 0, not queued).
    R"(
CREATE TABLE role_upgrades (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  entry INTEGER NOT NULL,
  level INTEGER NOT NULL,
  queue_slot INTEGER NOT NULL,
  PRIMARY KEY (role, entry)
);
)",
    // 17: the union war's lands that a union holds, each since the war it won (no row: held by none).
    R"(
CREATE TABLE union_lands (
  land INTEGER PRIMARY KEY,
  union_id INTEGER NOT NULL REFERENCES unions(id) ON DELETE CASCADE,
  since INTEGER NOT NULL
);
CREATE INDEX union_lands_by_union ON union_lands(union_id);
)",
    // 18: the rewards waiting in each role's storage chest, one item each, in the order they came.
    R"(
CREATE TABLE storage_rewards (
  id INTEGER PRIMARY KEY,
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  item INTEGER NOT NULL
);
CREATE INDEX storage_rewards_by_role ON storage_rewards (role, id);
)",
    // 19: each role's timed task: when the running or finished one started (no row or 0: none).
    R"(
CREATE TABLE timed_tasks (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  started INTEGER NOT NULL
);
)",
    // 20: the token routes' accounts kept apart from the form's (route 1: never signed in by a
    // password), those made before by their names; sign-in tokens kept as their SHA-256 only, so the
    // ones kept in the clear are dropped (their holders sign in again).
    R"(
ALTER TABLE accounts ADD COLUMN route INTEGER NOT NULL DEFAULT 0;
UPDATE accounts SET route = 1 WHERE name GLOB 'service:*' OR name GLOB 'channel [0-9]*:*';
DELETE FROM tokens;
)",
    // 21: each role's growth board (no row: the new board) and its slots by index (no row: locked).
    R"(
CREATE TABLE growth_boards (
  role INTEGER PRIMARY KEY REFERENCES roles(id) ON DELETE CASCADE,
  stock1 INTEGER NOT NULL,
  stock2 INTEGER NOT NULL,
  stock3 INTEGER NOT NULL,
  page1 INTEGER NOT NULL,
  page2 INTEGER NOT NULL,
  spirit INTEGER NOT NULL
);
CREATE TABLE growth_slots (
  role INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,
  slot INTEGER NOT NULL,
  level INTEGER NOT NULL,
  status INTEGER NOT NULL,
  item_kind INTEGER NOT NULL,
  started INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  PRIMARY KEY (role, slot)
);
)",
};

int UserVersion(Database& db)
{
    Statement* read = db.Prepare("PRAGMA user_version");
    if (!read || !read->Step())
        return -1;
    int version = static_cast<int>(read->Int(0));
    // A statement left on its row keeps the schema locked against the migrations that drop a table.
    read->Reset();
    return version;
}

} // namespace

bool MigrateWorld(Database& db, std::string& error)
{
    static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == kWorldSchemaVersion, "one migration per version");
    int version = UserVersion(db);
    if (version < 0)
    {
        error = "cannot read the database's schema version";
        return false;
    }
    if (version > kWorldSchemaVersion)
    {
        error = "the database's schema version " + std::to_string(version) + " is newer than this server's " +
                std::to_string(kWorldSchemaVersion);
        return false;
    }
    for (int next = version + 1; next <= kWorldSchemaVersion; ++next)
    {
        Transaction transaction(db);
        // PRAGMA takes no bound values; the number is this program's own constant.
        if (!transaction.Began() || !db.Execute(kMigrations[next - 1]) ||
            !db.Execute("PRAGMA user_version = " + std::to_string(next)) || !transaction.Commit())
        {
            error = "cannot apply the database migration " + std::to_string(next);
            return false;
        }
    }
    return true;
}

} // namespace gameserver
