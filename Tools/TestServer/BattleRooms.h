#pragma once
// The battles in progress: which connections fight together, keyed by the stage they asked for.
// The first member to join is the battle's host; when it leaves, the next oldest member is.

#include <cstdint>
#include <map>
#include <vector>

namespace testserver
{

class BattleRooms
{
public:
    // Leaves any battle the connection was in first.
    void Join(int connection, int64_t stage);
    void Leave(int connection);

    bool InBattle(int connection) const { return m_StageOf.count(connection) != 0; }
    bool IsHost(int connection) const;
    // The other members of the connection's battle, oldest first.
    std::vector<int> Others(int connection) const;

private:
    std::map<int64_t, std::vector<int>> m_Members;
    std::map<int, int64_t> m_StageOf;
};

} // namespace testserver
