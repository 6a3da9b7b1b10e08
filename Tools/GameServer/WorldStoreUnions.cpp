// The stored unions, their members and the applications to them.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

namespace
{

// ReadUnion reads these by position, so the order here and its indexes 0 to 7 must change
// together.
constexpr const char* kUnionColumns = "id, server, name, notice, description, level, experience, funds";
// Seven columns at indexes 0 to 6, as ReadMember expects. The first four come from roles, so any
// query using the list must join that table. UnionOf appends a column of its own after them.
constexpr const char* kMemberColumns =
    "roles.id, roles.name, roles.level, roles.class, union_members.position, union_members.contribution, union_members.points";

UnionRecord ReadUnion(const Statement& s)
{
    UnionRecord u;
    u.id = s.Int(0);
    u.server = static_cast<int32_t>(s.Int(1));
    u.name = s.Text(2);
    u.notice = s.Text(3);
    u.description = s.Text(4);
    u.level = static_cast<int32_t>(s.Int(5));
    u.experience = s.Int(6);
    u.funds = s.Int(7);
    return u;
}

UnionMemberRecord ReadMember(const Statement& s)
{
    UnionMemberRecord m;
    m.role = s.Int(0);
    m.name = s.Text(1);
    m.level = static_cast<int32_t>(s.Int(2));
    m.roleClass = static_cast<int32_t>(s.Int(3));
    m.position = static_cast<int32_t>(s.Int(4));
    m.contribution = s.Int(5);
    m.points = s.Int(6);
    return m;
}

} // namespace

bool WorldStore::CreateUnion(UnionRecord& record, int64_t now)
{
    // Only the server, the name and the creation time are written. The other columns start with
    // what the table gives them, and the caller's record is not refreshed with those values.
    Statement* s = m_Db.Prepare("INSERT INTO unions (server, name, created) VALUES (?1, ?2, ?3)");
    if (!s || !s->Bind(1, static_cast<int64_t>(record.server)).Bind(2, record.name).Bind(3, now).Run())
        return false;
    // The id must be taken before any other insert on this connection, which would replace it.
    record.id = m_Db.LastInsertId();
    return true;
}

bool WorldStore::LoadUnion(int64_t id, UnionRecord& out)
{
    // The text is static, so it is put together on the first call and reused afterwards.
    static const std::string sql = std::string("SELECT ") + kUnionColumns + " FROM unions WHERE id = ?1";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s || !s->Bind(1, id).Step())
        return false;
    // The caller's record is touched only when a row was found.
    out = ReadUnion(*s);
    return true;
}

bool WorldStore::UnionNameTaken(int32_t server, const std::string& name)
{
    // Names are compared within one server, so unions on different servers may share a name.
    Statement* s = m_Db.Prepare("SELECT 1 FROM unions WHERE server = ?1 AND name = ?2");
    return s && s->Bind(1, static_cast<int64_t>(server)).Bind(2, name).Step();
}

bool WorldStore::SaveUnion(const UnionRecord& u)
{
    // The server and the name are not among the updated columns, so a change to either in the
    // record is not stored by this call.
    Statement* s = m_Db.Prepare(
        "UPDATE unions SET notice = ?2, description = ?3, level = ?4, experience = ?5, funds = ?6 WHERE id = ?1");
    return s && s->Bind(1, u.id).Bind(2, u.notice).Bind(3, u.description).Bind(4, static_cast<int64_t>(u.level))
                    .Bind(5, u.experience).Bind(6, u.funds).Run();
}

bool WorldStore::DeleteUnion(int64_t id)
{
    // The statement names the unions table alone. Members, applications and lands are kept in
    // tables of their own.
    Statement* s = m_Db.Prepare("DELETE FROM unions WHERE id = ?1");
    return s && s->Bind(1, id).Run();
}

std::vector<UnionRecord> WorldStore::Unions(int32_t server)
{
    // Strongest first: level 5 with 100 experience comes before level 5 with 40, and both before
    // level 4 with 900. The id settles ties, so equal unions keep a steady order.
    static const std::string sql =
        std::string("SELECT ") + kUnionColumns + " FROM unions WHERE server = ?1 ORDER BY level DESC, experience DESC, id";
    std::vector<UnionRecord> unions;
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s)
        return unions;
    s->Bind(1, static_cast<int64_t>(server));
    while (s->Step())
        unions.push_back(ReadUnion(*s));
    return unions;
}

// Gives the id of the role's union, or 0 when it has none or the query fails. The member's record
// is optional and is written only when a membership was found. The inner join means that a
// membership without its row in roles counts as none.
int64_t WorldStore::UnionOf(int64_t role, UnionMemberRecord* member)
{
    static const std::string sql = std::string("SELECT ") + kMemberColumns +
                                   ", union_members.union_id FROM union_members JOIN roles ON roles.id = union_members.role "
                                   "WHERE union_members.role = ?1";
    Statement* s = m_Db.Prepare(sql.c_str());
    if (!s || !s->Bind(1, role).Step())
        return 0;
    if (member)
        *member = ReadMember(*s);
    // Index 7 is union_id, the column right after the seven of kMemberColumns. A column added to
    // that list shifts it.
    return s->Int(7);
}

std::vector<UnionMemberRecord> WorldStore::UnionMembers(int64_t unionId)
{
    // Highest position first, then the largest contribution. The role's id keeps equal members in
    // a steady order.
    static const std::string sql = std::string("SELECT ") + kMemberColumns +
                                   " FROM union_members JOIN roles ON roles.id = union_members.role WHERE union_members.union_id = ?1 "
                                   "ORDER BY union_members.position DESC, union_members.contribution DESC, roles.id";
    std::vector<UnionMemberRecord> members;
    m_Db.EachRow(sql.c_str(), unionId, [&](Statement& row) { members.push_back(ReadMember(row)); });
    return members;
}

bool WorldStore::AddUnionMember(int64_t unionId, const UnionMemberRecord& m)
{
    // The name, level and class in the record are ignored here, since they are read from roles
    // whenever a member is loaded.
    Statement* s = m_Db.Prepare("INSERT INTO union_members (role, union_id, position, contribution, points) VALUES (?1, ?2, ?3, ?4, ?5)");
    return s && s->Bind(1, m.role).Bind(2, unionId).Bind(3, static_cast<int64_t>(m.position)).Bind(4, m.contribution).Bind(5, m.points).Run();
}

bool WorldStore::SaveUnionMember(const UnionMemberRecord& m)
{
    // The role alone finds the row, and union_id is left as it was, so this call cannot move a
    // member to another union.
    Statement* s = m_Db.Prepare("UPDATE union_members SET position = ?2, contribution = ?3, points = ?4 WHERE role = ?1");
    return s && s->Bind(1, m.role).Bind(2, static_cast<int64_t>(m.position)).Bind(3, m.contribution).Bind(4, m.points).Run();
}

bool WorldStore::RemoveUnionMember(int64_t role)
{
    Statement* s = m_Db.Prepare("DELETE FROM union_members WHERE role = ?1");
    return s && s->Bind(1, role).Run();
}

bool WorldStore::SetApplication(int64_t role, int64_t unionId, bool applied)
{
    // Both statements number their parameters alike, ?1 for the role and ?2 for the union, so one
    // chain of binds serves either. Applying twice to the same union is no error: the conflict is
    // ignored and the first row stays.
    Statement* s = m_Db.Prepare(applied ? "INSERT INTO union_applications (role, union_id) VALUES (?1, ?2) ON CONFLICT DO NOTHING"
                                        : "DELETE FROM union_applications WHERE role = ?1 AND union_id = ?2");
    return s && s->Bind(1, role).Bind(2, unionId).Run();
}

bool WorldStore::Applied(int64_t role, int64_t unionId)
{
    Statement* s = m_Db.Prepare("SELECT 1 FROM union_applications WHERE role = ?1 AND union_id = ?2");
    return s && s->Bind(1, role).Bind(2, unionId).Step();
}

bool WorldStore::DropApplications(int64_t role)
{
    // Clears the role's applications to every union at once, where SetApplication withdraws only
    // one.
    Statement* s = m_Db.Prepare("DELETE FROM union_applications WHERE role = ?1");
    return s && s->Bind(1, role).Run();
}

std::vector<UnionMemberRecord> WorldStore::Applicants(int64_t unionId)
{
    std::vector<UnionMemberRecord> applicants;
    // An applicant has no position, contribution or points yet, so three zeros stand in those
    // columns and ReadMember can be used unchanged. Sorting by rowid normally gives the order in
    // which the applications were inserted.
    Statement* s = m_Db.Prepare(
        "SELECT roles.id, roles.name, roles.level, roles.class, 0, 0, 0 FROM union_applications "
        "JOIN roles ON roles.id = union_applications.role WHERE union_applications.union_id = ?1 ORDER BY union_applications.rowid");
    if (!s)
        return applicants;
    s->Bind(1, unionId);
    while (s->Step())
        applicants.push_back(ReadMember(*s));
    return applicants;
}

} // namespace gameserver
