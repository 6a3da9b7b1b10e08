#include "Tools/GameServer/WorldStore.h"

#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/Database.h"

namespace gameserver
{

namespace
{

const char* const kRoleColumns =
    "id, account, server, name, class, level, experience, gold, diamonds, honour, scene";

RoleRecord ReadRole(const Statement& s)
{
    RoleRecord r;
    r.id = s.Int(0);
    r.account = s.Int(1);
    r.server = static_cast<int32_t>(s.Int(2));
    r.name = s.Text(3);
    r.roleClass = static_cast<int32_t>(s.Int(4));
    r.level = static_cast<int32_t>(s.Int(5));
    r.experience = s.Int(6);
    r.gold = s.Int(7);
    r.diamonds = s.Int(8);
    r.honour = s.Int(9);
    r.scene = static_cast<int32_t>(s.Int(10));
    return r;
}

ItemRecord ReadItem(const Statement& s)
{
    ItemRecord i;
    i.id = s.Int(0);
    i.item = static_cast<int32_t>(s.Int(1));
    i.count = static_cast<int32_t>(s.Int(2));
    i.position = static_cast<int32_t>(s.Int(3));
    return i;
}

} // namespace

bool WorldStore::FindAccount(const std::string& name, AccountRecord& out)
{
    Statement* s = m_Db.Prepare("SELECT id, name, salt, hash, iterations, banned, route FROM accounts WHERE name = ?1");
    if (!s || !s->Bind(1, name).Step())
        return false;
    out.id = s->Int(0);
    out.name = s->Text(1);
    out.password.salt = s->Text(2);
    out.password.hash = s->Text(3);
    out.password.iterations = static_cast<uint32_t>(s->Int(4));
    out.banned = s->Int(5) != 0;
    out.tokenRoute = s->Int(6) != 0;
    return true;
}

bool WorldStore::CreateAccount(AccountRecord& account, int64_t now)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO accounts (name, salt, hash, iterations, banned, created, route) VALUES (?1, ?2, ?3, ?4, 0, ?5, ?6)");
    if (!s)
        return false;
    s->Bind(1, account.name).BindBlob(2, account.password.salt).BindBlob(3, account.password.hash);
    s->Bind(4, static_cast<int64_t>(account.password.iterations)).Bind(5, now).Bind(6, account.tokenRoute ? 1 : 0);
    if (!s->Run())
        return false;
    account.id = m_Db.LastInsertId();
    return true;
}

bool WorldStore::SetPassword(int64_t account, const PasswordHash& password)
{
    Statement* s = m_Db.Prepare("UPDATE accounts SET salt = ?2, hash = ?3, iterations = ?4 WHERE id = ?1");
    return s && s->Bind(1, account).BindBlob(2, password.salt).BindBlob(3, password.hash)
                    .Bind(4, static_cast<int64_t>(password.iterations)).Run() && m_Db.Changes() == 1;
}

bool WorldStore::SetBanned(const std::string& name, bool banned)
{
    Statement* s = m_Db.Prepare("UPDATE accounts SET banned = ?2 WHERE name = ?1");
    return s && s->Bind(1, name).Bind(2, banned ? 1 : 0).Run() && m_Db.Changes() == 1;
}

bool WorldStore::StoreToken(int64_t account, const std::string& token, int64_t expires)
{
    Statement* s = m_Db.Prepare("INSERT INTO tokens (token, account, expires) VALUES (?1, ?2, ?3)");
    return s && s->Bind(1, TokenDigest(token)).Bind(2, account).Bind(3, expires).Run();
}

bool WorldStore::TokenValid(int64_t account, const std::string& token, int64_t now)
{
    Statement* s = m_Db.Prepare("SELECT 1 FROM tokens WHERE token = ?1 AND account = ?2 AND expires > ?3");
    return s && s->Bind(1, TokenDigest(token)).Bind(2, account).Bind(3, now).Step();
}

bool WorldStore::DropExpiredTokens(int64_t now)
{
    Statement* s = m_Db.Prepare("DELETE FROM tokens WHERE expires <= ?1");
    return s && s->Bind(1, now).Run();
}

std::vector<RoleRecord> WorldStore::Roles(int64_t account, int32_t server)
{
    std::vector<RoleRecord> roles;
    static const std::string sql = std::string("SELECT ") + kRoleColumns + " FROM roles WHERE account = ?1 AND server = ?2 ORDER BY id";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s)
        return roles;
    s->Bind(1, account).Bind(2, static_cast<int64_t>(server));
    while (s->Step())
        roles.push_back(ReadRole(*s));
    return roles;
}

std::vector<RoleRecord> WorldStore::RolesByLevel(int32_t server, int32_t limit)
{
    std::vector<RoleRecord> roles;
    static const std::string sql = std::string("SELECT ") + kRoleColumns +
                                   " FROM roles WHERE server = ?1 ORDER BY level DESC, experience DESC, id LIMIT ?2";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s)
        return roles;
    s->Bind(1, static_cast<int64_t>(server)).Bind(2, static_cast<int64_t>(limit));
    while (s->Step())
        roles.push_back(ReadRole(*s));
    return roles;
}

bool WorldStore::LoadRole(int64_t id, RoleRecord& out)
{
    static const std::string sql = std::string("SELECT ") + kRoleColumns + " FROM roles WHERE id = ?1";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s || !s->Bind(1, id).Step())
        return false;
    out = ReadRole(*s);
    return true;
}

bool WorldStore::FindRoleByName(int32_t server, const std::string& name, RoleRecord& out)
{
    static const std::string sql = std::string("SELECT ") + kRoleColumns + " FROM roles WHERE server = ?1 AND name = ?2";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s || !s->Bind(1, static_cast<int64_t>(server)).Bind(2, name).Step())
        return false;
    out = ReadRole(*s);
    return true;
}

bool WorldStore::CreateRole(RoleRecord& role, int64_t now)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO roles (account, server, name, class, level, experience, gold, diamonds, honour, scene, created) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    if (!s)
        return false;
    s->Bind(1, role.account).Bind(2, static_cast<int64_t>(role.server)).Bind(3, role.name).Bind(4, static_cast<int64_t>(role.roleClass));
    s->Bind(5, static_cast<int64_t>(role.level)).Bind(6, role.experience).Bind(7, role.gold).Bind(8, role.diamonds);
    s->Bind(9, role.honour).Bind(10, static_cast<int64_t>(role.scene)).Bind(11, now);
    if (!s->Run())
        return false;
    role.id = m_Db.LastInsertId();
    return true;
}

bool WorldStore::DeleteRole(int64_t id)
{
    Statement* s = m_Db.Prepare("DELETE FROM roles WHERE id = ?1");
    return s && s->Bind(1, id).Run() && m_Db.Changes() == 1;
}

bool WorldStore::SaveRole(const RoleRecord& role)
{
    Statement* s = m_Db.Prepare(
        "UPDATE roles SET level = ?2, experience = ?3, gold = ?4, diamonds = ?5, honour = ?6, scene = ?7 WHERE id = ?1");
    if (!s)
        return false;
    s->Bind(1, role.id).Bind(2, static_cast<int64_t>(role.level)).Bind(3, role.experience).Bind(4, role.gold);
    s->Bind(5, role.diamonds).Bind(6, role.honour).Bind(7, static_cast<int64_t>(role.scene));
    return s->Run() && m_Db.Changes() == 1;
}

std::vector<ItemRecord> WorldStore::Items(int64_t role)
{
    std::vector<ItemRecord> items;
    m_Db.EachRow("SELECT id, item, count, position FROM items WHERE role = ?1 ORDER BY position, id", role, [&](Statement& row) {
        items.push_back(ReadItem(row));
    });
    return items;
}

bool WorldStore::FindItem(int64_t role, int64_t id, ItemRecord& out)
{
    Statement* s = m_Db.Prepare("SELECT id, item, count, position FROM items WHERE id = ?1 AND role = ?2");
    if (!s || !s->Bind(1, id).Bind(2, role).Step())
        return false;
    out = ReadItem(*s);
    return true;
}

bool WorldStore::AddItem(int64_t role, ItemRecord& item)
{
    Statement* s = m_Db.Prepare("INSERT INTO items (role, item, count, position) VALUES (?1, ?2, ?3, ?4)");
    if (!s || !s->Bind(1, role).Bind(2, static_cast<int64_t>(item.item)).Bind(3, static_cast<int64_t>(item.count))
                   .Bind(4, static_cast<int64_t>(item.position)).Run())
        return false;
    item.id = m_Db.LastInsertId();
    return true;
}

bool WorldStore::SaveItem(int64_t role, const ItemRecord& item)
{
    Statement* s = m_Db.Prepare("UPDATE items SET count = ?3, position = ?4 WHERE id = ?1 AND role = ?2");
    return s && s->Bind(1, item.id).Bind(2, role).Bind(3, static_cast<int64_t>(item.count))
                    .Bind(4, static_cast<int64_t>(item.position)).Run() && m_Db.Changes() == 1;
}

bool WorldStore::DeleteItem(int64_t role, int64_t id)
{
    Statement* s = m_Db.Prepare("DELETE FROM items WHERE id = ?1 AND role = ?2");
    return s && s->Bind(1, id).Bind(2, role).Run() && m_Db.Changes() == 1;
}

std::map<int32_t, int32_t> WorldStore::Gems(int64_t item)
{
    std::map<int32_t, int32_t> gems;
    m_Db.EachRow("SELECT socket, gem FROM item_sockets WHERE item = ?1", item, [&](Statement& row) {
        gems[static_cast<int32_t>(row.Int(0))] = static_cast<int32_t>(row.Int(1));
    });
    return gems;
}

bool WorldStore::SetGem(int64_t item, int32_t socket, int32_t gem)
{
    Statement* s = m_Db.Prepare("INSERT INTO item_sockets (item, socket, gem) VALUES (?1, ?2, ?3)");
    return s && s->Bind(1, item).Bind(2, static_cast<int64_t>(socket)).Bind(3, static_cast<int64_t>(gem)).Run();
}

bool WorldStore::ClearGem(int64_t item, int32_t socket)
{
    Statement* s = m_Db.Prepare("DELETE FROM item_sockets WHERE item = ?1 AND socket = ?2");
    return s && s->Bind(1, item).Bind(2, static_cast<int64_t>(socket)).Run() && m_Db.Changes() == 1;
}

std::set<int32_t> WorldStore::OpenedSockets(int64_t item)
{
    std::set<int32_t> opened;
    m_Db.EachRow("SELECT socket FROM item_opened_sockets WHERE item = ?1", item, [&](Statement& row) {
        opened.insert(static_cast<int32_t>(row.Int(0)));
    });
    return opened;
}

bool WorldStore::AddOpenedSocket(int64_t item, int32_t socket)
{
    Statement* s = m_Db.Prepare("INSERT INTO item_opened_sockets (item, socket) VALUES (?1, ?2)");
    return s && s->Bind(1, item).Bind(2, static_cast<int64_t>(socket)).Run();
}

int32_t WorldStore::ItemLevel(int64_t item)
{
    Statement* s = m_Db.Prepare("SELECT level FROM item_levels WHERE item = ?1");
    if (!s || !s->Bind(1, item).Step())
        return 0;
    return static_cast<int32_t>(s->Int(0));
}

bool WorldStore::SetItemLevel(int64_t item, int32_t level)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO item_levels (item, level) VALUES (?1, ?2) ON CONFLICT (item) DO UPDATE SET level = excluded.level");
    return s && s->Bind(1, item).Bind(2, static_cast<int64_t>(level)).Run();
}

int64_t WorldStore::OnlineSeconds(int64_t role, int64_t day)
{
    Statement* s = m_Db.Prepare("SELECT seconds FROM online_days WHERE role = ?1 AND day = ?2");
    if (!s || !s->Bind(1, role).Bind(2, day).Step())
        return 0;
    return s->Int(0);
}

bool WorldStore::AddOnlineSeconds(int64_t role, int64_t day, int64_t seconds)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO online_days (role, day, seconds) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role, day) DO UPDATE SET seconds = seconds + excluded.seconds");
    return s && s->Bind(1, role).Bind(2, day).Bind(3, seconds).Run();
}

std::map<int32_t, QuestState> WorldStore::Quests(int64_t role)
{
    std::map<int32_t, QuestState> quests;
    m_Db.EachRow("SELECT quest, state, progress FROM quests WHERE role = ?1", role, [&](Statement& row) {
        quests[static_cast<int32_t>(row.Int(0))] = QuestState{static_cast<int32_t>(row.Int(1)), row.Int(2)};
    });
    return quests;
}

bool WorldStore::DropQuest(int64_t role, int32_t quest)
{
    Statement* s = m_Db.Prepare("DELETE FROM quests WHERE role = ?1 AND quest = ?2");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(quest)).Run();
}

bool WorldStore::SetQuest(int64_t role, int32_t quest, const QuestState& state)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO quests (role, quest, state, progress) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (role, quest) DO UPDATE SET state = excluded.state, progress = excluded.progress");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(quest)).Bind(3, static_cast<int64_t>(state.state))
                    .Bind(4, state.progress).Run();
}

int64_t WorldStore::GoodsSold(int32_t server, int32_t goods)
{
    Statement* s = m_Db.Prepare("SELECT sold FROM goods_sold WHERE server = ?1 AND goods = ?2");
    if (!s || !s->Bind(1, static_cast<int64_t>(server)).Bind(2, static_cast<int64_t>(goods)).Step())
        return 0;
    return s->Int(0);
}

bool WorldStore::AddGoodsSold(int32_t server, int32_t goods)
{
    Statement* s = m_Db.Prepare("INSERT INTO goods_sold (server, goods, sold) VALUES (?1, ?2, 1) "
                                "ON CONFLICT (server, goods) DO UPDATE SET sold = sold + 1");
    return s && s->Bind(1, static_cast<int64_t>(server)).Bind(2, static_cast<int64_t>(goods)).Run();
}

int64_t WorldStore::Claims(int64_t role, int32_t kind, int32_t key, int64_t day)
{
    Statement* s = m_Db.Prepare("SELECT count FROM claims WHERE role = ?1 AND kind = ?2 AND key = ?3 AND day = ?4");
    if (!s || !s->Bind(1, role).Bind(2, static_cast<int64_t>(kind)).Bind(3, static_cast<int64_t>(key)).Bind(4, day).Step())
        return 0;
    return s->Int(0);
}

bool WorldStore::AddClaim(int64_t role, int32_t kind, int32_t key, int64_t day)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO claims (role, kind, key, count, day) VALUES (?1, ?2, ?3, 1, ?4) "
        "ON CONFLICT (role, kind, key) DO UPDATE SET count = CASE WHEN day = excluded.day THEN count + 1 ELSE 1 END, "
        "day = excluded.day");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(kind)).Bind(3, static_cast<int64_t>(key)).Bind(4, day).Run();
}

std::vector<FriendRecord> WorldStore::Friends(int64_t role)
{
    std::vector<FriendRecord> friends;
    Statement* s = m_Db.Prepare(
        "SELECT roles.id, roles.name, roles.level, roles.class, friends.state FROM friends "
        "JOIN roles ON roles.id = friends.other WHERE friends.role = ?1 ORDER BY roles.name");
    if (!s)
        return friends;
    s->Bind(1, role);
    while (s->Step())
        friends.push_back(FriendRecord{s->Int(0), s->Text(1), static_cast<int32_t>(s->Int(2)), static_cast<int32_t>(s->Int(3)),
                                       static_cast<int32_t>(s->Int(4))});
    return friends;
}

bool WorldStore::SetFriend(int64_t role, int64_t other, int32_t state)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO friends (role, other, state) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role, other) DO UPDATE SET state = excluded.state");
    return s && s->Bind(1, role).Bind(2, other).Bind(3, static_cast<int64_t>(state)).Run();
}

int32_t WorldStore::FriendState(int64_t role, int64_t other)
{
    Statement* s = m_Db.Prepare("SELECT state FROM friends WHERE role = ?1 AND other = ?2");
    return s && s->Bind(1, role).Bind(2, other).Step() ? static_cast<int32_t>(s->Int(0)) : -1;
}

bool WorldStore::RemoveFriend(int64_t role, int64_t other)
{
    Statement* s = m_Db.Prepare("DELETE FROM friends WHERE (role = ?1 AND other = ?2) OR (role = ?2 AND other = ?1)");
    return s && s->Bind(1, role).Bind(2, other).Run();
}

bool WorldStore::SetSetting(int64_t role, int32_t key, int64_t value)
{
    Statement* s = m_Db.Prepare(
        "INSERT INTO settings (role, key, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (role, key) DO UPDATE SET value = excluded.value");
    return s && s->Bind(1, role).Bind(2, static_cast<int64_t>(key)).Bind(3, value).Run();
}

std::map<int32_t, int64_t> WorldStore::Settings(int64_t role)
{
    std::map<int32_t, int64_t> settings;
    m_Db.EachRow("SELECT key, value FROM settings WHERE role = ?1", role, [&](Statement& row) {
        settings[static_cast<int32_t>(row.Int(0))] = row.Int(1);
    });
    return settings;
}

} // namespace gameserver
