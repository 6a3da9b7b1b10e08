/*
 * Looks up sessions in a table it only points to; with no table set, every search comes back
 * empty. The role and scene lookups filter through one scan, and the results are borrowed pointers
 * that the table owns.
 */
#include "Tools/GameServer/WorldSessions.h"

#include "Tools/GameServer/Session.h"

namespace gameserver
{

Session* WorldSessions::Find(int id) const
{
    if (!m_Sessions)
        return nullptr;
    auto found = m_Sessions->find(id);
    return found == m_Sessions->end() ? nullptr : found->second.get();
}

std::vector<Session*> WorldSessions::Where(const std::function<bool(const Session&)>& test) const
{
    std::vector<Session*> found;
    if (!m_Sessions)
        return found;
    // Matches are gathered before the caller sees them, in order of connection id, so OfRole
    // returns the lowest one.
    for (const auto& entry : *m_Sessions)
        if (test(*entry.second))
            found.push_back(entry.second.get());
    return found;
}

Session* WorldSessions::OfRole(int64_t role) const
{
    std::vector<Session*> found = Where([&](const Session& s) { return s.roleId == role; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Session*> WorldSessions::SceneMates(const Session& session) const
{
    return Where([&](const Session& s) {
        return &s != &session && s.Playing() && s.server == session.server && s.scene == session.scene;
    });
}

} // namespace gameserver
