#pragma once
// The sessions the server serves, as the world looks them up for the messages to other players.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace gameserver
{

class Session;

class WorldSessions
{
public:
    using Table = std::map<int, std::unique_ptr<Session>>;

    void Set(const Table* sessions) { m_Sessions = sessions; }
    bool IsSet() const { return m_Sessions != nullptr; }

    // The session of the connection id; nullptr once it is gone.
    Session* Find(int id) const;
    std::vector<Session*> Where(const std::function<bool(const Session&)>& test) const;
    Session* OfRole(int64_t role) const;
    // The other roles in the session's shared scene.
    std::vector<Session*> SceneMates(const Session& session) const;

private:
    const Table* m_Sessions = nullptr;
};

} // namespace gameserver
