// The stored notices waiting for their roles.
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

// Queues notices per role. Adding inserts a new row, reading returns the rows in id order, and
// dropping empties the role's whole queue. Reading deletes nothing, so the same notices come back
// until DropNotices runs.
bool WorldStore::AddNotice(int64_t role, const NoticeRecord& notice)
{
    Statement* s = m_Db.Prepare("INSERT INTO notices (role, text, first, second) VALUES (?1, ?2, ?3, ?4)");
    return s && s->Bind(1, role).Bind(2, notice.text).Bind(3, static_cast<int64_t>(notice.first))
                    .Bind(4, static_cast<int64_t>(notice.second)).Run();
}

std::vector<NoticeRecord> WorldStore::Notices(int64_t role)
{
    std::vector<NoticeRecord> notices;
    m_Db.EachRow("SELECT text, first, second FROM notices WHERE role = ?1 ORDER BY id", role, [&](Statement& row) {
        notices.push_back(NoticeRecord{row.Text(0), static_cast<int32_t>(row.Int(1)), static_cast<int32_t>(row.Int(2))});
    });
    return notices;
}

bool WorldStore::DropNotices(int64_t role)
{
    // Deletes by role, not by id, so a notice added after the last read goes too.
    Statement* s = m_Db.Prepare("DELETE FROM notices WHERE role = ?1");
    return s && s->Bind(1, role).Run();
}

} // namespace gameserver
