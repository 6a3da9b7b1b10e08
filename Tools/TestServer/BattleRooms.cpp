#include "Tools/TestServer/BattleRooms.h"

#include <algorithm>

namespace testserver
{

void BattleRooms::Join(int connection, int64_t stage)
{
    Leave(connection);
    m_Members[stage].push_back(connection);
    m_StageOf[connection] = stage;
}

void BattleRooms::Leave(int connection)
{
    auto it = m_StageOf.find(connection);
    if (it == m_StageOf.end())
        return;
    std::vector<int>& members = m_Members[it->second];
    members.erase(std::remove(members.begin(), members.end(), connection), members.end());
    if (members.empty())
        m_Members.erase(it->second);
    m_StageOf.erase(it);
}

bool BattleRooms::IsHost(int connection) const
{
    auto it = m_StageOf.find(connection);
    return it != m_StageOf.end() && m_Members.at(it->second).front() == connection;
}

std::vector<int> BattleRooms::Others(int connection) const
{
    std::vector<int> others;
    auto it = m_StageOf.find(connection);
    if (it == m_StageOf.end())
        return others;
    for (int member : m_Members.at(it->second))
        if (member != connection)
            others.push_back(member);
    return others;
}

} // namespace testserver
